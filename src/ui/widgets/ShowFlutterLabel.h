// A queue of two-part texts that zoom in, rise and fade, one after another.
#pragma once

#include <deque>
#include <string_view>

#include "engine/scene/Layer.h"

namespace oblin {

class FlutterWidget : public engine::Layer {
public:
    static engine::Ref<FlutterWidget> creat(std::string_view first, Color firstColor, std::string_view second,
                                            Color secondColor);

    // Reaches both labels, so that the widget can fade.
    void setOpacity(std::uint8_t opacity) override;
};

class ShowFlutterLabel : public engine::Layer {
public:
    // The layer that is collecting or showing texts, or a new one. It is lost unless it is shown or held.
    static engine::Ref<ShowFlutterLabel> instance();

    void addFlutterWidget(std::string_view first, Color firstColor, std::string_view second, Color secondColor);
    // Starts a text every two seconds. Without a parent it stands in the middle of the running scene.
    void show(Vec2 at, Node* parent = nullptr);
    // Starts one every half second.
    void start() { schedule(&ShowFlutterLabel::updateFlutter, 0.5f); }

    virtual void updateFlutter();
    void DealFlutterLabel(FlutterWidget* widget);
    void close(Node* widget);

private:
    static inline engine::Weak<ShowFlutterLabel> m_instace;

    std::deque<FlutterWidget*> widgets_;
};

}  // namespace oblin
