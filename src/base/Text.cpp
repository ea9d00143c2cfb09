#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace oblin {
namespace {

constexpr auto kNowhere = std::string_view::npos;

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::size_t findPart(std::string_view text, std::string_view part) {
    return part.empty() ? kNowhere : text.find(part);
}

template <class Number>
Number leadingNumber(std::string_view text) {
    text = trimLeft(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (std::is_integral_v<Number> && error == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<Number>::lowest() : std::numeric_limits<Number>::max();
    return value;
}

}  // namespace

std::vector<std::string> splitText(std::string_view text, std::string_view separator, Pieces pieces) {
    std::vector<std::string> result;
    for (std::size_t end; (end = findPart(text, separator)) != kNowhere; text.remove_prefix(end + separator.size()))
        if (end > 0 || pieces != Pieces::DropEmpty) result.emplace_back(text.substr(0, end));
    if (pieces == Pieces::KeepEmpty || (pieces != Pieces::DropLast && !text.empty())) result.emplace_back(text);
    return result;
}

std::string_view trimLeft(std::string_view text, std::string_view unwanted) {
    return text.substr(std::min(text.find_first_not_of(unwanted), text.size()));
}

std::string_view trimRight(std::string_view text, std::string_view unwanted) {
    const std::size_t last = text.find_last_not_of(unwanted);
    return text.substr(0, last == kNowhere ? 0 : last + 1);
}

std::string_view trim(std::string_view text, std::string_view unwanted) {
    return trimLeft(trimRight(text, unwanted), unwanted);
}

int toInt(std::string_view text) {
    return leadingNumber<int>(text);
}
std::int64_t toInt64(std::string_view text) {
    return leadingNumber<std::int64_t>(text);
}
float toFloat(std::string_view text) {
    return leadingNumber<float>(text);
}
double toDouble(std::string_view text) {
    return leadingNumber<double>(text);
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result{text};
    if (const std::size_t at = findPart(text, from); at != kNowhere) result.replace(at, from.size(), to);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; (at = findPart(text, from)) != kNowhere; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string toLower(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

std::string toUpper(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), upper);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace oblin
