#include "ui/widgets/PopupListBox.h"

#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {

engine::Ref<PopupListBox> PopupListBox::create(Size containerSize, Size viewSize, float x, float y) {
    return engine::create<PopupListBox>(containerSize, viewSize, Vec2{x, y});
}

bool PopupListBox::init(Size containerSize, Size viewSize, Vec2 corner) {
    setTouchPriority(1);
    setTouchEnabled(true);
    view_ = place(this, engine::create<engine::ScrollView>(viewSize), corner);
    view_->setContentSize(containerSize);
    view_->setDirection(engine::ScrollView::Direction::Vertical);
    view_->setOffset({0, view_->minOffset().y});
    view_->setDelegate(this);
    return true;
}

void PopupListBox::setBg(std::string_view name) {
    place(this, picture(name), view_->position()).anchor(kLeftBottom).z(-1);
}

void PopupListBox::createEditBox(std::string_view normal, std::string_view focused, int maximumWidth, int fontSize,
                                 int margin) {
    const auto box = kit::UiEditBox::create(picture(normal), picture(focused), maximumWidth, fontSize, margin);
    editBox_ = place(this, box, view_->position() - Vec2{0, padding_}).anchor(kLeftBottom);
}

void PopupListBox::createButton(Vec2 at, std::string_view normal, std::string_view selected) {
    place(this, button({normal, selected}), at).delegate(static_cast<ButtonDelegate*>(this));
}

void PopupListBox::addLabel(std::string_view message, std::string_view prefix) {
    const TextStyle style{fontName_, fontSize_};
    Node* entry = place(&view_->container(), engine::create<Node>(), {leftPadding_, lineY(entries_.size())});
    Node* menu = place(entry, engine::create<engine::Menu>());
    const Node* head = place(menu, engine::create<engine::LabelItem>(label(prefix, style))).anchor(kLeftBottom);
    place(entry, label(message, style), {0, -head->height() * 1.1f}).anchor(kLeftBottom);
    entries_.push_back(entry);

    full_ = full_ || view_->height() <= static_cast<float>(entries_.size()) * padding_;
    if (entries_.size() > maxCount_) cut();
}

void PopupListBox::cut() {
    for (std::size_t count = std::min(maxCount_ / 2, entries_.size()); count > 0; --count) {
        entries_.front()->removeFromParent();
        entries_.pop_front();
    }
    for (std::size_t index = 0; Node * entry : entries_) entry->setY(lineY(index++));
    glideTo(newestOffset());
}

void PopupListBox::onButtondown(Node*) {
    if (editBox_ && !editBox_->getString().empty()) {
        addLabel(editBox_->getString(), "pp:");
        editBox_->setString("");
    }
    if (full_) view_->setOffset(newestOffset());
}

void PopupListBox::onScrolled(engine::ScrollView& view) {
    // The list's own glide reports every step, and must not start itself again.
    if (gliding_) return;
    const Vec2 rest = full_ ? newestOffset() : Vec2{0, view.minOffset().y};
    if (full_ ? view.offset().y < rest.y : view.offset() != rest) glideTo(rest);
}

float PopupListBox::lineY(std::size_t index) const {
    constexpr float kTopMargin = 40;
    return view_->height() - view_->minOffset().y - kTopMargin - static_cast<float>(index) * padding_;
}

void PopupListBox::glideTo(Vec2 offset) {
    constexpr float kSeconds = 0.2f;
    gliding_ = true;
    view_->glideTo(offset, kSeconds);
    stopAllActions();
    run(act::sequence({act::delay(kSeconds), act::call([this] { gliding_ = false; })}));
}

}  // namespace oblin
