#include "screens/system/SlideText.h"

#include "engine/text/RichLabel.h"
#include "ui/layout/Place.h"

namespace oblin {
namespace {

float estimatedHeight(std::string_view markup) {
    constexpr std::ptrdiff_t kBytesPerLine = 78;
    constexpr std::ptrdiff_t kLineHeight = 20;
    const auto lines = std::ranges::count(markup, '\n') * 4 / 5 + std::ssize(markup) / kBytesPerLine;
    return static_cast<float>(lines * kLineHeight);
}

}  // namespace

bool SlideText::init(std::string_view markup) {
    const auto words = engine::create<engine::RichLabel>(markup, "Arial", 17.f, 480.f);
    // The list scrolls no further than this row is high, so a text that needs scrolling must not overhang it.
    const float needed = words->height() > kView.height ? words->height() : 0;
    setAnchor(kMiddle);
    setSize({536, std::max(estimatedHeight(markup), needed)});
    place(this, words, {30, height()}).anchor(kLeftTop);
    return true;
}

}  // namespace oblin
