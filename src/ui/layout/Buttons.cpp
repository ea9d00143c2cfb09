#include "ui/layout/Buttons.h"

#include "ui/layout/Place.h"

namespace oblin {

engine::Ref<Button> button(const ButtonLook& look, std::string_view caption) {
    return Button::create({}, look, caption, caption, caption);
}

engine::Ref<Button> textButton(const ButtonLook& look, std::string_view words, const TextStyle& style) {
    constexpr float kRim = 6;
    engine::Ref<Button> result = button(look);
    place(result, label(words, style), {}).z(1).fit(result->getSize().width - 2 * kRim);
    return result;
}

engine::Ref<Button> darkButton(std::string_view name, std::string_view caption) {
    return Button::createWithDarkButton({}, name, caption);
}

engine::Ref<Button> scaleButton(std::string_view name, float factor) {
    return Button::createWithScaleButton({}, name, factor);
}

}  // namespace oblin
