/*
 * Builds request frames and takes reply frames apart, using one table of header fields for both
 * directions. decode() runs in a fixed order: header, then decompression if the zip field asks for
 * it, then the check of the document. A failure at any step goes through refuse(), which wipes
 * what the earlier steps stored.
 */
#include "net/codec/ProtocolMgr.h"

#include <zlib.h>

#include <algorithm>
#include <bit>

namespace oblin {
namespace {

struct HeaderField {
    std::size_t offset;
    std::size_t size;
    std::string_view cutShort;

    FrameView in(FrameView frame) const { return frame.subspan(offset, size); }

    // Fills the field from its last byte backwards, so 300 in four bytes becomes 0, 0, 1, 44.
    void write(Frame& frame, std::size_t value) const {
        for (std::size_t i = size; i-- > 0; value >>= 8) frame[offset + i] = static_cast<std::uint8_t>(value);
    }
};

// Requests and replies agree up to the sequence number; the rest of a request's header is zero.
constexpr HeaderField kLength{0, 4, "decode fail: data too short for len"};
constexpr HeaderField kStx{4, 1, "decode fail: data too short for stx"};
constexpr HeaderField kVersion{5, 2, "decode fail: data too short for ver"};
constexpr HeaderField kZip{7, 1, "decode fail: data too short for zip"};
constexpr HeaderField kCommand{8, 2, "decode fail: data too short for cmd"};
constexpr HeaderField kSequence{10, 4, "decode fail: data too short for seqno"};
constexpr HeaderField kTimestamp{14, 8, "decode fail: data too short for timestamp"};
constexpr HeaderField kExt{22, 4, "decode fail: data too short for ext"};
// Listed by rising offset, so a short frame is refused with the message of the first field it
// cuts. The last one ends at byte 26, which is kReplyHeaderSize, so decode() can then skip the
// header without another size check.
constexpr HeaderField kReplyHeader[] = {kLength, kStx, kVersion, kZip, kCommand, kSequence, kTimestamp, kExt};

constexpr std::size_t kStxValue = 9;
constexpr std::size_t kVersionValue = 1;
constexpr std::uint32_t kZlibBody = 1;

/// The high word comes first, but each word is little-endian.
double readTimestamp(FrameView bytes) {
    const std::uint64_t high = wire::littleEndian(bytes.first(4));
    return std::bit_cast<double>(high << 32 | wire::littleEndian(bytes.last(4)));
}

}  // namespace

Frame ProtocolMgr::encode(int command, const Body& body) {
    // The vector starts zeroed, so fields not written below stay 0. The stated length includes the
    // header: a 22-byte body gives 40.
    Frame frame(wire::kRequestHeaderSize + body.bytes().size());
    kLength.write(frame, frame.size());
    kStx.write(frame, kStxValue);
    kVersion.write(frame, kVersionValue);
    kCommand.write(frame, static_cast<std::uint16_t>(command));
    std::ranges::copy(body.bytes(), frame.begin() + wire::kRequestHeaderSize);
    return frame;
}

bool ProtocolMgr::decode_header(FrameView frame) {
    *this = {};
    if (frame.empty()) return refuse("buffer is too short");
    for (const HeaderField& field : kReplyHeader) {
        if (frame.size() < field.offset + field.size) return refuse(field.cutShort);
    }
    compressed_ = wire::bigEndian(kZip.in(frame)) == kZlibBody;
    command_ = static_cast<std::int16_t>(wire::bigEndian(kCommand.in(frame)));
    timestamp_ = readTimestamp(kTimestamp.in(frame));
    return true;
}

bool ProtocolMgr::decode(FrameView frame) {
    if (!decode_header(frame)) return false;
    FrameView body = frame.subspan(wire::kReplyHeaderSize);
    if (compressed_ && !inflate(body)) return refuse("decode fail: can't uncompress body,body ");
    // An empty body is accepted and leaves an empty document, in which every key is missing.
    return body.empty() || open(body) || refuse("decode fail: damaged document");
}

bool ProtocolMgr::inflate(FrameView& body) {
    inflated_ = std::make_unique_for_overwrite<std::uint8_t[]>(wire::kMaxInflatedSize);
    // Holds the capacity going in and the real length coming out. A body that would inflate beyond
    // the capacity makes uncompress fail.
    uLongf size = wire::kMaxInflatedSize;
    if (uncompress(inflated_.get(), &size, body.data(), body.size()) != Z_OK) return false;
    body = {inflated_.get(), size};
    return true;
}

bool ProtocolMgr::refuse(std::string_view error) {
    *this = {};
    // Must follow the reset, which would clear the message.
    error_ = error;
    return false;
}

}  // namespace oblin
