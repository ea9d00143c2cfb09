/*
 * Shows two texts in turn on one label, with a title above it, and shifts the whole plate sideways
 * as it is drawn when it would leave the screen. A timer started in init() does the swapping.
 */
#include "world/entity/feedback/PlayerNameInfoWidget.h"

#include <algorithm>
#include <optional>

#include "ui/Helper.h"
#include "ui/layout/Labels.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {
namespace {

constexpr float kSwapSeconds = 3;
constexpr TextStyle kPlateStyle = bold(17).outlined();
constexpr float kNameRoom = 260;

}  // namespace

engine::Ref<PlayerNameInfoWidget> PlayerNameInfoWidget::createNameInfo() {
    return engine::create<PlayerNameInfoWidget>();
}

std::string PlayerNameInfoWidget::fitName(std::string_view typed) {
    return fitToPlace(typed, kPlateStyle, kNameRoom);
}

bool PlayerNameInfoWidget::init() {
    line_ = place(this, label("", kPlateStyle.colored(kRed)));
    title_ = place(this, label("", kPlateStyle), {0, 22});
    schedule(&PlayerNameInfoWidget::step, kSwapSeconds);
    return true;
}

void PlayerNameInfoWidget::setFirstLineInfo(std::string first, std::string second) {
    lines_ = {std::move(first), std::move(second)};
    // The next tick writes the first text again and only the one after it shows the second, so a
    // new first text stays for 3 to 6 seconds.
    nextLine_ = 0;
    line_->setText(lines_[0]);
}

void PlayerNameInfoWidget::step() {
    line_->setText(lines_[nextLine_]);
    nextLine_ = 1 - nextLine_;
}

void PlayerNameInfoWidget::setFirstLineInfoColor(Color color) {
    line_->setTint(color);
}

Color PlayerNameInfoWidget::firstLineInfoColor() const {
    return line_->tint();
}

void PlayerNameInfoWidget::setTitleInfo(std::string_view title) {
    removeChild(std::exchange(titlePicture_, nullptr));
    title_->setText(title);
}

void PlayerNameInfoWidget::setTextureTitleInfo(std::string_view pictureName) {
    // Clears both the old words and the old picture, so a name without a picture leaves the plate
    // with no title.
    setTitleInfo("");
    if (hasPicture(pictureName)) titlePicture_ = place(this, picture(pictureName), {0, 32});
}

void PlayerNameInfoWidget::setTitleInfoColor(Color color) {
    title_->setTint(color);
}

// A figure at the edge of a map stands at the edge of the screen: his plate moves in far enough to be read whole.
void PlayerNameInfoWidget::visit(engine::Renderer& renderer, const Affine& parentWorld) {
    std::optional<Rect> words;
    for (const engine::Node* child : children()) {
        const Rect box = child->boundingBox();
        if (!child->isVisible() || box.width <= 0) continue;
        // Widens the span to take in each visible child: -60 to 60 and -40 to 80 give -60 to 80.
        // Only the horizontal extent is needed, so the height stays 0.
        const float left = words ? std::min(words->x, box.x) : box.x;
        const float right = words ? std::max(words->right(), box.right()) : box.right();
        words = Rect{left, 0, right - left, 0};
    }
    if (!words) return engine::Node::visit(renderer, parentWorld);
    const float across = Helper::acrossOntoScreen((parentWorld * transform()).bounds(*words));
    // Multiplying from the left applies the shift after the parent's scaling. It is not stored in
    // the node, so the next frame starts from its true place.
    engine::Node::visit(renderer, Affine{1, 0, 0, 1, across, 0} * parentWorld);
}

}  // namespace oblin
