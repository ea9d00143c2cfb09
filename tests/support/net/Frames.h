// Frames as a server writes them, encoded by another BSON library than the client's.
//
// Documents are JSON texts in which ' may stand for ": "{'RES':0,'NA':'Li','FAT':1.0}". Keys keep their order; 1 is a
// 32-bit integer and 1.0 a double.
#pragma once

#include <string>
#include <string_view>

#include "net/codec/Wire.h"

namespace oblin::test {

/// In place of a document: the frame is a bare header.
inline constexpr std::string_view kNoBody = "";
/// In place of a document: bytes that cannot be decoded.
inline constexpr std::string_view kUnreadable = "<unreadable>";

Frame bson(std::string_view json);
Frame deflated(FrameView bytes);

Frame requestFrame(int command, std::string_view json);
Frame replyFrame(int command, std::string_view json, double timestamp = 0);
Frame replyFrame(int command, FrameView body, int zipFlag, double timestamp = 0);

/// A request's command and document, for failure messages.
std::string describeRequest(FrameView frame);

}  // namespace oblin::test
