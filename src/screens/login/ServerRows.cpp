/*
 * Builds a server's button from its name, state and kind, and lays such buttons out two to a row.
 * A tap that ends on a row is matched to the button under it and pressed from there; the press
 * comes back through onButtondown and goes to the screen's selectServer, which settles the look of
 * the buttons. The screen has to be set on a button first, or its press is dropped.
 */
#include "screens/login/ServerRows.h"

#include "model/login/ServiceInfo.h"
#include "screens/login/ServiceSelectUILayer.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

struct Mark {
    int value;
    std::string_view picture;
};

constexpr Mark kStateMarks[] = {
    {ServiceInfo::kFluent, "13301018"}, {ServiceInfo::kFull, "13301019"}, {ServiceInfo::kDown, "13301020"}};
constexpr Mark kKindMarks[] = {{ServiceInfo::kNew, "13301030"}, {ServiceInfo::kPopular, "13301031"}};

// Null for a value that has none.
engine::Ref<engine::Sprite> markOf(int value, std::span<const Mark> marks) {
    const auto mark = std::ranges::find(marks, value, &Mark::value);
    return mark == marks.end() ? nullptr : picture(mark->picture);
}

}  // namespace

engine::Ref<serverSelectButtion> serverSelectButtion::create(int kind, std::string name, int state, bool selected) {
    return engine::create<serverSelectButtion>(kind, std::move(name), state, selected);
}

bool serverSelectButtion::init(int kind, std::string name, int state, bool selected) {
    name_ = std::move(name);
    const auto face = button({"13301021", "13301022"});
    const auto stateMark = markOf(state, kStateMarks);
    // A state without a mark leaves the button at the size of its face.
    setSize(stateMark ? stateMark->size() : face->getSize());

    button_ = place(face, middleOf(this));
    place(stateMark, middleOf(this));
    place(markOf(kind, kKindMarks), {199, 19});
    // From x 36 a name fitted to 138 ends by 174, short of the kind mark's place at 199.
    place(label(name_, rounded(18).outlined()), {36, 19}).anchor(kLeftMiddle).fit(138);
    setSelected(selected);
    return true;
}

bool serverSelectButtion::isSelected() const {
    return button_->isselected();
}

void serverSelectButtion::setSelected(bool selected) {
    selected ? button_->setSelect() : button_->setUnselect();
}

void serverSelectButtion::press() {
    button_->buttonDown();
}

void serverSelectButtion::onButtondown(Node*) {
    if (screen_) screen_->selectServer(*this);
}

bool serversSelectListboxWg::init() {
    setSize(kSize);
    setAnchor(kMiddle);
    return true;
}

void serversSelectListboxWg::addItem(const engine::Ref<serverSelectButtion>& button) {
    // The first button stands at x 143, the second at its own width plus 218; a third would share
    // the second's place, so isFull is asked first.
    place(this, button, {buttons_.empty() ? 143 : button->width() + 218, height() / 2}).anchor(kMiddle);
    setTouchEnabledBelow(button, false);
    buttons_.push_back(button);
}

void serversSelectListboxWg::onTouchEnded(const engine::Touch& touch) {
    if (serverSelectButtion* button = itemForTouch(toLocal(touch.location), buttons_)) button->press();
}

}  // namespace oblin
