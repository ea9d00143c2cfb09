/*
 * Takes the player's order for a sweep: either a typed number of turns or a run until the stamina
 * is used up, picked with two radio items. It starts on the counted mode with the usual number in
 * the field, and lists the awards it is given below. When the order is read, the selected mode,
 * the typed text and the stamina passed in are turned into the caller's plan, and a capped count
 * is written back into the field.
 */
#include "screens/instances/SweepOrderView.h"

#include "model/goods/GoodsId.h"
#include "screens/instances/CleanupRightDownInfoWidget.h"
#include "ui/Layout.h"
#include "ui/widgets/TextFieldTTFWithCursor.h"

namespace oblin {
namespace {

constexpr int kLongestCount = 3;
constexpr float kAwardFontSize = 15;
constexpr int kInputDepth = 5;

engine::Ref<engine::MenuItem> modeItem(Vec2 at) {
    auto item = pictureItem({"9905017", "9905018"});
    item->setPosition(at);
    return item;
}

std::string awardLine(const AwardItem& award) {
    if (isAwardCurrency(award.goodsId)) return AwardItem::getNameAndCount(award.goodsId, award.count);
    return text("HANGUP_AWARD_TOOL_TITILE") + " " + award.getName();
}

}  // namespace

bool SweepOrderView::init() {
    buildModes();
    buildInput();
    place(picture("9805067"), {482, 249}, Tag::Spoils);
    return true;
}

void SweepOrderView::buildModes() {
    constexpr Vec2 kFirstMode{379, 370};
    constexpr float kModeGap = 11;
    const auto counted = modeItem(kFirstMode);
    counted_ = counted;
    // The second item stands one item height and the gap below the first: with a height of 30, at
    // y 370 - 41 = 329.
    const auto exhausting = modeItem(kFirstMode - Vec2{0, counted->height() + kModeGap});
    modes_ = place(kit::UiRadioButton::radioWithItems({counted, exhausting}));
    selectCounted();

    const Node* turns = place(label(text("CLEANUP_RADIOBTN_USER_DEFINE_SAODANG"), regular(18)), {399, 380}, Tag::Turns)
                            .anchor(kLeftTop);
    place(label(text("CLEANUP_RADIOBTN_USER_DEFINE_LUN"), regular(18)), {520, 380}, Tag::TurnsTail).anchor(kLeftTop);
    constexpr float kCaptionGap = 20;
    place(label(text("CLEANUP_RADIOBTN_XIAOHAO"), regular(18)), {399, 380 - turns->height() - kCaptionGap},
          Tag::AllStamina)
        .anchor(kLeftTop);
    place(picture("11401003"), {482, 355}, Tag::UpperRule);
    place(picture("11401003"), {482, 315}, Tag::LowerRule);
}

// The box stands centred between the two captions; the field, which stands by its lower left corner, lies on it.
void SweepOrderView::buildInput() {
    constexpr Vec2 kCentre{460, 353};
    const Node* box = place(picture("12501005"), kCentre).scale(0.8f, 1);
    // The box is narrowed to 0.8 of its width, so the field takes its size and corner from the
    // bounds rather than from the picture's own size.
    const Rect bounds = box->boundingBox();
    input_ = place(TextFieldTTFWithCursor::textFieldWithWidthHeight(bounds.width, bounds.height,
                                                                    "Arial Rounded MT Bold", 24, HAlign::Center),
                   bounds.origin())
                 .z(kInputDepth);
    input_->setPlaceHolder("Insert num...");
    // Three digits at most, so a typed count cannot exceed 999.
    input_->setMaxLength(kLongestCount);
    input_->setIsOnlyInputNumbers(true);
    input_->setIsIsNeedToHideTTF(false);
    showTurns(kUsualTurns);
}

void SweepOrderView::showTurns(int turns) {
    input_->setString(std::to_string(turns));
}

void SweepOrderView::showAwards(const AwardItems& awards) {
    const auto panel = CleanupRightDownInfoWidget::createCleanupRightDownWidget({229, 138});
    panel->addContent(text("HANGUP_TIP_CANGET"), kOrange, kAwardFontSize);
    for (const auto& [goodsId, award] : awards) panel->addContent(awardLine(award), kOrange, kAwardFontSize);
    // The previous panel goes first, otherwise each new list would be drawn over the last.
    removeChild(awards_);
    awards_ = place(panel, {367, 90}, Tag::Awards);
}

void SweepOrderView::selectCounted() {
    modes_->setSelectItem(counted_);
}

void SweepOrderView::lockModes(bool locked) {
    // Only the radio items are locked; the number field is not touched.
    modes_->setEnable(!locked);
}

void SweepOrderView::updateHangUpType(SweepPlan& plan, int stamina) {
    // Whatever is not the counted mode is taken as the exhausting one, and the typed number is
    // then ignored.
    if (!counted_->isSelected()) return plan.setUntilExhausted(stamina);
    plan.setCounted(input_->getString(), stamina);
    // After capping, the field would still show the typed number, so it is rewritten to match the
    // plan.
    if (plan.capped) showTurns(plan.turns);
}

void SweepOrderView::focusAt(Vec2 worldPoint) {
    // The touch comes in world coordinates and has to be made local before the field can test it.
    // A hidden view never opens the keyboard, and a touch beside the field closes it.
    if (isVisible() && input_->isClickMe(toLocal(worldPoint))) return input_->attachWithIME();
    closeKeyboard();
}

void SweepOrderView::closeKeyboard() {
    input_->detachWithIME();
}

}  // namespace oblin
