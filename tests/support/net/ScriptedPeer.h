// The server's end of a real loopback socket, worked step by step from the test's own thread.
#pragma once

#include <string>

#include "support/net/Frames.h"

namespace oblin::test {

/// How long a step waits for the other end. A test that has failed already does not wait long for each later one.
int patienceMilliseconds();

class ScriptedPeer {
public:
    ScriptedPeer();
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    /// "127.0.0.1:port"
    const std::string& address() const { return address_; }
    /// An address at which every connect is refused.
    static std::string deadAddress() { return "127.0.0.1:1"; }

    /// Takes the next connection in place of the current one.
    bool accept();
    /// The next whole request; empty when none comes in time.
    Frame receive();
    /// True when the client has sent something that was not received yet.
    bool hasBytes(int waitMilliseconds = 0) const;
    /// Waits for the client to close its end.
    bool wasHungUpOn();

    void send(FrameView bytes);
    void hangUp();

private:
    bool read(std::span<std::uint8_t> bytes);

    int listener_ = -1;
    int client_ = -1;
    std::string address_;
};

}  // namespace oblin::test
