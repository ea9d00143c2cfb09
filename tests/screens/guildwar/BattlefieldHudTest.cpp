// The battlefield's HUD and its members manager by touch, on a real battlefield of the sandbox: the countdowns of
// each stage, the lives, the way out with and without its question, the members and who may put whom out, and the
// two forced departures.
#include "base/Clock.h"
#include "core/ResourceManager.h"
#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "sandbox/features/GuildWar.h"
#include "screens/guild/GuildGame.h"
#include "screens/guildwar/FactionFightingPreparationFightUiLayer.h"
#include "support/WarSteps.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/TimerWidget.h"

namespace oblin::test {
namespace {

using Hud = FactionFightingPreparationFightUiLayer;
using Manager = FactionFightingUiLayer_MembersManager;

constexpr int kValley = 9101;
constexpr int kCity = 100;
// The fighter on the other side; the number just has to differ from the hero's own id.
constexpr int kEnemy = 424242;
// Message numbers in the sandbox's request log: leaving the field, putting a member out and
// changing the map.
constexpr int kLeaveBattle = 3221;
constexpr int kPutOut = 3208;
constexpr int kSwitchMap = 6;
constexpr std::string_view kPutOutCaption = "9805224";
constexpr std::string_view kLivesFrame = "12701010";
constexpr std::string_view kOwnLife = "12701014";

// The client's own record of the war. It is a single instance that outlives the scenes, so a test
// can write to it to stand for something that happened elsewhere.
CurFacFightingInfo& war() {
    return *CurFacFightingInfo::getInstance();
}

class BattlefieldHud : public GuildTest {
protected:
    /// Onto the valley's battlefield for side 1, as a member of that rank, in the war's phase.
    void enter(int phase, int rank = sandbox::kLeader) {
        enterCity();
        // The war begins in preparation whatever phase is asked for. Guilds and fighters are
        // entered first, and the war moves on to the wanted phase just before the hero steps onto
        // the field.
        game.sandbox->setWarPhase(kValley, sandbox::kWarPreparation);
        const int me = uid();
        game.sandbox->alterGuilds([me](sandbox::GuildBook& book) {
            faceInWar(book, kValley, "Far Meadow", "Fox Tail", {{me, 1}, {kEnemy, 2}});
        });
        // Must be the guild that was entered for side 1, the side used to enter the battlefield
        // below.
        joinGuild("Far Meadow", rank);
        if (phase != sandbox::kWarPreparation) game.sandbox->setWarPhase(kValley, phase);
        // A failed assertion in here ends this helper and not the test that called it.
        ASSERT_TRUE(enterBattlefield(game, kValley, 1));
        ASSERT_TRUE(game.awaitNode<Hud>());
        game.settle();
    }
    Hud& hud() { return *game.find<Hud>(); }
    Manager* manager() { return game.find<Manager>(); }
    // Null while the HUD has no such clock, which the tests use to tell the stages apart.
    TimerWidget* clock(Hud::Tag tag) { return game.findTag<TimerWidget>(tag); }
    // The button is a toggle: with the manager open, this closes it.
    void openManager() {
        game.tapPicture("9805447");
        game.settle();
    }
    /// A members list as the server would send it, for the manager that is about to ask.
    void answerMembers(const std::string& members, int total, int current) {
        // Has to be called before the manager opens. The total goes out as TS and the current
        // number as CS, so 30 and 4 are shown as 4/30.
        game.sandbox->answerNext(3206, R"({"RES":0,"ML":[)" + members + R"(],"TS":)" + std::to_string(total) +
                                           R"(,"CS":)" + std::to_string(current) + "}");
    }
    /// Every sprite that shows the picture.
    std::vector<engine::Node*> pictures(std::string_view name) {
        const engine::FramePtr wanted = resources().getFrameWithName(name);
        std::vector<engine::Node*> found;
        // Used as a walk over the nodes: the predicate returns false each time, so the search does
        // not settle on one and each match is collected on the way.
        game.findLast([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            // Compares the rectangle as well as the texture, since several pictures can lie on one
            // texture. A name without a frame matches nothing and gives an empty list.
            if (wanted && sprite && sprite->texture() == wanted->texture && sprite->textureRect() == wanted->rect)
                found.push_back(&node);
            return false;
        });
        return found;
    }
    bool isBackInCity() { return game.awaitScene(SceneType::MainCity) && player().currentMapId == kCity; }
};

// Builds one member as JSON. The name goes in unescaped, so it must not contain a quote or a
// backslash.
std::string member(int id, const std::string& name, int role, int online = 1) {
    return R"({"ID":)" + std::to_string(id) + R"(,"NAME":")" + name + R"(","L":12,"OS":)" + std::to_string(online) +
           R"(,"OCC":)" + std::to_string(role) + "}";
}

// Four names that strain the list: a very wide one, format specifiers, markup and Chinese
// characters. The third member is offline, and the second has role 2, the manager's, which spares
// him the button to put him out.
const std::string kHostileMembers = member(501, "WWWWWWWWWWWWWWWWWWWWWWW", 6) + "," + member(502, "%s%n%d", 2) + "," +
                                    member(503, "[color=ff0000]Red[/color]", 6, 0) + "," + member(504, "龍之騎士團", 6);

TEST_F(BattlefieldHud, TheGatheringShowsItsCountdownAndTheFieldIsLeftAtOnce) {
    enter(sandbox::kWarPreparation);
    ASSERT_TRUE(clock(Hud::Tag::PreparationClock));
    // Compared as a lower bound in seconds, because some of the countdown has run by the time the
    // HUD is up.
    EXPECT_GT(clock(Hud::Tag::PreparationClock)->minutes() * 60 + clock(Hud::Tag::PreparationClock)->seconds(), 170);
    EXPECT_FALSE(clock(Hud::Tag::CollisionClock));
    EXPECT_FALSE(game.findPicture(kLivesFrame)) << "the lives show from the countdown on";
    EXPECT_TRUE(game.findPicture("11701007")) << "the hero's panel";
    game.screenshot("guildwar-hud-gathering");

    // No question while no collision can start a duel.
    game.tapPicture("9905044");
    // Awaited, as the request reaches the sandbox some frames after the tap.
    EXPECT_TRUE(game.await([&] { return !game.sandbox->requests(kLeaveBattle).empty(); }));
    EXPECT_TRUE(isBackInCity());
}

TEST_F(BattlefieldHud, TheCountdownShowsTheLivesAndLeavingAsksFirst) {
    enter(sandbox::kWarCountdown);
    EXPECT_FALSE(clock(Hud::Tag::PreparationClock));
    ASSERT_TRUE(clock(Hud::Tag::CollisionClock));
    EXPECT_TRUE(war().collisionsEnabled) << "collisions run while the walls stand";
    ASSERT_TRUE(game.findPicture(kLivesFrame));
    EXPECT_TRUE(game.await([&] { return game.shows("/3"); })) << "the totals come from the server";
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_OUR_REMAIN_NUM")));
    game.screenshot("guildwar-hud-countdown");

    game.tapPicture("9905044");
    ASSERT_TRUE(game.shows(text("FACTIONFIGHTING_DIALOG_CONTENT_LEAVE_ACTIVITY")));
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_DIALOG_TITLE_LEAVE_ACTIVITY")));
    game.screenshot("guildwar-hud-leave-dialog");
    game.tapPicture(kCancelCaption);
    game.settle();
    // Cancelling leaves the hero on the field with nothing sent, so the later count of one belongs
    // to the confirmed attempt.
    EXPECT_TRUE(game.isIn(SceneType::GuildWarPreparation));
    EXPECT_TRUE(game.sandbox->requests(kLeaveBattle).empty());
    game.tapPicture("9905044");
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(isBackInCity());
    EXPECT_EQ(game.sandbox->requests(kLeaveBattle).size(), 1u);
}

TEST_F(BattlefieldHud, TheFightShowsItsClockAndThePlayersOwnLives) {
    enter(sandbox::kWarFight);
    EXPECT_FALSE(clock(Hud::Tag::CollisionClock));
    ASSERT_TRUE(game.await([&] { return clock(Hud::Tag::BattleClock) != nullptr; }));
    EXPECT_TRUE(game.findPicture("9805465"));
    // Each remaining life is a sprite of its own, so the lives are counted by their pictures.
    EXPECT_TRUE(game.await([&] { return pictures(kOwnLife).size() == 3; })) << "three lives each";
    game.screenshot("guildwar-hud-fight");
}

TEST_F(BattlefieldHud, TheEndOfTheActivityCountsThirtySecondsWithFiveTipsAndLeadsToTheCity) {
    enter(sandbox::kWarFight);
    // The server's word that the war is over; the HUD swaps the fight's clock for the closing
    // countdown.
    game.sandbox->push(3217, R"({"RES":0,"WW":1})");
    ASSERT_TRUE(game.await([&] { return clock(Hud::Tag::EndClock) != nullptr; }));
    EXPECT_FALSE(clock(Hud::Tag::BattleClock));
    EXPECT_TRUE(war().activityEnded);
    // Over the names of the figures about the hero, the digits stand on a shade of their own.
    const TimerWidget* endClock = clock(Hud::Tag::EndClock);
    // Looks for the shade among the clock's direct children, so that a frame elsewhere in the HUD
    // cannot pass for it.
    const engine::Node* shade = game.findLast(
        [&](engine::Node& node) { return node.parent() == endClock && dynamic_cast<engine::NineSlice*>(&node); });
    ASSERT_TRUE(shade);
    const Rect under = shade->worldBox();
    const Size digits = endClock->shownSize();
    const Vec2 middle = endClock->toWorld({});
    // The clock's origin is the middle of its digits, so half their size to either side gives two
    // opposite corners. With both inside the upright box, all the digits are.
    EXPECT_TRUE(under.contains(middle - Vec2{digits.width, digits.height} / 2) &&
                under.contains(middle + Vec2{digits.width, digits.height} / 2));
    game.screenshot("guildwar-hud-end-countdown");
    int tips = 0;
    bool shown = false;
    // Steps frame by frame for at most 29 seconds, just short of the countdown's thirty, and stops
    // early if the scene changes.
    for (int frame = 0; frame < 29 * 60 && game.isIn(SceneType::GuildWarPreparation); ++frame) {
        game.wait(1.0 / 60);
        const bool showing = game.shows(text("FACTIONFIGHTING_NOTICE_ACTIVITY_END_2"));
        // Counts the moments a tip appears and not the frames it stays, so each tip must have
        // vanished before the next one for the sum to reach five.
        tips += showing && !shown;
        shown = showing;
    }
    EXPECT_EQ(tips, 5) << "at 0, 7, 14, 21 and 28 seconds";
    EXPECT_TRUE(isBackInCity());
    EXPECT_EQ(war().areaId, 0) << "the record is cleared";
}

TEST_F(BattlefieldHud, AWayBackRefusedAtTheEndIsAskedAgainThirtySecondsLaterForTheCity) {
    enter(sandbox::kWarFight);
    // Entering the field may have asked for a map already, so the counts below are relative to
    // this one.
    const std::size_t before = game.sandbox->requests(kSwitchMap).size();
    // Queued before the end is announced, so that the first request for the way back meets the
    // refusal.
    game.sandbox->answerNext(kSwitchMap, R"({"res":1})");
    game.sandbox->push(3217, R"({"RES":0,"WW":1})");
    ASSERT_TRUE(game.await([&] { return clock(Hud::Tag::EndClock) != nullptr; }));
    // One second more than the countdown, enough for the first request and its refusal.
    game.wait(31);
    ASSERT_EQ(game.sandbox->requests(kSwitchMap).size(), before + 1);
    EXPECT_TRUE(game.isIn(SceneType::GuildWarPreparation)) << "refused";
    EXPECT_EQ(war().areaId, 0) << "the record is cleared all the same";
    game.wait(30);
    const auto asked = game.sandbox->requests(kSwitchMap);
    ASSERT_EQ(asked.size(), before + 2);
    // The record was cleared after the first attempt, yet the second must still name the city, map
    // 100, as its goal.
    EXPECT_NE(asked.back().body.find(R"("to":100)"), std::string::npos) << asked.back().body;
    EXPECT_TRUE(isBackInCity());
}

TEST_F(BattlefieldHud, OneBackFromADuelAfterTheWarEndedSeesTheEndAtOnce) {
    enter(sandbox::kWarFight);
    // As the duel's layer notes the end while he fights.
    war().activityEnded = true;
    war().fightResult = GuildWarFightResult::Won;
    // Shows the scene anew without a message from the server, so the HUD has to learn of the end
    // from the record.
    scenes().showScene(SceneType::GuildWarPreparation);
    ASSERT_TRUE(game.awaitScene(SceneType::GuildWarPreparation));
    EXPECT_TRUE(game.await([&] { return clock(Hud::Tag::EndClock) != nullptr; }));
    EXPECT_FALSE(clock(Hud::Tag::BattleClock)) << "the fight's clock is gone with it";
}

TEST_F(BattlefieldHud, APutOutMemberIsToldAndIsInTheCityAfterThreeSecondsRefusedReentry) {
    enter(sandbox::kWarPreparation, sandbox::kMember);
    const int me = uid();
    // The mark in the book is what refuses the hero's return at the end of the test; the message
    // pushed next just tells the client.
    game.sandbox->alterGuilds([me](sandbox::GuildBook& book) { book.wars[kValley].fighter(me)->putOut = true; });
    game.sandbox->push(3209, R"({"RES":0})");
    ASSERT_TRUE(game.awaitText(text("FACTIONFIGHTING_TIPS_BE_KICKED_OUT")));
    game.screenshot("guildwar-hud-kicked-out");
    // The notice comes first and the hero is still on the field while it is read.
    EXPECT_TRUE(game.isIn(SceneType::GuildWarPreparation));
    EXPECT_TRUE(isBackInCity());
    EXPECT_EQ(game.sandbox->requests(kLeaveBattle).size(), 1u);
    EXPECT_FALSE(enterBattlefield(game, kValley, 1)) << "put out for this war";
}

TEST_F(BattlefieldHud, ALostLineOffersANewLoginInPlaceOfTheWayOut) {
    enter(sandbox::kWarFight);
    // Stops the server itself, so the client loses its connection in the middle of the fight.
    game.sandbox.stop();
    ASSERT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
    game.screenshot("guildwar-hud-line-lost");
    // Calls the handler directly, so the check does not depend on a touch reaching the button
    // while the message is up.
    hud().onButtondown(game.findTag<Button>(Hud::Tag::Leave));
    EXPECT_FALSE(game.shows(text("FACTIONFIGHTING_DIALOG_CONTENT_LEAVE_ACTIVITY"))) << "the login is asked for again";
    EXPECT_TRUE(game.awaitScene(SceneType::Login));
}

TEST_F(BattlefieldHud, TheLeaderPutsOutPlainMembersUntilTheCountdownAndAPressAfterItSendsNothing) {
    enter(sandbox::kWarPreparation);
    // Prepared before the manager opens, since opening it is what asks for the list.
    answerMembers(kHostileMembers, 30, 4);
    openManager();
    ASSERT_TRUE(manager());
    ASSERT_TRUE(game.await([&] { return manager()->rowCount() == 4; }));
    EXPECT_TRUE(game.shows("4/30"));
    EXPECT_EQ(pictures(kPutOutCaption).size(), 3u) << "not the manager's row";
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_STATE_NOT_ONLINE")));
    game.screenshot("guildwar-members-leader");

    game.tap(pictures(kPutOutCaption)[0]);
    EXPECT_TRUE(game.await([&] { return !game.sandbox->requests(kPutOut).empty(); }));
    EXPECT_EQ(manager()->rowCount(), 4) << "the row goes with the server's word";
    // O with 0 reports a departure, and the id alone picks the row: 501 is the first of the four.
    game.sandbox->push(3207, R"({"O":0,"ID":501,"NAME":"","L":0,"OS":0,"OCC":0})");
    EXPECT_TRUE(game.await([&] { return manager()->rowCount() == 3; }));
    EXPECT_TRUE(game.shows("3/30"));
    // Sent ahead of the newcomer, so it has been handled by the time he appears. Three rows plus
    // one make four; had the unknown id taken a row, there would be three.
    game.sandbox->push(3207, R"({"O":0,"ID":999,"NAME":"","L":0,"OS":0,"OCC":0})");
    // Cuts the opening brace off the member's JSON, so that its fields continue the object begun
    // with O.
    game.sandbox->push(3207, R"({"O":1,)" + member(505, "Newcomer", 6).substr(1));
    EXPECT_TRUE(game.await([&] { return manager()->rowCount() == 4; }));
    EXPECT_TRUE(game.shows("4/30")) << "an unknown departure changed nothing";

    // The countdown has begun since the rows were made.
    war().collisionCountdownStarted = true;
    const std::size_t sent = game.sandbox->requests(kPutOut).size();
    game.tap(pictures(kPutOutCaption)[0]);
    // Gives a request time to arrive; without the pause an unchanged count would prove nothing.
    game.wait(0.5);
    EXPECT_EQ(game.sandbox->requests(kPutOut).size(), sent);
    answerMembers(kHostileMembers, 30, 4);
    // The first call closes the open manager and the second opens a fresh one, which asks for the
    // list again.
    openManager();
    openManager();
    ASSERT_TRUE(game.await([&] { return manager() && manager()->rowCount() == 4; }));
    EXPECT_TRUE(pictures(kPutOutCaption).empty()) << "a list after the start has no button";

    openManager();
    EXPECT_FALSE(manager()) << "the button closes it again";
}

TEST_F(BattlefieldHud, APlainMemberSeesTheListWithoutButtons) {
    enter(sandbox::kWarPreparation, sandbox::kMember);
    answerMembers(kHostileMembers, 30, 4);
    openManager();
    ASSERT_TRUE(game.await([&] { return manager() && manager()->rowCount() == 4; }));
    EXPECT_TRUE(pictures(kPutOutCaption).empty());
    game.screenshot("guildwar-members-member");
    // The manager's own close button, as against the HUD's button that toggles it.
    game.tapPicture("9901001");
    game.settle();
    EXPECT_FALSE(manager());
}

}  // namespace
}  // namespace oblin::test
