// Numbers and truth values to and from the text of INI files.
#pragma once

#include <concepts>
#include <ios>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"

namespace oblin {

// Formatting of numbers goes through print() and parsing mostly through scan(). Both use the
// classic locale, so 1.5 keeps its point whatever the global locale is.
class StringConverter {
public:
    // bool is kept out so that it reaches the overload that writes words. A char is written as a
    // character: 'A' gives "A", not 65.
    template <std::integral Number>
        requires(!std::same_as<Number, bool>)
    static std::string toString(Number value, int width = 0, char fill = ' ', std::ios::fmtflags flags = {}) {
        return print(value, 0, width, fill, flags);
    }
    // Precision counts significant digits unless the flags say fixed: 3.14159 at precision 3 gives
    // "3.14", and with std::ios::fixed "3.142".
    static std::string toString(float value, int precision = 6, int width = 0, char fill = ' ',
                                std::ios::fmtflags flags = {}) {
        return print(value, precision, width, fill, flags);
    }
    // Accepts exactly bool, so that pointers and numbers do not slip in by conversion.
    static std::string toString(std::same_as<bool> auto value, bool yesNo = false) {
        return yesNo ? (value ? "yes" : "no") : (value ? "true" : "false");
    }
    // Both append one line for each value.
    static void toString(const std::map<std::string, std::string>& map, std::string& lines) {
        // The keys are not written; their order decides that of the values.
        for (const auto& [key, value] : map) lines += value + '\n';
    }
    static void toString(const std::vector<std::string>& list, std::string& lines) {
        for (const std::string& value : list) lines += value + '\n';
    }

    static int toInt(std::string_view text) { return oblin::toInt(text); }
    static unsigned toUnsignedInt(std::string_view text) { return scan<unsigned>(text); }
    static short toShort(std::string_view text) { return scan<short>(text); }
    static unsigned short toUnsignedShort(std::string_view text) { return scan<unsigned short>(text); }
    static long toLong(std::string_view text) { return scan<long>(text); }
    static unsigned long toUnsignedLong(std::string_view text) { return scan<unsigned long>(text); }
    static float toFloat(std::string_view text) { return oblin::toFloat(text); }
    // The match is exact: "True" and " yes" are both false.
    static bool toBool(std::string_view text) { return text == "yes" || text == "true" || text == "1"; }

    // 0 when the text does not begin with a number.
    template <class Number>
    static Number scan(std::string_view text) {
        std::istringstream stream{std::string{text}};
        stream.imbue(std::locale::classic());
        Number value{};
        // Skips leading whitespace and stops at the first character that does not fit, so "12px"
        // gives 12. A number too large is clamped: "70000" read as a short gives 32767.
        stream >> value;
        return value;
    }

private:
    static std::string print(auto value, int precision, int width, char fill, std::ios::fmtflags flags) {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream.precision(precision);
        // Holds for the next output only, which is the value: 7 at width 3 with fill '0' gives
        // "007".
        stream.width(width);
        stream.fill(fill);
        // A stream starts out decimal; with hex merely added, two bases would be set and 255 would
        // still print as "255" instead of "ff".
        if (flags & std::ios::basefield) stream.unsetf(std::ios::basefield);
        stream.setf(flags);
        stream << value;
        return stream.str();
    }
};

}  // namespace oblin
