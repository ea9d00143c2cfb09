// What other players type, made fit to show: their control characters as blanks, and cut at a character boundary.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace oblin {

// Line breaks stay where a text may take several lines.
enum class Lines { One, Several };

std::string withoutControls(std::string_view text, Lines lines = Lines::One);
// On one line, and no wider than `width` as `measure` measures it.
std::string oneLine(std::string_view text, float width, const std::function<float(std::string_view)>& measure);

}  // namespace oblin
