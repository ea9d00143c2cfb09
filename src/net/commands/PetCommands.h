// War pets: their list and status, training, strengthening, and hatching one from cards.
#pragma once

#include <vector>

#include "model/pets/CWarPetInfo.h"
#include "net/ReplyHandler.h"

namespace oblin {

class PetCommands {
public:
    static void postGetPetInfo();
    /// The answer leaves the store alone: the screen applies the change.
    static void postChangePetStatus(PetAction action, int uniqueId);
    static void postGetPetTrainInfo();
    static void postTrainPet(int mode, const std::vector<int>& lockedElements);
    /// Trades the cards in a bag grid for their pet.
    static void postExchangePet(int gridNumber);
    /// 0 pays with coins, 1 with yuanbao.
    static void postStrengthenPet(int useYuanbao);
    static void postLevelUpPet();
    static void postGetPetUpInfo();

private:
    static void onGetPetInfoCompleted(const Reply& reply);
    static void onChangePetStatusCompleted(const Reply& reply);
    static void onGetPetTrainInfoCompleted(const Reply& reply);
    static void onTrainPetCompleted(const Reply& reply);
    static void onExchangePetCompleted(const Reply& reply);
    static void onStrengthenPetCompleted(const Reply& reply);
    static void onLevelPetCompleted(const Reply& reply);
    static void onGetPetUpInfoCompleted(const Reply& reply);
};

}  // namespace oblin
