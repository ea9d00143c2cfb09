// A thumb that a finger drags along a track to choose a value. Its anchor starts at the centre.
#pragma once

#include <functional>

#include "engine/draw/Sprite.h"

namespace oblin::engine {

class Slider : public Node {
public:
    using Callback = std::function<void(Slider&)>;

    // The filling covers the track up to the thumb. The range starts as 0 to 1, the value as 0.
    bool init(const Ref<Sprite>& track, const Ref<Sprite>& filling, const Ref<Sprite>& thumb);

    // Also makes all of it the allowed range.
    void setRange(float minimum, float maximum);
    // The part of the range that the value keeps to.
    void setAllowedRange(float minimum, float maximum);

    float value() const { return value_; }
    // Calls back when that changes the value.
    void setValue(float value);
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    // Dims the thumb while disabled.
    virtual void setEnabled(bool enabled);

    Sprite& thumb() const { return *thumb_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

protected:
    void setTakesTouches(bool takes) { enabled_ = takes; }

private:
    struct Range {
        float minimum = 0;
        float maximum = 1;
    };

    void follow(const Touch& touch);
    void layOut();

    Sprite* thumb_ = nullptr;
    Node* fillingClip_ = nullptr;
    Callback callback_;
    Range range_;
    Range allowed_;
    float value_ = 0;
    bool enabled_ = true;
};

}  // namespace oblin::engine
