// Small stateless operations shared by every layer: dice, splitting, byte order
// and the time of day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oblin::common_utils {

/// True when `percent` is at least a draw of 0..99, so even 0 succeeds once in
/// a hundred.
bool match_rate(int percent);
/// A number in 0..n-1; 0 when `n` is not positive.
int get_rand_num(int n);

/// Replaces `out` with the pieces of `src`. An empty last piece is dropped.
void split_string(std::string_view src, std::vector<std::string>& out, std::string_view sep);
/// Splits at the first separator; without one the whole text is the head.
void split_string_once(std::string_view src, std::string& head, std::string& tail, std::string_view sep);

/// Big-endian integers of the wire. The writers return `buf`.
char* h2n_32(char* buf, std::int32_t value);
char* h2n_16(char* buf, std::int16_t value);
std::int32_t n2h_32(const char* buf);
std::int16_t n2h_16(const char* buf);

/// The server's 64-bit order: the halves are exchanged, the bytes within them
/// are not.
std::uint64_t ntohll(std::uint64_t value);
double ntoh_double(double value);

/// The decimal text of a number.
std::string us(int value);
inline std::string i2s(int value) {
    return us(value);
}

}  // namespace oblin::common_utils

namespace oblin::Helper {

/// Appends every piece of `text`, the last one even when it is empty.
void split(std::string_view text, std::string_view sep, std::vector<std::string>& out);
/// Appends the pieces of a list such as "{a,b,c}". False when the text holds no
/// such list.
bool splitWithForm(std::string_view text, std::vector<std::string>& out);
bool splitWithForm(const char* text, std::vector<std::string>& out);

/// Wall-clock milliseconds since the epoch.
std::int64_t getMillisecondNow();

inline constexpr int kTimeOfDay = 1;    ///< "09:05:00"
inline constexpr int kDateAndTime = 2;  ///< "2014-3-7|09:05:00"
/// Local time. Empty for an unknown mode, and "error" for a time before the epoch.
std::string convertCalendarTimeToStr(std::int64_t seconds, int mode);

}  // namespace oblin::Helper
