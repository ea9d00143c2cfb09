// Reads UTF-8 by characters. A malformed byte counts as one character, so every function here accepts any bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace oblin::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Character {
    char32_t code = 0;
    std::size_t bytes = 0;  // 0 only for an empty text
};

Character first(std::string_view text);
std::u32string decode(std::string_view text);
std::string encode(char32_t code);
std::vector<std::string_view> characters(std::string_view text);

std::size_t count(std::string_view text);
// In display units: 1 for an ASCII character, 2 for any other.
std::size_t width(std::string_view text);

// The longest start of the text within the limit that ends on a character boundary.
std::string_view cutToCount(std::string_view text, std::size_t limit);
std::string_view cutToWidth(std::string_view text, std::size_t limit);
std::string_view cutToBytes(std::string_view text, std::size_t limit);
std::string_view withoutLast(std::string_view text);

}  // namespace oblin::utf8
