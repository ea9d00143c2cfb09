// Every scene of the game, each entered as a player enters it, shot at both sizes into the gallery, and left for the
// city.
#include "gallery/Tour.h"
#include "screens/arena/ArenaEnemyWidgetLayer.h"
#include "screens/arena/ArenaOfflineLayer.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "screens/common/Screens.h"
#include "screens/tower/CClimbingTowerUILayer.h"
#include "screens/tower/RankingListUILayerExt.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

constexpr std::string_view kPopUpOk = "13801004";

class ScenesTour : public Tour {
protected:
    void press(engine::Node* button) {
        ASSERT_TRUE(dynamic_cast<Button*>(button));
        game.tap(&dynamic_cast<Button*>(button)->item());
    }

    // The first rival of the ladder, fought to its award panel, which two touches leave for the lobby.
    void challengeInTheArena() {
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
        ASSERT_FALSE(game.find<RankingListUILayerExt>());
        press(towerButton(CClimbingTowerUILayer::Tag::PracticeClimb));
        ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTowerFight));
        game.wait(5);
        shoot("tower-fight");
        closeWithItsButton();
        if (game.findPicture(kOkCaption)) game.tapPicture(kOkCaption);
        ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTower));
    }
};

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

}  // namespace
}  // namespace oblin::test
