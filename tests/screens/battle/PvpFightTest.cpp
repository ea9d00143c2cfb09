// The arena of a duel and its HUD, in the real scene beside the sandbox, with the opponent played by hand: where the
// fighters stand, whose records move whom, the one report, the clock, the wait for the opponent, the verdict, the
// way out, and the guild war's branches of the same two classes.
#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "engine/draw/Sprite.h"
#include "model/city/CPlayersInfo.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/guildwar/GuildWar.h"
#include "model/player/CPersonalInfo.h"
#include "model/pvp/OnlinePvp.h"
#include "sandbox/Json.h"
#include "screens/battle/FighterPanel.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "screens/battle/PvpFightingUILayer.h"
#include "screens/battle/StartCountdown.h"
#include "support/Game.h"
#include "ui/widgets/Button.h"
#include "world/battle/PvpFightingGameLayer.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/entity/Sync.h"

namespace oblin::test {
namespace {

using sandbox::Json;

constexpr int kRival = 424242;
constexpr int kSecondRival = 424243;
// The match command tells its kind in T: 3 reports a win, which is what reports() counts, and 2
// gives the duel up.
constexpr int kMatch = 5002;
// The hero's own records go out under this command. X holds a place or the ready marker, S the
// skills used and T the targets hit; a blow that strikes nobody has no T.
constexpr int kSync = 5005;

struct Opponent {
    int id;
    int slot;
    int occupation = 1;
};

// The fixture plays both the server and the opponent. enter() fills the stores and switches the
// scene, receive() and verdict() post what would otherwise come over the line, and sent() reads
// back what this client told the sandbox. The lookups ask afresh at each call, since fighters and
// panels come and go during a fight.
class PvpFight : public GameTest {
protected:
    // Into the arena as the lobby's switch leads there, against these opponents.
    void enter(std::vector<Opponent> opponents = {{kRival, 3}}, int ownSlot = 0,
               SceneType scene = SceneType::OnlinePvpFight) {
        game.startInCity();
        // The stores are filled before the switch, because the arena places its fighters from them
        // as the scene comes up.
        Arena_OnlinePvpInfo& store = *Arena_OnlinePvpInfo::getInstance();
        store.ownStartPosition = ownSlot;
        // The two lives differ so that a test can tell their sources apart: in the guild war the
        // hero must start with 123 from the store, not with 500 from his own record.
        store.ownLife = 123;
        player().mainHero()->life = player().mainHero()->currentLife = 500;
        player().mainHero()->fightLife = -1;
        for (const Opponent& entry : opponents) {
            OtherPlayerInitInfo fighter;
            // An opponent begins as the hero's own info, so whatever is not overwritten below is
            // the same for both fighters.
            fighter.entity = player().getDynamicEntityInfo();
            fighter.entity.roleId = entry.id;
            fighter.entity.occupation = entry.occupation;
            fighter.entity.name = "Rival";
            fighter.startPosition = entry.slot;
            store.opponents.push_back(fighter);
        }
        // The old map has to be saved before the next line overwrites it; the other way round both
        // fields would name the arena.
        player().previousMapId = player().currentMapId;
        player().currentMapId = kArenaFightMapId;
        scenes().showScene(scene);
        // A failed ASSERT returns from this function only, which must be void for it; the calling
        // test still runs on.
        ASSERT_TRUE(game.awaitScene(scene));
        game.settle();
        ASSERT_TRUE(layer() && hud());
    }
    static PvpFightingGameLayer* layer() {
        return dynamic_cast<PvpFightingGameLayer*>(globals().getCurrentBaseGameLayer());
    }
    PvpFightingUILayer* hud() { return game.find<PvpFightingUILayer>(); }
    // Null once he is off the map, which is how the tests see that a verdict removed him. Ask
    // again after a wait instead of keeping the pointer.
    static Player* rival(int id = kRival) {
        return entities().getEntityFromTypeAndID<Player>(EntityType::PvpEnemy, id);
    }
    static Player& hero() { return *entities().getMe(); }
    std::vector<Json> sent(int command) {
        std::vector<Json> bodies;
        for (const auto& request : game.sandbox->requests(command)) bodies.push_back(Json::parse(request.body));
        return bodies;
    }
    // The win reports that have reached the sandbox, once `awaited` have: 5002 has no reply to wait for.
    std::size_t reports(std::size_t awaited = 0) {
        // With the default of 0 this holds at once, so reports() counts what has arrived by now.
        // reports(1) waits for the first request of the match command, whatever its kind.
        game.await([&] { return game.sandbox->requests(kMatch).size() >= awaited; });
        std::size_t count = 0;
        // Each comparison adds 0 or 1, and a body without T reads as -1 and is not counted.
        for (const Json& body : sent(kMatch)) count += body.value("T", -1) == 3;
        return count;
    }
    // Posted straight to the listeners, so the record does not pass through the sandbox.
    static void receive(const OnlineSyncData& record) { post(kPvpSyncArrived, record); }
    static void verdict(int result, std::vector<int> losers) {
        // The shared record and the global result are both set before the post, so that a listener
        // finds them in agreement.
        ArenaHandleData& record = *ArenaHandleData::getInstance();
        record.result = result;
        record.playerIds = std::move(losers);
        // The second number is the amount the panel shows: verdict(0, ...) gives 5 and the loser
        // reads "+5".
        record.awards = {{9, result == 1 ? 20 : 5}};
        globals().pvpMatchResult = result == 1 ? PvpMatchResult::Won : PvpMatchResult::Lost;
        post(kPvpMatchChanged, record);
        // Pictures are looked at again only after a frame.
    }
    PVPAwardUILayer* panel() { return game.find<PVPAwardUILayer>(); }
    bool countdownRuns() { return game.find<StartCountdown>() != nullptr; }
    bool controlsOn() { return game.findTag<Button>(FightingUILayer::Tag::Attack)->isEnable(); }
};

TEST_F(PvpFight, TheFightersStandAtTheirSlotsFacingEachOtherAndOnlyTheHeroStrikesHere) {
    enter({{kRival, 3}, {kSecondRival, 5, 2}});
    EXPECT_FALSE(hero().isFlipped());
    EXPECT_TRUE(rival()->isFlipped());
    EXPECT_TRUE(rival(kSecondRival)->isFlipped());
    // The arena is 800 wide, so 400 is its middle: slot 0 lies in the left half and slot 3 in the
    // right.
    EXPECT_LT(hero().x(), 400);
    EXPECT_GT(rival()->x(), 400);
    // Both are online, but only the hero's blows are worked out here; those of a rival come in as
    // records.
    EXPECT_TRUE(hero().isOnline() && hero().isLocalAttacker());
    EXPECT_TRUE(rival()->isOnline());
    EXPECT_FALSE(rival()->isLocalAttacker());
    EXPECT_EQ(globals().fightMode, FightMode::OnlinePvp);
    EXPECT_EQ(globals().fightArea[1], 800) << "the arena is the window";
    const std::vector<Json> ready = sent(kSync);
    ASSERT_FALSE(ready.empty());
    EXPECT_EQ(ready.front()["X"], OnlineSyncData::kReadyMarker) << "the scene says it is ready";
}

TEST_F(PvpFight, RecordsMoveOnlyOpponentsWhoStayInTheArenaAndAReadyRecordMovesNobody) {
    enter();
    const Vec2 heroAt = hero().position();
    receive({.x = 700, .y = 100, .entityId = hero().getID()});
    // The wait gives a wrongly accepted record time to move him; without it the position would be
    // unchanged either way.
    game.wait(1);
    EXPECT_EQ(hero().position(), heroAt) << "the hero's own moves come from this client alone";

    bool ready = false;
    // Declared after the flag that its callback refers to, so it is destroyed first and cannot
    // call into a dead variable.
    Subscriptions heard;
    heard.observe(kPvpPeerReadyNow, [&ready] { ready = true; });
    const Vec2 rivalAt = rival()->position();
    receive({.x = OnlineSyncData::kReadyMarker, .entityId = kRival});
    game.wait(0.5);
    EXPECT_TRUE(ready);
    EXPECT_EQ(rival()->position(), rivalAt);

    receive({.x = 5000, .y = 100, .entityId = kRival});
    game.wait(3);
    EXPECT_LE(rival()->x(), 800) << "pushed off the arena, he is put back on its edge";
    // The upper bound alone would also hold for a rival who never moved; this one shows that he
    // went to the far edge.
    EXPECT_GT(rival()->x(), 700);
}

TEST_F(PvpFight, TheWinIsReportedOnceAndNotAfterTheServersVerdict) {
    enter({{kRival, 3}, {kSecondRival, 4}});
    // Life is set directly, without a blow, so the arena has to notice the fall by itself. The win
    // is due only when the last opponent is down.
    rival()->getEntityInfo().life = 0;
    game.wait(0.5);
    EXPECT_EQ(reports(), 0u) << "one opponent still stands";
    rival(kSecondRival)->getEntityInfo().life = 0;
    game.wait(1);
    EXPECT_EQ(reports(1), 1u);
    // Both opponents stay at zero life through this second, so a report sent on each frame would
    // show up as a higher count.
    game.wait(1);
    EXPECT_EQ(reports(), 1u);
}

TEST_F(PvpFight, TheLoserReportsNothingWhenTheVerdictTakesHisOpponentOff) {
    enter();
    game.wait(0.5);
    // The verdict names the hero as well as the rival. Taking the rival off the map must not pass
    // for beating him, or the loser would claim a win.
    verdict(0, {kRival, player().uid});
    game.wait(1);
    EXPECT_FALSE(rival()) << "the listed fighters leave the map";
    EXPECT_EQ(reports(), 0u);
    ASSERT_TRUE(panel());
    EXPECT_TRUE(game.shows(text("LOSE")));
    EXPECT_TRUE(game.shows("+5"));
    EXPECT_FALSE(controlsOn());
}

// Blows crossed as the fight ended: his reached the server after the verdict, and struck the hero on his screen.
TEST_F(PvpFight, ABlowOfTheFallenOpponentStillLandsAfterTheVerdictButAStrangersNever) {
    enter();
    verdict(1, {kRival});
    game.wait(0.5);
    ASSERT_FALSE(rival());
    // Read after the verdict, so that the loss measured below can only come from the two blows.
    const int life = hero().getEntityInfo().life;
    const auto blow = [&](int actor) {
        receive({.entityId = actor, .targets = {{.targetId = hero().getID(), .hits = {{1000, 30}}}}});
        game.wait(0.5);
    };
    // The stranger strikes first, while the life is still untouched. This id was not among the
    // opponents of enter(), whereas the fallen rival was, though he has already left the map.
    blow(kSecondRival);
    EXPECT_EQ(hero().getEntityInfo().life, life) << "not of this match";
    blow(kRival);
    EXPECT_EQ(hero().getEntityInfo().life, life - 30);
}

TEST_F(PvpFight, AHeldAttackButtonStrikesOnceAndSendsOneRecord) {
    enter();
    // The peer's word starts the countdown, and five seconds outlast it. Without the word the
    // controls would stay off for ten.
    post(kPvpPeerReadyNow);
    game.wait(5);
    ASSERT_TRUE(controlsOn());
    // The ready record has already gone out, so the tests compare against this count instead of
    // zero.
    const std::size_t before = sent(kSync).size();
    const Vec2 attack = game.findTag<Button>(FightingUILayer::Tag::Attack)->item().toWorld({24, 24});
    game.press(attack);
    game.wait(1.5);
    game.release(attack);
    EXPECT_TRUE(game.await([&] { return sent(kSync).size() > before; }));
    // The first record may come early in the hold; another second lets a second one arrive, should
    // the held button have struck again.
    game.wait(1);
    const std::vector<Json> records = sent(kSync);
    ASSERT_EQ(records.size(), before + 1) << "the rival stands far off: one blow, no hit";
    EXPECT_EQ(records.back()["ID"], hero().getID());
    const Json& uses = records.back()["S"];
    EXPECT_TRUE(std::ranges::any_of(uses, [](const Json& use) { return use["SK"] == 100010; }))
        << "the warrior's first blow: " << uses.dump();
}

TEST_F(PvpFight, TheHitsOfOneBlowOnSeveralOpponentsGoOutInOneRecord) {
    enter({{kRival, 3}, {kSecondRival, 4}});
    post(kPvpPeerReadyNow);
    game.wait(5);
    ASSERT_TRUE(controlsOn());
    // Both rivals stand on the same spot, 40 to the right of the hero, who faces right, so that
    // one swing reaches them in the same frame.
    for (Player* standing : {rival(), rival(kSecondRival)}) standing->setPosition(hero().position() + Vec2{40, 0});
    // Leaves a hit on the hero himself waiting to be sent. It must not join the record of the
    // blow, so the set below holds the two rivals alone.
    hero().addSyncDataPassiveSkill(hero().getID(), 1000, 9);
    const std::size_t before = sent(kSync).size();
    game.tap(game.findTag<Button>(FightingUILayer::Tag::Attack)->item().toWorld({24, 24}));
    // Waits for at least two new records, because the swing and its hits are told separately.
    EXPECT_TRUE(game.await([&] { return sent(kSync).size() > before + 1; }));
    game.wait(1);

    const std::vector<Json> records = sent(kSync);
    std::vector<Json> withHits;
    for (auto record = records.begin() + before; record != records.end(); ++record) {
        if (record->contains("T")) withHits.push_back(*record);
    }
    ASSERT_EQ(withHits.size(), 1u) << "both struck in one frame, one record tells it";
    std::set<int> struck;
    for (const Json& target : withHits.front()["T"]) struck.insert(target["ID"].get<int>());
    EXPECT_EQ(struck, (std::set{kRival, kSecondRival})) << withHits.front().dump() << ": the hero's own stay behind";
}

// The verdict may reach the loser while his last swing is on its way: it lands on nobody, here or on the other screen.
TEST_F(PvpFight, AFallenHerosSwingLandsOnNobody) {
    enter();
    post(kPvpPeerReadyNow);
    game.wait(5);
    ASSERT_TRUE(controlsOn());
    rival()->setPosition(hero().position() + Vec2{40, 0});
    const int rivalsLife = rival()->getEntityInfo().life;
    const std::size_t before = sent(kSync).size();
    const Vec2 attack = game.findTag<Button>(FightingUILayer::Tag::Attack)->item().toWorld({24, 24});
    game.press(attack);
    // He falls after the press has begun the swing and before it lands. The rival stands at the
    // distance that is struck in the test above, so a miss here is owed to the fall and not to the
    // reach.
    hero().getEntityInfo().life = 0;
    game.wait(1);
    game.release(attack);
    game.wait(1);
    EXPECT_EQ(rival()->getEntityInfo().life, rivalsLife);
    const std::vector<Json> records = sent(kSync);
    EXPECT_TRUE(std::none_of(records.begin() + before, records.end(), [](const Json& record) {
        return record.contains("T");
    })) << "no hit goes out";
}

TEST_F(PvpFight, TheClockFollowsGameTime) {
    enter();
    const int start = layer()->timeLeft();
    // The clock counts hundredths of a second, so 11000 is 110 seconds. The tolerance of 5 below
    // is a twentieth of a second.
    EXPECT_GT(start, 11000);
    game.wait(10);
    EXPECT_NEAR(layer()->timeLeft(), start - 1000, 5) << "ten seconds are 1000 centiseconds";
}

TEST_F(PvpFight, TheOpponentIsAwaitedForTenSecondsAtMost) {
    enter();
    EXPECT_FALSE(hud()->isWaitingOver());
    EXPECT_FALSE(controlsOn());
    EXPECT_TRUE(game.findTag<Button>(FightingUILayer::Tag::Exit)->isShown()) << "a duel can be left while waiting";
    game.screenshot("pvp-fight-waiting");
    game.wait(3);
    post(kPvpPeerReadyNow);
    game.settle();
    EXPECT_TRUE(countdownRuns());
    game.screenshot("pvp-fight-countdown");
    // Long enough for the count to run out; it began three seconds into the wait.
    game.wait(8);
    EXPECT_TRUE(controlsOn());
    EXPECT_FALSE(countdownRuns());
}

TEST_F(PvpFight, WithoutAWordTheControlsComeOnAfterTenSecondsWithoutACount) {
    enter();
    // 9.5 seconds and then one more straddle the limit of ten: still waiting at 9.5, over at 10.5.
    game.wait(9.5);
    EXPECT_FALSE(controlsOn());
    game.wait(1);
    EXPECT_TRUE(hud()->isWaitingOver());
    EXPECT_TRUE(controlsOn());
    EXPECT_FALSE(countdownRuns());
    post(kPvpPeerReadyNow);
    game.settle();
    EXPECT_FALSE(countdownRuns()) << "a late word is ignored";
}

TEST_F(PvpFight, AWinBeforeTheSceneIsTheOpponentsAbsenceAndLaterWordsAreIgnored) {
    // All this is in place before enter(), so the scene finds the match decided as it comes up and
    // no message announces it.
    ArenaHandleData::getInstance()->awards = {{9, 20}};
    ArenaHandleData::getInstance()->result = ArenaHandleData::kWon;
    ArenaHandleData::getInstance()->playerIds = {kRival};
    globals().pvpMatchResult = PvpMatchResult::Won;
    enter();
    ASSERT_TRUE(panel());
    EXPECT_TRUE(game.shows(text("ONLINE_PVP_OTHER_IS_OFFLINE")));
    EXPECT_FALSE(rival()) << "the absentee is not on the map";
    game.screenshot("pvp-award-offline");
    verdict(0, {});
    post(kPvpPeerReadyNow);
    // Eleven seconds outlast the ten of the wait, whose end would otherwise turn the controls on
    // behind the panel.
    game.wait(11);
    EXPECT_FALSE(game.shows(text("LOSE")));
    EXPECT_FALSE(countdownRuns()) << "the absent opponent's late arrival starts nothing behind the panel";
    EXPECT_FALSE(controlsOn());
}

TEST_F(PvpFight, ALossDecidedBeforeTheSceneIsShownAtOnce) {
    ArenaHandleData::getInstance()->result = ArenaHandleData::kLost;
    globals().pvpMatchResult = PvpMatchResult::Lost;
    enter();
    EXPECT_TRUE(game.shows(text("LOSE")));
}

TEST_F(PvpFight, GivingUpTellsTheServerAndGoesBackOnlyWhenTheSwitchIsGranted) {
    enter();
    post(kPvpPeerReadyNow);
    game.wait(5);
    const auto giveUp = [this] {
        game.tap(&game.findTag<Button>(FightingUILayer::Tag::Exit)->item());
        EXPECT_TRUE(game.shows(text("PVE_ENSURE_EXIT_FIGHT_FAIL_AREADY")));
        game.tap(&game.findTag<Button>(DialogWidget::kConfirmTag)->item());
        game.settle();
    };
    // Queued before the tap, since it answers the next request of command 6: the switch is refused
    // once, and the second attempt gets the sandbox's usual answer.
    game.sandbox->answerNext(6, R"({"res":1})");
    giveUp();
    EXPECT_TRUE(game.await([&] { return !sent(kMatch).empty(); }));
    EXPECT_EQ(sent(kMatch).back()["T"], 2);
    EXPECT_TRUE(game.shows(text("BACK_CITY_SWITCH_CJ_FAIL"))) << "refused, he stays";
    EXPECT_TRUE(game.isIn(SceneType::OnlinePvpFight));
    EXPECT_FALSE(Arena_OnlinePvpInfo::getInstance()->opponents.empty());
    // Posted without a record, so the listener gets an answer it can read nothing from.
    post(kMapSwitchAnswered);
    game.wait(3);
    EXPECT_TRUE(game.isIn(SceneType::OnlinePvpFight)) << "an unreadable answer changes nothing";

    giveUp();
    EXPECT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby));
    EXPECT_TRUE(Arena_OnlinePvpInfo::getInstance()->opponents.empty()) << "the store is released";
}

// The guild war fights in the same arena and HUD, by its own row: no exit, the hero's own life, its own commands.
class GuildWarFight : public PvpFight {
protected:
    void SetUp() override {
        // Set before the scene comes up. The win report sends this area as its ID, and the
        // verdicts leave it as the previous map.
        CurFacFightingInfo::getInstance()->areaId = 77;
        enter({{kRival, 3}}, 0, SceneType::GuildWarFight);
    }
    // A result of 0 means the server accepted; FightWon with 1 is a refused win.
    static void tell(GuildWarEvent event, int result = 0) { post(kGuildWarEvent, NotifyData{event, result}); }
};

TEST_F(GuildWarFight, ItCannotBeLeftAndTheHeroKeepsHisLife) {
    EXPECT_EQ(globals().fightMode, FightMode::GuildWar);
    EXPECT_FALSE(game.findTag<Button>(FightingUILayer::Tag::Exit)) << "no exit is shown";
    EXPECT_EQ(hero().getEntityInfo().life, 123);
    rival()->getEntityInfo().life = 0;
    game.wait(1);
    const auto wins = sent(3214);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0]["BL"], 123);
    EXPECT_EQ(wins[0]["ID"], 77);
}

TEST_F(GuildWarFight, TheOpponentsPanelShowsTheHeadOfHisOwnClass) {
    // The rival has occupation 1 by default, so the heads can differ only if the hero is of
    // another class.
    ASSERT_NE(player().mainHero()->occupation, 1);
    std::vector<const engine::Sprite*> heads;
    game.settle();
    // The callback returns false for each node, so the search never settles on one and walks the
    // whole tree while it collects the heads.
    game.findLast([&](engine::Node& node) {
        if (dynamic_cast<FighterPanel*>(node.parent()) && node.tag() == FighterPanel::kHeadTag && node.isVisible())
            heads.push_back(dynamic_cast<const engine::Sprite*>(&node));
        return false;
    });
    ASSERT_EQ(heads.size(), 2u) << "the hero's and the rival's";
    ASSERT_TRUE(heads[0] && heads[1]);
    EXPECT_NE(heads[0]->texture(), heads[1]->texture()) << "a rival of another class shows another head";
}

TEST_F(GuildWarFight, ARefusedWinIsNoWinAndADefeatLeadsBackToThePreparation) {
    tell(GuildWarEvent::FightWon, 1);
    game.settle();
    EXPECT_FALSE(panel());
    EXPECT_EQ(CurFacFightingInfo::getInstance()->fightResult, GuildWarFightResult::None);

    tell(GuildWarEvent::FightLost);
    game.settle();
    ASSERT_TRUE(panel());
    EXPECT_EQ(CurFacFightingInfo::getInstance()->fightResult, GuildWarFightResult::Lost);
    EXPECT_EQ(player().previousMapId, 77);
    // The loss stands already, so a win that comes later must change neither the result nor the
    // panel.
    tell(GuildWarEvent::FightWon, 0);
    EXPECT_EQ(CurFacFightingInfo::getInstance()->fightResult, GuildWarFightResult::Lost) << "one panel, one verdict";

    tell(GuildWarEvent::ActivityEnded);
    game.settle();
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_NOTICE_ACTIVITY_END")));
    EXPECT_TRUE(CurFacFightingInfo::getInstance()->activityEnded);
}

TEST_F(GuildWarFight, AWonFightShowsItsPanel) {
    tell(GuildWarEvent::FightWon, 0);
    game.settle();
    ASSERT_TRUE(panel());
    EXPECT_EQ(CurFacFightingInfo::getInstance()->fightResult, GuildWarFightResult::Won);
    EXPECT_EQ(player().previousMapId, 77);
}

}  // namespace
}  // namespace oblin::test
