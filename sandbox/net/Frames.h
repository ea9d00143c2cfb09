// The server's end of the wire: requests in, replies and pushes out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sandbox/Json.h"

namespace sandbox {

struct Frame {
    int command = 0;
    Json body;
};

/// Takes the first request off `stream`, if it has arrived whole. Throws if it is malformed.
std::optional<Frame> takeRequest(std::string& stream);

/// Compresses the body if the frame would be too long; throws if the client could still not take it.
std::string encodeReply(int command, const Json& body, double timestamp);

}  // namespace sandbox
