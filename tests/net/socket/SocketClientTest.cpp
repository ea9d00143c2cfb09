/*
 * Checks the socket client and its frame splitter, mostly against a scripted peer that reads
 * requests and sends back raw frames. A test registers push handlers or posts requests, lets the
 * peer answer, and compares the list of callbacks that ran, in their order. What the network
 * thread takes in waits in a queue until the test dispatches it or steps the scheduler, so a test
 * that counts callbacks first has to let the client become idle.
 */
#include "net/socket/SocketClient.h"

#include <cstdlib>
#include <thread>

#include "base/Clock.h"
#include "core/SceneManager.h"
#include "net/Command.h"
#include "net/socket/FrameSplitter.h"
#include "support/net/PeerTest.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;
using Words = std::vector<std::string>;

class Socket : public PeerTest {
protected:
    static tvel::SocketClient& client() { return *tvel::SocketClient::getInstance(); }

    /// A handler that notes its name and the reply's "N".
    ReplyHandler note(std::string name) {
        // With the name "push", a reply whose N is 1 is noted as "push1", and one that cannot be
        // read as "push?". The name is captured by value because the handler runs long after this
        // call has returned.
        return [this, name](const Reply& reply) {
            calls.push_back(name + (reply.readable() ? std::to_string(reply.getIntField("N")) : "?"));
        };
    }

    void connectTo(const std::string& address) {
        client().create(address,
                        [this](auto& result) { calls.push_back(result.success ? "connected" : result.error); });
    }

    void noteLosses() {
        client().setConnectionLostCb([this](auto& loss) { calls.push_back(loss.error); });
    }

    /// Lets the network thread finish, and runs every callback that is due.
    void settle() {
        // A failed assertion leaves this helper only, not the test that called it. The order
        // matters: draining before the client is idle could miss a callback that is queued a
        // moment later.
        ASSERT_TRUE(client().waitUntilIdle(10s));
        while (client().dispatchResponseCallbacks()) {
        }
    }

    Words calls;
};

TEST(FrameSplitter, GivesTheSameFramesWhereverTheStreamIsCut) {
    // A frame's length counts its own four bytes: {0, 0, 0, 5, 9} is a whole frame with a single
    // byte after the length.
    const std::vector<Frame> frames{replyFrame(4, "{'N':1}"), {0, 0, 0, 5, 9}, replyFrame(4, Frame(8192 - 26), 0)};
    Frame stream;
    for (const Frame& frame : frames) stream.insert(stream.end(), frame.begin(), frame.end());

    // Pieces of 1 and 3 bytes cut through the length itself, so the splitter has to hold back even
    // an incomplete length.
    for (const std::size_t piece : {1, 3, 40, 8192, 9000}) {
        tvel::FrameSplitter splitter;
        std::vector<Frame> split;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            splitter.append(FrameView(stream).subspan(at, std::min(piece, stream.size() - at)));
            while (const std::optional<Frame> frame = splitter.next()) split.push_back(*frame);
        }
        EXPECT_TRUE(split == frames) << "in pieces of " << piece;
    }
}

TEST_F(Socket, OneRequestIsInFlightWhilePushesPassIt) {
    registerPush(9, note("push"));
    postProtocol(6, {{"to", 1}}, note("first"));
    postProtocol(6, {{"to", 2}}, note("second"));
    expectRequest(6, "{'to':1}");
    answer(9, "{'N':1}");
    // The push on 9 must not pass for the answer to 6, so the second request is still held back
    // here.
    EXPECT_FALSE(peer.hasBytes(30));
    EXPECT_TRUE(client().requestInFlight());

    answer(6, "{'N':2}");
    expectRequest(6, "{'to':2}");
    answer(6, "{'N':3}");
    EXPECT_TRUE(client().waitUntilIdle(10s));

    // By now no request waits for 6 and no push handler is registered for it, so this frame must
    // vanish. The push after it shows that the stream goes on: "push5" is noted, and nothing with
    // a 4.
    peer.send(replyFrame(6, "{'N':4}"));
    answer(9, "{'N':5}");
    EXPECT_EQ(calls, (Words{"push1", "first2", "second3", "push5"}));
}

// Both requests reach the peer before either is answered, since without a handler there is no
// reply to wait for. The answer to 5006 then goes to the push handler of that command.
TEST_F(Socket, ARequestWithoutAHandlerHoldsNothingUpAndItsAnswerIsAPush) {
    registerPush(5006, note("push"));
    postProtocol(5006);
    postProtocol(10000);
    expectRequest(5006, kNoBody);
    expectRequest(10000, kNoBody);
    answer(5006, "{'N':1}");
    EXPECT_EQ(calls, Words{"push1"});
}

// A burst of pushes is handled in the frame it came in, up to a limit; a callback that switches the scene leaves the
// rest, a lost line too, for the new scene to take once it stands.
TEST_F(Socket, TheSchedulerRunsTheCallbacksThatHaveComeInOneFrameUntilOneSwitchesTheScene) {
    noteLosses();
    registerPush(4, note(""));
    registerPush(5, [this](const Reply&) {
        calls.push_back("switch");
        scenes().showScene(SceneType::MainCity);
    });
    postProtocol(6, {}, note(""));
    expectRequest(6, kNoBody);
    const auto glue = [](const std::vector<Frame>& frames) {
        Frame glued;
        for (const Frame& frame : frames) glued.insert(glued.end(), frame.begin(), frame.end());
        return glued;
    };
    peer.send(glue({replyFrame(4, "{'N':1}"), replyFrame(4, "{'N':2}"), replyFrame(6, "{'N':3}")}));
    ASSERT_TRUE(client().waitUntilIdle(10s));
    engine::Scheduler::step(0.01f);
    EXPECT_EQ(calls, (Words{"1", "2", "3"}));

    // The answer comes last, so that everything has come once it is in.
    postProtocol(7, {}, note(""));
    expectRequest(7, kNoBody);
    std::vector<Frame> flood(tvel::SocketClient::kMostCallbacksPerFrame + 1, replyFrame(4, "{'N':4}"));
    flood.push_back(replyFrame(5, "{}"));
    flood.push_back(replyFrame(4, "{'N':5}"));
    flood.push_back(replyFrame(7, "{'N':6}"));
    peer.send(glue(flood));
    ASSERT_TRUE(client().waitUntilIdle(10s));
    // The counts show a limit of 32 a frame. The flood begins with 33 pushes: the first step
    // brings the 3 earlier calls to 35, the second runs the last of the 33 and the switch, which
    // makes 37. The push with 5 and the answer with 6 then stay queued.
    for (std::size_t handled : {35u, 37u, 37u, 37u}) {
        engine::Scheduler::step(0.01f);
        EXPECT_EQ(calls.size(), handled);
    }
    peer.hangUp();
    // Gives the network thread time to notice the close, so that the loss is queued behind the two
    // waiting callbacks when the next frame runs.
    std::this_thread::sleep_for(50ms);
    engine::Scheduler::step(0.01f);
    EXPECT_EQ(calls.size(), 37u) << "the switch is still under way";

    scenes().showLoginScene();
    // The scene change takes an unknown number of frames, so this steps until the three held
    // callbacks bring 37 to 40, or gives up after 100 frames.
    for (int frame = 0; frame < 100 && calls.size() < 40; ++frame) {
        std::this_thread::sleep_for(1ms);
        engine::Scheduler::step(0.01f);
    }
    EXPECT_EQ(Words(calls.end() - 3, calls.end()), (Words{"5", "6", "connection lost"}));
}

TEST_F(Socket, TrickledCompressedShortAndCorruptFramesLeaveTheStreamInStep) {
    registerPush(4, note(""));
    for (const std::uint8_t byte : replyFrame(4, "{'N':1}")) {
        peer.send({&byte, 1});
        std::this_thread::sleep_for(200us);
    }
    ASSERT_TRUE(dispatch());
    // The length of 10 matches these ten bytes, so the frame can be taken off the stream whole,
    // yet it gives no callback: the next one noted is "2".
    peer.send(Frame{0, 0, 0, 10, 9, 0, 1, 0, 0, 4});
    answer(4, "{'N':2,'S':'" + std::string(20000, 'x') + "'}");
    answer(4, kUnreadable);
    answer(4, "{'N':3}");
    EXPECT_EQ(calls, (Words{"1", "2", "?", "3"}));
}

TEST_F(Socket, AnImpossibleLengthOrACloseInMidFrameIsALostConnection) {
    noteLosses();
    // A length of 4 leaves nothing after itself, 0x2001 is 8193, one more than 8192, and the third
    // has every bit set. The last is possible but unfinished: it promises 40 bytes and 5 come.
    for (const Frame& bytes :
         {Frame{0, 0, 0, 4}, Frame{0, 0, 0x20, 1}, Frame{0xFF, 0xFF, 0xFF, 0xFF}, Frame{0, 0, 0, 40, 9}}) {
        postProtocol(6, {}, note("reply"));
        expectRequest(6, kNoBody);
        peer.send(bytes);
        // The client has to hang up by itself on an impossible length. An unfinished frame could
        // still be completed, so there the peer closes the line.
        if (bytes.size() > wire::kLengthSize) {
            peer.hangUp();
        } else {
            EXPECT_TRUE(peer.wasHungUpOn());
        }
        settle();
        connectTo(peer.address());
        ASSERT_TRUE(peer.accept());
        settle();
        // Emptying the list while comparing it gives the next round a fresh start. The reply
        // handler of the lost request must not have run.
        EXPECT_EQ(std::exchange(calls, {}), (Words{"connection lost", "connected"}));
    }
}

TEST_F(Socket, LossesAreReportedAtMostOnceInFiveSeconds) {
    Clock::set(1'000'000);
    noteLosses();
    peer.hangUp();
    ASSERT_TRUE(dispatch());
    // The first loss is reported at once. Three seconds later a failed send stays silent; after
    // six it is reported, so the silent one did not start the five seconds anew.
    for (const int seconds : {3, 3}) {
        Clock::advance(seconds);
        postProtocol(6, {}, note("reply"));
        settle();
    }
    EXPECT_EQ(calls, (Words{"connection lost", "send connection lost"}));
}

TEST_F(Socket, AnUnansweredRequestIsAbandonedInSilenceAndItsHandlerFreed) {
    client().setReplyPatience(20ms);
    postProtocol(6, {}, note("abandoned"));
    expectRequest(6, kNoBody);
    settle();

    // With 20 ms still in force, this request too could be given up before its answer is in.
    client().setReplyPatience(10s);
    postProtocol(6, {}, note("answered"));
    expectRequest(6, kNoBody);
    answer(6, "{'N':1}");
    EXPECT_EQ(calls, Words{"answered1"});
    EXPECT_TRUE(client().handlers().empty());
}

TEST_F(Socket, AConnectDiscardsEverythingOfTheOldServer) {
    registerPush(4, note("old push"));
    postProtocol(6, {}, note("undispatched"));
    expectRequest(6, kNoBody);
    peer.send(replyFrame(6, "{'N':1}"));
    postProtocol(7, {}, note("unanswered"));
    // One request is in flight at a time, so seeing 7 here proves that the answer to 6 has reached
    // the client. It is left undispatched on purpose.
    expectRequest(7, kNoBody);

    ScriptedPeer next;
    connectTo(next.address());
    // Posted before the new server has accepted, this request is dropped as well: no byte of it
    // arrives there, and its handler is gone at the end.
    postProtocol(8, {}, note("behind the connect"));
    EXPECT_TRUE(peer.wasHungUpOn());
    ASSERT_TRUE(next.accept());
    settle();

    EXPECT_EQ(calls, Words{"connected"});
    EXPECT_FALSE(next.hasBytes());
    EXPECT_TRUE(client().handlers().empty());
}

TEST_F(Socket, AFailedConnectSaysWhyAndAProxyInTheEnvironmentIsIgnored) {
    for (const std::string& address : {ScriptedPeer::deadAddress(), std::string(), std::string("file:///etc/passwd")}) {
        connectTo(address);
        settle();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NE(calls[0], "connected");
        EXPECT_NE(calls[0], "");
        calls.clear();
    }
    setenv("all_proxy", ScriptedPeer::deadAddress().c_str(), 1);
    // An exemption for the peer's address would hide a client that does follow all_proxy, so both
    // spellings go.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    connectTo(peer.address());
    settle();
    EXPECT_EQ(calls, Words{"connected"});
}

TEST_F(Socket, HandlersCanBeFedWithoutTheSocket) {
    registerPush(4, note("push"));
    postProtocol(6, {}, note("reply"));
    for (const auto& [command, handler] : client().handlers()) {
        handler({.success = true, .frame = replyFrame(command, "{'N':1}")});
        // A handler checks the frame's command against its own: a frame of 99 reads as "?"
        // although its body is sound.
        handler({.success = true, .frame = replyFrame(99, "{'N':2}")});
    }
    EXPECT_EQ(calls, (Words{"push1", "push?", "reply1", "reply?"}));
}

}  // namespace
}  // namespace oblin::test
