// A panel of short paragraphs, filled from the top.
#pragma once

#include <string_view>

#include "ui/layout/Labels.h"

namespace oblin {

class CleanupRightDownInfoWidget : public engine::Node {
public:
    static engine::Ref<CleanupRightDownInfoWidget> createCleanupRightDownWidget(Size size);

    void addContent(std::string_view words, Color color, float fontSize, HAlign alignment = HAlign::Left);

private:
    float filled_ = 0;
};

}  // namespace oblin
