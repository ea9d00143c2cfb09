// The fixture of the command tests: a table of exchanges with the scripted peer, and a record of what they caused.
//
// What was heard reads as words in order, one for each notification of a watched topic or call of the delegate:
//   "144:17"  a NetworkState      "180/1"  a NotifyData with a record      "139"  any other payload
//   "144:none", "180/1:none"  without one      "241"  a topic that has none      "tip(text)", "wait", "unwait"
#pragma once

#include <functional>
#include <optional>

#include "core/notify/Observing.h"
#include "net/NetworkDelegate.h"
#include "support/engine/LogWatch.h"
#include "support/net/Pack.h"
#include "support/net/PeerTest.h"

namespace oblin::test {

/// In place of a request: the call only registers a push, which the peer then sends.
inline constexpr std::string_view kPush = "<push>";
/// In place of a reply: the request awaits none.
inline constexpr std::string_view kNoReply = "<no reply>";

struct Answer {
    std::string_view reply;
    std::string_view heard;
};

/// One command: the call, the request it must send, and what each of some replies must cause.
struct Exchange {
    std::function<void()> call;
    int command = 0;
    std::string_view request;
    std::vector<Answer> answers;
};

class CommandTest : public PeerTest, private NetworkDelegate {
protected:
    void SetUp() override;
    void TearDown() override;

    void run(std::initializer_list<Exchange> table);
    /// Makes the call and answers it once, for tests that go on to look at a store. Returns what was heard.
    std::string exchange(const std::function<void()>& call, int command, std::string_view request,
                         std::string_view reply);
    /// What was heard since the last time.
    std::string heard();

    template <class... Payloads>
    void watch(Topic<Payloads>... topics) {
        (subscriptions_.observe(topics, [this, id = topics.id](const Payloads* payload) { hear(id, payload); }), ...);
    }

    /// Keeps a copy of the latest record of one sub-type; empty when that came without.
    template <class Record>
    const std::optional<Record>& capture(Topic<NotifyData> topic, IntOrEnum auto type) {
        auto latest = std::make_shared<std::optional<Record>>();
        subscriptions_.observe(topic, [latest, type](const NotifyData* data) {
            if (data && data->is(type)) keep(*latest, data->as<Record>());
        });
        return *latest;
    }

    /// The same for a topic whose payload is the record itself.
    template <class Record>
    const std::optional<Record>& capture(Topic<Record> topic) {
        auto latest = std::make_shared<std::optional<Record>>();
        subscriptions_.observe(topic, [latest](const Record* record) { keep(*latest, record); });
        return *latest;
    }

    LogWatch log;
    bool loginSceneRunning = false;

private:
    template <class Record>
    static void keep(std::optional<Record>& latest, const Record* record) {
        latest.reset();
        if (record) latest.emplace(*record);
    }

    void hear(int id, const NetworkState* state);
    void hear(int id, const NotifyData* data);
    void hear(int id, const NoPayload*);
    void hear(int id, const void* payload);
    void hear(const std::string& word);

    void showTip(const std::string& text) override { hear("tip(" + text + ")"); }
    void showWaiting(int) override { hear("wait"); }
    void hideWaiting() override { hear("unwait"); }
    bool isLoginSceneRunning() const override { return loginSceneRunning; }

    Subscriptions subscriptions_;
    std::string heard_;
};

}  // namespace oblin::test
