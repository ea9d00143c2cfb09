// Grids, outlines and the places of dialogs.
#pragma once

#include "engine/scene/Node.h"

namespace oblin::engine {
class Label;
class RenderTexture;
class Sprite;
}  // namespace oblin::engine

namespace oblin::com::tavelin {

// Half the dialog's width to the left of the centred place, at it, or as far to the right.
enum class DialogActionType { Left, Center, Right };

Size visibleSize();

namespace UiHelper {

using Nodes = std::vector<engine::Node*>;

// A grid centred on the origin, filled from the top left. A cell is the largest node plus half the padding.
void alignItemsInRows(unsigned columns, const Nodes& nodes, float paddingX, float paddingY, Vec2 origin);
// In the cells of an area around the origin; nodes beyond the last cell stay where they are.
void alignItemsByGrid(const Nodes& nodes, Size area, int columns, int rows, Vec2 origin);
// Left to right, then downwards, on whole points; every node counts as large as the first.
void alignItemsAtStartPos(unsigned columns, const Nodes& nodes, Vec2 spacing, Vec2 start);

// A picture of the node's rim, placed to be added behind it. Null for a node without a size.
engine::Ref<engine::RenderTexture> createOutlineFont(engine::Label& label, float width, Color color);
engine::Ref<engine::RenderTexture> createOutlineSprite(engine::Sprite& sprite, int width, Color color,
                                                       std::uint8_t opacity);
void drawOutline(engine::Renderer& renderer, const Rect& rect, const Affine& world, Color color);

// The lower-left corner of a dialog that is centred, a little low.
Vec2 getDialogInitPosition(Size dialog);
engine::ActionPtr createDialogAction(Size dialog, DialogActionType type);

// Scaled but not turned, in the parent's coordinates. Empty for null.
Rect getNodeRect(const engine::Node* node);
// The room to give a text that measures `oneLine` when it wraps at a width.
Size getDimensionsSize(Size oneLine, float maximumWidth);

}  // namespace UiHelper
}  // namespace oblin::com::tavelin
