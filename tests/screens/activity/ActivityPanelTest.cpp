// The activity panel by touch: its places, the chosen activity's page, and the ways in.
#include <fmt/core.h>

#include "core/SQLiteManager.h"
#include "model/activity/CurActivityInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "screens/activity/ActivityUILayer.h"
#include "screens/activity/DianshiLayer.h"
#include "screens/common/Screens.h"
#include "screens/gems/GemUiLayer.h"
#include "support/CitySteps.h"

namespace oblin::test {
namespace {

constexpr int kEvents = 42;
constexpr std::string_view kEnter = "9805274";
constexpr std::string_view kHonour = "9805353";
constexpr std::string_view kClickStoneName = "13204304";
constexpr std::string_view kGemDrawName = "13204306";
constexpr std::string_view kDuelName = "13204301";

class ActivityPanel : public GameTest {
protected:
    // The level is set before the city is entered, so the panel is built with it. A failed
    // assertion in here returns from this helper alone, and the test goes on.
    void openAt(int level) {
        game.startInCity([&](Sandbox::Hero& hero) { hero.level = level; });
        tapFunction(game, kEvents);
        ASSERT_TRUE(game.find<ActivityUILayer>());
    }
    // The tile of a place, by its name picture, scrolled into view.
    void choose(std::string_view name) {
        // World y grows upwards, so a tile below 90 needs an upward drag. Four drags at most keep
        // a column that does not move from looping for ever. The picture must exist even while out
        // of view, since the pointer is used unchecked.
        for (int drags = 0; drags < 4 && game.findPicture(name)->toWorld({}).y < 90; ++drags) {
            game.drag({200, 150}, {200, 330});
        }
        // This brings back a tile that stands too high, whether from the start or because the
        // drags above went too far.
        for (int drags = 0; drags < 4 && game.findPicture(name)->toWorld({}).y > 400; ++drags) {
            game.drag({200, 330}, {200, 150});
        }
        game.tapPicture(name);
    }
    const std::string& line(int function, int index) {
        // The reference returned points to this one string, and the next call overwrites it. Use
        // the text at once and never hold two of them.
        static std::string text;
        text = db().first("SELECT * FROM tbl_activity_open_conf WHERE FUN_ID=@id", function)
                   .getText(fmt::format("ACT_DESC_{}", index));
        return text;
    }
};

TEST_F(ActivityPanel, TheOpenClickStoneIsChosenAtOnceAndEnteredFromThePanel) {
    openAt(12);
    game.screenshot("activities");
    // Nothing has been tapped yet, so the description can only come from the panel's own choice.
    EXPECT_TRUE(game.shows(line(304, 1)));
    EXPECT_TRUE(game.shows("Coins")) << "the award icons' names";
    EXPECT_TRUE(game.shows("Lv 6")) << "the duel opens with the panel";
    EXPECT_TRUE(game.shows("Lv 11"));
    // The honour button belongs to the duel's page and must not stand on the click stone's.
    EXPECT_FALSE(game.findPicture(kHonour));

    game.tapPicture(kEnter);
    EXPECT_TRUE(game.find<DianshiLayer>());
    EXPECT_FALSE(game.find<ActivityUILayer>());
}

TEST_F(ActivityPanel, TheChosenTileShowsItsHighlightAndAScrollOfTheColumnChoosesNothing) {
    openAt(12);
    const auto highlighted = [this] {
        // The highlight is a child of the chosen tile, so its parent tells which activity is
        // chosen; 0 means that no tile has it.
        const engine::Node* shown = game.findPicture("13201042");
        const auto* tile = shown ? dynamic_cast<const ActivityButtonImage*>(shown->parent()) : nullptr;
        return tile ? tile->functionId() : 0;
    };
    EXPECT_EQ(highlighted(), 304) << "the click stone, chosen at once";
    // The finger goes down on a tile and then moves, which must count as a scroll and not as a
    // tap.
    game.drag({200, 330}, {200, 150});
    EXPECT_TRUE(game.shows(line(304, 1))) << "the drag began on another tile";
    choose(kDuelName);
    EXPECT_TRUE(game.shows(line(301, 1)));
    EXPECT_EQ(highlighted(), 301);
}

TEST_F(ActivityPanel, BeforeItOpensNothingIsChosenAndALockedActivityStaysShut) {
    // The click stone opens at level 11, so at 10 it is still shut and the panel has nothing to
    // choose by itself.
    openAt(10);
    EXPECT_FALSE(game.shows(line(304, 1)));
    EXPECT_FALSE(game.shows(text("ACTIVITY_ALLDAY")));
    // Entering with nothing chosen gives the same tip as a locked activity.
    game.tapPicture(kEnter);
    EXPECT_TRUE(game.shows(text("ACTIVITY_NOT_OPEN_YET")));

    choose(kDuelName);
    EXPECT_TRUE(game.shows(line(301, 1)));
    EXPECT_TRUE(game.shows("12:00-14:00, 19:00-22:00"));
    EXPECT_TRUE(game.findPicture(kHonour)) << "the duel has its honour shop";
    choose(kClickStoneName);
    // The tip expected next has the same words as the earlier one, so time passes first, or the
    // check could meet the old tip.
    game.wait(2);
    game.tapPicture(kEnter);
    EXPECT_TRUE(game.shows(text("ACTIVITY_NOT_OPEN_YET")));
    EXPECT_TRUE(game.find<ActivityUILayer>());
}

TEST_F(ActivityPanel, AnActivityThatOpensWhileChosenCanBeEntered) {
    openAt(10);
    choose(kClickStoneName);
    game.tapPicture(kEnter);
    EXPECT_TRUE(game.shows(text("ACTIVITY_NOT_OPEN_YET")));
    game.sandbox->alterHero(Game::kHeroName, [](auto& hero) { hero.level = 11; });
    // The change is made on the server, and the client must have heard of it before the button is
    // tapped again.
    game.await([] { return player().isFunctionOpen(304); });
    game.wait(2);
    // The tile is not chosen again, so the button has to go by whether the activity is open at the
    // moment of the tap.
    game.tapPicture(kEnter);
    EXPECT_TRUE(game.find<DianshiLayer>());
}

TEST_F(ActivityPanel, TheRunningDuelGlowsUntilItsStateSaysItStopped) {
    openAt(12);
    const auto glows = [this] {
        // The glow is recognised by its place, a child at z 3 of an activity tile.
        return game.findLast(
            [](engine::Node& node) { return node.z() == 3 && dynamic_cast<ActivityButtonImage*>(node.parent()); });
    };
    EXPECT_TRUE(CurActivityInfo::getInstance()->running.has(TimedActivity::OnlinePvp)) << "at noon";
    EXPECT_TRUE(glows());
    // The sandbox starts at noon and the duel's first hours are 12:00 to 14:00, so two hours reach
    // their end.
    game.sandbox->advanceClock(std::chrono::hours(2));
    game.await([] { return !CurActivityInfo::getInstance()->running.has(TimedActivity::OnlinePvp); });
    EXPECT_FALSE(glows());
}

TEST_F(ActivityPanel, TheGemDrawIsEnteredFromItsPage) {
    openAt(12);
    choose(kGemDrawName);
    EXPECT_TRUE(game.shows(line(306, 1)));
    game.tapPicture(kEnter);
    // The gem window fills its kinds from an answer, which has to arrive before the button is
    // looked for.
    game.settle();
    EXPECT_FALSE(game.find<ActivityUILayer>());
    auto* gems = game.find<GemUiLayer>();
    ASSERT_TRUE(gems);
    EXPECT_TRUE(gems->kindButton(0)) << "its kinds came with the server's answer";
}

}  // namespace
}  // namespace oblin::test
