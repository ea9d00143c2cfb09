/*
 * Tests the server list, the logins that start from it and the file that remembers them. The
 * screen is read through its buttons: buttonsBetween collects them by height, with the offered
 * servers above and the recent ones below. oldlogin.ini is written before a screen is shown,
 * because the screen takes the recent servers and its first choice from it, and it is read
 * afterwards to see what a login added. Most tests use the sandbox's own list, while startWithList
 * hands the screen another one.
 */
#include "core/GlobalManager.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "screens/login/CLoginUILayer.h"
#include "screens/login/CreateUserUILayer.h"
#include "screens/login/ServerRows.h"
#include "screens/login/ServiceSelectUILayer.h"
#include "support/LoginSteps.h"
#include "ui/WaittingLayer.h"
#include "ui/widgets/TipWidget.h"

namespace oblin::test {
namespace {

using Names = std::vector<std::string>;

constexpr int kLogin = 1;
// These places are tapped by position, not by text or tag. The tabs and their arrows share the
// height 382, above the range that listed() reads.
constexpr Vec2 kLogInButton{400, 32};
constexpr Vec2 kRecommendButton{150, 382};
constexpr Vec2 kPreviousPage{221, 382};
constexpr Vec2 kNextPage{680, 382};
constexpr Vec2 kFirstTab{278, 382};

class ServerScreen : public GameTest {
protected:
    // A fresh screen that is given this list in place of the sandbox's.
    void startWithList(std::string_view list) {
        game.startAtServerList();
        scenes().showLoginScene(LoginLayer::ServerListAgain);
        // The new screen must not go on to fetch the sandbox's list, which would replace the one
        // given here. The waiting layer is taken away too, since no reply will come to end it.
        game.find<ServiceSelectUILayer>()->unscheduleUpdate();
        game.find<WaittingLayer>()->removeFromParent();
        // The list has to be parsed before the answer is announced, because the screen fills
        // itself from ServiceInfo.
        ServiceInfo::getInstance()->AnalyzeInfo(list);
        post(kServerListAnswered, NetworkState{0});
        game.step();
    }

    // The buttons between two heights; a selected one has a star after its name.
    Names buttonsBetween(float low, float high) {
        Names names;
        for (engine::Node* node : game.shownNodes()) {
            const auto* button = dynamic_cast<serverSelectButtion*>(node);
            // The middle of a button decides, so one that reaches slightly over a border still
            // counts for one list only.
            const float y = node->toWorld(middleOf(node)).y;
            if (button && y > low && y < high) names.push_back(button->name() + (button->isSelected() ? "*" : ""));
        }
        return names;
    }
    Names listed() { return buttonsBetween(140, 340); }
    Names recent() { return buttonsBetween(0, 140); }

    void waitForTipsToGo() {
        // Several refusals show the same text, so a tip from the case before could satisfy the
        // next check.
        EXPECT_TRUE(game.waitUntil([&] { return !game.find<TipWidget>(); }));
    }
};

TEST_F(ServerScreen, TheNewestGroupShowsFirstAndTabsAndRecommendationsChangeTheList) {
    game.startAtServerList();
    EXPECT_EQ(listed(), (Names{"Green Meadow", "Amber Coast", "Closed Valley", "Lost Island"}));
    EXPECT_TRUE(game.shows("3-6" + text("AREA")));

    game.tapText("1-2" + text("AREA"));
    EXPECT_EQ(listed(), (Names{"Old Harbour", "Winter Hall"}));
    game.tap(kRecommendButton);
    game.tapText("Amber Coast");
    // The recommended servers replace the group's list, and the star shows that the tap chose one
    // of them.
    EXPECT_EQ(listed(), (Names{"Green Meadow", "Amber Coast*"}));
}

TEST_F(ServerScreen, ManyGroupsArePagedAndALongListScrollsToItsLastServer) {
    std::string list;
    // Six groups of one server each; with group 20 below there are seven tabs to page through.
    for (const int group : {1, 2, 3, 4, 5, 6}) list += fmt::format("{0},0,Old {0},1,h;", group);
    // The states run from 0 to 4; only 1 to 3 have a lamp.
    for (int n = 0; n < 10; ++n) list += fmt::format("20,{},Far Northern Realm {},{},h;", n % 4, n, n % 5);
    startWithList(list);
    game.screenshot("login-servers-many");

    game.drag({255, 180}, {255, 400});
    game.wait(1);
    // The fling rests at the end, between two rows: the first tap only snaps the list to a whole row.
    game.tapText("Far Northern Realm 9");
    EXPECT_EQ(listed().back(), "Far Northern Realm 9");
    game.wait(1);
    game.tapText("Far Northern Realm 9");
    EXPECT_EQ(listed().back(), "Far Northern Realm 9*");

    // With the newest first the groups run 20, 6, 5, 4, 3, 2, 1. Group 2 heads the next page, so a
    // page holds five tabs. Each arrow is tapped twice to show that paging stops at either end.
    for (const auto& [turn, first] : {std::pair{kNextPage, "Old 2"},
                                      {kNextPage, "Old 2"},
                                      {kPreviousPage, "Far Northern Realm 0"},
                                      {kPreviousPage, "Far Northern Realm 0"}}) {
        game.tap(turn);
        game.tap(kFirstTab);
        EXPECT_EQ(listed().front(), first);
    }
}

TEST_F(ServerScreen, AnEmptyListLeavesOnlyTheRequestToChoose) {
    startWithList("");
    // Paging through no groups must do no harm, and the login button then asks for a choice.
    game.tap(kNextPage);
    game.tap(kLogInButton);
    EXPECT_TRUE(game.shows(text("PLEASE_SELECT_SERVICE")));
}

TEST_F(ServerScreen, TheLatestLoginIsChosenAgainAndEachRecentLineShowsOnce) {
    // The newest login is the last line. The list turns this round, shows Green Meadow once and
    // leaves out the name that the server list does not have.
    const std::string history = "2,2,Amber Coast\n1,1,Green Meadow\n0,1,Vanished\n1,1,Green Meadow\n";
    game.writeStorage("oldlogin.ini", history);
    game.startAtServerList();
    game.screenshot("login-servers");
    EXPECT_EQ(recent(), (Names{"Green Meadow*", "Amber Coast"}));

    game.tap({545, 92});
    EXPECT_EQ(recent(), (Names{"Green Meadow", "Amber Coast*"}));
    game.tap(kLogInButton);
    EXPECT_TRUE(game.find<CreateUserUILayer>());
    // A login adds its line at the end and leaves the older ones as they are, doubles included.
    EXPECT_EQ(game.readStorage("oldlogin.ini"), history + "2,2,Amber Coast\n");
}

TEST_F(ServerScreen, APressMarksItsOwnButtonAndUnmarksOnlyOtherServers) {
    // Green Meadow stands in both lists, so its name alone would not say which button is meant.
    constexpr Vec2 kListedGreenMeadow{249, 293};
    constexpr Vec2 kRecentAmberCoast{545, 92};
    game.writeStorage("oldlogin.ini", "2,2,Amber Coast\n1,1,Green Meadow\n");
    game.startAtServerList();

    game.tap(kListedGreenMeadow);
    EXPECT_EQ(listed(), (Names{"Green Meadow*", "Amber Coast", "Closed Valley", "Lost Island"}));
    // The recent button for the same server keeps its star, since only other servers lose theirs.
    EXPECT_EQ(recent(), (Names{"Green Meadow*", "Amber Coast"}));

    game.tap(kRecentAmberCoast);
    game.tap(kListedGreenMeadow);
    EXPECT_EQ(listed(), (Names{"Green Meadow*", "Amber Coast", "Closed Valley", "Lost Island"}));
    EXPECT_EQ(recent(), (Names{"Green Meadow", "Amber Coast"})) << "the other list's button keeps its look";
}

TEST_F(ServerScreen, TheRecentListIsReadFromWhateverTheFileHolds) {
    game.startAtServerList();
    // The latest line gets the star only if its server is still listed. A last line without a line
    // break counts. Lines that differ in a number are kept apart, even under one name. A line with
    // unreadable numbers is still found by its name. After an empty line or one of 99 characters,
    // nothing more is listed.
    const std::pair<std::string, Names> cases[] = {
        {"1,1,Winter Hall\n1,1,Vanished\n", {"Winter Hall"}},
        {"1,1,Winter Hall\n1,2,Winter Hall", {"Winter Hall*", "Winter Hall"}},
        {"junk\nx,y,Winter Hall\n\n1,1,Amber Coast\n", {"Winter Hall*"}},
        {std::string(99, 'x') + "\n1,1,Amber Coast\n", {}},
    };
    for (const auto& [file, expected] : cases) {
        game.writeStorage("oldlogin.ini", file);
        // The file is read when the screen is built, so each case needs a new one.
        scenes().showLoginScene(LoginLayer::ServerListAgain);
        // Only the first screen of a run waits before it asks.
        game.step(3);
        EXPECT_EQ(recent(), expected) << file;
    }
}

TEST_F(ServerScreen, AServerThatIsDownIsRefusedAndNotRemembered) {
    game.startAtServerList();
    game.tapText("Closed Valley");
    game.tap(kLogInButton);
    EXPECT_TRUE(game.shows(text("SERVICE_IS_DOWN")));
    EXPECT_FALSE(game.storageHas("oldlogin.ini"));
    // The refusal must leave the screen ready for another choice.
    logInTo(game);
}

// Only a server that has let the player in is remembered.
TEST_F(ServerScreen, AnUnreachableServerSaysSoIsNotRememberedAndAnotherCanBeTriedAtOnce) {
    game.startAtServerList();
    game.tapText("Lost Island");
    game.tap(kLogInButton);
    EXPECT_TRUE(game.shows(text("TIP_ERROR_CONNECTION")));
    EXPECT_FALSE(game.storageHas("oldlogin.ini"));
    logInTo(game);
    // The line appears with the first login that succeeds; the failed attempt has left none.
    EXPECT_EQ(game.readStorage("oldlogin.ini"), "1,1,Green Meadow\n");
}

TEST_F(ServerScreen, EveryRefusedLoginSaysWhyAndIsNotRemembered) {
    game.startAtServerList();
    // Two of the sandbox's login servers turn everybody away: one is full, the other wants a newer client.
    game.tapText("1-2" + text("AREA"));
    for (const auto& [server, key] : {std::pair<std::string, std::string_view>{"Old Harbour", "TIP_LOGIN_REFUSED"},
                                      {"Winter Hall", "TIP_VERSION_TOO_OLD"}}) {
        game.tapText(server);
        game.tap(kLogInButton);
        EXPECT_TRUE(game.shows(text(key))) << server;
        waitForTipsToGo();
    }

    // Back to a server that lets players in, so the refusals below come from the replies set here
    // alone.
    game.tapText("3-6" + text("AREA"));
    game.tapText("Green Meadow");
    const std::pair<int, std::string_view> refusals[] = {
        {1, "TIP_LOGIN_REFUSED"}, {2, "TIP_ERROR_CONNECTION"}, {3, "TIP_LOGIN_REFUSED"}, {4, "TIP_LOGIN_REFUSED"}};
    for (const auto& [result, key] : refusals) {
        // Doubled braces stand for single ones in fmt, so result 1 gives {"RES":1}.
        game.sandbox->answerNext(kLogin, fmt::format(R"({{"RES":{}}})", result));
        game.tap(kLogInButton);
        EXPECT_TRUE(game.shows(text(key))) << result;
        waitForTipsToGo();
    }
    // Two from the servers that turn everybody away and four from the loop above: each tap on the
    // button sent one login, with no new choice of server needed.
    EXPECT_EQ(game.sandbox->requests(kLogin).size(), 6u);
    EXPECT_FALSE(game.storageHas("oldlogin.ini"));
    logInTo(game);
}

TEST_F(ServerScreen, AListThatCannotBeFetchedIsAskedForUntilItComes) {
    game.startAtServerList();
    game.sandbox.stop();
    // A new screen has to ask for the list again, and now there is nobody to answer.
    scenes().showLoginScene();
    game.awaitText(text("TIP_ERROR_SERVER_TIMEOUT"));
    EXPECT_TRUE(game.findTag(ServiceSelectUILayer::Tag::Reconnect));
    EXPECT_FALSE(game.findTag(ServiceSelectUILayer::Tag::LogIn));
    game.screenshot("login-servers-unavailable");
    game.wait(11);

    game.sandbox.start();
    // Nobody taps the reconnect button, so the list can only come from the screen's own repeated
    // asking.
    game.wait(10);
    EXPECT_EQ(listed().size(), 4u);
    logInTo(game);
}

TEST_F(ServerScreen, OutsideTheMainVersionAHeroGoesStraightToTheCity) {
    // Set before the game starts. With this value the login skips the choice of a hero and takes
    // the first of the two.
    game.setAppValue("IS_MAIN_VERSION", "0");
    const int first = game.sandbox->createHero(game.account(), "Ada");
    game.sandbox->createHero(game.account(), "Bo");
    game.startAtServerList();
    game.tapText("Green Meadow");
    game.tap(kLogInButton);
    EXPECT_TRUE(game.awaitScene(SceneType::MainCity));
    EXPECT_EQ(player().uid, first);
}

TEST_F(ServerScreen, TheDevelopersPanelLogsInUnderTheTypedAccount) {
    game.sandbox->createHero("20137", "Stranger");
    game.startAtServerList();
    // Clears the server list away, so the panel stands alone on the scene.
    scenes().showLoginScene(LoginLayer::None);
    game.show(engine::create<CLoginUILayer>());
    game.tap({465, 280});
    // One digit completes the number that the field already holds, so the account becomes 20137.
    game.type("7");
    game.screenshot("login-developer");
    game.tap({350, 175});
    EXPECT_EQ(globals().deviceId, "20137");

    game.awaitServerList();
    logInTo(game);
    // Only the typed account owns this hero, so seeing the name proves under which account the
    // login ran.
    EXPECT_TRUE(game.shows("Stranger"));
}

}  // namespace
}  // namespace oblin::test
