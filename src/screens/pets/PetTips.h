// What the war-pet screen's three tabs share: their tips on the running scene, and filling their labels.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"

namespace oblin {

class GameTipsWidget;

namespace pets {

/// Over everything, as the one tip of the screen; it replaces any tip that was open.
void showTip(const engine::Ref<GameTipsWidget>& tip, Vec2 at);
void removeTip();
/// "<prefix>1" in green, then "<prefix>2" to "<prefix><lines>" in white.
void showHelpTip(std::string_view prefix, int lines, Vec2 at);
/// The text of the parent's label of that tag; nothing without one.
void setLabel(engine::Node* parent, int tag, std::string_view words);

}  // namespace pets
}  // namespace oblin
