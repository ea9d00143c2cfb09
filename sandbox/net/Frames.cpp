/*
 * Turns bytes from a stream into requests, and replies into bytes. Both kinds of frame begin with
 * a big-endian length that counts the whole frame, header included, followed by a BSON document
 * after a header of fixed size. `takeRequest` removes one frame at a time, so a caller repeats it
 * until it returns nothing and keeps the remainder for the next bytes.
 */
#include "sandbox/net/Frames.h"

#include <fmt/core.h>
#include <zlib.h>

#include <bit>

namespace sandbox {
namespace {

constexpr std::size_t kRequestHeaderSize = 18;
constexpr std::size_t kReplyHeaderSize = 26;
constexpr std::size_t kLongestFrame = 8192;
constexpr std::size_t kLongestInflatedBody = 65536;
constexpr std::uint32_t kStartMark = 9;
constexpr std::uint32_t kVersion = 1;

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Without the cast a byte such as 0x80 would be sign-extended and overwrite the higher bits
    // with ones.
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

void appendBigEndian(std::string& bytes, std::uint64_t value, int size) {
    while (size-- > 0) bytes += static_cast<char>(value >> 8 * size);
}

/// The high word comes first, but each word is little-endian.
void appendTimestamp(std::string& bytes, double timestamp) {
    // Swapping the halves lets the loop below write from the lowest byte up: 1.0, or
    // 0x3FF0000000000000, becomes 00 00 F0 3F 00 00 00 00.
    const std::uint64_t bits = std::rotl(std::bit_cast<std::uint64_t>(timestamp), 32);
    for (int shift = 0; shift < 64; shift += 8) bytes += static_cast<char>(bits >> shift);
}

std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& plain) {
    // The worst case for this input; `compress` then sets `size` to what it really used.
    uLongf size = compressBound(plain.size());
    std::vector<std::uint8_t> packed(size);
    if (compress(packed.data(), &size, plain.data(), plain.size()) != Z_OK) throw std::bad_alloc();
    packed.resize(size);
    return packed;
}

}  // namespace

std::optional<Frame> takeRequest(std::string& stream) {
    const std::string_view bytes = stream;
    if (bytes.size() < 4) return std::nullopt;
    const std::size_t length = bigEndian(bytes.substr(0, 4));
    // Checked before waiting for the rest, so that a bad length is refused at once instead of
    // collecting bytes for it. The lower limit also keeps the subtraction below from wrapping.
    if (length < kRequestHeaderSize || length > kLongestFrame) {
        throw std::runtime_error(fmt::format("a frame of {} bytes", length));
    }
    // Nothing has been removed yet, so the caller can add bytes and ask again.
    if (bytes.size() < length) return std::nullopt;
    if (bigEndian(bytes.substr(4, 1)) != kStartMark) throw std::runtime_error("a frame without its start mark");

    const std::string_view document = bytes.substr(kRequestHeaderSize, length - kRequestHeaderSize);
    Frame frame{static_cast<int>(bigEndian(bytes.substr(8, 2))), Json::object()};
    // A frame of exactly 18 bytes has no document, and its body stays an empty object.
    if (!document.empty()) frame.body = Json::from_bson(document);
    // Comes last, because `bytes` and `document` are views into `stream`.
    stream.erase(0, length);
    return frame;
}

std::string encodeReply(int command, const Json& body, double timestamp) {
    std::vector<std::uint8_t> document = Json::to_bson(body);
    const std::size_t plainSize = document.size();
    // A document of 8166 bytes just fits as it is, 8192 with the header; one more byte and it is
    // compressed.
    const bool zipped = kReplyHeaderSize + plainSize > kLongestFrame;
    if (zipped) document = deflated(document);
    // Two limits apply: the size after inflating, and the size of the finished frame. Something
    // that compresses well can still break the first.
    if (plainSize > kLongestInflatedBody || kReplyHeaderSize + document.size() > kLongestFrame) {
        throw std::length_error(fmt::format("the answer to command {} does not fit a frame", command));
    }

    std::string frame;
    // The fields from here to the extension add up to `kReplyHeaderSize`: 4 + 1 + 2 + 1 + 2 + 4 +
    // 8 + 4 = 26. A change to one must change the constant, or the length will be wrong.
    appendBigEndian(frame, kReplyHeaderSize + document.size(), 4);
    appendBigEndian(frame, kStartMark, 1);
    appendBigEndian(frame, kVersion, 2);
    appendBigEndian(frame, zipped, 1);
    appendBigEndian(frame, static_cast<std::uint16_t>(command), 2);
    appendBigEndian(frame, 0, 4);  // sequence number
    appendTimestamp(frame, timestamp);
    appendBigEndian(frame, 0, 4);  // extension
    return frame.append(document.begin(), document.end());
}

}  // namespace sandbox
