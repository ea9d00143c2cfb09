// What a confirmed status change does to the pets: one follower and one fighter at a time, and what the city and the
// list must be told.
#pragma once

#include <map>
#include <optional>

#include "model/pets/CWarPetInfo.h"

namespace oblin {

inline constexpr int kPetReleased = 0;

struct PetStatusChange {
    std::map<int, int> statuses;        ///< Unique id -> status; a released pet is gone.
    std::optional<int> walkingPet;      ///< The config id that walks behind the hero now; 0 for none.
    std::optional<int> battlePet;       ///< The unique id marked as in battle now; 0 for none.
    std::optional<int> fightingWarPet;  ///< The config id that the next fight summons.
};

/// The status that the button of that action asks for, from the pet's status now; -1 for no such button.
int requestedPetStatus(PetAction action, int status);

/// The pets after `uniqueId` has taken `requested` (kPetReleased for a release).
PetStatusChange changePetStatus(const std::map<int, CWarPetStruct>& pets, int uniqueId, int requested);

}  // namespace oblin
