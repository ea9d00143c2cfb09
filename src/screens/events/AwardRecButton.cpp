/*
 * Lays out one award cell with its claim button, adding a day label and a pressable picture for
 * login days, and lets the screen start and end an extra glow over the claim.
 */
#include "screens/events/AwardRecButton.h"

#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Frames kDueGlow{"tb_900120", "900122", 1, 5, 0.3f};

bool isLoginDay(int kind) {
    return kind >= static_cast<int>(AwardKind::FirstLoginDay) && kind <= static_cast<int>(AwardKind::LastLoginDay);
}

}  // namespace

bool AwardRecButton::init(int kind, bool claimable, std::function<void()> claim, std::function<void(Vec2)> showDay) {
    kind_ = kind;
    engine::Sprite* cell = place(picture("13201039"));
    setSize(cell->size());
    setAnchor(kMiddle);
    cell->setPosition(middleOf(this));
    if (isLoginDay(kind)) {
        // showDay gets the picture's place in world coordinates, not the cell's.
        place(button({"13201033"}), {52, 79}, 3).onPress([this, showDay] { showDay(toWorld({52, 79})); });
    }
    place(picture("13201033"), {52, 79}, 1);
    place(picture("13201034"), {52, 81}, 2);
    if (isLoginDay(kind)) {
        // The kind is also the day's number: kind 3 looks up LOGINAWARD_DAY_3.
        place(label(text(formatText("%s%d", "LOGINAWARD_DAY_", kind)), rounded(17).outlined()), {55, 70}).z(1);
    }
    claim_ = place(ClaimButton::create(std::move(claim)), {53, 26}, 0).z(2);
    claim_->setClaimable(claimable);
    return true;
}

void AwardRecButton::showDue() {
    if (due_) return;
    due_ = place(loopingEffect(kDueGlow), claim_->position()).z(3).run(act::scaleTo(0.1f, 1.4f, 1.1f));
}

}  // namespace oblin

namespace oblin {

void AwardRecButton::endDue() {
    if (!due_) return;
    due_->removeFromParent();
    // Cleared because due_ is also the flag showDue tests; left set, it would keep the glow from
    // starting again.
    due_ = nullptr;
}

}  // namespace oblin
