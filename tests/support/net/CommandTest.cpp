/*
 * Plays tables of exchanges against the scripted peer and compares what each one caused.
 * Notifications and delegate calls all end in one string of words, which heard() hands over and
 * empties, so every comparison starts afresh.
 */
#include "support/net/CommandTest.h"

#include "net/socket/SocketClient.h"

namespace oblin::test {

void CommandTest::SetUp() {
    // The delegate is in place before the client connects and goes only after the client is
    // destroyed.
    NetworkDelegate::install(this);
    PeerTest::SetUp();
}

void CommandTest::TearDown() {
    // After a failure, unanswered or unread requests are to be expected and would only add noise.
    if (!HasFailure()) {
        EXPECT_TRUE(tvel::SocketClient::getInstance()->waitUntilIdle(std::chrono::seconds(5))) << "a reply is awaited";
        EXPECT_FALSE(peer.hasBytes()) << "unexpected request " << describeRequest(peer.receive());
    }
    PeerTest::TearDown();
    NetworkDelegate::install(nullptr);
}

void CommandTest::run(std::initializer_list<Exchange> table) {
    for (const Exchange& row : table) {
        for (const Answer& answer : row.answers) {
            SCOPED_TRACE(fmt::format("command {} answered with {}", row.command, answer.reply));
            // The call is made anew for each answer, so a row with two answers must send its
            // request twice.
            EXPECT_EQ(exchange(row.call, row.command, row.request, answer.reply), answer.heard);
        }
        // With no answers listed, the request is still checked once, but what was heard is
        // dropped.
        if (row.answers.empty()) exchange(row.call, row.command, row.request, kNoReply);
    }
}

std::string CommandTest::exchange(const std::function<void()>& call, int command, std::string_view request,
                                  std::string_view reply) {
    call();
    if (request != kPush) expectRequest(command, request);
    if (reply != kNoReply) answer(command, reply);
    return heard();
}

std::string CommandTest::heard() {
    return std::exchange(heard_, {});
}

void CommandTest::hear(int id, const NetworkState* state) {
    hear(state ? fmt::format("{}:{}", id, state->code) : fmt::format("{}:none", id));
}

void CommandTest::hear(int id, const NotifyData* data) {
    hear(data ? fmt::format("{}/{}{}", id, data->type(), data->hasRecord() ? "" : ":none")
              : fmt::format("{}:none", id));
}

void CommandTest::hear(int id, const NoPayload*) {
    hear(std::to_string(id));
}

// Payload pointers without an overload of their own convert to this one, which tells only whether
// there was a payload.
void CommandTest::hear(int id, const void* payload) {
    hear(fmt::format("{}{}", id, payload ? "" : ":none"));
}

void CommandTest::hear(const std::string& word) {
    heard_ += heard_.empty() ? word : " " + word;
}

}  // namespace oblin::test
