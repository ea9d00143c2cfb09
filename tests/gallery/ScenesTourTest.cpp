// Every scene of the game, each entered as a player enters it, shot at both sizes into the gallery, and left for the
// city.
#include "gallery/Tour.h"

namespace oblin::test {
namespace {

class ScenesTour : public Tour {};

TEST_F(ScenesTour, TheActivityPanelLeadsIntoEachPastimesSceneAndBack) {
    part_ = "pastimes";
    enterCityReadyForAll();
    visit({
        scene(
            "town-demons", [this] { activity("", kTownDemonPlace, {}).open(); }, SceneType::TownDemon),
        scene(
            "arena-lobby", [this] { activity("", kArenaPlace, {}).open(); }, SceneType::OfflineArenaLobby),
        scene(
            "tower", [this] { activity("", kTowerPlace, {}).open(); }, SceneType::ClimbingTower),
        scene(
            "duel-lobby", [this] { activity("", kDuelPlace, {}).open(); }, SceneType::OnlinePvpLobby),
    });
}

}  // namespace
}  // namespace oblin::test
