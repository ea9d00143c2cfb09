// Cuts the server's byte stream into frames, however the bytes happen to arrive.
#pragma once

#include <optional>

#include "net/codec/Wire.h"

namespace oblin::tvel {

class FrameSplitter {
public:
    void append(FrameView bytes);
    /// The next frame, once all of it is there.
    std::optional<Frame> next();
    /// True after an impossible length: where the following frames start can no longer be known.
    bool broken() const { return broken_; }

private:
    Frame bytes_;
    std::size_t consumed_ = 0;
    bool broken_ = false;
};

}  // namespace oblin::tvel
