/*
 * Checks the delivery rules of notifications: who hears a post, how often, and with which record.
 * Most cases go through Subscriptions and the free post function, while the filter case uses a
 * center of its own. Observers append to a local text, list or counter, so order and number of
 * calls show in one comparison.
 */
#include <gtest/gtest.h>

#include "base/Log.h"
#include "core/notify/Observing.h"

namespace oblin::test {
namespace {

constexpr Topic<NetworkState> kAnswered{9001};

TEST(Notifications, ObserversAddedOrRemovedDuringAPostAreLeftOutOfIt) {
    std::string calls;
    Subscriptions first, removed, added;
    first.observe(kAnswered, [&](const NetworkState* state) {
        calls += state ? std::to_string(state->code) : "-";
        // This runs in the middle of the post, so the observer that follows must be skipped
        // although it was registered when the post began.
        removed.clear();
        if (state) added.observe(kAnswered, [&] { calls += 'a'; });
    });
    removed.observe(kAnswered, [&] { calls += 'r'; });

    post(kAnswered, {7});
    // Neither the removed r nor the newly added a appears; the a is first heard in the next post.
    EXPECT_EQ(calls, "7");
    post(kAnswered);
    EXPECT_EQ(calls, "7-a");
}

TEST(Notifications, ADoubleRegistrationRunsTwiceAndIsRemovedOneAtATime) {
    int calls = 0;
    Subscriptions subscriptions;
    for (int i = 0; i < 2; ++i) subscriptions.observe(kAnswered, [&] { ++calls; });
    post(kAnswered);
    subscriptions.stop(kAnswered);
    post(kAnswered);
    // Two calls from the first post, and one from the second after a single removal.
    EXPECT_EQ(calls, 3);
}

TEST(Notifications, AFilterPassesItsOwnRecordAndStandsInForAMissingOne) {
    const NetworkState mine{1}, other{2};
    std::vector<const NetworkState*> heard;
    NotificationCenterEx center;
    // The last argument is the filter: a post with another record is held back, and a post without
    // one delivers the filter's record.
    center.addObserver(
        &heard, [&](RecordView data) { heard.push_back(data.as<NetworkState>()); }, 1, RecordView(&mine));
    center.postNotification(1, RecordView(&other));
    center.postNotification(1, RecordView(&mine));
    center.postNotification(1);
    // The pointers are compared, so it has to be the very same record and not an equal one.
    EXPECT_EQ(heard, (std::vector{&mine, &mine}));
}

TEST(Notifications, ARecordReadAsAnotherTypeIsNullAndLogged) {
    int failedChecks = 0;
    setLogSink([&](LogLevel level, std::string_view) { failedChecks += level == LogLevel::FailedCheck; });
    const NetworkState state{3};
    const NotifyData data(5, state);
    EXPECT_EQ(data.as<NetworkState>(), &state);
    EXPECT_EQ(data.as<int>(), nullptr);
    EXPECT_EQ(NotifyData(5).as<int>(), nullptr);
    // Only the wrong type is logged; reading from data without a record gives null quietly.
    EXPECT_EQ(failedChecks, 1);
    setLogSink({});
}

}  // namespace
}  // namespace oblin::test
