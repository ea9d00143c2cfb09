// The markup of rich text: "[color=ff8000]orange[/color]" and "[link=target]caption[/link]". Tags nest; whatever is
// not a well-formed tag is plain text, and a tag left open runs to the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace oblin::engine {

struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::string link;

    bool operator==(const TextSpan&) const = default;
};

// No span is empty.
std::vector<TextSpan> parseMarkup(std::string_view markup);

}  // namespace oblin::engine
