// The places that take a second player: the real client in a process of its own, who joins the team keep's room that
// the touring hero made, invites him into one of hers, meets him in the duels and on the guild war's battlefield.
#include "core/GlobalManager.h"
#include "core/notify/Observing.h"
#include "gallery/Tour.h"
#include "model/battle/BattleTopics.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "sandbox/Guild.h"
#include "sandbox/features/GuildWar.h"
#include "screens/battle/FighterPanel.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "screens/common/Screens.h"
#include "screens/pvp/PVPUILayer.h"
#include "screens/team/BeInviteIntoPVEwidget.h"
#include "screens/team/PVE_MakeTeam_UILayer.h"
#include "screens/team/PVE_Touch_Image.h"
#include "support/FightBot.h"
#include "support/PlayersTest.h"
#include "support/TeamSteps.h"
#include "support/WarSteps.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/guildwar/FactionFightingPreparationFightLayer.h"

namespace oblin::test {
namespace {

constexpr int kLongestFight = 300;
constexpr double kLongestDuel = 120;
// Half past noon, when the duels are open.
constexpr std::int64_t kDuelHours = 20000LL * 86400 + 12 * 3600 + 1800;
constexpr int kValley = 9101;
constexpr std::string_view kOtherGuild = "Fox Tail";

void ofTheTourLevel(Sandbox::Hero& hero) {
    hero.level = 30;
}

class TogetherTour : public PlayersTest<Tour> {
protected:
    bool awardPanelShown() { return game.find<PVPAwardUILayer>() != nullptr; }
    // The enemy's panel, in the upper right corner, has a face.
    bool monsterFaceShown() {
        return game.findLast([](engine::Node& node) {
            const auto* panel = dynamic_cast<FighterPanel*>(&node);
            return panel && panel->isVisible() && panel->worldBox().center().x > 400 &&
                   panel->childByTag<engine::Node>(FighterPanel::kHeadTag) != nullptr;
        }) != nullptr;
    }
    // Fights by touch, at the other's pace, until the award panel shows; a picture is taken once blows have landed.
    void duelToTheAward(std::string_view picture) {
        FightBot bot(game);
        int frames = 0;
        bot.stepFrame = [&] {
            pacedStep(game);
            if (++frames == 150) shoot(picture);
        };
        ASSERT_TRUE(bot.playUntil([this] { return awardPanelShown(); }, kLongestDuel));
        game.wait(1);
        shoot(fmt::format("{}-award", picture));
    }
    // A duel with the other, which `open` leads into, fought to its award panel and left through it for the scene it
    // leads back to, and from there for the city.
    Stop duel(std::string_view name, Peer& other, std::function<void()> open, SceneType fight, SceneType back) {
        return {name, std::move(open), [this, fight] { return game.isIn(fight); },
                [this, &other, name] {
                    other.send("duel 120");
                    duelToTheAward(fmt::format("{}-blows", name));
                    EXPECT_EQ(other.answer(), "panel");
                },
                [this, &other, name, back] {
                    closeAwardPanel(game);
                    other.closeAwardPanel();
                    ASSERT_TRUE(game.awaitScene(back));
                    shoot(fmt::format("{}-after", name));
                    closeWithItsButton();
                    // Leaving a battlefield in its fight is asked about.
                    if (game.findPicture(kOkCaption)) game.tapPicture(kOkCaption);
                    ASSERT_TRUE(game.awaitScene(SceneType::MainCity));
                }};
    }
};

TEST_F(TogetherTour, ASecondPlayerJoinsTheRoomOfThePitsAndTheTeamWinsItsFight) {
    part_ = "together";
    Peer bea(game, "Bea");
    enterCityReadyForAll();
    enterCity({&bea});
    visit({scene(
        "team-keep",
        [&] {
            chooseActivity(kTeamPlace);
            game.tapPicture(kEnterActivity);
            game.tap(lobbySlot(*game.find<PVE_Touch_Image>(), 0));
            makeRoom(game);
            ASSERT_TRUE(joinRoom(bea));
            ASSERT_TRUE(game.awaitText("2/4")) << "Bea joined";
            shoot("team-room-of-two");
            game.tapPicture(team::kStartFight);
        },
        SceneType::MultiPlayerInstance,
        [&] {
            bool won = false;
            Subscriptions result;
            result.observe(kFightWon, [&won] { won = true; });
            // Her own client comes into the fight in its own time; told to fight before, she finds none.
            ASSERT_TRUE(bea.awaitScene("fight"));
            bea.send("win 300");
            FightBot bot(game);
            int frames = 0;
            bool faceShown = false;
            bot.stepFrame = [&] {
                pacedStep(game);
                if (++frames != 150) return;
                shoot("team-keep-fight");
                faceShown = monsterFaceShown();
            };
            EXPECT_TRUE(bot.playUntil([&] { return won; }, kLongestFight));
            EXPECT_TRUE(faceShown) << "the monster's face beside its name and life";
            EXPECT_EQ(bea.answer(180s), "won");
            game.wait(8);
            shoot("team-keep-result");
            leaveResultScreen(game);
        })});
}

// She opens a room of her own and invites him from its panel; his blinking button brings up the invitation, whose
// Enter takes him into her room, which he leaves by its close button.
TEST_F(TogetherTour, AnInvitationFromAnotherLeadsIntoHerRoom) {
    part_ = "invited";
    Peer bea(game, "Bea");
    enterCityReadyForAll();
    enterCity({&bea});
    visit({
        {"team-invitation",
         [&] {
             ASSERT_EQ(bea.ask("lobby"), "ok");
             ASSERT_EQ(bea.ask("slot 0"), "ok");
             ASSERT_TRUE(bea.tapPicture(team::kMakeTeam));
             ASSERT_TRUE(bea.tapPicture(team::kCreateRoom));
             bea.ask("wait 1.1");
             ASSERT_TRUE(bea.tapPicture(team::kInvite));
             ASSERT_TRUE(bea.awaitText(Game::kHeroName)) << "he is offered to her";
             ASSERT_EQ(bea.ask("invite " + Game::kHeroName), "ok");
             ASSERT_TRUE(game.await([this] { return game.findPicture(team::kInvitation) != nullptr; }));
             game.tapPicture(team::kInvitation);
         },
         shows<BeInviteIntoPVEwidget>(), [] {}, [this] { game.tapPicture(team::kEnterRoom); }},
        {"team-room-of-another", [] {}, shows<PVE_MakeTeam_UILayer>()},
    });
}

// Both open the duels' lobby and press Start; matched, they fight to the award panel, which leads back to the lobby.
TEST_F(TogetherTour, TwoMatchedInTheDuelsFightItOutAndComeBackToTheLobby) {
    part_ = "duel";
    Peer bea(game, "Bea", 0, ofTheTourLevel);
    game.sandbox->setClock(kDuelHours);
    enterCityReadyForAll();
    enterCity({&bea});
    visit({duel(
        "duel", bea,
        [&] {
            byActivity(kDuelPlace)();
            ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby));
            ASSERT_EQ(bea.ask("duels"), "ok");
            game.tap(&game.findTag<Button>(PVPUILayer::Tag::Start)->item());
            ASSERT_TRUE(bea.tapButton(static_cast<int>(PVPUILayer::Tag::Start)));
            ASSERT_TRUE(game.awaitText(bea.name())) << "the opponent is shown";
            shoot("duel-matched");
            ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpFight));
            ASSERT_EQ(bea.ask("awaitScene arena"), "1");
        },
        SceneType::OnlinePvpFight, SceneType::OnlinePvpLobby)});
}

// Far Meadow and Fox Tail fight for the valley. On its battlefield, once the walls have fallen, he walks into Cid
// of Fox Tail: their duel is fought to its award panel, which leads back onto the field, and he leaves it for the city.
TEST_F(TogetherTour, OnTheBattlefieldAWalkIntoAnEnemyIsADuel) {
    part_ = "war-duel";
    Peer cid(game, "Cid", 1, ofTheTourLevel);
    enterCityReadyForAll();
    enterCity({&cid});
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
        sandbox::Guild& enemy = *book.named(std::string(kOtherGuild));
        for (sandbox::GuildMember& member : enemy.members) member.rank = sandbox::kMember;
        enemy.members.push_back({.uid = cid.uid(), .name = cid.name(), .level = 30, .rank = sandbox::kLeader});
    });
    prepareTheValleysWar();
    const auto field = [] {
        return dynamic_cast<FactionFightingPreparationFightLayer*>(globals().getCurrentBaseGameLayer());
    };
    visit({duel(
        "war-duel", cid,
        [&] {
            openTheValleysContest();
            game.tapPicture(team::kStartFight);
            ASSERT_TRUE(game.awaitScene(SceneType::GuildWarPreparation));
            ASSERT_EQ(cid.ask("battlefield " + std::to_string(kValley) + " 2"), "ok");
            ASSERT_TRUE(game.await([&] { return describeFigure(cid.uid()) != "none"; }));
            game.sandbox->setWarPhase(kValley, sandbox::kWarFight);
            ASSERT_TRUE(game.await([&] {
                return CurFacFightingInfo::getInstance()->collisionsEnabled && field() && field()->wallSprites() == 0;
            }));
            shoot("war-field-open");
            const Player* enemy = entities().getEntityFromTypeAndID<Player>(EntityType::OtherPlayer, cid.uid());
            ASSERT_TRUE(enemy);
            game.tap(field()->toWorld(enemy->position()));
            ASSERT_TRUE(game.awaitScene(SceneType::GuildWarFight));
            ASSERT_EQ(cid.ask("awaitScene warduel"), "1");
        },
        SceneType::GuildWarFight, SceneType::GuildWarPreparation)});
}

}  // namespace
}  // namespace oblin::test
