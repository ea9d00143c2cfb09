/*
 * Tests the windows that announce new functions, skills, gifts, equipment and awards in the city.
 * The tests put entries into the CPopWinList singleton and let frames pass, until the queue opens
 * one window at a time; answer() reads that window, presses a button and waits for it to go. What
 * the buttons do is judged by the requests in the sandbox's log. Other tests cover what holds a
 * window back, such as open panels or a task's hand-in, and that its flag is lowered however it is
 * taken away.
 */
#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "screens/city/HudTag.h"
#include "screens/city/MainGameUILayer.h"
#include "screens/guide/CNewComerGuide.h"
#include "screens/popups/COpenFuncUILayer.h"
#include "support/CitySteps.h"
#include "ui/Helper.h"
#include "world/city/CityTasks.h"
#include "world/city/PopUpHost.h"
#include "world/city/PopUpQueue.h"

namespace oblin::test {
namespace {

constexpr int kSword = 1100001;
constexpr int kHelm = 1100011;
constexpr int kGift = 1000001;
constexpr int kWhelpCard = 2200002;
constexpr int kSchedule = 312;
constexpr int kIconTag = 9;

// Screen positions: a single button stands in the middle, and a pair stands 50 points to either
// side of it.
constexpr Vec2 kOnlyButton{400, 160};
constexpr Vec2 kLeftButton{350, 160};
constexpr Vec2 kRightButton{450, 160};
constexpr Vec2 kTaskShortcut{756, 440};

class PopUps : public GameTest {
protected:
    void SetUp() override {
        game.startInCity();
        // Entering the city sends requests of its own; this count lets sent() skip them.
        requestsBefore_ = game.sandbox->requests().size();
    }

    static CPopWinList& queue() { return *CPopWinList::getInstance(); }
    COpenFuncUILayer* window() { return game.find<COpenFuncUILayer>(); }

    // Reads the window that comes next, presses a button and waits until the window has gone.
    void answer(std::string_view words, std::string_view shot, Vec2 button = kOnlyButton) {
        SCOPED_TRACE(words);
        ASSERT_TRUE(game.waitUntil([&] { return window() != nullptr; }));
        // The weak reference empties when this very window is destroyed. Asking window() again
        // would not do, because the next window may open at once.
        const engine::Weak<engine::Node> shown = window();
        // Lets the opening animation finish, so the words and the button are in place.
        game.wait(1.5);
        EXPECT_TRUE(game.shows(words)) << game.shownTexts();
        game.screenshot(fmt::format("popup-{}", shot));
        game.tap(button);
        EXPECT_TRUE(game.waitUntil([&] { return !shown; }));
    }

    // Since the city opened, as "command body" lines.
    std::string sent() {
        std::string lines;
        // Kept in a variable because the span in the loop only refers to its elements.
        const auto requests = game.sandbox->requests();
        for (const auto& [command, body] : std::span(requests).subspan(requestsBefore_)) {
            lines += fmt::format("{} {}\n", command, body);
        }
        return lines;
    }

private:
    std::size_t requestsBefore_ = 0;
};

TEST_F(PopUps, ShowOneAtATimeInTheirOrderAndSendWhatTheirButtonsSay) {
    // Filled in the reverse of the expected order, so the sequence below comes from the queue's
    // own ranking: functions and skills, gift, equipment, pet card. Within openedFunctions the
    // list's order holds.
    queue().petCardGoodsId = kWhelpCard;
    queue().petCardGrid = 7;
    queue().newEquipment = {{kHelm, 5}};
    queue().giftBags = {{kGift, 3}};
    queue().openedFunctions = {
        {PopupKind::Function, 44}, {PopupKind::Skill, -1, 1, 300001}, {PopupKind::Skill, -1, 0, 210002}};

    answer("[Bag]", "function");
    answer(text("SKILL_OPEN_NEW_SKILL"), "passive");
    answer(text("SKILL_OPEN_NEW_SKILL"), "skill");
    answer(text("SKILL_OPEN_NEW_SKILL_HEAD"), "gift");
    answer("Guard Helm", "equipment");
    answer("Whelp Card", "pet-card");

    // Six windows but four requests: the function and the first skill send nothing. The 3, 5 and 7
    // are the numbers queued with the gift, the helm and the pet card.
    EXPECT_EQ(sent(), R"(23 {"TYPE":0,"POS":-2,"ID":210002}
137 {"id":3,"n":1}
122 {"id":5,"pos":2,"roleid":0}
4104 {"GID":7}
)");
    EXPECT_TRUE(PopUpQueue::canPopupDlg());
}

TEST_F(PopUps, EquipmentForAPlaceThatIsTakenHoldsBackTheRest) {
    // Occupies the sword's place. The helm's place is free, yet it has to wait because the sword
    // is ahead of it.
    player().mainHero()->equipment[1] = {};
    queue().newEquipment = {{kSword, 4}, {kHelm, 5}};
    game.wait(1);
    EXPECT_FALSE(window());

    player().mainHero()->equipment.clear();
    // Two frames are enough to open the window but not for its icon to appear, which is checked
    // half a second later.
    game.step(2);
    EXPECT_TRUE(game.shows("Iron Sword"));
    EXPECT_FALSE(game.findTag(kIconTag)) << "the icon comes out of the flash";
    game.wait(0.5);
    EXPECT_TRUE(game.findTag(kIconTag));
}

TEST_F(PopUps, TheOnlineAwardWaitsBehindItsButtonAndNamesTheNextWait) {
    // Each case pairs the state of the award with the text the window must show, for example 3
    // taken without the flag gives "5" and the second label.
    const struct {
        int taken;
        bool flag;
        std::string detail;
    } cases[] = {{3, false, "5" + text("ONLINE_AWARD_POP_WIN_LAB_2")},
                 {4, true, text("ONLINE_AWARD_POP_WIN_LAB_3")},
                 {1, true, "10" + text("ONLINE_AWARD_POP_WIN_LAB_2")}};
    for (const auto& [taken, flag, detail] : cases) {
        queue().onlineAwardCount = taken;
        queue().onlineAwardFlag = flag;
        queue().onlineAwardPending = true;
        game.step(2);
        // This window does not open by itself: the pending flag brings up a button, which has to
        // be tapped first.
        game.tap(game.findPicture("13401041"));
        answer(detail, "online-award");
    }
    EXPECT_EQ(game.sandbox->requests(2402).size(), std::size(cases));
}

TEST_F(PopUps, TheHintOnGettingStrongerNeedsTheScheduleAndLeadsThere) {
    std::vector<int> openedTabs;
    // Replaces the schedule screen with a recorder that notes the requested tab and returns no
    // node.
    registerScreen(screen::kSchedule, [&](const ScheduleArgs& args) {
        openedTabs.push_back(args.tab);
        return engine::Ref<engine::Node>();
    });
    queue().getStrongerPending = true;
    game.wait(1);
    EXPECT_FALSE(window());

    // The hint is still pending from above, so opening the function is enough to release it.
    player().functions[kSchedule].status = kFunctionOpen;
    answer(text("MORE_STRONG_TITLE"), "stronger", kRightButton);
    EXPECT_TRUE(openedTabs.empty());
    // Showing the hint used up the flag, so it is raised again for the second button.
    queue().getStrongerPending = true;
    answer(text("MORE_STRONG_TITLE"), "stronger", kLeftButton);
    EXPECT_EQ(openedTabs, std::vector{ScheduleArgs::kDailyGuide});
}

TEST_F(PopUps, AWindowThatIsTakenAwayBlocksNeitherLaterWindowsNorGuides) {
    // The first gift's window is open when the city is rebuilt. It does not come back; the second
    // gift follows, as the id kGift + 1 shows.
    queue().giftBags = {{kGift, 3}, {kGift + 1, 4}};
    game.step(2);
    scenes().showScene(SceneType::MainCity);
    game.awaitScene(SceneType::MainCity);
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->announcedId(), kGift + 1);

    // The guide has to wait while the gift's window is up and starts once that is closed.
    CNewGuideIDList::getInstance()->pendingIds = {1};
    game.step(2);
    EXPECT_FALSE(game.find<CNewComerGuide>());
    globals().closeLeftWingDlg();
    game.step(2);
    EXPECT_TRUE(game.find<CNewComerGuide>());
}

TEST_F(PopUps, AWindowWaitsUntilTheOpenPanelsAreClosed) {
    ASSERT_TRUE(openScreen(screen::kTaskList));
    queue().openedFunctions = {{PopupKind::Function, 44}};
    game.wait(1);
    EXPECT_FALSE(window());
    // The entry stayed in the queue while the panel was open, so nothing has to be added again.
    closeScreen(screen::kTaskList);
    answer("[Bag]", "after-a-panel");
}

TEST_F(PopUps, EveryWindowLowersItsFlagHoweverItIsTakenAway) {
    // The HUD of the moment, which a new city replaces.
    const auto hud = [] { return PopUpHost::current(); };
    // Pairs each way of opening a window with the flag that belongs to it, as a pointer to member.
    const struct {
        std::function<void()> open;
        bool CPopWinList::*shown;
    } windows[] = {
        {[&] { hud()->openFuncOpenUILayer({.functionId = 310}); }, &CPopWinList::functionShown},
        {[&] { hud()->openShowEquipmentUILayer(kHelm, 3); }, &CPopWinList::equipmentShown},
        {[&] { hud()->openShowGiftBagUILayer(kGift, 3); }, &CPopWinList::giftBagShown},
        {[&] { hud()->openShowPetCardUILayer(kWhelpCard, 3); }, &CPopWinList::petCardShown},
        {[&] { hud()->openMoreStrongUILayer(); }, &CPopWinList::getStrongerShown},
        {[] { dynamic_cast<MainGameUILayer*>(screenHost())->openOnLineAwardUILayer(); },
         &CPopWinList::onlineAwardShown},
    };
    const auto rebuildCity = [this] {
        scenes().showScene(SceneType::MainCity);
        game.awaitScene(SceneType::MainCity);
    };
    // The two ways a window can vanish without its button: being closed from outside, or going
    // down with the whole city.
    const std::function<void()> takeAway[] = {[] { globals().closeLeftWingDlg(); }, rebuildCity};
    for (const auto& [open, shown] : windows) {
        for (const auto& away : takeAway) {
            // Raised by hand, because the window is opened directly and not by the queue.
            queue().*shown = true;
            open();
            ASSERT_TRUE(window());
            away();
            EXPECT_FALSE(window());
            EXPECT_FALSE(queue().*shown);
        }
    }

    // The camp choice stands among the system screens.
    for (const auto& away : {std::function<void()>{[] { globals().closeAllSys(); }}, std::function(rebuildCity)}) {
        queue().campShown = true;
        ASSERT_TRUE(openScreen(screen::kCampChoice));
        away();
        EXPECT_FALSE(queue().campShown);
    }
}

// The first task's hand-in: its end, its awards and the new level are told before the window of a new function, and
// none covers another.
using HandIn = GameTest;

TEST_F(HandIn, TheNewsOfAHandInIsToldBeforeTheNextWindowAndOneAtATime) {
    game.startInCity([](Sandbox::Hero& hero) { hero.tasks[10001].status = sandbox::TaskStatus::Done; });
    const auto window = [&] { return game.find<COpenFuncUILayer>(); };
    // True while either banner is up; without a HUD it is false.
    const auto banner = [&] {
        const engine::Node* hud = screenHost();
        return hud && (hud->childByTag(HudTag::LevelUpBanner) || hud->childByTag(HudTag::FightPowerBanner));
    };
    // The shortcut sends the hero walking, so the talk can be tapped only after the arrival.
    game.tap(kTaskShortcut);
    awaitArrival(game);
    game.tapText("A Sticky Start");
    game.tapText("Glad to help.");
    // As when the award makes a level and the level opens a function.
    post(kPlayerChangeRelayed, PlayerChange::Level);
    CPopWinList::getInstance()->openedFunctions = {{PopupKind::Function, 44}};

    // The news is on screen for a while only, so it is gathered frame by frame and not looked for
    // at the end.
    bool toldTheTask = false;
    bool toldTheLevel = false;
    // Stops at the first window, or after 480 frames if none comes, in which case the ASSERT below
    // fails.
    for (int frame = 0; frame < 60 * 8 && !window(); ++frame) {
        game.step();
        toldTheTask |= CityTasks::isAnnouncing();
        if (frame == 60) game.screenshot("popup-hand-in");
        toldTheLevel |= banner();
    }
    EXPECT_TRUE(toldTheTask);
    EXPECT_TRUE(toldTheLevel);
    ASSERT_TRUE(window());
    // Checked in the very frame the window appeared: the task's end, the banners and the flying
    // goods must all be gone by then.
    EXPECT_FALSE(CityTasks::isAnnouncing() || banner());
    EXPECT_FALSE(game.findTag(Helper::kFlyingGoodsTag));
    game.wait(1);
    game.screenshot("popup-after-hand-in");
    const engine::Weak<engine::Node> shown = window();
    game.tap(kOnlyButton);
    EXPECT_TRUE(game.waitUntil([&] { return !shown; })) << "its button is reachable";
}

}  // namespace
}  // namespace oblin::test
