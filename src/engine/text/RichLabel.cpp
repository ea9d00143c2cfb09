/*
 * Lays out the whole plain text at once and then deals the placed characters out to one run for
 * each span, so tags have no influence on where lines break. `setMarkup` rebuilds the runs, and
 * drawing and touches read them. A tap starts on a link, is looked up again with `linkAt` where it
 * ends, and then reaches the handler.
 */
#include "engine/text/RichLabel.h"

#include <algorithm>

#include "base/Utf8.h"
#include "engine/draw/Renderer.h"
#include "engine/text/Markup.h"

namespace oblin::engine {
namespace {

constexpr float kUnderlineDrop = 2;
constexpr float kLongestTap = 10;  // a finger that moved farther was scrolling

}  // namespace

bool RichLabel::init(std::string_view markup, std::string_view fontName, float fontSize, float width,
                     HAlign alignment) {
    font_ = Font::named(fontName, fontSize);
    // Font and box must be set before `setMarkup`, which lays out with them. The height of 0 lets
    // the label grow with its lines.
    box_ = {{width, 0}, alignment};
    setAnchor({0.5, 0.5});
    setMarkup(markup);
    return true;
}

void RichLabel::setMarkup(std::string_view markup) {
    const std::vector<TextSpan> spans = parseMarkup(markup);
    plainText_.clear();
    for (const TextSpan& span : spans) plainText_ += span.text;
    const TextBlock block = TextBlock::layOut(plainText_, font_, box_);
    setSize(block.size);

    runs_.clear();
    std::size_t spanEnd = 0;
    auto first = block.characters.begin();
    for (const TextSpan& span : spans) {
        // Counted in characters, not bytes, to match `PlacedCharacter::index`.
        spanEnd += utf8::count(span.text);
        // Indices have gaps where the layout left out a line break or a blank at a wrap, so the
        // end is searched for rather than counted. If "ab " and "cd" wrap between them, the placed
        // indices are 0, 1, 3, 4; `spanEnd` is 3 and the first run gets two characters.
        const auto last = std::ranges::lower_bound(first, block.characters.end(), spanEnd, {}, &PlacedCharacter::index);
        Run& run = runs_.emplace_back(Run{{first, last}, span.color, span.link});
        if (!run.link.empty()) run.linkAreas = lineAreas(run.characters);
        first = last;
    }
}

std::vector<Rect> RichLabel::lineAreas(std::span<const PlacedCharacter> characters) const {
    std::vector<Rect> areas;
    for (const PlacedCharacter& character : characters) {
        const float bottom = character.pen.y - font_.descent();
        // Exact comparison works because characters of one line share the same `pen.y`. A new
        // value means a new line, and so a new area.
        if (areas.empty() || areas.back().y != bottom)
            areas.push_back({character.pen.x, bottom, 0, font_.lineHeight()});
        areas.back().width += character.advance;
    }
    return areas;
}

std::string RichLabel::linkAt(Vec2 worldPoint) const {
    const Vec2 point = toLocal(worldPoint);
    for (const Run& run : runs_) {
        if (std::ranges::any_of(run.linkAreas, [&](const Rect& area) { return area.contains(point); })) return run.link;
    }
    return {};
}

void RichLabel::setLinkHandler(LinkHandler handler) {
    linkHandler_ = std::move(handler);
    setSwallowsTouches(false);
    setTouchEnabled(linkHandler_ != nullptr);
}

bool RichLabel::onTouchBegan(const Touch& touch) {
    return isShown() && !linkAt(touch.location).empty();
}

void RichLabel::onTouchEnded(const Touch& touch) {
    const std::string target = linkAt(touch.location);
    // The distance is from the first touch to the last, so a drag that ends on a link does not
    // open it.
    if (!linkHandler_ || target.empty() || distance(touch.start, touch.location) > kLongestTap) return;
    const LinkHandler handler = linkHandler_;  // it may replace itself
    // `target` is a copy as well, so the handler may call `setMarkup` and replace the runs.
    handler(target);
}

void RichLabel::draw(Renderer& renderer, const Affine& world) {
    if (!renderer.mayShow({{}, size()}, world, font_.size)) return;
    for (Run& run : runs_) {
        const Color color = run.color.value_or(tint()).withAlpha(opacity());
        run.mesh.draw(renderer, world, {run.characters, font_}, color);
        for (const Rect& area : run.linkAreas) {
            // `area.y` plus the descent is the baseline again; the line is drawn below that.
            renderer.fillRect({area.x, area.y + font_.descent() - kUnderlineDrop, area.width, 1}, world, color);
        }
    }
}

}  // namespace oblin::engine
