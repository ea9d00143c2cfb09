// The guild war with several real clients against one sandbox, three a side: two guilds from their bids to the war's
// end, with two duels at once; a member who leaves while they gather and a line lost in mid-duel; the war ending in
// mid-duel while a switch onto the field is refused. Two a side: a line cut on the field.
#include <span>

#include "core/GlobalManager.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "sandbox/features/GuildWar.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "screens/guildwar/FactionFightingPreparationFightUiLayer.h"
#include "screens/guildwar/GuildWarGame.h"
#include "support/BadLine.h"
#include "support/FightBot.h"
#include "support/Peer.h"
#include "support/PlayersTest.h"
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
using ContestTag = FactionFightingUiLayer_Contest::Tag;

constexpr int kLives = 3;

// Who plays beside the test's own hero, in the order they join: he leads side 1, the first of side 2 leads it.
struct Fighter {
    std::string_view name;
    int side = 1;
};
constexpr Fighter kFighters[] = {{"Bea", 1}, {"Cid", 2}, {"Dan", 2}, {"Eve", 1}, {"Fay", 2}};
constexpr std::string_view kGuilds[] = {"Far Meadow", "Fox Tail"};
constexpr int kWealth = 2000;

// Two guilds of so many a side, each player the real client in a process of his own; the one named by `onBadLine`
// reaches the servers through the test's bad line.
class WarPlayers : public PlayersTest<GuildWarTest> {
protected:
    explicit WarPlayers(int perSide = 2, std::string_view onBadLine = {}) {
        const Peer::Prepare rich = [](Sandbox::Hero& hero) { hero.yuanbao = 1000; };
        for (const Fighter& fighter : std::span(kFighters).first(2 * perSide - 1)) {
            const std::string name(fighter.name);
            if (fighter.name == onBadLine) {
                line_.emplace(game.sandbox);
                peers_.push_back(std::make_unique<Peer>(game, *line_, name, 1, rich));
            } else {
                peers_.push_back(std::make_unique<Peer>(game, name, 1, rich));
            }
            sides_.push_back(fighter.side);
        }
    }

    /// Everyone in the city, and in his side's guild, which has the wealth to bid; the guilds' old members stay, as
    /// plain members who never come.
    void formGuilds() {
        enterWarCity();
        for (Peer* peer : others()) ASSERT_TRUE(peer->enterCity()) << peer->name();
        const int hero = me();
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            std::array<sandbox::Guild*, 2> guilds{};
            for (std::size_t side = 0; side < guilds.size(); ++side) {
                guilds[side] = book.named(std::string(kGuilds[side]));
                guilds[side]->wealth = kWealth;
                for (sandbox::GuildMember& member : guilds[side]->members) member.rank = sandbox::kMember;
            }
            guilds[0]->members.push_back({.uid = hero, .name = Game::kHeroName, .level = 12, .rank = sandbox::kLeader});
            for (std::size_t at = 0; at < peers_.size(); ++at) {
                const bool leads = &peer(at) == &cid();
                guilds[sides_[at] - 1]->members.push_back({.uid = peer(at).uid(),
                                                           .name = peer(at).name(),
                                                           .rank = leads ? sandbox::kLeader : sandbox::kMember});
            }
        });
    }
    /// On the battlefield in its preparation, the short way: the two guilds, which bid, are the sides. All but
    /// `away` come.
    void gather(const Peer* away = nullptr) {
        formGuilds();
        game.sandbox->setWarPhase(kValley, sandbox::kWarPreparation);
        const std::int64_t now = game.sandbox->now();
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            sandbox::WarArea& area = book.wars[kValley];
            for (std::size_t side = 0; side < area.sides.size(); ++side) {
                const sandbox::Guild& guild = *book.named(std::string(kGuilds[side]));
                area.sides[side] = guild.id;
                area.bids.push_back({guild.id, guild.name, kWealth / 2, now});
            }
        });
        ASSERT_TRUE(enterBattlefield(game, kValley, 1));
        for (std::size_t at = 0; at < peers_.size(); ++at) {
            if (&peer(at) == away) continue;
            ASSERT_EQ(peer(at).ask("battlefield " + std::to_string(kValley) + " " + std::to_string(sides_[at])), "ok");
            ASSERT_TRUE(game.await([&] { return describeFigure(peer(at).uid()) != "none"; })) << peer(at).name();
        }
    }
    /// The fight begins, on the server and by every clock on the field, and the walls fall on the hero's client.
    void startFight() {
        game.sandbox->setWarPhase(kValley, sandbox::kWarFight);
        clockToTheFight();
        for (Peer* one : others()) ASSERT_NE(one->ask("clockToFight"), "") << one->name();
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
    /// Fights of the peers, begun with "duel": each sees his award panel, closes it and is back on the field.
    static void expectBackFromDuels(std::initializer_list<Peer*> fighters) {
        for (Peer* one : fighters) {
            EXPECT_EQ(one->answer(), "panel") << one->name() << " sees the award panel";
            one->closeAwardPanel();
            EXPECT_TRUE(one->awaitScene("battlefield")) << one->name();
        }
    }
    /// Each of these clients, and the hero's own when `byTheHero`, comes to show that player's figure so: with that
    /// word of describeFigure ("red", "ghost", "busy"), or "none" when it has gone.
    void expectSeen(int uid, std::string_view look, const std::vector<Peer*>& watchers, bool byTheHero = true) {
        const auto fits = [look](const std::string& figure) { return figure.find(look) != std::string::npos; };
        if (byTheHero) {
            EXPECT_TRUE(game.await([&] { return fits(describeFigure(uid)); }))
                << "the hero sees " << uid << ": " << describeFigure(uid);
        }
        for (Peer* one : watchers) {
            const std::string figure = one->ask("awaitFigure " + std::to_string(uid) + " " + std::string(look));
            EXPECT_TRUE(fits(figure)) << one->name() << " sees " << uid << ": " << figure;
        }
    }
    /// Whether the hero's HUD and each of these clients' comes to show the lives as the server counts them.
    void expectLivesShown(std::initializer_list<Peer*> watchers) {
        EXPECT_TRUE(game.await([&] {
            return hud().shownLives() == FacFigUpdateLifes{sideLives(1), sideLives(2)};
        })) << "the hero's HUD";
        for (Peer* one : watchers) {
            const std::string lives =
                std::to_string(sideLives(sideOf(*one))) + " " + std::to_string(sideLives(3 - sideOf(*one)));
            EXPECT_EQ(one->ask("warLives " + lives), lives) << one->name();
        }
    }
    int me() { return game.sandbox->hero(Game::kHeroName).uid; }
    int livesOf(int uid) { return game.sandbox->guilds().wars[kValley].fighter(uid)->lives; }
    int livesOf(const std::string& name) { return livesOf(game.sandbox->hero(name).uid); }
    int sideLives(int side) { return game.sandbox->guilds().wars[kValley].livesOf(side); }

    Hud& hud() { return *game.find<Hud>(); }
    static CurFacFightingInfo& war() { return *CurFacFightingInfo::getInstance(); }
    static FactionFightingPreparationFightLayer& field() {
        return *dynamic_cast<FactionFightingPreparationFightLayer*>(globals().getCurrentBaseGameLayer());
    }
    Peer& peer(std::size_t at) { return *peers_.at(at); }
    Peer& bea() { return peer(0); }
    Peer& cid() { return peer(1); }
    Peer& dan() { return peer(2); }
    Peer& eve() { return peer(3); }
    Peer& fay() { return peer(4); }
    int sideOf(const Peer& one) const {
        for (std::size_t at = 0; at < peers_.size(); ++at) {
            if (peers_[at].get() == &one) return sides_[at];
        }
        return 0;
    }
    /// The further players.
    std::vector<Peer*> others() {
        std::vector<Peer*> all;
        for (const auto& each : peers_) all.push_back(each.get());
        return all;
    }

    // Before the peers, so that it outlives the client that goes through it.
    std::optional<BadLine> line_;
    std::vector<std::unique_ptr<Peer>> peers_;
    std::vector<int> sides_;
};

// Three a side, Fay's client on the bad line, which passes everything at once until the test says otherwise.
class ThreeASide : public WarPlayers {
protected:
    ThreeASide() : WarPlayers(3, "Fay") {}
};

TEST_F(WarPlayers, AFighterWhoseLineIsCutIsOfferedANewLoginThatLeadsOffTheField) {
    gather();
    game.sandbox->cutConnections();
    ASSERT_EQ(bea().ask("await " + text("TIP_CONNECTION_LOST")), "1");
    bea().screenshot("guildwar-field-peer-line-lost");
    ASSERT_TRUE(bea().tapPicture(kOkCaption));
    // No server answers the new login, and its wait ends on the server list.
    ASSERT_EQ(bea().ask("wait 11"), "ok");
    EXPECT_EQ(bea().ask("scene"), "login");
}

TEST_F(ThreeASide, AWarFromTheBidsToItsEndShowsEachClientWhatHeMustSee) {
    formGuilds();
    setPhase(kValley, sandbox::kWarBidding);
    const std::string area = std::to_string(kValley);
    const auto press = [](Peer& one, ContestTag tag) {
        return one.ask("press " + std::to_string(static_cast<int>(tag)));
    };

    // The bidding: Dan waits for his leader; the leaders bid through the amount dialog, and then Dan adds yuanbao.
    ASSERT_EQ(dan().ask("contest " + area), "ok");
    EXPECT_TRUE(dan().awaitText(text("FACTIONFIGHTING_LEADER_NOT_BID")));
    EXPECT_EQ(press(dan(), ContestTag::Bid), "missing") << "a plain member does not bid";
    openContest(kValley);
    ASSERT_TRUE(pressContest(game, ContestTag::Bid));
    ASSERT_TRUE(typeAmount(game, "800"));
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_BID_SUCCESS")));
    ASSERT_EQ(cid().ask("contest " + area), "ok");
    ASSERT_EQ(press(cid(), ContestTag::Bid), "ok");
    ASSERT_EQ(cid().ask("amount 600"), "ok");
    EXPECT_TRUE(cid().awaitText(text("FACTIONFIGHTING_BID_SUCCESS")));
    ASSERT_EQ(dan().ask("wait 10.5"), "ok") << "his screen asks again";
    ASSERT_EQ(press(dan(), ContestTag::AddYuanbao), "ok");
    ASSERT_EQ(dan().ask("amount 100"), "ok");
    EXPECT_EQ(game.sandbox->hero("Dan").yuanbao, 1000 - 100);
    // Every client shows both bids, Far Meadow's 800 ahead of Fox Tail's 700, and his own guild's bid messages
    // only: a member's, Dan's, is Fox Tail's alone.
    const std::string memberBid = text("FACTIONFIGHTING_POSITION_3");
    openContest(kValley);
    EXPECT_TRUE(game.shows("800") && game.shows("700"));
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_POSITION_1")));
    EXPECT_FALSE(game.shows(memberBid));
    for (Peer* one : others()) {
        ASSERT_EQ(one->ask("contest " + area), "ok") << one->name();
        EXPECT_TRUE(one->shows("800") && one->shows("700")) << one->name();
        EXPECT_TRUE(one->shows(text("FACTIONFIGHTING_POSITION_1"))) << one->name() << " sees his leader's bid";
        EXPECT_EQ(one->shows(memberBid), sideOf(*one) == 2) << one->name() << " sees Dan's";
    }
    // A third guild bids less, and faces nobody.
    const std::int64_t now = game.sandbox->now();
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
        const sandbox::Guild& third = *book.named("Dawnwatch");
        book.wars[kValley].bids.push_back({third.id, third.name, 300, now});
    });

    // The betting: the two best face each other on every client, and Eve and Fay each bet their chip on their own.
    setPhase(kValley, sandbox::kWarBetting);
    for (Peer* one : others()) {
        ASSERT_EQ(one->ask("contest " + area), "ok") << one->name();
        EXPECT_TRUE(one->shows("Far Meadow") && one->shows("Fox Tail")) << one->name();
        EXPECT_FALSE(one->shows("Dawnwatch")) << one->name();
    }
    ASSERT_EQ(press(eve(), ContestTag::ChipBet1), "ok");
    EXPECT_TRUE(eve().awaitText(text("FACTIONFIGHTING_BET_SUCCESS")));
    ASSERT_EQ(press(fay(), ContestTag::ChipBet2), "ok");
    EXPECT_TRUE(fay().awaitText(text("FACTIONFIGHTING_BET_SUCCESS")));
    const sandbox::WarArea betting = game.sandbox->guilds().wars[kValley];
    ASSERT_EQ(betting.bets.size(), 2u);
    EXPECT_EQ(betting.bet(eve().uid())->side, 1);
    EXPECT_EQ(betting.bet(fay().uid())->side, 2);

    // The gathering: each enters by his contest screen's button onto his own half, and sees the five others arrive,
    // the enemies' names red, behind the walls.
    setPhase(kValley, sandbox::kWarPreparation);
    openContest(kValley);
    ASSERT_TRUE(pressContest(game, ContestTag::Enter));
    ASSERT_TRUE(game.awaitScene(SceneType::GuildWarPreparation));
    for (Peer* one : others()) {
        ASSERT_EQ(one->ask("contest " + area), "ok") << one->name();
        ASSERT_EQ(press(*one, ContestTag::Enter), "ok") << one->name();
        ASSERT_TRUE(one->awaitScene("battlefield")) << one->name();
    }
    const auto isRed = [](const std::string& figure) { return figure.find(" red") != std::string::npos; };
    for (Peer* one : others()) {
        const bool enemy = sideOf(*one) == 2;
        EXPECT_TRUE(game.await([&] {
            return describeFigure(one->uid()) != "none" && isRed(describeFigure(one->uid())) == enemy;
        })) << one->name()
            << ": " << describeFigure(one->uid());
        EXPECT_NE(one->ask("walls"), "0") << one->name();
        for (Peer* seen : others()) {
            if (seen == one) continue;
            const std::string figure = one->ask("figure " + std::to_string(seen->uid()));
            EXPECT_NE(figure, "none") << one->name() << " sees " << seen->name();
            EXPECT_EQ(isRed(figure), sideOf(*seen) != sideOf(*one)) << one->name() << " sees " << seen->name();
        }
        const std::string hero = one->ask("figure " + std::to_string(me()));
        EXPECT_EQ(isRed(hero), sideOf(*one) == 2) << one->name() << " sees the hero";
    }
    EXPECT_GT(field().wallSprites(), 0);
    game.screenshot("guildwar-field-three-a-side");

    // The collision countdown shows both sides' lives on every client.
    setPhase(kValley, sandbox::kWarCountdown);
    const std::string full = std::to_string(3 * kLives) + " " + std::to_string(3 * kLives);
    EXPECT_TRUE(awaitWarLives(game, {3 * kLives, 3 * kLives}));
    // Each steps through what is left of his own preparation, in frames, before he answers.
    for (Peer* one : others()) EXPECT_EQ(one->ask("warLives " + full, 180s), full) << one->name();

    // The fight: the walls fall everywhere. Dan and Fay step aside, so that each duel has a figure of its own to
    // walk into; Eve and Fay look on.
    ASSERT_EQ(dan().ask("walk 1300 60"), "ok");
    ASSERT_EQ(fay().ask("walk 1500 150"), "ok");
    ASSERT_EQ(eve().ask("walk 400 60"), "ok");
    startFight();
    for (Peer* one : others()) EXPECT_EQ(one->ask("walls 0"), "0") << one->name();
    walkInto(cid().uid());
    ASSERT_TRUE(game.awaitScene(SceneType::GuildWarFight));
    ASSERT_TRUE(cid().awaitScene("warduel"));
    ASSERT_EQ(bea().ask("walkInto " + std::to_string(dan().uid())), "ok");
    ASSERT_TRUE(bea().awaitScene("warduel"));
    ASSERT_TRUE(dan().awaitScene("warduel"));
    // Each duel pairs the two who met, on both its clients; Eve and Fay fight none and see the four fight.
    EXPECT_TRUE(entities().getEntityFromTypeAndID<Player>(EntityType::PvpEnemy, cid().uid())) << "Cid, not Dan";
    EXPECT_EQ(cid().ask("opponent"), std::to_string(me()));
    EXPECT_EQ(bea().ask("opponent"), std::to_string(dan().uid()));
    EXPECT_EQ(dan().ask("opponent"), std::to_string(bea().uid()));
    for (Peer* one : {&eve(), &fay()}) EXPECT_EQ(one->ask("scene"), "battlefield") << one->name() << " fights none";
    for (const int fighter : {me(), bea().uid(), cid().uid(), dan().uid()}) {
        expectSeen(fighter, "busy", {&eve(), &fay()}, false);
    }
    for (Peer* one : {&bea(), &cid(), &dan()}) one->send("duel 120");
    game.wait(1);
    EXPECT_GT(entities().getMe()->getEntityInfo().life, 0) << "the life that the pairing gave";
    game.screenshot("guildwar-duel");
    ASSERT_TRUE(fightToTheEnd());
    expectBackFromDuels({&bea(), &cid(), &dan()});
    ASSERT_EQ(sideLives(1) + sideLives(2), 6 * kLives - 2) << "one life off each duel's loser";
    // Every client, the duellists and those who looked on, shows each duel's loser as a ghost and the lives as the
    // server counts them.
    for (const auto& [one, other] : {std::pair{me(), cid().uid()}, std::pair{bea().uid(), dan().uid()}}) {
        const int loser = livesOf(one) < kLives ? one : other;
        std::vector<Peer*> watchers;
        for (Peer* each : others()) {
            if (each->uid() != loser) watchers.push_back(each);
        }
        expectSeen(loser, "ghost", watchers, loser != me());
    }
    expectLivesShown({&bea(), &cid(), &dan(), &eve(), &fay()});

    // The war ends: every client counts down to the city, and the side with more lives left holds the area.
    const int winner = sideLives(1) >= sideLives(2) ? 1 : 2;
    setPhase(kValley, sandbox::kWarEnded);
    ASSERT_TRUE(game.await([this] { return game.findTag<TimerWidget>(Hud::Tag::EndClock) != nullptr; }));
    for (Peer* one : others()) EXPECT_EQ(one->ask("endclock"), "1") << one->name();
    game.screenshot("guildwar-field-three-a-side-end");
    EXPECT_TRUE(game.awaitScene(SceneType::MainCity));
    for (Peer* one : others()) EXPECT_TRUE(one->awaitScene("city")) << one->name();
    EXPECT_EQ(game.sandbox->guilds().wars[kValley].winner, winner);
    const std::string holder(kGuilds[winner - 1]);
    openLobby();
    EXPECT_EQ(textOf(card(kValley), FactionMainItemUiLayer::Tag::Phase), text("FACTION_MAIN_ITEM_FIGHT_END"));
    EXPECT_TRUE(game.shows(holder)) << "the lobby names the holder";
    openContest(kValley);
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_TIPS_ACTIVITY_END")));
    for (Peer* one : {&cid(), &eve()}) {
        ASSERT_EQ(one->ask("contest " + area), "ok") << one->name();
        EXPECT_TRUE(one->shows(holder)) << one->name() << " sees the winner";
    }
    game.screenshot("guildwar-contest-three-a-side-winner");
}

TEST_F(ThreeASide, OneWhoLeavesWhileTheyGatherAndOneWhoseLineDropsInADuelGoFromEveryField) {
    gather();
    // Each leader's manager counts the three of his guild on the field.
    game.tapPicture("9805447");
    auto* manager = game.awaitNode<FactionFightingUiLayer_MembersManager>();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(game.await([&] { return manager->rowCount() == 3; })) << "the hero, Bea and Eve";
    ASSERT_TRUE(cid().tapPicture("9805447"));
    EXPECT_EQ(cid().ask("rows 3"), "3") << "Cid, Dan and Fay";

    // Eve leaves while they gather: she is in the city, her figure goes from the five fields and she from her own
    // guild's count, at no cost of a life.
    ASSERT_TRUE(eve().tapPicture("9905044"));
    EXPECT_TRUE(eve().awaitScene("city"));
    EXPECT_TRUE(game.await([&] { return manager->rowCount() == 2; }));
    expectSeen(eve().uid(), "none", {&bea(), &cid(), &dan(), &fay()});
    EXPECT_EQ(cid().ask("rows"), "3") << "the other guild's count";
    EXPECT_EQ(livesOf("Eve"), kLives);
    game.tapPicture("9901001");
    ASSERT_TRUE(cid().tapPicture("9901001"));

    // In the fight the hero walks into Fay, whose line drops in the duel: the hero wins by the server's word, and
    // she loses a life and goes from every field. Cid and Dan step aside, so that Fay is the one he meets.
    ASSERT_EQ(cid().ask("walk 1300 60"), "ok");
    ASSERT_EQ(dan().ask("walk 1500 150"), "ok");
    startFight();
    for (Peer* one : {&bea(), &cid(), &dan(), &fay()}) EXPECT_EQ(one->ask("walls 0"), "0") << one->name();
    walkInto(fay().uid());
    ASSERT_TRUE(game.awaitScene(SceneType::GuildWarFight));
    ASSERT_TRUE(fay().awaitScene("warduel"));
    line_->cut();
    ASSERT_TRUE(game.await([this] { return game.find<PVPAwardUILayer>() != nullptr; }));
    EXPECT_EQ(war().fightResult, GuildWarFightResult::Won);
    EXPECT_EQ(livesOf("Fay"), kLives - 1);
    EXPECT_TRUE(fay().awaitText(text("TIP_CONNECTION_LOST")));
    closeAwardPanel(game);
    ASSERT_TRUE(game.awaitScene(SceneType::GuildWarPreparation));
    expectSeen(fay().uid(), "none", {&bea(), &cid(), &dan()});
    expectLivesShown({&bea(), &cid(), &dan()});
    EXPECT_EQ(eve().ask("scene"), "city");
}

TEST_F(ThreeASide, TheWarEndingInMidDuelEndsItOnReturnAndRefusesASwitchOnItsWayIn) {
    const std::string area = std::to_string(kValley);
    gather(&fay());
    ASSERT_EQ(fay().ask("contest " + area), "ok");
    const std::string fromCity = fay().ask("map");
    // Cid steps aside, so that Dan is the one Bea meets.
    ASSERT_EQ(cid().ask("walk 1300 60"), "ok");
    startFight();
    ASSERT_EQ(bea().ask("walkInto " + std::to_string(dan().uid())), "ok");
    ASSERT_TRUE(bea().awaitScene("warduel"));
    ASSERT_TRUE(dan().awaitScene("warduel"));

    // Fay presses enter over a slow line, and the war ends between her entry and her switch, which the server then
    // refuses: she stays on the contest screen, free to press again, with the city as her map, and nobody saw her.
    const auto switchesIn = [&] {
        const std::string into = R"({"to":)" + area + "}";
        return std::ranges::count(game.sandbox->requests(6), into, &sandbox::Request::body);
    };
    const auto switched = switchesIn();
    const std::size_t entries = game.sandbox->requests(3205).size();
    line_->delay(600ms);
    fay().send("press " + std::to_string(static_cast<int>(ContestTag::Enter)));
    ASSERT_TRUE(game.await([&] { return game.sandbox->requests(3205).size() > entries; })) << fay().answer();
    setPhase(kValley, sandbox::kWarEnded);
    ASSERT_EQ(fay().answer(), "ok");
    line_->delay(0ms);
    EXPECT_EQ(switchesIn(), switched + 1) << "her entry was granted, her switch came after the end";
    EXPECT_EQ(fay().ask("contestState"), area + " idle");
    EXPECT_EQ(fay().ask("map"), fromCity);
    EXPECT_EQ(fay().ask("scene"), "city");

    // Those on the field see the end at once, and never saw Fay; Bea and Dan finish their duel and come back to it.
    ASSERT_TRUE(game.await([this] { return game.findTag<TimerWidget>(Hud::Tag::EndClock) != nullptr; }));
    for (Peer* one : {&cid(), &eve()}) EXPECT_EQ(one->ask("endclock"), "1") << one->name();
    for (Peer* one : {&bea(), &dan()}) one->send("duel 120");
    expectBackFromDuels({&bea(), &dan()});
    for (Peer* one : {&bea(), &dan()}) EXPECT_EQ(one->ask("endclock"), "1") << one->name() << " sees the end at once";
    expectSeen(fay().uid(), "none", {&bea(), &cid(), &dan(), &eve()});
    EXPECT_EQ(sideLives(1), 3 * kLives) << "a duel decided after the end costs no life";
    EXPECT_EQ(sideLives(2), 3 * kLives);
    EXPECT_EQ(game.sandbox->guilds().wars[kValley].winner, 1) << "a tie goes to side 1";
}

}  // namespace
}  // namespace oblin::test
