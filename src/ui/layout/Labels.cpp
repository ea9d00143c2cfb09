#include "ui/layout/Labels.h"

namespace oblin {

engine::Ref<engine::Label> label(std::string_view words, const TextStyle& style) {
    auto result =
        engine::create<engine::Label>(words, style.font, style.size, style.box, style.horizontal, style.vertical);
    result->setTint(style.color);
    if (style.rimWidth > 0) result->setOutline(style.rimColor, style.rimWidth);
    return result;
}

engine::Ref<engine::Label> label(int number, const TextStyle& style) {
    return label(std::to_string(number), style);
}

void wrapIfWider(engine::Label& label, float width) {
    if (label.width() > width) label.setBox({width, 0});
}

}  // namespace oblin
