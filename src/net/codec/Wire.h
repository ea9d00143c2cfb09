// The sizes and the byte order that both directions of the game protocol share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace oblin {

using Frame = std::vector<std::uint8_t>;
using FrameView = std::span<const std::uint8_t>;

namespace wire {

inline constexpr std::size_t kLengthSize = 4;
inline constexpr std::size_t kRequestHeaderSize = 18;
inline constexpr std::size_t kReplyHeaderSize = 26;
inline constexpr std::size_t kMinFrameSize = 5;
inline constexpr std::size_t kMaxFrameSize = 8192;
inline constexpr std::size_t kMaxInflatedSize = 65536;

/// The number that up to four `bytes` spell, most significant first.
constexpr std::uint32_t bigEndian(FrameView bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

/// The number that up to four `bytes` spell, least significant first.
constexpr std::uint32_t littleEndian(FrameView bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

}  // namespace wire
}  // namespace oblin
