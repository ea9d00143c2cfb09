/*
 * Carries out the dice, splitting, byte order and time helpers, mostly as thin layers over Chance,
 * Clock and splitText(). The byte order functions work by shifting values, so their results don't
 * depend on the byte order of the machine.
 */
#include "base/CommonUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <iterator>

#include "base/Chance.h"
#include "base/Clock.h"
#include "base/Text.h"

namespace oblin::common_utils {
namespace {

constexpr int kBitsPerByte = 8;

template <class Unsigned>
char* writeBigEndian(char* buf, Unsigned value) {
    // Fills from the last byte back, taking the lowest eight bits each time: 0x1234 puts 0x34 into
    // buf[1], then 0x12 into buf[0].
    for (std::size_t i = sizeof(Unsigned); i-- > 0; value >>= kBitsPerByte) buf[i] = static_cast<char>(value);
    return buf;
}

std::uint32_t readBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Without the unsigned cast a byte such as 0xFF could widen to -1 and set all the higher bits.
    for (const char byte : bytes) value = value << kBitsPerByte | static_cast<unsigned char>(byte);
    return value;
}

}  // namespace

bool match_rate(int percent) {
    return percent >= Chance::below(100);
}

int get_rand_num(int n) {
    // Reseeds the generator that the whole game shares, so later draws of Chance follow from this
    // seed too.
    Chance::seed(Clock::seconds() + Chance::next());
    return Chance::below(n);
}

void split_string(std::string_view src, std::vector<std::string>& out, std::string_view sep) {
    out = splitText(src, sep, Pieces::DropEmptyLast);
}

void split_string_once(std::string_view src, std::string& head, std::string& tail, std::string_view sep) {
    const std::string text(src);  // `src` may well be a view of `head` or `tail`
    const auto at = text.find(sep);
    // Without a separator `at` is npos, and substr() then takes the whole text. With "=", "a=b=c"
    // gives "a" and "b=c".
    head = text.substr(0, at);
    tail = at == std::string::npos ? "" : text.substr(at + sep.size());
}

char* h2n_32(char* buf, std::int32_t value) {
    return writeBigEndian(buf, static_cast<std::uint32_t>(value));
}

char* h2n_16(char* buf, std::int16_t value) {
    return writeBigEndian(buf, static_cast<std::uint16_t>(value));
}

std::int32_t n2h_32(const char* buf) {
    return static_cast<std::int32_t>(readBigEndian({buf, sizeof(std::int32_t)}));
}

std::int16_t n2h_16(const char* buf) {
    // The cast restores the sign: the bytes FF FE are read as 65534 and become -2.
    return static_cast<std::int16_t>(readBigEndian({buf, sizeof(std::int16_t)}));
}

std::uint64_t ntohll(std::uint64_t value) {
    // Turning by half the width swaps the halves: 0x1122334455667788 becomes 0x5566778811223344.
    return std::rotl(value, 32);
}

double ntoh_double(double value) {
    return std::bit_cast<double>(ntohll(std::bit_cast<std::uint64_t>(value)));
}

std::string us(int value) {
    return std::to_string(value);
}

}  // namespace oblin::common_utils

namespace oblin::Helper {

void split(std::string_view text, std::string_view sep, std::vector<std::string>& out) {
    std::ranges::move(splitText(text, sep), std::back_inserter(out));
}

bool splitWithForm(std::string_view text, std::vector<std::string>& out) {
    const auto open = text.find('{');
    const auto close = text.find('}');
    // A missing "{" is caught here as well: `open` is then npos, the largest value, and `close`
    // lies below it.
    if (close == std::string_view::npos || close < open) return false;
    const std::string_view list = text.substr(open + 1, close - open - 1);
    // Refuses "{}" and a nested "{a,{b}". `out` is untouched whenever the result is false.
    if (list.empty() || contains(list, "{")) return false;
    split(list, ",", out);
    return true;
}

bool splitWithForm(const char* text, std::vector<std::string>& out) {
    return text && splitWithForm(std::string_view(text), out);
}

std::int64_t getMillisecondNow() {
    return Clock::milliseconds();
}

std::string convertCalendarTimeToStr(std::int64_t seconds, int mode) {
    if (seconds < 0) return "error";
    const std::tm time = Clock::localTime(seconds);
    const std::string timeOfDay = fmt::format("{:02}:{:02}:{:02}", time.tm_hour, time.tm_min, time.tm_sec);
    // tm counts years from 1900 and months from 0, so 7 March 2014 arrives as 114, 2 and 7.
    if (mode == kDateAndTime)
        return fmt::format("{}-{}-{}|{}", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, timeOfDay);
    return mode == kTimeOfDay ? timeOfDay : "";
}

}  // namespace oblin::Helper
