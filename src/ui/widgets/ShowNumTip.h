// A number in digit pictures that can rise and fade: damage, healing, combos, results.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace oblin {

class ShowNumTip : public engine::Node {
public:
    // The first digit's middle is at `start`. The pictures are counted from 1: with the prefix "135030100" the digit 0
    // is "1350301001" and the digit 9 "1350301010".
    static engine::Ref<ShowNumTip> create(int value, std::string_view digitPrefix, Vec2 start, float spacing,
                                          float scale);
    static engine::Ref<ShowNumTip> create(std::string_view icon, Vec2 iconAt, int value, std::string_view digitPrefix,
                                          Vec2 start, float spacing);
    static std::string digitPicture(std::string_view digitPrefix, int digit);

    int value() const { return value_; }

    // Rises, then fades out.
    void startAction();
    // Over a second, after which it removes itself.
    void fadeOut() { schedule(&ShowNumTip::stepFadeOut); }
    void showNum() { fadeOut(); }
    // Fades in over a second.
    void showNumOut();

private:
    void addDigits(int value, std::string_view digitPrefix, Vec2 start, float spacing, float scale);
    void stepFadeOut(float dt);
    void stepFadeIn(float dt);
    void setStrength(float strength);

    float strength_ = 1;
    int value_ = 0;
};

}  // namespace oblin
