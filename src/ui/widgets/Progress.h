// A bar or a dial that shows a value's share of a full value.
#pragma once

#include <string_view>

#include "engine/draw/ProgressTimer.h"
#include "ui/layout/Group.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class Progress : public Group {
public:
    using Type = engine::ProgressTimer::Type;

    // These start as a dial; see fillFromLeft. An empty name is no background.
    static engine::Ref<Progress> create(float full, std::string_view bar, Vec2 barAt, std::string_view background = {},
                                        Vec2 backgroundAt = {});
    static engine::Ref<Progress> create(float full, float now, std::string_view bar, Vec2 barAt,
                                        std::string_view background = {}, Vec2 backgroundAt = {});
    static engine::Ref<Progress> create(float full, float now, std::string_view bar, Vec2 barAt, float barScaleX,
                                        std::string_view background, Vec2 backgroundAt, float backgroundScaleX);

    // Moves by the delta, within 0 and the full value. False when that empties it.
    bool updateValue(float duration, float delta);
    void updateNowValue(float duration, float value);
    void setNowValue(float value) { updateNowValue(0, value); }
    // Shows with the next change of the value.
    void setFullValue(float full) { full_ = full; }
    // Both at once.
    void setValues(float now, float full);
    float getNowValue() const { return now_; }
    float getFullValue() const { return full_; }
    // What is on screen, which trails the value during an animation.
    float shownPercentage() const { return timer_->percentage(); }

    void setType(Type type);
    void setMidPoint(Vec2 point) { timer_->setMidpoint(point); }
    void setBarChangeRate(Vec2 rate) { timer_->setBarChangeRate(rate); }
    // The three above, for the usual bar.
    void fillFromLeft();
    bool getPosPoint(Vec2& point) const;

    // A loading bar tells its delegate when the last step has been shown.
    void setisload(bool loading) { loading_ = loading; }
    void setDelegate(ProgressDelegate* delegate) { delegate_ = delegate; }
    void loadend();

private:
    float percentageOf(float value) const { return full_ > 0 ? value * 100 / full_ : 0; }

    engine::ProgressTimer* timer_ = nullptr;
    DelegatePtr<ProgressDelegate> delegate_;
    float full_ = 0;
    float now_ = 0;
    bool loading_ = false;
};

// A bar that fills from the left, centred on the point where it is placed.
engine::Ref<Progress> progressBar(std::string_view bar, std::string_view background = {}, float now = 0,
                                  float full = 100);

}  // namespace oblin
