/*
 * Builds request and reply frames byte by byte and turns requests back into text. Both kinds share
 * the start and end of the header; a reply has eight bytes of timestamp in between. The length
 * field counts the whole frame, so it is 18 plus the body for a request and 26 plus the body for a
 * reply.
 */
#include "support/net/Frames.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <nlohmann/json.hpp>

namespace oblin::test {
namespace {

using Json = nlohmann::ordered_json;

// Highest byte first: 258 in two bytes becomes 1, 2.
void appendBigEndian(Frame& frame, std::size_t value, int size) {
    while (size-- > 0) frame.push_back(static_cast<std::uint8_t>(value >> 8 * size));
}

/// Length, stx, version, zip flag, command and sequence number.
Frame headerStart(std::size_t length, int zipFlag, int command) {
    Frame frame;
    appendBigEndian(frame, length, 4);
    frame.insert(frame.end(), {9, 0, 1, static_cast<std::uint8_t>(zipFlag)});
    appendBigEndian(frame, static_cast<std::uint16_t>(command), 2);
    appendBigEndian(frame, 0, 4);
    return frame;
}

Frame finish(Frame frame, FrameView body) {
    appendBigEndian(frame, 0, 4);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

}  // namespace

Frame bson(std::string_view json) {
    if (json == kNoBody) return {};
    // A BSON document starts with its length; this one claims 200 bytes and has six.
    if (json == kUnreadable) return {200, 0, 0, 0, 0x10, 'R'};
    std::string text(json);
    std::ranges::replace(text, '\'', '"');
    return Json::to_bson(Json::parse(text));
}

Frame deflated(FrameView bytes) {
    // The buffer starts at zlib's worst case; compress() then sets size to what it really used.
    uLongf size = compressBound(bytes.size());
    Frame packed(size);
    compress(packed.data(), &size, bytes.data(), bytes.size());
    packed.resize(size);
    return packed;
}

Frame requestFrame(int command, std::string_view json) {
    const Frame body = bson(json);
    return finish(headerStart(18 + body.size(), 0, command), body);
}

Frame replyFrame(int command, std::string_view json, double timestamp) {
    const Frame body = bson(json);
    // A body of 8166 bytes makes a frame of exactly 8192 and goes plain; one byte more and it is
    // deflated.
    const bool tooLong = 26 + body.size() > 8192;
    return replyFrame(command, tooLong ? deflated(body) : body, tooLong, timestamp);
}

Frame replyFrame(int command, FrameView body, int zipFlag, double timestamp) {
    Frame frame = headerStart(26 + body.size(), zipFlag, command);
    const auto bits = std::bit_cast<std::uint64_t>(timestamp);
    // The high half goes first, but each half has its lowest byte first: 1.0 is sent as 00 00 F0
    // 3F 00 00 00 00.
    for (const int shift : {32, 40, 48, 56, 0, 8, 16, 24}) frame.push_back(static_cast<std::uint8_t>(bits >> shift));
    return finish(std::move(frame), body);
}

std::string describeRequest(FrameView frame) {
    if (frame.size() < 18) return "no request";
    const std::string command = std::to_string(frame[8] << 8 | frame[9]);
    if (frame.size() == 18) return command + " without a body";
    // Neither undecodable BSON nor bad UTF-8 throws here, so a failure message can describe a
    // malformed request too.
    const Json body = Json::from_bson(frame.begin() + 18, frame.end(), true, false);
    return command + " " + body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace oblin::test
