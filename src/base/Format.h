// Fills in printf-style texts that come from outside (the text table, the database, the server) without trusting them.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace oblin {

using FormatArgument = std::variant<std::int64_t, double, std::string_view>;

template <class T>
FormatArgument toFormatArgument(const T& value) {
    if constexpr (std::integral<T> || std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::floating_point<T>)
        return static_cast<double>(value);
    else
        return std::string_view{value};
}

std::string formatTextWith(std::string_view pattern, std::span<const FormatArgument> arguments);

// formatText("%s reached level %02d", name, level). Knows d i u x X o c f e g s with flags, width and precision,
// and "%%". An argument of another type than its field is shown as what it is, a field without an argument stays
// empty and is reported, spare arguments are ignored, and any other "%" is plain text.
template <class... Arguments>
std::string formatText(std::string_view pattern, const Arguments&... arguments) {
    return formatTextWith(pattern, std::array<FormatArgument, sizeof...(Arguments)>{toFormatArgument(arguments)...});
}

}  // namespace oblin
