// The main story from its first task to its last, for each class, played as a newcomer plays it: the task shortcut
// leads him, he reads what he is told, takes every window away with its own button, and fights every instance with
// the stick, the attack button and his skills. He never buys anything, wears nothing and is never revived.
#include "core/SQLiteManager.h"
#include "model/player/CPersonalInfo.h"
#include "screens/common/ScreenTable.h"
#include "screens/common/Screens.h"
#include "support/CitySteps.h"
#include "support/FightBot.h"
#include "ui/layout/Buttons.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

constexpr Vec2 kTaskShortcut{756, 440};
constexpr Vec2 kTalkRow{519, 193};
constexpr Vec2 kEnterInstance{624, 52};
constexpr Vec2 kCloseList{702, 458};
constexpr Vec2 kPopUpButton{400, 160};
constexpr int kLastTask = 10013;
constexpr std::string_view kDawn = "901301";
// Each task asks for a walk, a talk and perhaps a fight; more than this many taps of the shortcut means he is lost.
constexpr int kMostShortcuts = 80;
constexpr int kMostTaps = 12;

struct Clearing {
    int instance = 0;
    int heroLevel = 0;
    int instanceLevel = 0;
};

class StoryRoad : public GameTest, public testing::WithParamInterface<int> {
protected:
    sandbox::Hero onServer() { return game.sandbox->hero(Game::kHeroName); }
    bool isOver() { return onServer().tasks[kLastTask].status == sandbox::TaskStatus::HandedIn; }

    // Whatever the last step left up: a story to read, a camp to join, pop-ups to close.
    void clearTheWay() {
        readStory(game);
        if (findScreen(screen::kCampChoice)) {
            game.tapPicture(kDawn);
            game.tapPicture(kOkCaption);
            game.wait(2);
        }
        for (int taps = 0; taps < kMostTaps && findScreen(screen::kAnyPopUp); ++taps) {
            game.wait(1);
            game.tap(kPopUpButton);
            game.wait(1);
        }
        ASSERT_FALSE(findScreen(screen::kAnyPopUp)) << "a pop-up would not close";
    }

    // Until the hero stands in a city, whichever the shortcut took him to: a walk that ends at a gate goes on in the
    // next city.
    void awaitStandingInACity() {
        const auto stands = [this] {
            const Player* hero = entities().getMe();
            return game.isIn(SceneType::MainCity) && scenes().pendingType() == SceneType::NoSwitch && hero &&
                   !hero->isDoing(EntityActionType::Walk);
        };
        bool still = false;
        for (int looks = 0; looks < kMostTaps && !still; ++looks) {
            ASSERT_TRUE(game.waitUntil(stands, 60));
            game.settle();
            game.wait(1);
            still = stands();
        }
        ASSERT_TRUE(still);
    }

    void talkThrough() {
        for (int taps = 0; taps < kMostTaps && findScreen(screen::kNpcTalk); ++taps) {
            game.tap(kTalkRow);
            game.wait(0.5);
        }
        ASSERT_FALSE(findScreen(screen::kNpcTalk)) << "the talk did not end";
    }

    void fight() {
        const int instance = player().currentInstanceId;
        const int level = db().first("SELECT LEVEL_NUM FROM tbl_level WHERE ID=@id", instance).getInt(0);
        cleared.push_back({instance, player().mainHero()->level, level});
        game.tap(kEnterInstance);
        ASSERT_TRUE(game.awaitScene(SceneType::InstanceFight)) << instance;
        FightBot newcomer{game};
        ASSERT_TRUE(newcomer.winInstance()) << "lost " << instance << " at level " << player().mainHero()->level;
        if (cleared.size() % 4 == 1) game.screenshot(fmt::format("story-{}-{}", GetParam(), instance));
        leaveResultScreen(game);
        readStory(game);
        if (findScreen(screen::kInstanceSelection)) game.tap(kCloseList);
    }

    std::vector<Clearing> cleared;
};

INSTANTIATE_TEST_SUITE_P(, StoryRoad, testing::Values(0, 1, 2));

TEST_P(StoryRoad, EachClassFollowsTheShortcutToTheLastTaskAndWinsEveryFightOnTheWay) {
    game.startInCity([](Sandbox::Hero& hero) { hero.level = 1; }, GetParam());
    for (int shortcuts = 0; shortcuts < kMostShortcuts && !isOver(); ++shortcuts) {
        clearTheWay();
        game.tap(kTaskShortcut);
        awaitStandingInACity();
        if (findScreen(screen::kNpcTalk)) {
            talkThrough();
        } else if (findScreen(screen::kInstanceSelection)) {
            fight();
        }
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(isOver());
    clearTheWay();
    game.screenshot(fmt::format("story-{}-end", GetParam()));

    // Every instance of the road, once, each at the level that the road had brought him to.
    std::vector<int> instances;
    for (const sql::Row& row : db().query("SELECT IID FROM tbl_task_basicconf WHERE TYPE=0 AND IID>0 ORDER BY ID"))
        instances.push_back(row.getInt(0));
    ASSERT_EQ(cleared.size(), instances.size());
    for (std::size_t i = 0; i < cleared.size(); ++i) {
        EXPECT_EQ(cleared[i].instance, instances[i]);
        EXPECT_EQ(cleared[i].heroLevel, cleared[i].instanceLevel) << cleared[i].instance;
    }
}

}  // namespace
}  // namespace oblin::test
