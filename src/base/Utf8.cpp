/*
 * Rests on one decoder, `first`, which turns the start of a text into a code and the number of
 * bytes it took. `forEach` repeats it to the end for decoding, listing and summing, while `cut`
 * repeats it until a limit is used up. A malformed byte is consumed alone, so a walk moves on by
 * at least one byte each time and ends. Returned views point into the caller's text and must not
 * outlive it.
 */
#include "base/Utf8.h"

#include <array>
#include <bit>

namespace oblin::utf8 {
namespace {

constexpr char32_t kLastCode = 0x10FFFF;
// Indexed by encoded length. C0 80 decodes to 0 in two bytes, below 0x80, so it is malformed.
constexpr std::array<char32_t, 5> kSmallestCodeOfLength{0, 0, 0x80, 0x800, 0x10000};

bool isScalar(char32_t code) {
    return code <= kLastCode && (code < 0xD800 || code > 0xDFFF);
}

using Measure = std::size_t (*)(Character);
std::size_t one(Character) {
    return 1;
}
std::size_t units(Character c) {
    return c.code < 0x80 ? 1 : 2;
}
std::size_t bytesOf(Character c) {
    return c.bytes;
}

template <class Visit>
void forEach(std::string_view text, Visit visit) {
    for (Character c; (c = first(text)).bytes > 0; text.remove_prefix(c.bytes)) visit(c, text.substr(0, c.bytes));
}

std::size_t total(std::string_view text, Measure measure) {
    std::size_t sum = 0;
    forEach(text, [&](Character c, std::string_view) { sum += measure(c); });
    return sum;
}

std::string_view cut(std::string_view text, std::size_t limit, Measure measure) {
    std::size_t end = 0;
    // Stops at the first character that does not fit, so the subtraction cannot wrap. With width
    // 2, "aéb" gives "a": one unit is left and é needs two.
    for (Character c; (c = first(text.substr(end))).bytes > 0 && measure(c) <= limit; end += c.bytes)
        limit -= measure(c);
    return text.substr(0, end);
}

}  // namespace

Character first(std::string_view text) {
    constexpr Character kMalformed{kReplacement, 1};
    if (text.empty()) return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits give the length: E2 is 11100010, so 3. A single one marks a
    // continuation byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return kMalformed;

    char32_t code = lead & (0x7Fu >> length);
    for (const char c : text.substr(1, length - 1)) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) return kMalformed;
        code = code << 6 | (byte & 0x3Fu);
    }
    return code >= kSmallestCodeOfLength[length] && isScalar(code) ? Character{code, length} : kMalformed;
}

std::u32string decode(std::string_view text) {
    std::u32string codes;
    forEach(text, [&](Character c, std::string_view) { codes += c.code; });
    return codes;
}

std::string encode(char32_t code) {
    if (!isScalar(code)) code = kReplacement;
    // Entry 1 is 0, so the search stops at length 1 at the latest.
    std::size_t length = 4;
    while (code < kSmallestCodeOfLength[length]) --length;
    std::string bytes(length, '\0');
    for (std::size_t i = length - 1; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    // For length 3 the shift gives 0x1FE0, whose low byte E0 is the lead marker.
    bytes[0] = static_cast<char>(length == 1 ? code : (0xFF00u >> length) | code);
    return bytes;
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    forEach(text, [&](Character, std::string_view bytes) { result.push_back(bytes); });
    return result;
}

std::size_t count(std::string_view text) {
    return total(text, one);
}
std::size_t width(std::string_view text) {
    return total(text, units);
}

std::string_view cutToCount(std::string_view text, std::size_t limit) {
    return cut(text, limit, one);
}
std::string_view cutToWidth(std::string_view text, std::size_t limit) {
    return cut(text, limit, units);
}
std::string_view cutToBytes(std::string_view text, std::size_t limit) {
    return cut(text, limit, bytesOf);
}
std::string_view withoutLast(std::string_view text) {
    return text.empty() ? text : cutToBytes(text, text.size() - 1);
}

}  // namespace oblin::utf8
