// One TCP connection to a server. Only opening it blocks.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/codec/Wire.h"

namespace oblin::tvel {

class Connection {
public:
    /// Connects to "host:port", giving up after three seconds. Returns the error text, which is empty on success.
    std::string open(const std::string& address);
    void close();

    bool isOpen() const { return descriptor_ >= 0; }
    /// What to poll; -1 while closed.
    int descriptor() const { return descriptor_; }

    // Both give the number of bytes moved, 0 when the call would block, and nothing when the connection is gone.
    std::optional<std::size_t> send(FrameView bytes);
    std::optional<std::size_t> recv_binary(std::span<std::uint8_t> buffer);

private:
    struct Cleanup {
        void operator()(void* handle) const;
    };

    std::unique_ptr<void, Cleanup> handle_;
    int descriptor_ = -1;
};

}  // namespace oblin::tvel
