// Texts with markup: the tagged pieces of the multi-coloured widget ("cc=255,0,0:Hello#World") and the rich label's
// colours and links ("[color=ff8000]...[/color]"). Both are laid out for real, wrapped at a width.
#include "engine/text/Markup.h"
#include "engine/text/RichLabel.h"
#include "fuzz/Harness.h"
#include "ui/widgets/MultitypeContentWidget.h"

namespace oblin::fuzz {

void setUp() {
    useWindow();
}

void run(std::string_view input) {
    std::vector<std::string> pieces;
    MultitypeContentWidget::split(input, "#,:", pieces);
    MultitypeContentWidget::createWidget(input, {200, 0}, "Arial", 16);

    for (const engine::TextSpan& span : engine::parseMarkup(input)) expect(!span.text.empty(), "a span is empty");
    if (const auto label = engine::create<engine::RichLabel>(input, "Arial", 16, 200)) {
        const Size size = label->size();
        for (const Vec2 point : {Vec2{0, 0}, Vec2{size.width / 2, size.height / 2}, Vec2{size.width, size.height}}) {
            label->linkAt(label->toWorld(point));
        }
    }
    endFrame();
}

}  // namespace oblin::fuzz
