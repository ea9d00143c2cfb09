/*
 * Checks how function buttons open their screens and how a newly opened function gets its button.
 * A change from the server puts an entry into the queue of CPopWinList, a window announces it, and
 * pressing the window's button sends its icon flying to the place where the new button then
 * appears. The singleton's flags functionShown and campShown tell which window is up, so the tests
 * check them along with the screens. The camp choice has no button and follows its own path,
 * through the pending flag in globals().
 */
#include "HudTest.h"
#include "core/SQLiteManager.h"
#include "model/city/HudTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "support/CitySteps.h"
#include "ui/layout/Buttons.h"

namespace oblin::test {
namespace {

class FunctionButton : public HudTest {
protected:
    // The server opens the function, and its window comes up.
    void announce(int functionId) {
        game.sandbox->alterHero(Game::kHeroName, [=](Sandbox::Hero& hero) { hero.functions.insert(functionId); });
        ASSERT_TRUE(game.await([] { return findScreen(screen::kAnyPopUp) != nullptr; }));
        game.wait(1.5);
    }
    void pressPopUpButton() { game.tap(kPopUpButton); }
    // A window is done when three things have gone: the window, the flying icon and the flag in
    // the shared list.
    void expectPopUpDone() {
        EXPECT_FALSE(findScreen(screen::kAnyPopUp));
        EXPECT_FALSE(game.findTag(HudTag::FlyingIcon));
        EXPECT_FALSE(CPopWinList::getInstance()->functionShown);
    }
};

TEST_F(FunctionButton, EachOpensItsScreen) {
    const std::pair<int, ScreenId<>> cases[] = {
        {func::kAwards, screen::kAwardCentre},    {func::kActivities, screen::kActivities},
        {func::kReputation, screen::kReputation}, {func::kGoldRune, screen::kGoldRune},
        {func::kSkills, screen::kSkills},         {func::kTasks, screen::kTaskList},
        {func::kReinforce, screen::kReinforce},   {func::kWarPets, screen::kWarPets},
        {func::kSystem, screen::kSystemMenu},     {func::kMail, screen::kMail},
        {func::kFriends, screen::kFriends},       {func::kGuild, screen::kGuild},
    };
    std::set<int> functions;
    for (const auto& [id, target] : cases) functions.insert(id);
    startWith(functions);
    // Opens the menu first, since press() fails on a button that is hidden.
    toggleMenu();

    for (const auto& [id, target] : cases) {
        // The blank panel takes the place of the real screen, so the test depends on the button's
        // target and not on what that screen needs.
        standIn(target);
        press(id);
        // Closing serves as the check that the screen was open, and clears the view for the next
        // button.
        EXPECT_TRUE(closeScreen(target)) << target.name;
    }
}

TEST_F(FunctionButton, ANewOneFliesIntoTheMenu) {
    startWith({});
    announce(func::kWarPets);
    EXPECT_FALSE(shown(func::kWarPets));

    pressPopUpButton();
    // At 0.6 s the icon is still on its way: the menu has opened by itself, but the button must
    // not be there yet.
    game.wait(0.6);
    EXPECT_TRUE(hud().isMenuOpen());
    EXPECT_FALSE(shown(func::kWarPets));
    game.screenshot("hud-fly-in");

    // Makes 1.3 s since the press, by which time the flight and its burst are over and the button
    // can be used.
    game.wait(0.7);
    game.screenshot("hud-burst");
    expectPopUpDone();
    standIn(screen::kWarPets);
    press(func::kWarPets);
    EXPECT_TRUE(findScreen(screen::kWarPets));
}

TEST_F(FunctionButton, ANewOneTakesItsPlaceInTheTopRowAndItsBurstSparesTheNextWindow) {
    startWith({func::kActivities});
    announce(func::kGoldRune);
    // Queues a second window before the first is dismissed, so that it comes up while the first
    // one's button is settling in.
    CPopWinList::getInstance()->openedFunctions.push_back({.functionId = func::kBag});
    pressPopUpButton();
    game.wait(4);

    // The newcomer stands 80 to the left of the activities button, at 517 against 597.
    EXPECT_EQ(shown(func::kGoldRune)->position(), (Vec2{517, 441}));
    EXPECT_EQ(hud().getFuncBtnPos(IconPlace::TopRow, func::kActivities), (Vec2{597, 441}));
    ASSERT_TRUE(findScreen(screen::kAnyPopUp));
    EXPECT_EQ(findScreen<PopUpWindow>(screen::kAnyPopUp)->announcedId(), func::kBag);
}

TEST_F(FunctionButton, OneThatIsThereBeforeItsWindowIsNotMadeTwice) {
    startWith({func::kAwards, func::kActivities});
    // The hero already has this function, so its button exists before the window is shown.
    hud().openFuncOpenUILayer({.functionId = func::kAwards});
    pressPopUpButton();
    game.wait(1.2);
    EXPECT_TRUE(shown(func::kAwards));
    // The same x as in the test before, so no second awards button has pushed this one along.
    EXPECT_EQ(shown(func::kActivities)->x(), 597);
}

TEST_F(FunctionButton, AWindowEndsEvenWhenItsIconHasNoButtonToFlyTo) {
    startWith({});
    // The hero has no functions, so the gold rune has no button to fly to, and the skill has no
    // function id at all.
    const COpenFuncStruct entries[] = {
        {PopupKind::Activity, func::kGoldRune},
        {PopupKind::TaskEntry, func::kGoldRune},
        {PopupKind::Skill, -1, 1, 300001},
    };
    for (const COpenFuncStruct& entry : entries) {
        // Set by hand because the window is opened directly. Otherwise expectPopUpDone() could
        // find the flag down merely because it was never up.
        CPopWinList::getInstance()->functionShown = true;
        hud().openFuncOpenUILayer(entry);
        pressPopUpButton();
        game.wait(1.2);
        expectPopUpDone();
    }

    // Changed after the loop, whose entries use the gold rune too. With this icon type the window
    // has to end on the press itself: no wait stands before the check.
    db().execute("UPDATE tbl_openfunc SET ICON_TYPE=9 WHERE ID=@id", func::kGoldRune);
    hud().openFuncOpenUILayer({.functionId = func::kGoldRune});
    pressPopUpButton();
    expectPopUpDone();
}

TEST_F(FunctionButton, OnlyAFunctionThatOpensAndHasAnIconIsAnnounced) {
    startWith({});
    // Gives the three functions different styles. The expected queue shows that 5 is announced as
    // an activity and 6 as a task entry, while 4 is not announced.
    db().executeScript(
        "UPDATE tbl_openfunc SET FUNC_STYLE=5 WHERE ID=6; UPDATE tbl_openfunc SET FUNC_STYLE=6 WHERE ID=12;"
        "UPDATE tbl_openfunc SET FUNC_STYLE=4 WHERE ID=17");
    for (const int id : {6, 12, 17, 13, 999}) post(kFunctionChanged, {id, kFunctionOpen});
    post(kFunctionChanged, {func::kBag, kFunctionWaiting});

    // Compared straight after the posts, with no game time between, so the queue is seen as they
    // left it, in order of arrival. The bag is missing because it is waiting, not open.
    EXPECT_EQ(CPopWinList::getInstance()->openedFunctions,
              (std::deque<COpenFuncStruct>{{PopupKind::Activity, 6}, {PopupKind::TaskEntry, 12}}));
}

TEST_F(FunctionButton, APendingCampChoiceOpensWithTheCityAndLocksTheHud) {
    // Has to be set before the city starts, as it is the start that opens the choice.
    globals().campChoicePending = true;
    startWith({});
    EXPECT_TRUE(findScreen(screen::kCampChoice));
    EXPECT_TRUE(CPopWinList::getInstance()->campShown);
    toggleMenu();
    EXPECT_FALSE(hud().isMenuOpen());
}

// The camps open at level 10 with no button of their own; wherever the hero reaches it, the choice comes up and stays.
class CampChoiceComing : public FunctionButton {
protected:
    static constexpr int kCampLevel = 10;
    // Gives false if the choice does not come in time. The banner is checked the moment the choice
    // is found, and two seconds later both the screen and its flag must still be there.
    bool comesUpAndStays() {
        if (!game.await([] { return findScreen(screen::kCampChoice) != nullptr; })) return false;
        EXPECT_FALSE(hud().showsBanner()) << "the level's banner first";
        game.wait(2);
        return findScreen(screen::kCampChoice) != nullptr && CPopWinList::getInstance()->campShown;
    }
};

// As when a task handed in to a townsperson brings the level: the choice waits until the panel over the city is closed
// and the level's banner has passed.
TEST_F(CampChoiceComing, InTheCityOnceNothingElseShows) {
    game.startInCity([](Sandbox::Hero& hero) {
        // One level short, so that the change made later is what crosses the threshold.
        hero.level = kCampLevel - 1;
        hero.functions.insert(func::kBag);
    });
    tapFunction(game, func::kBag);
    ASSERT_TRUE(findScreen(screen::kBag));
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.level = kCampLevel; });
    game.wait(3);
    EXPECT_FALSE(findScreen(screen::kCampChoice)) << "not over the bag";
    game.tapPicture(kCloseButton.normal);
    EXPECT_TRUE(comesUpAndStays());
}

// The line is lost while the bag holds the choice back: it does not come over the way back in.
TEST_F(CampChoiceComing, NotOnceTheLineIsLost) {
    game.startInCity([](Sandbox::Hero& hero) {
        hero.level = kCampLevel - 1;
        hero.functions.insert(func::kBag);
    });
    tapFunction(game, func::kBag);
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.level = kCampLevel; });
    // Without this wait the server could stop before the client had heard of the level, and the
    // choice would stay away for the wrong reason.
    ASSERT_TRUE(game.await([] { return globals().campChoicePending; }));
    game.sandbox.stop();
    ASSERT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
    // The loss may have closed the bag already, so it is closed here only if its button is still
    // there.
    if (game.findPicture(kCloseButton.normal)) game.tapPicture(kCloseButton.normal);
    game.wait(3);
    EXPECT_FALSE(findScreen(screen::kCampChoice));
    EXPECT_TRUE(game.shows(text("TIP_CONNECTION_LOST")));
}

// Shown as the city starts, and asked for again: it stays.
TEST_F(CampChoiceComing, AskedForAgainItStays) {
    globals().campChoicePending = true;
    startWith({});
    ASSERT_TRUE(findScreen(screen::kCampChoice));
    hud().openCampChoice();
    EXPECT_TRUE(comesUpAndStays());
}

}  // namespace
}  // namespace oblin::test
