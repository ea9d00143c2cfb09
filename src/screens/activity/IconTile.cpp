/*
 * Builds a tile's shared layers once and afterwards only toggles them; buildTile must run before
 * either setter, since the nodes they show or hide are null until then.
 */
#include "screens/activity/IconTile.h"

#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

constexpr std::uint8_t kBackdropOpacity = 180;

}  // namespace

void IconTile::buildTile(std::function<void()> onChosen) {
    onChosen_ = std::move(onChosen);
    setClaimTouch(true);
    setAnchor(kMiddle);
    setSize(kSize);
    highlight_ = place(picture("13201042"), middleOf(this)).z(1).hidden();
    place(picture("13201011"), middleOf(this));
    backdrop_ = place(nineSlice("9905031", kSize), middleOf(this)).opacity(kBackdropOpacity).hidden();
}

void IconTile::setHighlighted(bool shown) {
    highlight_->setVisible(shown);
}

void IconTile::setBackdropShown(bool shown) {
    backdrop_->setVisible(shown);
}

// Compares the touch with its own start: a cancelled one that moved exactly the threshold still
// chooses, a longer one does not.
void IconTile::onTouchCancelled(const engine::Touch& touch) {
    if (distance(touch.location, touch.start) <= com::tavelin::UiListBox::kDragThreshold) choose();
}

void IconTile::choose() {
    if (onChosen_) onChosen_();
}

}  // namespace oblin
