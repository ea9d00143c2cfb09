// The guild war with several real clients against one sandbox: two guilds of two on one battlefield, a member who
// leaves while they gather, two duels at once, a line lost in mid-duel, the war ending in mid-duel, and a line cut on
// the field.
#include "core/GlobalManager.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "sandbox/features/GuildWar.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "screens/battle/PvpFightingUILayer.h"
#include "screens/guildwar/FactionFightingPreparationFightUiLayer.h"
#include "support/FightBot.h"
#include "support/Peer.h"
#include "support/TeamSteps.h"
#include "support/WarSteps.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/TimerWidget.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/guildwar/FactionFightingPreparationFightLayer.h"

namespace oblin::test {
namespace {

using Hud = FactionFightingPreparationFightUiLayer;

constexpr int kValley = 9101;
constexpr int kLives = 3;

// The test's own hero leads side 1 with Bea; Cid leads side 2 with Dan.
class WarPlayers : public GameTest {
protected:
    WarPlayers()
        : bea_(std::make_unique<Peer>(game, "Bea")),
          cid_(std::make_unique<Peer>(game, "Cid")),
          dan_(std::make_unique<Peer>(game, "Dan")) {}

    void gather() {
        game.startInCity([](Sandbox::Hero& hero) { hero.level = 10; });
        for (Peer* peer : {&bea(), &cid(), &dan()}) ASSERT_TRUE(peer->enterCity()) << peer->name();
        const int me = game.sandbox->hero(Game::kHeroName).uid;
        const int ids[] = {bea().uid(), cid().uid(), dan().uid()};
        game.sandbox->setWarPhase(kValley, sandbox::kWarPreparation);
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            sandbox::Guild& first = *book.named("Far Meadow");
            sandbox::Guild& second = *book.named("Fox Tail");
            book.wars[kValley].sides = {first.id, second.id};
            for (sandbox::Guild* guild : {&first, &second}) {
                for (sandbox::GuildMember& member : guild->members) member.rank = sandbox::kMember;
            }
            first.members.push_back({.uid = me, .name = Game::kHeroName, .level = 10, .rank = sandbox::kLeader});
            first.members.push_back({.uid = ids[0], .name = "Bea", .rank = sandbox::kMember});
            second.members.push_back({.uid = ids[1], .name = "Cid", .rank = sandbox::kLeader});
            second.members.push_back({.uid = ids[2], .name = "Dan", .rank = sandbox::kMember});
        });
        ASSERT_TRUE(enterBattlefield(game, kValley, 1));
        for (const auto& [peer, side] : {std::pair{&bea(), 1}, {&cid(), 2}, {&dan(), 2}}) {
            ASSERT_EQ(peer->ask("battlefield " + std::to_string(kValley) + " " + std::to_string(side)), "ok");
        }
        for (const int id : ids) ASSERT_TRUE(game.await([&] { return describeFigure(id) != "none"; })) << id;
    }
    /// The fight begins: the walls fall on every client.
    void startFight() {
        game.sandbox->setWarPhase(kValley, sandbox::kWarFight);
        ASSERT_TRUE(game.await([] { return war().collisionsEnabled && field().wallSprites() == 0; }));
    }
    void walkInto(int uid) {
        const Player* other = entities().getEntityFromTypeAndID<Player>(EntityType::OtherPlayer, uid);
        ASSERT_TRUE(other);
        game.tap(field().toWorld(other->position()));
    }
    /// Fights by touch until the award panel shows, then closes it, back on the battlefield.
    bool fightToTheEnd(double seconds = 120) {
        FightBot bot(game);
        bot.stepFrame = [this] { pacedStep(game); };
        if (!bot.playUntil([this] { return game.find<PVPAwardUILayer>() != nullptr; }, seconds)) return false;
        closeAwardPanel(game);
        return game.awaitScene(SceneType::GuildWarPreparation);
    }
    int livesOf(int uid) { return game.sandbox->guilds().wars[kValley].fighter(uid)->lives; }
    int livesOf(const std::string& name) { return livesOf(game.sandbox->hero(name).uid); }

    Hud& hud() { return *game.find<Hud>(); }
    static CurFacFightingInfo& war() { return *CurFacFightingInfo::getInstance(); }
    static FactionFightingPreparationFightLayer& field() {
        return *dynamic_cast<FactionFightingPreparationFightLayer*>(globals().getCurrentBaseGameLayer());
    }
    Peer& bea() { return *bea_; }
    Peer& cid() { return *cid_; }
    Peer& dan() { return *dan_; }

    std::unique_ptr<Peer> bea_;
    std::unique_ptr<Peer> cid_;
    std::unique_ptr<Peer> dan_;
};

TEST_F(WarPlayers, AMemberWhoLeavesWhileTheyGatherGoesFromEveryFieldAndFromTheManagersCount) {
    gather();
    game.tapPicture("9805447");
    auto* manager = game.awaitNode<FactionFightingUiLayer_MembersManager>();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(game.await([&] { return manager->rowCount() == 2; })) << "the hero and Bea";
    ASSERT_TRUE(bea().tapPicture("9905044"));
    EXPECT_EQ(bea().ask("awaitScene city"), "1");
    EXPECT_TRUE(game.await([&] { return manager->rowCount() == 1; }));
    EXPECT_TRUE(game.await([&] { return describeFigure(bea().uid()) == "none"; }));
    EXPECT_EQ(cid().ask("figure " + std::to_string(bea().uid())), "none");
    EXPECT_EQ(livesOf("Bea"), kLives) << "leaving costs no life";
}

TEST_F(WarPlayers, TwoDuelsAtOncePairTheRightPlayersAndEndOnEveryClient) {
    gather();
    // Dan steps aside, so that each duel has a figure of its own to walk into.
    ASSERT_EQ(dan().ask("walk 1300 60"), "ok");
    startFight();
    for (Peer* peer : {&bea(), &cid(), &dan()}) EXPECT_EQ(peer->ask("walls"), "0") << peer->name();

    walkInto(cid().uid());
    ASSERT_TRUE(game.awaitScene(SceneType::GuildWarFight));
    EXPECT_EQ(cid().ask("awaitScene warduel"), "1");
    ASSERT_EQ(bea().ask("walkInto " + std::to_string(dan().uid())), "ok");
    EXPECT_EQ(bea().ask("awaitScene warduel"), "1");
    EXPECT_EQ(dan().ask("awaitScene warduel"), "1");
    EXPECT_TRUE(game.find<PvpFightingUILayer>());
    EXPECT_TRUE(entities().getEntityFromTypeAndID<Player>(EntityType::PvpEnemy, cid().uid())) << "Cid, not Dan";
    for (Peer* peer : {&bea(), &cid(), &dan()}) peer->send("duel 120");
    game.wait(1);
    EXPECT_GT(entities().getMe()->getEntityInfo().life, 0) << "the life that the pairing gave";
    game.screenshot("guildwar-duel");
    ASSERT_TRUE(fightToTheEnd());
    for (Peer* peer : {&bea(), &cid(), &dan()}) {
        EXPECT_EQ(peer->answer(), "panel") << peer->name();
        peer->closeAwardPanel();
        EXPECT_EQ(peer->ask("awaitScene battlefield"), "1") << peer->name();
    }
    const int left = livesOf(Game::kHeroName) + livesOf("Bea") + livesOf("Cid") + livesOf("Dan");
    EXPECT_EQ(left, 4 * kLives - 2) << "one life off each duel's loser";
    EXPECT_TRUE(game.await([&] { return hud().shownLives().enemyLeft == livesOf("Cid") + livesOf("Dan"); }))
        << "the enemies' lives on the hero's HUD";
    EXPECT_EQ(hud().shownLives().ownLeft, livesOf(Game::kHeroName) + livesOf("Bea"));
}

TEST_F(WarPlayers, ALineLostInMidDuelLosesAndTheWarEndingInMidDuelEndsItOnReturn) {
    gather();
    startFight();
    walkInto(cid().uid());
    ASSERT_TRUE(game.awaitScene(SceneType::GuildWarFight));
    ASSERT_EQ(cid().ask("awaitScene warduel"), "1");
    const int cidUid = cid().uid();
    cid_.reset();  // his line is gone
    ASSERT_TRUE(game.await([this] { return game.find<PVPAwardUILayer>() != nullptr; }));
    EXPECT_EQ(war().fightResult, GuildWarFightResult::Won);
    EXPECT_EQ(livesOf(cidUid), kLives - 1);
    closeAwardPanel(game);
    ASSERT_TRUE(game.awaitScene(SceneType::GuildWarPreparation));

    // Bea and Dan are in a duel when the war ends; they finish it and come back to the end.
    ASSERT_EQ(bea().ask("walkInto " + std::to_string(dan().uid())), "ok");
    ASSERT_EQ(bea().ask("awaitScene warduel"), "1");
    ASSERT_EQ(dan().ask("awaitScene warduel"), "1");
    game.sandbox->setWarPhase(kValley, sandbox::kWarEnded);
    ASSERT_TRUE(game.await([this] { return game.findTag<TimerWidget>(Hud::Tag::EndClock) != nullptr; }));
    for (Peer* peer : {&bea(), &dan()}) peer->send("duel 120");
    for (Peer* peer : {&bea(), &dan()}) {
        EXPECT_EQ(peer->answer(), "panel") << peer->name();
        peer->closeAwardPanel();
        EXPECT_EQ(peer->ask("awaitScene battlefield"), "1") << peer->name();
        EXPECT_EQ(peer->ask("endclock"), "1") << peer->name() << " sees the end at once";
    }
    EXPECT_EQ(game.sandbox->guilds().wars[kValley].winner, 1) << "more lives left";
}

TEST_F(WarPlayers, AFighterWhoseLineIsCutIsOfferedANewLoginThatLeadsOffTheField) {
    gather();
    game.sandbox->cutConnections();
    ASSERT_EQ(bea().ask("await " + text("TIP_CONNECTION_LOST")), "1");
    bea().screenshot("guildwar-field-peer-line-lost");
    ASSERT_TRUE(bea().tapPicture(kOkCaption));
    // No server answers the new login, and its wait ends on the server list.
    ASSERT_EQ(bea().ask("wait 11"), "ok");
    EXPECT_EQ(bea().ask("scene"), "other");
}

}  // namespace
}  // namespace oblin::test
