// The codec of one frame: a big-endian header followed by a BSON document that may be compressed.
#pragma once

#include <memory>
#include <string_view>

#include "net/codec/Body.h"
#include "net/codec/Fields.h"

namespace oblin {

/// Once decoded it is the frame's top-level `Fields`. A plain body is read in place, so the frame must outlive it.
class ProtocolMgr : public Fields {
public:
    static Frame encode(int command, const Body& body);

    /// Reads only the header, which is enough to route a frame.
    bool decode_header(FrameView frame);
    /// Reads header and body. A refused frame leaves command 0, an empty document and `error()`.
    bool decode(FrameView frame);

    /// False for a reply that could not be read; its handler then posts the command's failure form.
    bool readable() const { return command_ != 0; }
    int command() const { return command_; }
    double timestamp() const { return timestamp_; }
    std::string_view error() const { return error_; }
    /// The start of the body, from which every path is read.
    Fields getBKIterator() const { return *this; }

private:
    bool refuse(std::string_view error);
    bool inflate(FrameView& body);

    int command_ = 0;
    double timestamp_ = 0;
    bool compressed_ = false;
    std::string_view error_;
    std::unique_ptr<std::uint8_t[]> inflated_;
};

/// What a reply or push handler receives.
using Reply = ProtocolMgr;

}  // namespace oblin
