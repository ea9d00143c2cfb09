// Plain string work: splitting, trimming, replacing and forgiving number reading.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oblin {

// Which pieces a split returns, shown for "a,,b," and "a,b".
enum class Pieces {
    KeepEmpty,      // {a, "", b, ""}  {a, b}; an empty text gives one empty piece
    DropEmpty,      // {a, b}          {a, b}
    DropEmptyLast,  // {a, "", b}      {a, b}
    DropLast,       // {a, "", b}      {a}: only pieces that a separator ends
};

// An empty separator matches nowhere.
std::vector<std::string> splitText(std::string_view text, std::string_view separator,
                                   Pieces pieces = Pieces::KeepEmpty);

inline constexpr std::string_view kWhitespace = " \t\r\n\v\f";

std::string_view trimLeft(std::string_view text, std::string_view unwanted = kWhitespace);
std::string_view trimRight(std::string_view text, std::string_view unwanted = kWhitespace);
std::string_view trim(std::string_view text, std::string_view unwanted = kWhitespace);

// These read the number that the text starts with, after any blanks, and give 0 when there is none.
// Integers saturate at the limits of their type. The locale plays no part.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
float toFloat(std::string_view text);
double toDouble(std::string_view text);

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Case applies to ASCII letters only.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace oblin
