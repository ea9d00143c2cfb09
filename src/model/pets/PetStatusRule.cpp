/*
 * Treats a pet's status as two independent roles, following and fighting, and combines them again
 * into one number. One function turns a button into the status to request; the other works out
 * what a granted request does to the whole set of pets. The map passed in is left untouched: the
 * caller gets new statuses and the changes to announce.
 */
#include "model/pets/PetStatusRule.h"

namespace oblin {
namespace {

bool follows(int status) {
    return status == kPetFollowing || status == kPetFollowingAndFighting;
}

bool fights(int status) {
    return status == kPetFighting || status == kPetFollowingAndFighting;
}

int statusOf(bool follower, bool fighter) {
    if (follower) return fighter ? kPetFollowingAndFighting : kPetFollowing;
    return fighter ? kPetFighting : kPetResting;
}

}  // namespace

// Changes one role and keeps the other: StopFollowing turns 5 into 4, but 3 into 2. The status
// must suit the action, since every status without a case of its own falls into the second branch.
int requestedPetStatus(PetAction action, int status) {
    switch (action) {
        case PetAction::StopFollowing: return status == kPetFollowing ? kPetResting : kPetFighting;
        case PetAction::Follow: return status == kPetResting ? kPetFollowing : kPetFollowingAndFighting;
        case PetAction::GoToBattle: return status == kPetResting ? kPetFighting : kPetFollowingAndFighting;
        case PetAction::LeaveBattle: return status == kPetFighting ? kPetResting : kPetFollowing;
        case PetAction::Release: return kPetReleased;
    }
    return -1;
}

PetStatusChange changePetStatus(const std::map<int, CWarPetStruct>& pets, int uniqueId, int requested) {
    PetStatusChange change;
    // Copied before the lookup, so an unknown id returns the statuses unchanged and nothing to
    // announce.
    for (const auto& [uid, pet] : pets) change.statuses[uid] = pet.status;
    const auto found = pets.find(uniqueId);
    if (found == pets.end()) return change;
    const CWarPetStruct& pet = found->second;
    const bool wasFollowing = follows(pet.status);
    const bool wasFighting = fights(pet.status);

    if (requested == kPetReleased) {
        change.statuses.erase(uniqueId);
    } else if (requested >= kPetResting && requested <= kPetFollowingAndFighting) {
        // Whoever had the role that this pet takes loses it.
        for (auto& [uid, status] : change.statuses) {
            // Takes away just the contested role: if this pet requests 4 while another has 5, the
            // other drops to 3 and goes on following.
            if (uid != uniqueId)
                status = statusOf(follows(status) && !follows(requested), fights(status) && !fights(requested));
        }
        change.statuses[uniqueId] = requested;
    } else {
        // Any other number, such as -1, changes nothing.
        return change;
    }

    // A release counts as neither role, so releasing the follower sets walkingPet to 0. The
    // optionals stay empty where this pet's role did not change, which keeps "no news" apart from
    // "none".
    const bool nowFollowing = follows(requested);
    const bool nowFighting = fights(requested);
    if (wasFollowing != nowFollowing) change.walkingPet = nowFollowing ? pet.configId : 0;
    if (wasFighting != nowFighting) {
        change.battlePet = nowFighting ? pet.uniqueId : 0;
        change.fightingWarPet = nowFighting ? pet.configId : 0;
    }
    return change;
}

}  // namespace oblin
