/*
 * Places lists of nodes in grids, draws rims and outlines, and works out positions and sizes for
 * dialogs and text. The functions keep no state between calls. The grid functions set positions
 * only, in the coordinates of each node's parent, and count i % columns across and i / columns
 * down. Both rim functions share stampRim(), which borrows the node itself as its brush and puts
 * its state back afterwards.
 */
#include "ui/kit/UiHelper.h"

#include <numbers>

#include "engine/action/Actions.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"

namespace oblin::com::tavelin {
namespace {

using engine::Ref;
using engine::RenderTexture;

constexpr float kDialogDrop = 16;
constexpr float kDialogSlideSeconds = 0.1f;
constexpr int kLabelStamps = 12;
constexpr int kSpriteStamps = 24;

// Stamps the node in one colour round a circle as wide as the rim.
template <class Drawable>
Ref<RenderTexture> stampRim(Drawable& node, float width, Color color, std::uint8_t opacity, int stamps) {
    // Room for the rim on both sides, cut to whole numbers: a 50.5x20 node with a rim of 2 needs
    // 54x24.
    auto rim = engine::create<RenderTexture>(
        Size{std::trunc(node.width() + 2 * width), std::trunc(node.height() + 2 * width)});
    if (!rim) return nullptr;

    // The order must match the parameters of dress(), because std::apply hands the tuple back to
    // it.
    const auto own = std::tuple(node.position(), node.tint(), node.opacity(), node.isVisible(), node.blend());
    const auto dress = [&](Vec2 position, Color tint, std::uint8_t alpha, bool visible, auto blend) {
        node.setPosition(position);
        node.setTint(tint);
        node.setOpacity(alpha);
        node.setVisible(visible);
        node.setBlend(blend);
    };
    // Where the node's anchor has to lie for the node to sit one rim in from the lower left: for
    // 50x20, a centred anchor and a rim of 2 that is (27, 12).
    const Vec2 centre{node.width() * node.anchor().x + width, node.height() * node.anchor().y + width};
    rim->paint([&](engine::Renderer& renderer) {
        for (int stamp = 0; stamp < stamps; ++stamp) {
            // 12 stamps are 30 degrees apart, 24 are 15. The first is straight up.
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(stamp) / static_cast<float>(stamps);
            // Forced visible, so a hidden node gets a rim too.
            dress(centre + Vec2{std::sin(angle), std::cos(angle)} * width, color, opacity, true,
                  engine::kAdditiveBlend);
            node.visit(renderer, {});
        }
    });
    std::apply(dress, own);
    return rim;
}

}  // namespace

Size visibleSize() {
    return engine::Stage::instance().designSize();
}

void UiHelper::alignItemsInRows(unsigned columns, const Nodes& nodes, float paddingX, float paddingY, Vec2 origin) {
    // Zero columns would divide by zero below, and columns - 1 would wrap round.
    if (nodes.empty() || columns == 0) return;
    Size cell;
    for (const engine::Node* node : nodes) {
        // Each cell fits the largest scaled node plus half the padding.
        cell.width = std::max(cell.width, node->width() * node->scaleX() + paddingX / 2);
        cell.height = std::max(cell.height, node->height() * node->scaleY() + paddingY / 2);
    }
    // The whole division gives the last row's index. Five nodes in three columns have their middle
    // at (1, 0.5), so the fifth goes to column 0 from the middle and half a cell below the origin.
    // A short last row stays on the left.
    const Vec2 middle = Vec2{columns - 1, (nodes.size() - 1) / columns} / 2;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Vec2 fromMiddle = Vec2{i % columns, i / columns} - middle;
        nodes[i]->setPosition(origin + Vec2{fromMiddle.x * cell.width, -fromMiddle.y * cell.height});
    }
}

void UiHelper::alignItemsByGrid(const Nodes& nodes, Size area, int columns, int rows, Vec2 origin) {
    if (columns < 1 || rows < 1) return;
    const Vec2 cells{columns, rows};
    // Nodes beyond the last cell stay where they are.
    for (int i = 0; i < std::min(static_cast<int>(nodes.size()), columns * rows); ++i) {
        engine::Node& node = *nodes[static_cast<std::size_t>(i)];
        // Across, the anchor sits in the cell as it does in the node; down, it lies on the row's
        // top edge. In a 400x200 area of 4 by 2, node 5 with a centred anchor lands at (-50, 0)
        // from the origin.
        const Vec2 cell = Vec2{i % columns, rows - i / columns} - cells / 2 + Vec2{node.anchor().x, 0};
        node.setPosition(origin + Vec2{cell.x * area.width / cells.x, cell.y * area.height / cells.y});
    }
}

void UiHelper::alignItemsAtStartPos(unsigned columns, const Nodes& nodes, Vec2 spacing, Vec2 start) {
    if (nodes.empty() || columns == 0) return;
    // The first node's unscaled size sets the pitch for all. A 50x20 node with spacing 10 gives
    // steps of 60 right and 30 down.
    const Vec2 pitch = spacing + Vec2{nodes.front()->width(), nodes.front()->height()};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Vec2 cell{i % columns, i / columns};
        nodes[i]->setPosition({std::trunc(start.x + pitch.x * cell.x), std::trunc(start.y - pitch.y * cell.y)});
    }
}

Ref<RenderTexture> UiHelper::createOutlineFont(engine::Label& label, float width, Color color) {
    Ref<RenderTexture> rim = stampRim(label, width, color, label.opacity(), kLabelStamps);
    // Leads from the label's anchor to its middle: a 60x20 label at (100, 50) anchored at (0, 0)
    // gives (130, 60).
    const Vec2 toMiddle = Vec2{0.5f, 0.5f} - label.anchor();
    if (rim) rim->setPosition(label.position() + Vec2{toMiddle.x * label.width(), toMiddle.y * label.height()});
    return rim;
}

Ref<RenderTexture> UiHelper::createOutlineSprite(engine::Sprite& sprite, int width, Color color, std::uint8_t opacity) {
    Ref<RenderTexture> rim = stampRim(sprite, static_cast<float>(width), color, opacity, kSpriteStamps);
    // Offset by half the rim's own size, whatever the sprite's anchor, unlike the label's rim.
    if (rim) rim->setPosition(sprite.position() + rim->size().center());
    return rim;
}

void UiHelper::drawOutline(engine::Renderer& renderer, const Rect& rect, const Affine& world, Color color) {
    const Vec2 corners[] = {rect.origin(), {rect.x, rect.top()}, {rect.right(), rect.top()}, {rect.right(), rect.y}};
    renderer.outlinePolygon(corners, world, color);
}

Vec2 UiHelper::getDialogInitPosition(Size dialog) {
    // The lower left corner of a centred dialog, lowered by the drop: 400x300 on a 960x640 screen
    // gives (280, 154).
    return visibleSize().center() - dialog.center() - Vec2{0, kDialogDrop};
}

engine::ActionPtr UiHelper::createDialogAction(Size dialog, DialogActionType type) {
    // Counted from Center: one step either way shifts the target by half the dialog's width, and
    // anything further slides to (0, 0).
    const int side = static_cast<int>(type) - static_cast<int>(DialogActionType::Center);
    const Vec2 place = getDialogInitPosition(dialog) + Vec2{side, 0} * (dialog.width / 2);
    return act::moveTo(kDialogSlideSeconds, std::abs(side) <= 1 ? place : Vec2{});
}

// In the parent's coordinates, with scale but without rotation. A node 40 wide at x 100, scaled by
// 2 with a centred anchor, starts at 60 and is 80 wide.
Rect UiHelper::getNodeRect(const engine::Node* node) {
    if (!node) return {};
    const Size size{node->width() * node->scaleX(), node->height() * node->scaleY()};
    return {node->position() - Vec2{size.width * node->anchor().x, size.height * node->anchor().y}, size};
}

Size UiHelper::getDimensionsSize(Size oneLine, float maximumWidth) {
    if (maximumWidth <= 0) return oneLine;
    const float widths = oneLine.width / maximumWidth;
    // Wrapping leaves gaps at line ends, so a last line at least half full earns one more. With a
    // maximum of 100, a width of 230 gives 3 lines and 260 gives 4.
    const float spareLine = widths - std::floor(widths) >= 0.5f ? 1 : 0;
    return {maximumWidth, (std::ceil(widths) + spareLine) * oneLine.height};
}

}  // namespace oblin::com::tavelin
