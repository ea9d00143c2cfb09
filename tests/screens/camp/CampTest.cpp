/*
 * Drives the choice of a camp from the picture tapped, through the question, to the server's
 * answer. Two flags carry the state: one says that the choice is still owed, the other that its
 * window is up. An answer, even a refusal, clears both, while silence or a lost line clears only
 * the second, so that a later city can ask again. Most tests open the window by hand; one reaches
 * it by raising the hero to level ten.
 */
#include "core/GlobalManager.h"
#include "model/player/CPersonalInfo.h"
#include "screens/camp/SelectCampUILayer.h"
#include "screens/common/Screens.h"
#include "support/CitySteps.h"
#include "ui/layout/Buttons.h"

namespace oblin::test {
namespace {

constexpr int kJoinCamp = 1701;
constexpr std::string_view kDusk = "901302";
constexpr std::string_view kRecommended = "901304";

class CampChoice : public GameTest {
protected:
    CampChoice() {
        game.startLoggedIn();
        // Both flags are set by hand, because the window is opened directly and not by the city
        // that would normally raise them.
        globals().campChoicePending = CPopWinList::getInstance()->campShown = true;
        openScreenOn(&game.scene(), screen::kCampChoice);
    }

    void choose(std::string_view camp, std::string_view answer) {
        game.tapPicture(camp);
        game.tapPicture(answer);
    }
    // The window must be gone and its mark in the list cleared as well.
    bool isGone() { return !game.find<SelectCampUILayer>() && !CPopWinList::getInstance()->campShown; }
};

TEST_F(CampChoice, ThePlayerMayThinkAgainBeforeHeJoins) {
    game.screenshot("camp-choice");
    game.tapPicture(kRecommended);
    game.screenshot("camp-question");
    game.tapPicture(kCancelCaption);
    choose(kDusk, kOkCaption);

    // One request in all: the cancelled question before it sent nothing.
    EXPECT_EQ(game.sandbox->requests(kJoinCamp).size(), 1u);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).camp, 2);
    EXPECT_EQ(player().campId, 2);
    EXPECT_TRUE(game.shows("Your oath to Dusk succeeded"));
    EXPECT_FALSE(game.shows(text("CAMPSELECT_AWARD")));
    EXPECT_FALSE(globals().campChoicePending);
    EXPECT_TRUE(isGone());
}

TEST_F(CampChoice, TheRecommendedCampPaysItsAward) {
    const int yuanbao = player().yuanbao;
    choose(kRecommended, kOkCaption);
    EXPECT_TRUE(game.shows("Your oath to Dawn succeeded, ingots gained: 100"));
    EXPECT_EQ(player().campId, 1);
    EXPECT_EQ(player().yuanbao, yuanbao + 100);
}

TEST_F(CampChoice, ARefusalEndsTheChoiceToo) {
    // The refusal names a camp too, yet the player's own campId must stay 0.
    game.sandbox->answerNext(kJoinCamp, R"({"RES":1,"CAMP_ID":3})");
    choose(kDusk, kOkCaption);
    EXPECT_TRUE(game.shows("Your oath to Dusk failed."));
    EXPECT_EQ(player().campId, 0);
    EXPECT_FALSE(globals().campChoicePending);
    EXPECT_TRUE(isGone());
}

TEST_F(CampChoice, WithoutAnAnswerItClosesAndStaysPending) {
    game.holdsClock = false;
    game.sandbox->answerNext(kJoinCamp, "");
    game.tapPicture(kDusk);
    game.Driver::tap(game.findPicture(kOkCaption));
    game.wait(1.1);
    EXPECT_TRUE(isGone());
    EXPECT_TRUE(globals().campChoicePending);
}

using CampInTheCity = GameTest;

TEST_F(CampInTheCity, LevelTenBringsTheChoiceToTheNextCity) {
    game.startInCity();
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.level = 10; });
    // The level is raised on the server's side, so the test waits until this client has learned of
    // it before it enters the city again.
    game.await([] { return globals().campChoicePending; });
    scenes().showScene(SceneType::MainCity);
    game.awaitScene(SceneType::MainCity);
    game.screenshot("camp-city");

    game.tapPicture(kDusk);
    game.tapPicture(kOkCaption);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).camp, 2);
    EXPECT_FALSE(game.find<SelectCampUILayer>());
}

// It has no close button, so a lost line takes it away from over the question of the lost line; the next city asks
// again.
TEST_F(CampChoice, ALostLineTakesItAwayAndItStaysPending) {
    game.sandbox.stop();
    EXPECT_TRUE(game.await([this] { return isGone(); }));
    EXPECT_TRUE(globals().campChoicePending);
}

}  // namespace
}  // namespace oblin::test
