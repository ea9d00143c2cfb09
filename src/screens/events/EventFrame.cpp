/*
 * Builds the common frame, the two list boxes and the tabs from which an event panel is put
 * together. A panel first gets its frame, gives the close button its handler itself, then adds the
 * lists and fills the left one with tabs. A tab turns touches into calls of the callback it got at
 * init. Its look is a child picture that showFrame swaps, while selected_ remembers the state set
 * from outside through setSelectStatus.
 */
#include "screens/events/EventFrame.h"

#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr Frames kTabEffect{"14001", "1400100", 0, 11};
constexpr TextStyle kDetailStyle{"ArialRoundedMTBold", 15, {238, 231, 205}};

}  // namespace

// With withDetails false the arrows and details keep the null they start with, so a caller that
// asked for none must not use them.
EventFrame buildEventFrame(ScreenLayer& panel, std::string_view title, bool withDetails) {
    EventFrame frame;
    panel.setSize({800, 480});
    panel.place(nineSlice("9905028", {800, 480}), {400, 240});
    panel.place(picture(title), {400, 453});
    panel.place(picture("9905050"), {212, 453});
    panel.place(picture("9905050"), {589, 453}).flipped();
    panel.place(picture("9905037"), {318, 453});
    panel.place(picture("9905037"), {480, 453}).flipped();
    panel.place(nineSlice("9905035", {762, 415}), {400, 225});
    // Positions are centres. This 206 wide plate covers x 26 to 232 and the 540 wide one 234 to
    // 774, both inside the 762 wide backing, which covers 19 to 781. The list positions that
    // panels pass in have to agree with these plates.
    panel.place(nineSlice("9905036", {206, 401}), {129, 225});
    panel.place(nineSlice("9905036", {540, 401}), {504, 225});
    panel.place(picture("14501010"), {504, 57});
    frame.close = panel.place(button(kCloseButton), {779, 458});
    if (!withDetails) return frame;
    frame.arrows[0] = panel.place(darkButton("9901005"), {129, 410}).get();
    frame.arrows[1] = panel.place(darkButton("9901005"), {129, 44}).rotated(180).get();
    panel.place(picture("13201014"), {359, 403});
    panel.place(picture("13201014"), {359, 319});
    panel.place(picture("14501006"), {289, 403});
    panel.place(picture("13201004"), {289, 319});
    panel.place(picture("14501011"), {504, 302});
    frame.details[0] = panel.place(label("", kDetailStyle), {255, 367}).anchor(kLeftMiddle);
    frame.details[1] = panel.place(label("", kDetailStyle), {255, 347}).anchor(kLeftMiddle);
    return frame;
}

kit::UiListBox* addTabList(engine::Node* panel, float x) {
    kit::UiListBox* list =
        place(panel, kit::UiListBox::createWithSize({206, 350}, 0, kit::UiStyleEnum::Vertical), {x, 225});
    list->setItemAlignment(kit::UiListBox::Alignment::Center);
    return list;
}

kit::UiListBox* addEntryList(engine::Node* panel, float y) {
    kit::UiListBox* list =
        place(panel, kit::UiListBox::createWithSize({536, 215}, 0, kit::UiStyleEnum::Vertical), {504, y});
    list->setItemAlignment(kit::UiListBox::Alignment::Center);
    return list;
}

bool EventTab::init(std::string_view caption, Press press, std::function<void()> onSelect) {
    press_ = press;
    onSelect_ = std::move(onSelect);
    setSize(kSize);
    setAnchor(kMiddle);
    frame_ = place(this, picture("14501007"), middleOf(this));
    // The caption is fitted into 187 - 20 = 167. Its z of 2 keeps it above the frame picture,
    // which showFrame places anew after the caption.
    place(this, label(caption, TextStyle{"ArialRoundedMTBold", 18}), middleOf(this)).z(2).fit(kSize.width - 20);
    return true;
}

void EventTab::setSelectStatus(bool selected) {
    // Kept apart from the picture, so that a cancelled press can put back the look from before the
    // touch.
    selected_ = selected;
    showFrame(selected);
}

void EventTab::clickSelctItem() {
    // The picture changes here but selected_ does not; the callback is where the owner can settle
    // it with setSelectStatus.
    showFrame(true);
    if (onSelect_) onSelect_();
}

void EventTab::showFrame(bool selected) {
    // The old picture must exist, so init has to run before the first change of state.
    frame_->removeFromParent();
    frame_ = place(this, picture(selected ? "14501019" : "14501007"), middleOf(this));
}

void EventTab::stopOrStartEffect(bool on) {
    // A repeated call with the same value does nothing. Without this a second start would place
    // another light and lose the pointer to the first, and a stop without a light would go through
    // null.
    if (on == hasEffect()) return;
    if (on) {
        effect_ = place(this, loopingEffect(kTabEffect), middleOf(this)).z(3);
    } else {
        effect_->removeFromParent();
        effect_ = nullptr;
    }
}

// A list hands its rows their touches whether they are enabled or not.
bool EventTab::onTouchBegan(const engine::Touch&) {
    if (!isEnable()) return false;
    if (press_ == Press::LightsWhilePressed) showFrame(true);
    return true;
}

void EventTab::onTouchEnded(const engine::Touch&) {
    // The tab may have been disabled since the touch began, so this is asked again.
    if (isEnable() && onSelect_) onSelect_();
}

void EventTab::onTouchCancelled(const engine::Touch&) {
    if (!isEnable()) return;
    // A press on the current tab ends with the selected picture still there, because selected_ is
    // true; on another tab the plain one returns.
    if (press_ == Press::LightsWhilePressed) showFrame(selected_);
    if (press_ == Press::CancelSelects && onSelect_) onSelect_();
}

}  // namespace oblin
