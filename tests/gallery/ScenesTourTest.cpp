// Every scene of the game, each entered as a player enters it, shot at both sizes into the gallery, and left for the
// city.
#include "gallery/Tour.h"
#include "screens/arena/ArenaEnemyWidgetLayer.h"
#include "screens/arena/ArenaOfflineLayer.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "screens/common/Screens.h"
#include "screens/instances/InstancePager.h"
#include "screens/instances/MissionInfoWidget.h"
#include "screens/instances/MissionUILayer.h"
#include "screens/instances/ScreenButton.h"
#include "screens/tasks/TaskUILayer.h"
#include "screens/tower/CClimbingTowerUILayer.h"
#include "screens/tower/RankingListUILayerExt.h"
#include "screens/worldmap/WorldMapLayer.h"
#include "support/CitySteps.h"
#include "support/FightBot.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"
#include "world/city/MainGameLayer.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

constexpr std::string_view kPopUpOk = "13801004";
// Where the townspeople and the gates of Oakvale stand on its map.
constexpr Vec2 kElderRowan{600, 200};
constexpr Vec2 kPippa{330, 210};
constexpr Vec2 kHighRoad{120, 100};
constexpr Vec2 kWilds{1470, 100};
constexpr float kAStepOfTheStreet = 300;
constexpr int kMossyTrail = 101;
constexpr std::string_view kStart = "9805222";

class ScenesTour : public Tour {
protected:
    // The tap goes to the Button's inner item, not to the node handed in. A null node fails the
    // assertion too, as a dynamic_cast of null gives null, so callers may pass the result of a
    // lookup that found nothing.
    void press(engine::Node* button) {
        ASSERT_TRUE(dynamic_cast<Button*>(button));
        game.tap(&dynamic_cast<Button*>(button)->item());
    }

    // The first rival of the ladder, fought to its award panel, which two touches leave for the lobby.
    void challengeInTheArena() {
        // The ladder's list has to be up already, as it is dereferenced at once; the stop for the
        // lobby opens it before this runs as its act.
        auto& rivals = game.find<ArenaOfflineLayer>()->rivals();
        press(rivals.childByTag<engine::Node>(ArenaEnemyWidgetLayer::GetEnemyBtnTag(0)));
        game.tapPicture(kOkCaption);
        ASSERT_TRUE(game.awaitScene(SceneType::OfflineArenaFight));
        game.wait(2);
        shoot("arena-fight");
        ASSERT_TRUE(game.await([&] { return game.find<PVPAwardUILayer>() != nullptr; }));
        game.wait(1);
        shoot("arena-award");
        game.tap({400, 240});
        game.wait(2.2);
        game.tap({400, 240});
        ASSERT_TRUE(game.awaitScene(SceneType::OfflineArenaLobby));
    }

    // Along the street until the place is in view, and there.
    void walkUpTo(Vec2 place) {
        // The view is asked again before each step, and the direction is taken from where the hero
        // then stands. With him at x 500 and an unseen place at 1470, the first step aims at 800
        // and the next at 1100. After eight steps the last walk is tried even if the place is
        // still out of view.
        for (int steps = 0; steps < 8 && !isInView(place); ++steps) {
            const float ahead = place.x > heroX() ? kAStepOfTheStreet : -kAStepOfTheStreet;
            walkTo(game, {heroX() + ahead, place.y});
        }
        walkTo(game, place);
    }
    static float heroX() { return entities().getMe()->x(); }
    bool isInView(Vec2 place) {
        // The place is given in map coordinates, so the city layer has to turn it into window
        // coordinates first. Only x counts: 40 and 760 themselves are already out of view, which
        // keeps places at the very edge from being walked to directly.
        const float x = game.find<MainGameLayer>()->toWorld(place).x;
        return x > 40 && x < 760;
    }
    void pressOnScreen(MissionUILayer::Tag tag) {
        Button* button = screenButton(game, tag);
        ASSERT_TRUE(button);
        game.tap(&button->item());
    }
    // The first instance's card of the page in view.
    void chooseFirstInstance() {
        constexpr Vec2 kPager{395, 261};
        // The halves are whole numbers, 287 and 120, so the rectangle starts at {108, 141} and
        // reaches to x 683 and y 381.
        constexpr Rect kView{kPager - Vec2{575 / 2, 240 / 2}, {575, 240}};
        // The tag alone does not settle which page a card belongs to, so the card's centre must
        // also lie within the pager's view.
        const engine::Node* card = game.findLast([&](engine::Node& node) {
            return node.tag() == InstancePager::kFirstCardTag && dynamic_cast<MissionInfoWidget*>(&node) &&
                   kView.contains(node.worldBox().center());
        });
        ASSERT_TRUE(card);
        game.tap(card);
    }
    void fightTheInstance() {
        // The condition never holds, so the bot plays until its limit of 5 runs out and returns
        // false. That leaves a fight in progress for the picture, and the bot of the next step
        // carries the same fight on to its win.
        ASSERT_TRUE(FightBot{game}.playUntil([] { return false; }, 5) == false);
        shoot("instance-fight");
        ASSERT_TRUE(FightBot{game}.winInstance());
        game.wait(8);
        shoot("instance-result");
        // The result screen has to go first; the story is read after it, and only then does the
        // stop's own leaving begin.
        leaveResultScreen(game);
        readStory(game);
        game.wait(1);
    }

    // Gives null when the tower's screen is not up, which press then reports as a failed
    // assertion.
    engine::Node* towerButton(CClimbingTowerUILayer::Tag tag) {
        auto* tower = game.find<CClimbingTowerUILayer>();
        return tower ? tower->childByTag<engine::Node>(tag) : nullptr;
    }
    // Its ranking, and a practice climb, left by the fight's own way out.
    void climbTheTower() {
        press(towerButton(CClimbingTowerUILayer::Tag::Ranking));
        ASSERT_TRUE(game.waitUntil([&] { return game.find<RankingListUILayerExt>() != nullptr; }, 3));
        shoot("tower-ranking");
        game.tapPicture(kCloseButton.normal);
        // The ranking must be gone before the practice button is pressed on the screen it was
        // opened from.
        ASSERT_FALSE(game.find<RankingListUILayerExt>());
        press(towerButton(CClimbingTowerUILayer::Tag::PracticeClimb));
        ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTowerFight));
        game.wait(5);
        shoot("tower-fight");
        closeWithItsButton();
        // The question is answered only if it is there, so leaving works whether or not the fight
        // asks. The wait for the tower's own scene then hands the stop back where its leave step
        // expects to start.
        if (game.findPicture(kOkCaption)) game.tapPicture(kOkCaption);
        ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTower));
    }
};

// The part is named before the city is entered, since entering already takes the picture
// tour-pastimes-01-city; the arena's award then comes out as 05. The order of the stops matters:
// get-stronger opens nothing itself and relies on the arena stop just before it having brought the
// hero back to the city.
TEST_F(ScenesTour, TheActivityPanelLeadsIntoEachPastimesSceneAndBack) {
    part_ = "pastimes";
    enterCityReadyForAll();
    visit({
        scene("town-demons", byActivity(kTownDemonPlace), SceneType::TownDemon),
        scene("arena-lobby", byActivity(kArenaPlace), SceneType::OfflineArenaLobby, [this] { challengeInTheArena(); }),
        // A lost challenge brings it up in the city by itself.
        {"get-stronger", [] {}, showsScreen(screen::kGetStrongerPopUp), [] {}, [this] { game.tapPicture(kPopUpOk); }},
        scene("tower", byActivity(kTowerPlace), SceneType::ClimbingTower, [this] { climbTheTower(); }),
        scene("duel-lobby", byActivity(kDuelPlace), SceneType::OnlinePvpLobby),
    });
}

TEST_F(ScenesTour, TheTownspeopleAndTheGatesLeadToTheirScreensAndTheFirstInstancesFight) {
    part_ = "town";
    // These stars are set after the tour's common preparation of the hero and before he enters the
    // city.
    enterCityReadyForAll([](Sandbox::Hero& hero) { hero.stars = {{kMossyTrail, 3}}; });
    visit({
        {"npc-talk", [this] { walkUpTo(kElderRowan); }, showsScreen(screen::kNpcTalk)},
        {"merchant",
         [this] {
             // Walking up is enough for the elder's talk, but the merchant's screen takes one more
             // tap, on a line looked up by its text key.
             walkUpTo(kPippa);
             game.wait(0.5);
             game.tapText(text("MAINGAME_TOOL_BUSINESS_NPC"));
         },
         showsScreen(screen::kMerchant)},
        {"world-map", [this] { walkUpTo(kHighRoad); }, shows<WorldMapLayer>()},
        {"instance-selection", [this] { walkUpTo(kWilds); }, showsScreen(screen::kInstanceSelection)},
        {"sweep",
         [this] {
             // The stop before closed the selection again, so the hero has to walk to the gate and
             // choose the card anew.
             walkUpTo(kWilds);
             chooseFirstInstance();
             pressOnScreen(MissionUILayer::Tag::Sweep);
         },
         showsScreen(screen::kSweep)},
        scene(
            "instance",
            [this] {
                walkUpTo(kWilds);
                chooseFirstInstance();
                pressOnScreen(MissionUILayer::Tag::Enter);
            },
            SceneType::InstanceFight, [this] { fightTheInstance(); }),
    });
}

TEST_F(ScenesTour, TheGuildWarsBattlefieldIsEnteredFromItsContest) {
    part_ = "war";
    enterCityReadyForAll();
    prepareTheValleysWar();
    visit({
        scene(
            "guild-war-battlefield",
            [this] {
                openTheValleysContest();
                // Taken inside the opening step because visit takes its own picture only once the
                // battlefield is up, when the contest screen has been left behind.
                shoot("guild-war-contest");
                game.tapPicture(kStart);
            },
            SceneType::GuildWarPreparation),
    });
}

}  // namespace
}  // namespace oblin::test
