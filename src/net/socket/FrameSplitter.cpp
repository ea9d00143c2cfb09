/*
 * Buffers received bytes and hands out whole frames; bytes already handed out are dropped at the
 * next append, while an incomplete frame stays until its rest arrives.
 */
#include "net/socket/FrameSplitter.h"

namespace oblin::tvel {

void FrameSplitter::append(FrameView bytes) {
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(consumed_));
    consumed_ = 0;
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameSplitter::next() {
    const FrameView rest = FrameView(bytes_).subspan(consumed_);
    if (rest.size() < wire::kLengthSize) return std::nullopt;

    // The length counts its own field too, so the frame is copied with it.
    const std::size_t length = wire::bigEndian(rest.first(wire::kLengthSize));
    broken_ = length < wire::kMinFrameSize || length > wire::kMaxFrameSize;
    if (broken_ || rest.size() < length) return std::nullopt;

    consumed_ += length;
    return Frame(rest.data(), rest.data() + length);
}

}  // namespace oblin::tvel
