// Opens the tip of a goods id from any screen. The full tips belong to the bag, which installs them here.
#pragma once

#include <functional>

#include "base/Geometry.h"
#include "engine/scene/Ref.h"

namespace oblin {

class GameTipDelegate;
class GameTipsWidget;

namespace ItemTips {

// Of the open tip, among the running scene's children.
inline constexpr int kTag = 113;

using Presenter = std::function<void(int goodsId, Vec2 point, Size touchedSize, GameTipDelegate* delegate)>;

// Without one, a tip gives only the name and the description.
void setPresenter(Presenter presenter);

// Beside the point of the screen, in place of any tip that is open.
void show(int goodsId, Vec2 point, Size touchedSize = {}, GameTipDelegate* delegate = nullptr);
void close();

// A tip of the screen's own making, shown at the point over everything, in place of the open tip of that tag.
void showOwn(const engine::Ref<GameTipsWidget>& tip, Vec2 point, int tag = kTag);
void close(int tag);

}  // namespace ItemTips
}  // namespace oblin
