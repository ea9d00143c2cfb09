#include "ui/widgets/ShowFlutterLabel.h"

#include "engine/scene/Stage.h"
#include "ui/Layout.h"

namespace oblin {

engine::Ref<FlutterWidget> FlutterWidget::creat(std::string_view first, Color firstColor, std::string_view second,
                                                Color secondColor) {
    auto widget = engine::create<FlutterWidget>();
    widget->setSize({200, 30});
    widget->setIgnoresAnchor(false);
    const float firstWidth = place(widget, label(first, rounded(17, firstColor)), {2, 15}).anchor(kLeftMiddle)->width();
    place(widget, label(second, rounded(17, secondColor)), {firstWidth + 5, 15}).anchor(kLeftMiddle);
    return widget;
}

void FlutterWidget::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const auto& child : children()) child->setOpacity(opacity);
}

engine::Ref<ShowFlutterLabel> ShowFlutterLabel::instance() {
    if (m_instace) return m_instace.get();
    auto layer = engine::create<ShowFlutterLabel>();
    layer->setSize({210, 300});
    layer->setIgnoresAnchor(false);
    m_instace = layer;
    return layer;
}

void ShowFlutterLabel::addFlutterWidget(std::string_view first, Color firstColor, std::string_view second,
                                        Color secondColor) {
    const auto widget = FlutterWidget::creat(first, firstColor, second, secondColor);
    widgets_.push_back(place(this, widget, {105, widget->height() / 2}).anchor(kMiddle).hidden());
}

void ShowFlutterLabel::show(Vec2 at, Node* parent) {
    if (isOnStage()) return;
    if (parent) {
        place(parent, engine::Ref(this), at).z(100);
    } else {
        place(engine::Stage::instance().runningScene(), engine::Ref(this), Helper::center()).z(68);
    }
    schedule(&ShowFlutterLabel::updateFlutter, 2);
}

void ShowFlutterLabel::updateFlutter() {
    if (widgets_.empty()) return close(nullptr);
    const auto waiting = std::ranges::find(widgets_, false, &Node::isVisible);
    if (waiting != widgets_.end()) DealFlutterLabel(*waiting);
}

void ShowFlutterLabel::DealFlutterLabel(FlutterWidget* widget) {
    constexpr float kStepSeconds = 0.5f;
    widget->setVisible(true);
    widget->setScale(3);
    widget->run(act::sequence({act::scaleTo(kStepSeconds, 1), act::moveBy(kStepSeconds, {0, 150}),
                               act::fadeOut(kStepSeconds), act::call([this, widget] { close(widget); })}));
}

void ShowFlutterLabel::close(Node* widget) {
    std::erase(widgets_, widget);
    removeChild(widget);
    if (!widgets_.empty()) return;
    if (m_instace == this) m_instace.reset();
    removeFromParent();
}

}  // namespace oblin
