/*
 * Plays the way from the login through the choice or creation of a hero into the city or the
 * prologue. startWithHeroes puts the heroes into the sandbox and logs in; an account without
 * heroes lands in the creation view, any other in the selection view. Both views have cards and
 * mark one with the same ring, so tapCard and markedCard serve for either. Replies set with
 * answerNext refuse single steps, after which the tests check that the player can still go on.
 */
#include "core/GlobalManager.h"
#include "model/instance/CurInstInfo.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "screens/login/PrologueChapter.h"
#include "screens/login/RoleCreationView.h"
#include "screens/login/RoleSelectionView.h"
#include "screens/login/ServiceSelectUILayer.h"
#include "support/LoginSteps.h"
#include "ui/kit/UiEditBox.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

enum Command { kUserInfo = 2, kCreateRole = 3, kLineInfo = 5, kRoles = 12 };
// The values are also the positions of the class cards, so they serve both for tapCard and for
// comparison with markedCard.
enum Occupation { kWarrior, kMage, kRanger };

class RoleScreen : public GameTest {
protected:
    void startWithHeroes(std::initializer_list<const char*> names) {
        // The heroes get the occupations 0, 1, 2 in the order of their names. They have to exist
        // before the login, since the cards are filled on the way in.
        for (int occupation = 0; const char* name : names) game.sandbox->createHero(game.account(), name, occupation++);
        game.startAtServerList();
        logInTo(game);
    }

    void press(engine::Tag tag) {
        const Button* button = game.findTag<Button>(tag);
        ASSERT_TRUE(button) << tag.value;
        game.tap(&button->item());
    }
    // Only plays the player's part; whether the hero is really gone depends on the server's reply
    // and is left to the caller to check.
    void deleteMarkedHero() {
        press(RoleTag::Delete);
        press(DialogWidget::kConfirmTag);
        game.wait(1.1);
    }

    std::string name() { return game.find<kit::UiEditBox>()->getString(); }
    int markedCard() {
        const engine::Node* ring = game.findPicture("13101023");
        // The cards' middles lie about 200 apart, beginning at 200. A ring at x = 400 gives 400 /
        // 200 - 1 = 1, the second card. Without a ring the result is -1.
        return ring ? static_cast<int>(std::round(ring->toWorld(middleOf(ring)).x / 200)) - 1 : -1;
    }
};

TEST_F(RoleScreen, ANewcomerCreatesAHeroAndFindsHimAgainAfterARestart) {
    startWithHeroes({});
    game.screenshot("login-creation");
    // Without a hero there is no selection view to go back to.
    EXPECT_FALSE(game.findTag(RoleTag::Back));
    createHero(game, "Robin", kRanger);
    skipPrologue(game);
    ASSERT_TRUE(game.awaitScene(SceneType::Prologue));
    EXPECT_EQ(game.sandbox->hero("Robin").occupation, kRanger);

    EXPECT_EQ(globals().fightMode, FightMode::Prologue);
    EXPECT_EQ(std::tuple(player().currentMapId, player().currentInstanceId, player().previousMapId),
              std::tuple(10004, 10004, 100));
    // The fight lends the class's missing skills, so the ranger's last one must have a slot by
    // now.
    EXPECT_EQ(player().skills.at(230004).slot, 3);
    EXPECT_FALSE(CurInstInfo::getInstance()->waves.empty());

    scenes().showLoginScene();
    // The hero has to outlast a restart of the server, so the second login finds him again.
    game.sandbox.restart();
    game.awaitServerList();
    logInTo(game);
    EXPECT_TRUE(game.shows("Robin"));
    enterGame(game);
    ASSERT_TRUE(game.awaitScene(SceneType::MainCity));
    // The prologue's map must not stick: he now enters the city itself.
    EXPECT_EQ(player().currentMapId, 100);
}

TEST_F(RoleScreen, ARandomNameFollowsTheClassAndTheDieButATypedOneStays) {
    startWithHeroes({});
    // Before any card is tapped the girl's name stands in the field; the warrior brings the boy's.
    EXPECT_EQ(name(), player().suggestedGirlName);
    tapCard(game, kWarrior);
    EXPECT_EQ(name(), player().suggestedBoyName);

    typeName(game, "Mine");
    tapCard(game, kMage);
    EXPECT_EQ(name(), "Mine");

    game.sandbox->answerNext(11, R"({"RES":0,"NAME":"Lucky Lu"})");
    // Unlike a change of class, the die replaces even a typed name.
    press(RoleTag::Die);
    press(RoleTag::Create);
    EXPECT_EQ(game.sandbox->hero("Lucky Lu").occupation, kMage);
}

TEST_F(RoleScreen, ABadOrTakenNameIsRefusedWithItsTextAndAnotherMayBeTried) {
    // Belongs to another account, so the name is taken although this player has no hero.
    game.sandbox->createHero("someone else", "Taken");
    startWithHeroes({});
    for (const auto& [typed, key] :
         {std::pair{"O'Neil", "TIP_ILLGAL_NAME"}, {"Taken", "TIP_SAME_NAME"}, {"a;b", "TIP_ILLGAL_NAME"}}) {
        // The first and the third name get the same text. Unless the first tip is gone, the third
        // check could pass on it.
        ASSERT_TRUE(game.waitUntil([&] { return !game.shows(text("TIP_ILLGAL_NAME")); }));
        typeName(game, typed);
        press(RoleTag::Create);
        EXPECT_TRUE(game.shows(text(key))) << typed;
    }
    // Counted before the good name below adds a request of its own. "Taken" and "a;b" were sent
    // and refused by the server.
    EXPECT_EQ(game.sandbox->requests(kCreateRole).size(), 2u) << "a name with a quote is not even sent";
    createHero(game, "Fine", kWarrior);
    EXPECT_TRUE(game.find<PrologueChapter>());
}

TEST_F(RoleScreen, AHeroWhoseLineWasRefusedIsNotCreatedTwice) {
    startWithHeroes({});
    // The refusal comes after the hero was created. A second creation under the same name would be
    // turned down as taken, so reaching the prologue shows that the existing hero is used.
    game.sandbox->answerNext(kLineInfo, R"({"lid":-1})");
    createHero(game, "Robin", kMage);
    ASSERT_FALSE(game.find<PrologueChapter>());
    createHero(game, "Robin", kMage);
    EXPECT_TRUE(game.find<PrologueChapter>());
}

TEST_F(RoleScreen, TheLastHeroIsMarkedAndTheOneThatIsTappedEnters) {
    startWithHeroes({"Ada", "Bo"});
    game.screenshot("login-selection");
    EXPECT_EQ(markedCard(), 1);
    tapCard(game, 0);
    EXPECT_EQ(markedCard(), 0);
    enterGame(game);
    EXPECT_EQ(player().mainHero()->name, "Ada");
}

TEST_F(RoleScreen, AFourthHeroHasNoCardAndIsNeverTheChosenOne) {
    game.sandbox->answerNext(kRoles, R"({"RES":0,"RL":[{"PUID":1,"RID":1,"NA":"A","LV":1},{"PUID":2,"RID":1,"NA":"B",
        "LV":1},{"PUID":3,"RID":1,"NA":"Third","LV":1},{"PUID":4,"RID":1,"NA":"Fourth","LV":1}]})");
    startWithHeroes({});
    EXPECT_EQ(markedCard(), 2);
    press(RoleTag::Delete);
    // Three cards are shown for four heroes. The last card is marked, and the question must name
    // the hero on it, not the last one in the list.
    EXPECT_TRUE(game.shows(text("TIP_DEL_MY_ROLE") + ":Third?"));
}

TEST_F(RoleScreen, TheCreationViewAlwaysOpensOnTheClassThatItMarks) {
    startWithHeroes({"Ada"});
    // A tap on a card without a hero leads to the creation view.
    tapCard(game, 1);
    awaitRoleView(game);
    tapCard(game, kWarrior);
    game.screenshot("login-creation-again");
    press(RoleTag::Back);
    awaitRoleView(game);
    ASSERT_TRUE(game.find<RoleSelectionView>());

    tapCard(game, 2);
    awaitRoleView(game);
    // The warrior chosen on the earlier visit must not linger. Creating without a tap on a card
    // then shows that the marked class is also the one that is sent.
    EXPECT_EQ(markedCard(), kMage);
    const std::string suggested = name();
    press(RoleTag::Create);
    EXPECT_EQ(game.sandbox->hero(suggested).occupation, kMage);
}

TEST_F(RoleScreen, AHeroIsDeletedOnlyWhenBothThePlayerAndTheServerAgree) {
    startWithHeroes({"Ada", "Bo", "Cy"});
    tapCard(game, 1);
    press(RoleTag::Delete);
    game.screenshot("login-delete");
    press(DialogWidget::kCancelTag);
    // The deletion goes out under the same command as the list of heroes, so this refuses the
    // deletion that follows.
    game.sandbox->answerNext(kRoles, R"({"RES":1})");
    deleteMarkedHero();
    EXPECT_TRUE(game.shows("Bo"));

    deleteMarkedHero();
    EXPECT_FALSE(game.shows("Bo"));
    // The sandbox throws for a hero it does not have, so he is gone on the server too.
    EXPECT_ANY_THROW(game.sandbox->hero("Bo"));
    // The mark moves to Cy, who keeps the third card. The gap that Bo leaves can be tapped to
    // create a hero.
    EXPECT_EQ(markedCard(), 2);

    tapCard(game, 1);
    awaitRoleView(game);
    createHero(game, "Di", kWarrior);
    EXPECT_TRUE(game.find<PrologueChapter>());
}

TEST_F(RoleScreen, WithTheOnlyHeroGoneThereIsNobodyToEnterOrDelete) {
    startWithHeroes({"Ada"});
    deleteMarkedHero();
    EXPECT_EQ(markedCard(), -1);
    press(RoleTag::Delete);
    press(RoleTag::Enter);
    EXPECT_FALSE(game.find<DialogWidget>());
    // Entering begins with this request, so its absence shows that the press did nothing.
    EXPECT_TRUE(game.sandbox->requests(kUserInfo).empty());

    tapCard(game, 0);
    awaitRoleView(game);
    EXPECT_TRUE(game.find<RoleCreationView>());
}

TEST_F(RoleScreen, ARefusalOnTheWayInLeavesTheScreenUsable) {
    startWithHeroes({"Ada"});
    // The way to the creation view asks for this as well, so the refusal keeps the selection view
    // up.
    game.sandbox->answerNext(kUserInfo, R"({"RES":3})");
    tapCard(game, 2);
    awaitRoleView(game);
    ASSERT_TRUE(game.find<RoleSelectionView>());

    // Each press fails one step later: the first at the user's data, the second at the line, once
    // the data have been accepted.
    for (const auto& [command, answer] : {std::pair{kUserInfo, R"({"RES":2})"}, {kLineInfo, R"({"lid":-1})"}}) {
        game.sandbox->answerNext(command, answer);
        press(RoleTag::Enter);
    }
    // Nothing is refused this time, yet the way into this city ends in the timeout's text. Back in
    // city 100 the same screen must still let her in.
    game.sandbox->alterHero("Ada", [](Sandbox::Hero& hero) { hero.city = 101; });
    press(RoleTag::Enter);
    EXPECT_TRUE(game.shows(text("TIP_ERROR_SERVER_TIMEOUT")));

    game.sandbox->alterHero("Ada", [](Sandbox::Hero& hero) { hero.city = 100; });
    enterGame(game);
}

// Silence, like a lost line, leaves a connection that no request can use, and a login from the server list makes a
// new one.
TEST_F(RoleScreen, ASilentServerLeadsBackToTheServerList) {
    startWithHeroes({"Ada"});
    game.holdsClock = false;
    game.sandbox->answerNext(kUserInfo, "");
    tapCard(game, 2);
    // Long enough for the unanswered request to time out and for the change of screen after it.
    game.wait(11.2);
    EXPECT_TRUE(game.shows(text("TIP_ERROR_SERVER_TIMEOUT")));
    EXPECT_TRUE(game.find<ServiceSelectUILayer>());
}

TEST_F(RoleScreen, ALostLineLeadsBackToTheServerListAndANewLoginPlaysOn) {
    startWithHeroes({"Ada"});
    // The loss is only announced inside the client; the sandbox keeps running and can take the
    // next login.
    post(kConnectionLost, tvel::TvelResponse{});
    game.awaitServerList();
    logInTo(game);
    enterGame(game);
    EXPECT_TRUE(game.awaitScene(SceneType::MainCity));
}

TEST_F(RoleScreen, ThePrologueRunsByItselfAndASkippedPauseDoesNotTurnTheNextPage) {
    startWithHeroes({});
    createHero(game, "Robin", kMage);
    // The weak pointer turns null when the chapter is destroyed, which tells a turned page from
    // one that is still up.
    const engine::Weak<PrologueChapter> first = game.find<PrologueChapter>();
    game.wait(2);
    // The first tap only cuts the pause short and the page stays; the second tap turns it.
    game.tap({400, 240});
    game.screenshot("login-prologue-1");
    EXPECT_TRUE(first);
    game.tap({400, 240});
    EXPECT_FALSE(first);

    // The second page is not touched. It must still stand after 19.8 seconds and give way within
    // another half second.
    game.wait(19.8);
    game.screenshot("login-prologue-2");
    EXPECT_EQ(scenes().pendingType(), SceneType::NoSwitch);
    EXPECT_TRUE(game.waitUntil([] { return scenes().pendingType() == SceneType::Prologue; }, 0.5));
}

}  // namespace
}  // namespace oblin::test
