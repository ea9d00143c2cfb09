// The player's war pets, and the training and strengthening that they all share.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "core/notify/Topic.h"

namespace oblin {

// The statuses of a pet.
inline constexpr int kPetResting = 2;
inline constexpr int kPetFollowing = 3;
inline constexpr int kPetFighting = 4;
inline constexpr int kPetFollowingAndFighting = 5;

enum class PetAction { Release = 0, Follow = 1, LeaveBattle = 2, GoToBattle = 4, StopFollowing = 6 };

inline constexpr int kPetElementCount = 5;
inline constexpr int kPetTopStar = 10;

struct CWarPetStruct {
    int configId = 0;
    int uniqueId = 0;
    int element = 0;  ///< 1 metal, 2 wood, 3 water, 4 fire, 5 earth.
    int status = -1;
    int requestedStatus = -1;  ///< What the screen is waiting to have confirmed.
    int force = 0;
    int stunt = 0;
    int magic = 0;

    // From the database.
    float forceGrowth = 0;
    float stuntGrowth = 0;
    float magicGrowth = 0;
    std::string name;
    int quality = 0;
    std::string animation;
    std::string headIcon;
    std::map<int, std::string> skills;  ///< Skill id -> icon.
    int price = 0;                      ///< Paid back in coins on release.
    float scale = 0;
};

/// The material of one way of training.
struct CWarPetPropStruct {
    int goodsId = 0;
    int count = 0;
    int mode = 0;
    std::map<int, int> lockCosts;  ///< Number of locked elements -> yuanbao.
    std::string pictureId;

    bool operator==(const CWarPetPropStruct&) const = default;
};

struct CWarPetFiveAtt {
    int element = 0;
    int experience = 0;
    int experienceNeeded = 0;
    int level = 0;
    bool locked = false;

    bool operator==(const CWarPetFiveAtt&) const = default;
};

/// The bonus of one star.
struct CWarPetStrengthen {
    int life = 0;
    int force = 0;
    int stunt = 0;
    int magic = 0;
    int petPercent = 0;

    bool operator==(const CWarPetStrengthen&) const = default;
};

struct CWarPetInfo : Singleton<CWarPetInfo> {
    std::map<int, CWarPetStruct> pets;  ///< By unique id.
    std::vector<std::string> skillIds;  ///< Of the fighting pet; kept by the battle.

    // Training.
    std::map<int, CWarPetPropStruct> materials;  ///< By training mode.
    std::map<int, CWarPetFiveAtt> elements;      ///< By element.
    std::map<int, bool> locks{{1, false}, {2, false}, {3, false}, {4, false}, {5, false}};
    int lastTrainedElement = 0;

    // Strengthening.
    int stage = 1;
    int star = 0;
    int experience = 0;
    int addedExperience = 0;
    int experienceNeeded = 0;
    int coinCost = 0;
    int yuanbaoCost = 0;
    int levelUpCost = 0;
    CWarPetStrengthen bonus;
    CWarPetStrengthen nextBonus;
    int strikeKind = 0;  ///< 1 or 2 when the last strengthening struck lucky.

    // Each completes its records from the database. What has no row stays as it is.
    static void getWarPetInfoFromDB(std::map<int, CWarPetStruct>& petsToComplete);
    void getWarPetPropFromDB();
    void getWarPetFiveAttFromDB();
    void getWarPetStrengthenFromDB();
    void getWarPetLevelUpFromDB();
};

inline constexpr Topic<NetworkState> kPetListAnswered{284};
inline constexpr Topic<NetworkState> kPetStatusChanged{285};
inline constexpr Topic<NetworkState> kPetTrainInfoAnswered{286};
inline constexpr Topic<NetworkState> kPetTrained{287};
inline constexpr Topic<NetworkState> kPetStrengthened{288};
inline constexpr Topic<NetworkState> kPetLevelledUp{289};
inline constexpr Topic<NetworkState> kPetUpInfoAnswered{290};
// Inside the war-pet screen: the list's selection moved to that cell; the pet of that unique id went into battle (0:
// none did); the list asks for its selected pet, by unique id.
inline constexpr Topic<int> kPetCellSelected{291};
inline constexpr Topic<int> kBattlePetChanged{292};
inline constexpr Topic<int> kPetChosenInList{293};
// A refused exchange of pet cards is told to the bag while that is open, and else to the city's HUD.
inline constexpr Topic<NetworkState> kPetExchangeRefusedInBag{24};
inline constexpr Topic<NetworkState> kPetExchangeRefusedInCity{25};

}  // namespace oblin
