// A number made of digit pictures, which can come and go one after another in a wave.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace oblin {

struct CNaughtyNumInfo {
    int tag = 0;
    Vec2 position;
};

class CNaughtyNum : public engine::Node {
public:
    // The picture of digit d is named `basePictureId + d`. The first digit is centred on `at`.
    static engine::Ref<CNaughtyNum> create(int basePictureId, int value, Vec2 at, float spacing, float scale = 1);
    CNaughtyNum(int basePictureId, Vec2 at, float spacing, float scale);

    // A negative value shows as 0.
    void setNum(int value);
    void setNumPosition(Vec2 at);
    void setNumVisiable(bool visible);
    // Before the scale.
    float getWidth() const { return static_cast<float>(digits_.size()) * spacing_; }
    std::string_view shownText() const override { return text_; }

    // Each digit shows and drops by the spacing, so the caller hides them and places them that much higher.
    void playWavingAppearAction(float delay, bool thenRemoveParent);
    // Each digit hops up and goes.
    void playWavingEscapeAction(float delay, bool thenRemoveParent);

    // These remove the parent, and the number with it.
    void cleanUpfromParentWithDelayTime(float seconds) { scheduleOnce(&CNaughtyNum::cleanUpfromParent, seconds); }
    void cleanUpfromParent();

    static void appearNum(Node& digit) { digit.setVisible(true); }
    static void releaseNum(Node& digit) { digit.removeFromParent(); }

private:
    void playWave(float delay, bool thenRemoveParent, const engine::ActionPtr& move);

    int basePictureId_;
    Vec2 basePoint_;
    float spacing_;
    float digitScale_;
    std::string text_;
    std::vector<CNaughtyNumInfo> digits_;
};

}  // namespace oblin
