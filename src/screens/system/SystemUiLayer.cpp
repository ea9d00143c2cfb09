/*
 * Lays out four picture buttons in two frames and binds each to a method of the menu. Opening the
 * settings or asking for the notice removes the menu, leaving the game asks for confirmation, and
 * switching the account goes to the login scene.
 */
#include "screens/system/SystemUiLayer.h"

#include "engine/scene/Stage.h"
#include "model/player/CPersonalInfo.h"
#include "model/settings/systemSettingInfo.h"
#include "net/NetworkManager.h"
#include "screens/common/Screens.h"
#include "ui/Layout.h"
#include "ui/SceneEx.h"
#include "ui/widgets/CRollingBoard.h"

namespace oblin {
namespace {

constexpr int kNoMap = -1;

void leaveGame() {
    player().currentMapId = kNoMap;
    engine::Stage::instance().end();
}

}  // namespace

bool SystemUiLayer::init() {
    createWindow("13001002");
    place(nineSlice("13001007", {344, 102}), {191, 179});
    addEntry("13001013", "13401029", {62, 168}, &SystemUiLayer::openSettings);
    addEntry("13001012", "13401027", {149, 168}, &SystemUiLayer::switchAccount);
    addEntry("13001010", "13401028", {236, 168}, &SystemUiLayer::askToLeave);
    place(nineSlice("13001007", {344, 102}), {191, 69});
    addEntry("13001015", "13401030", {62, 58}, &SystemUiLayer::askForNotice);
    return true;
}

void SystemUiLayer::addEntry(std::string_view caption, std::string_view icon, Vec2 at,
                             void (SystemUiLayer::*action)()) {
    // The caption stands 46 above its button: an entry at (62, 168) has it at (62, 214).
    place(picture(caption), at + Vec2{0, 46});
    place(darkButton(icon), at).onPress(std::bind_front(action, this));
}

void SystemUiLayer::openSettings() {
    // The settings go on the menu's parent, which must be read while the menu is still attached to
    // it.
    openScreenOn(parent(), screen::kSettings);
    removeFromParent();
}

void SystemUiLayer::switchAccount() {
    // The chat and the rolling texts are static and outlive the scene, so the old account's would
    // otherwise carry over.
    SceneEx::releaseChatMsgs();
    CRollingBoard::g_arrTexts.clear();
    systemSettingInfo::getInstance()->switchingAccount = true;
    player().currentMapId = kNoMap;
    scenes().showScene(SceneType::Login, {}, true);
    network().postSwitchCJProtocol();
}

void SystemUiLayer::askToLeave() {
    confirm(text("SYSTEM_UI_WORD_EXIT_GAME"), leaveGame)->addTitleContent(text("SYSTEM_UI_EXIT"));
}

// The answer waits in the pop-up queue, and the city shows it.
void SystemUiLayer::askForNotice() {
    network().postGetSystemNotice(ChatCommands::kNoticeAskedByPlayer);
    removeFromParent();
}

}  // namespace oblin
