// Shortcuts from a function id, or a task type, to the screen or scene that serves it. Each window that offers go
// buttons has a table of rows; a row names the action and whether the window closes once it has gone:
//
//     if (goTo(shortcuts::kDailyTaskTypes, type)) post(kTaskListDismissed);
//
// A target that this game does not have yet (a screen without a factory, a scene without a builder) goes nowhere,
// and the window stays open.
#pragma once

#include <span>
#include <variant>

#include "core/SceneManager.h"
#include "screens/common/ScreenTable.h"

namespace oblin {

class CityHud;
class CityOpeners;
class FightValuesThenEnter;

enum class Then { Stay, Close };

struct GoTo {
    struct Open {
        const ScreenId<>* screen;
    };
    // Closes the screen when it is open.
    struct Toggle {
        const ScreenId<>* screen;
    };
    struct Opener {
        engine::Node* (CityOpeners::*open)();
    };
    // False when it went nowhere.
    using Call = bool (*)(CityHud&);
    // Posts a topic, with the row's id where it carries one.
    using Post = void (*)(int id);
    // Asks for the hero's fight values; their answer enters the activity.
    struct AskFightValues {};

    int id;
    std::variant<Open, Toggle, Opener, Call, Post, SceneType, AskFightValues> action;
    Then then = Then::Stay;
};

// True when the caller should close: the row went somewhere and says so. An id without a row does nothing.
bool goTo(std::span<const GoTo> table, int id, FightValuesThenEnter* fightValues = nullptr);

// The activities that are entered only with fresh fight values: the window asks, waits, and enters on the answer.
class FightValuesThenEnter {
public:
    // Does nothing for an activity that needs none.
    void ask(int activity);
    // For the answer (278): takes the waiting layer down and enters the activity that waited, once. True when the
    // window should close.
    bool enter();

private:
    int pending_ = 0;
};

namespace shortcuts {

// By the daily task's TYPE.
extern const std::span<const GoTo> kDailyTaskTypes;
// By the activity panel's function id.
extern const std::span<const GoTo> kActivities;
// By the function of a duty of the schedule.
extern const std::span<const GoTo> kDuties;
// By the function of an entry of the daily guide.
extern const std::span<const GoTo> kGuideEntries;
// What the fight values' answer enters.
extern const std::span<const GoTo> kAfterFightValues;

}  // namespace shortcuts
}  // namespace oblin
