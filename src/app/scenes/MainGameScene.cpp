#include "app/scenes/MainGameScene.h"

#include <utility>

#include <fmt/format.h>

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/Ladder.h"
#include "core/SceneManager.h"
#include "engine/io/KeyValueStore.h"
#include "model/battle/BattleTopics.h"
#include "model/city/HudTopics.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "screens/city/MainGameUILayer.h"
#include "screens/guide/CNewComerGuide.h"
#include "screens/story/CDramaManager.h"
#include "world/city/MainGameLayer.h"

namespace oblin {
namespace {

using engine::create;

constexpr int kOpeningStory = 10131;
constexpr int kGuideTag = 10000;
constexpr int kStoryTag = 100003;

// Where the device remembers that this hero has read the opening story to its end.
std::string openingReadKey(const CRoleInfo& hero) {
    return fmt::format("OPENING_READ_{}_{}", player().uid, hero.id);
}

}  // namespace

bool MainGameScene::init() {
    addChild(create<MainGameUILayer>(), ladder::kHud, kHudTag);
    if (!addCity()) return false;
    iniExt();

    observe(kDramaClosed, &MainGameScene::onStoryClosed);
    observe(kConnectionLost, &MainGameScene::uncoverHud);
    // Before the player's data has come there is no hero, and no story. A new hero reads it once, however often he
    // comes back from a fight or logs in again before he rises a level.
    const CRoleInfo* hero = player().mainHero();
    if (hero && hero->level == 1 && !engine::KeyValueStore::privateStore().getBoolForKey(openingReadKey(*hero).c_str()))
        openStory();
    return true;
}

bool MainGameScene::addCity() {
    return addChild(MainGameLayer::createMainCity(), ladder::kWorld, kGameLayerTag) != nullptr;
}

void MainGameScene::switchMap() {
    removeChildByTag(kGameLayerTag);
    addCity();
}

void MainGameScene::addNewGuideLayer(int guideId) {
    globals().closeAllSys();
    // Before the start, which may be the guide's end as well.
    CNewGuideIDList::getInstance()->currentId = guideId;
    CNewGuideIDList::getInstance()->active = true;
    addChild(create<CNewComerGuide>(), ladder::kGuide, kGuideTag)->setGuideID(guideId);
}

void MainGameScene::showHud(bool shown) {
    if (Node* hud = childByTag(kHudTag)) hud->setVisible(shown);
}

// The offer of a new login stands on the HUD, where the player must be able to see and press it.
void MainGameScene::uncoverHud() {
    removeChildByTag(kGuideTag);
    removeChildByTag(kStoryTag);
    storyOpen_ = false;
    showHud(true);
}

void MainGameScene::openStory() {
    post(kPopUpsAllowed, false);
    showHud(false);
    storyOpen_ = true;
    addChild(create<CDramaManager>(kOpeningStory), ladder::kOpeningStory, kStoryTag);
}

void MainGameScene::onStoryClosed() {
    if (const CRoleInfo* hero = player().mainHero(); hero && std::exchange(storyOpen_, false))
        engine::KeyValueStore::privateStore().setBoolForKey(openingReadKey(*hero).c_str(), true);
    showHud(true);
    post(kDramaEnded);
    post(kPopUpsAllowed, true);
}

}  // namespace oblin
