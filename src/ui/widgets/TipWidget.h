// The toast: a short message in the upper middle of the screen that fades away. Helper::showTip shows the usual one.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace oblin {

namespace engine {
class Label;
}

class TipWidget : public engine::Node {
public:
    static constexpr int kTag = 114;

    // Null without its background picture.
    static engine::Ref<TipWidget> create(std::string_view message, std::string_view fontName, float fontSize = 16,
                                         Color color = kWhite, float keepTime = 1, float durationTime = 0.5f);
    bool init(std::string_view message, std::string_view fontName, float fontSize, Color color);

    // On the running scene. Without fading it stays.
    void show(bool fade);
    void fadeOut();

    void setMsg(std::string_view message);
    void setFontName(std::string_view name);
    void setFontSize(float size);
    void setFontColor(Color color);
    void setKeepTime(float seconds) { keepTime_ = seconds; }
    void setDurationTime(float seconds) { durationTime_ = seconds; }

private:
    void fitBackground();

    Node* background_ = nullptr;
    engine::Label* label_ = nullptr;
    Size pictureSize_;
    float keepTime_ = 0;
    float durationTime_ = 0;
};

}  // namespace oblin
