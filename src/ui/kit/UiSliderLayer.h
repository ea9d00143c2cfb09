// A knob on a line that is centred on the widget's origin and cut into one segment for each whole value.
#pragma once

#include "ui/kit/Axis.h"

namespace oblin::engine {
class Label;
}

namespace oblin::com::tavelin {

class UiSliderLayer : public UiObject {
public:
    using Callback = std::function<void(UiSliderLayer&)>;

    // Null when a picture is missing.
    static Ref<UiSliderLayer> sliderWithInit(std::string_view knobFile, std::string_view lineFile, Callback callback);
    // For use by proportion: the knob's way begins at `start` and is `length` long.
    static Ref<UiSliderLayer> sliderLayerWithSomeParameters(const Ref<Node>& line, const Ref<Node>& knob, Vec2 start,
                                                            float length, UiStyleEnum style);

    // In either order. It starts as 1 to 10.
    void setRange(int a, int b);
    // Calls back when that changes the value; setPos also moves the knob.
    void setValue(int value);
    void setPos(int value);
    int getPos() const { return value_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    void setLenght(float length);
    void setLine(const Ref<Node>& line);
    void setSlider(const Ref<Node>& knob);
    // A picture that follows the knob, at this coordinate across the line.
    void setIndicate(const Ref<Node>& indicator, float across);
    // Shows the value; it stays wherever its own parent has it.
    void setPosText(engine::Label* label);
    void setOffset(float offset);
    void setStyle(UiStyleEnum style) override;
    Node* getSlider() const { return knob_; }
    Node* getLineBg() const { return line_; }

    float getProportion() const;
    void setProportion(float proportion);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { dragging_ = false; }
    void onTouchCancelled(const Touch&) override { dragging_ = false; }

private:
    Axis axis() const { return {style()}; }
    float segment() const { return length_ / static_cast<float>(maximum_ - minimum_ + 1); }
    void replace(Node*& slot, const Ref<Node>& node, int z);
    void moveKnob(float along);
    void showValue();

    Callback callback_;
    Node* knob_ = nullptr;
    Node* line_ = nullptr;
    Node* indicator_ = nullptr;
    Weak<engine::Label> valueLabel_;
    Vec2 proportionStart_;
    float proportionLength_ = 0;
    float indicatorAcross_ = 0;
    float length_ = 300;
    float offset_ = 0;
    int minimum_ = 1;
    int maximum_ = 10;
    int value_ = 1;
    bool dragging_ = false;
};

}  // namespace oblin::com::tavelin
