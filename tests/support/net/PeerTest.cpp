/*
 * Connects the client to the peer and carries requests and replies between them, running the
 * client's callbacks on the test's thread. Nothing the client has received reaches a handler until
 * dispatch() polls for it.
 */
#include "support/net/PeerTest.h"

#include <thread>

#include "net/socket/SocketClient.h"

namespace oblin::test {

using namespace std::chrono_literals;
using tvel::SocketClient;

void PeerTest::SetUp() {
    // The callback with the outcome runs in the dispatch() below, once the peer has accepted.
    SocketClient::getInstance()->create(peer.address(), [](auto& result) { ASSERT_TRUE(result.success); });
    ASSERT_TRUE(peer.accept());
    ASSERT_TRUE(dispatch());
}

void PeerTest::TearDown() {
    SocketClient::destroyInstance();
}

bool PeerTest::dispatch() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patienceMilliseconds());
    // The deadline is looked at only after a failed try, so a waiting response is always taken.
    while (!SocketClient::getInstance()->dispatchResponseCallbacks()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(100us);
    }
    return true;
}

void PeerTest::expectRequest(int command, std::string_view json) {
    const Frame expected = requestFrame(command, json);
    const Frame sent = peer.receive();
    // Whole frames are compared, so key order and number types count as well.
    EXPECT_TRUE(sent == expected) << "expected " << describeRequest(expected) << "\n but got " << describeRequest(sent);
}

void PeerTest::answer(int command, std::string_view json, double timestamp) {
    peer.send(replyFrame(command, json, timestamp));
    EXPECT_TRUE(dispatch()) << "nothing awaited or had registered command " << command;
}

}  // namespace oblin::test
