// A long text with colour markup, as the one row of a list that scrolls it.
#pragma once

#include <string_view>

#include "ui/kit/UiObject.h"

namespace oblin {

class SlideText : public kit::UiObject {
public:
    static constexpr Size kView{530, 180};

    static engine::Ref<SlideText> createWithText(std::string_view markup) { return engine::create<SlideText>(markup); }
    bool init(std::string_view markup);
};

}  // namespace oblin
