// Sweeping: the server plays a cleared instance turn after turn and hands out each turn's awards.
#pragma once

#include "core/notify/Topic.h"

#include <map>
#include <string>

namespace oblin {

struct AwardItem {
    int goodsId = 0;
    int count = 0;

    std::string getName() const;
    std::string getCountString() const;
    /// "Coin: 300" for a currency, "Iron*3" for other goods.
    static std::string getNameAndCount(int goodsId, int count);

    bool operator==(const AwardItem&) const = default;
};

/// By goods id.
using AwardItems = std::map<int, AwardItem>;

struct HangUpAwardInfo {
    int turn = 0;
    AwardItems awards;

    bool operator==(const HangUpAwardInfo&) const = default;
};

/// By turn number.
using HangUpTurns = std::map<int, HangUpAwardInfo>;

enum class HangUpMode { UntilExhausted = 1, Counted = 2 };

struct HangUp_Start {
    int instanceId = -1;
    HangUpMode mode = HangUpMode::Counted;
    int turns = 0;
};

struct HangUp_Inst_New {
    int result = 0;
    AwardItems awards;  ///< What one turn can give.
};

struct HangUp_Info_New {
    int result = 0;
    int secondsLeft = 0;
    int pricePerMinute = 0;  ///< Of the speed-up, in yuanbao.
};

struct HangUp_OneTurnAward_New {
    int result = 0;
    int turn = 0;
    int turnsLeft = 0;
    int yuanbao = 0;
    AwardItems awards;
};

struct HangUp_SpeedUp_New {
    int result = 0;
    HangUpTurns turns;
};

/// A sweep that ran while the player was away.
struct HangUp_OffLineInfo {
    int result = 0;
    int mode = 0;
    int turn = 0;
    int turnsLeft = 0;
    int secondsLeft = 0;
    int pricePerMinute = 0;
    HangUpTurns turns;
    int state = -1;  ///< 0 once a sweep has been read.
    int instanceId = -1;
    int yuanbao = 0;
    int coolDownSeconds = 0;
    int progress = 0;
    AwardItems awards;  ///< What one turn can give.
};

enum class SweepEvent {
    InstanceInfo = 0,  ///< HangUp_Inst_New
    Started = 1,       ///< HangUp_Info_New
    TurnFinished = 2,  ///< HangUp_OneTurnAward_New
    SpedUp = 3,        ///< HangUp_SpeedUp_New
    Stopped = 4,       ///< The result as an int; nothing when the reply was unreadable.
};

inline constexpr Topic<NotifyData> kSweepEvent{184};

}  // namespace oblin
