// What the function table says of a function's button and of the window that announces it.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "model/popup/CPopWinList.h"
#include "screens/common/CityHud.h"

namespace oblin {

// The functions that the HUD knows by id.
namespace func {
enum : int {
    kCamp = 1,
    kReinforce = 4,
    kGoldRune = 6,
    kFriends = 12,
    kGuild = 17,
    kSpirits = 20,
    kActivities = 42,
    kAttributes = 43,
    kBag = 44,
    kAwards = 106,
    kTasks = 109,
    kSkills = 110,
    kRankings = 112,
    kReputation = 113,
    kMail = 115,
    kWarPets = 119,
    kSystem = 310,
    kSchedule = 312,
};
}  // namespace func

enum class FunctionStyle { Unknown = -1, Button = 3, Activity = 5, TaskEntry = 6 };

struct FunctionRow {
    // The defaults stand for a missing row.
    static FunctionRow load(int functionId);

    // Nothing for a function that opens without a word.
    std::optional<PopupKind> announcement() const;

    IconPlace place = IconPlace::Unknown;
    FunctionStyle style = FunctionStyle::Unknown;
    int order = -1;
    std::string picture;
    std::string selectedPicture;
};

// Where a button of that order joins a row: behind the last one of a smaller order. A negative order is the largest.
std::size_t insertionIndex(std::span<const int> orders, int order);

}  // namespace oblin
