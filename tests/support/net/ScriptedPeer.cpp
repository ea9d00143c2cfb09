/*
 * Listens on a loopback port and talks to one client at a time. Reads poll first, so a silent
 * client costs a limited wait instead of blocking the test. client_ is -1 while there is no
 * connection, and accept() must come before any traffic.
 */
#include "support/net/ScriptedPeer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace oblin::test {
namespace {

// Also true once the other end has closed; only the recv() that follows tells that from data.
bool readable(int descriptor, int milliseconds = patienceMilliseconds()) {
    pollfd watched{descriptor, POLLIN, 0};
    return descriptor >= 0 && poll(&watched, 1, milliseconds) > 0;
}

}  // namespace

int patienceMilliseconds() {
    return testing::Test::HasFailure() ? 100 : 10000;
}

ScriptedPeer::ScriptedPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at 0, so the system picks a free one and getsockname() reads it back. Tests
    // running side by side do not collide.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    EXPECT_TRUE(bind(listener_, name, size) == 0 && listen(listener_, 8) == 0 &&
                getsockname(listener_, name, &size) == 0);
    address_ = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
}

ScriptedPeer::~ScriptedPeer() {
    hangUp();
    close(listener_);
}

bool ScriptedPeer::accept() {
    if (!readable(listener_)) return false;
    // The old connection is dropped only when a new one is waiting.
    hangUp();
    client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    const int on = 1;
    return setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

Frame ScriptedPeer::receive() {
    Frame frame(wire::kLengthSize);
    if (!read(frame)) return {};
    // The length includes its own field. Raising a smaller value to that size keeps the subspan
    // below within the frame.
    frame.resize(std::max<std::size_t>(wire::bigEndian(frame), wire::kLengthSize));
    return read(std::span(frame).subspan(wire::kLengthSize)) ? frame : Frame{};
}

bool ScriptedPeer::hasBytes(int waitMilliseconds) const {
    std::uint8_t byte = 0;
    // Peeking leaves the byte for receive(); a closed connection gives 0 here.
    return readable(client_, waitMilliseconds) && recv(client_, &byte, 1, MSG_PEEK) > 0;
}

bool ScriptedPeer::wasHungUpOn() {
    return readable(client_) && !hasBytes();
}

void ScriptedPeer::send(FrameView bytes) {
    // MSG_NOSIGNAL turns a send to a closed connection into a failed check instead of a SIGPIPE
    // that ends the process.
    EXPECT_EQ(::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void ScriptedPeer::hangUp() {
    if (client_ >= 0) close(std::exchange(client_, -1));
}

bool ScriptedPeer::read(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // A frame may arrive in pieces, and each piece gets the full waiting time anew.
        const ssize_t count = readable(client_) ? recv(client_, bytes.data(), bytes.size(), 0) : 0;
        if (count <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace oblin::test
