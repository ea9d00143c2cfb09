// Two bars over each other, as for hit points: the front one jumps to a new value and the back one trails after it.
#pragma once

#include "ui/widgets/Progress.h"

namespace oblin {

class ProgressEx : public Group {
public:
    // Any part may be null.
    static engine::Ref<ProgressEx> creat(Progress* front, Vec2 frontAt, Progress* back, Vec2 backAt, Node* background,
                                         Vec2 backgroundAt, Node* top, Vec2 topAt);
    // The bars keep their places. The background and the top are centred on the front bar, and need one.
    static engine::Ref<ProgressEx> creat(Progress* front, Progress* back, Node* background = nullptr,
                                         Node* top = nullptr);

    bool updateValue(float duration, float delta);
    void setFullValue(float full) { forBoth(&Progress::setFullValue, full); }
    void setNowValue(float value) { forBoth(&Progress::setNowValue, value); }
    void setType(Progress::Type type) { forBoth(&Progress::setType, type); }
    void setMidPoint(Vec2 point) { forBoth(&Progress::setMidPoint, point); }
    void setBarChangeRate(Vec2 rate) { forBoth(&Progress::setBarChangeRate, rate); }
    void fillFromLeft() { forBoth(&Progress::fillFromLeft); }

    // Of the front bar; -1 without one.
    float getFullValue() const { return front_ ? front_->getFullValue() : -1; }
    float getNowValue() const { return front_ ? front_->getNowValue() : -1; }

    // A pair of bars never reports the end of a load.
    void setisload(bool loading) { loading_ = loading; }
    void setDelegate(ProgressDelegate*) {}

private:
    void forBoth(auto change, auto... arguments) {
        for (Progress* bar : {front_, back_}) {
            if (bar) (bar->*change)(arguments...);
        }
    }

    Progress* front_ = nullptr;
    Progress* back_ = nullptr;
    bool loading_ = false;
};

}  // namespace oblin
