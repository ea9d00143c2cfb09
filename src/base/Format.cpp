/*
 * Fills a printf-like pattern with typed arguments, where the argument's type, not the pattern
 * alone, decides how it is printed. formatTextWith() looks for each "%", takeField() parses what
 * follows, and a print() overload turns the next argument into text. A mismatch between field and
 * argument is converted, so it can't misread memory as C's printf could.
 */
#include "base/Format.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Utf8.h"

#include <fmt/printf.h>
#include <algorithm>
#include <optional>

namespace oblin {
namespace {

// Caps width and precision alike: "%300d" is padded to 256 characters.
constexpr int kLargestWidth = 256;
constexpr std::string_view kIntegerKinds = "diuxXoc";
constexpr std::string_view kRealKinds = "feEgG";

struct Field {
    std::string_view flags;
    int width = 0;
    std::optional<int> precision;
    char kind = 0;
};

std::string_view take(std::string_view& text, std::string_view allowed) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(allowed));
    text.remove_prefix(taken.size());
    return taken;
}

int takeSize(std::string_view& text) {
    return std::min(toInt(take(text, "0123456789")), kLargestWidth);
}

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

// Consumes the field behind a "%", if there is one. The blank is no flag here, so "20% damage" stays prose.
std::optional<Field> takeField(std::string_view& pattern) {
    // Parsed on a copy; `pattern` moves on only when a whole field was found, so a refused one
    // stays in the text as prose.
    std::string_view rest = pattern;
    Field field;
    field.flags = take(rest, "-+0#");
    field.width = takeSize(rest);
    if (rest.starts_with('.')) field.precision = takeSize(rest = rest.substr(1));
    // Length marks are dropped, since the argument's own type settles the size.
    take(rest, "hlz");
    if (rest.empty()) return {};
    field.kind = rest.front();
    if (field.kind != 's' && !isOneOf(field.kind, kIntegerKinds) && !isOneOf(field.kind, kRealKinds)) return {};
    pattern = rest.substr(1);
    return field;
}

template <class Number>
std::string printNumber(const Field& field, std::string_view kind, Number value) {
    const std::string width = field.width > 0 ? std::to_string(field.width) : "";
    const std::string precision = field.precision ? "." + std::to_string(*field.precision) : "";
    return fmt::sprintf(fmt::format("%{}{}{}{}", field.flags, width, precision, kind), value);
}

std::string print(const Field& field, std::string_view text) {
    // The precision is a limit in bytes, and so is the width below; the cut is left to utf8 so
    // that it respects characters.
    if (field.kind == 's' && field.precision) text = utf8::cutToBytes(text, static_cast<std::size_t>(*field.precision));
    const auto width = std::max(static_cast<std::size_t>(field.width), text.size());
    std::string result{text};
    // Blanks go in front unless "-" is set: "%5s" with "abc" gives two blanks and "abc".
    return result.insert(isOneOf('-', field.flags) ? text.size() : 0, width - text.size(), ' ');
}

std::string print(const Field& field, double value) {
    // A real number in a field for integers or text is printed with "g", so 2.5 for "%d" comes out
    // as "2.5".
    return printNumber(field, isOneOf(field.kind, kRealKinds) ? std::string{field.kind} : "g", value);
}

std::string print(const Field& field, std::int64_t value) {
    if (isOneOf(field.kind, kRealKinds)) return print(field, static_cast<double>(value));
    if (field.kind == 'c') return print(field, std::string{static_cast<char>(value)});
    // "ll" matches the 64-bit value, and a number given to "%s" is printed as "d".
    return printNumber(field, std::string{'l', 'l', field.kind == 's' ? 'd' : field.kind}, value);
}

}  // namespace

std::string formatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    std::string_view rest = pattern;
    for (std::size_t mark; (mark = rest.find('%')) != std::string_view::npos;) {
        result += rest.substr(0, mark);
        rest.remove_prefix(mark + 1);
        const std::optional<Field> field = takeField(rest);
        if (!field) {
            result += '%';
            // "%%" is no field, so the first sign is printed and the second skipped: "100%%"
            // becomes "100%".
            if (rest.starts_with('%')) rest.remove_prefix(1);
        } else if (arguments.empty()) {
            // The field itself leaves nothing in the result.
            reportMissing("format argument", pattern);
        } else {
            // Arguments are used up strictly in order, one for each field; surplus ones are
            // ignored.
            result += std::visit([&](auto value) { return print(*field, value); }, arguments.front());
            arguments = arguments.subspan(1);
        }
    }
    return result.append(rest);
}

}  // namespace oblin
