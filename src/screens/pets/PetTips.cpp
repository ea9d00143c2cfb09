/*
 * Numbered text keys become the lines of a help tip, and tips from the tabs pass through ItemTips
 * to be shown or closed.
 */
#include "screens/pets/PetTips.h"

#include "engine/text/Label.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::pets {

void showTip(const engine::Ref<GameTipsWidget>& tip, Vec2 at) {
    ItemTips::showOwn(tip, at);
}

void removeTip() {
    ItemTips::close();
}

void showHelpTip(std::string_view prefix, int lines, Vec2 at) {
    auto tip = GameTipsWidget::create();
    tip->addString(text(formatText("%s1", prefix)), kGreen);
    for (int line = 2; line <= lines; ++line) tip->addString(text(formatText("%s%d", prefix, line)));
    showTip(tip, at);
}

// A child of another type under that tag fails the cast and is left alone.
void setLabel(engine::Node* parent, int tag, std::string_view words) {
    if (auto* shown = dynamic_cast<engine::Label*>(parent->childByTag(tag))) shown->setText(words);
}

}  // namespace oblin::pets
