/*
 * Puts the lines of a help text into a tips widget under one fixed tag on the running scene, where
 * opening first removes the panel already there.
 */
#include "screens/guildwar/WarHelpPanel.h"

#include "core/Ladder.h"
#include "engine/scene/Stage.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {

void showWarHelp(WarHelp which, Vec2 centre) {
    // Runs before the test for lines, so asking for a help text without lines still closes the
    // open one.
    closeWarHelp();
    engine::Scene* scene = engine::Stage::instance().runningScene();
    const std::vector<std::string> lines = warHelpLines(which);
    if (!scene || lines.empty()) return;
    const auto panel = GameTipsWidget::create();
    for (const std::string& line : lines) panel->addString(line, kWhite);
    panel->showTips(centre);
    panel->setPosition(centre);
    // Over the HUD and the panels it hosts, as a tip stands.
    scene->addChild(panel, ladder::kHud, kWarHelpTag);
}

void closeWarHelp() {
    if (engine::Scene* scene = engine::Stage::instance().runningScene()) scene->removeChildByTag(kWarHelpTag);
}

}  // namespace oblin
