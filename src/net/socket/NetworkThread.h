// The thread that owns the connection. Only bytes and numbers cross to it; callbacks stay with `SocketClient`.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "model/login/TvelResponse.h"
#include "net/socket/Connection.h"
#include "net/socket/FrameSplitter.h"

namespace oblin::tvel {

/// Sends requests one at a time and sleeps until the socket or the main thread has something for it.
class NetworkThread {
public:
    struct Job {
        enum class Kind { Connect, Send, SendAndAwait };

        Kind kind = Kind::Send;
        std::uint64_t ticket = 0;
        int command = 0;
        Frame frame;
        std::string address;
    };

    struct Event {
        std::uint64_t ticket = 0;  ///< of the job that a reply answers
        TvelResponse response;
    };

    NetworkThread();
    ~NetworkThread();

    void queue(Job job);
    std::optional<Event> takeEvent();
    bool hasEvents() const;

    /// Waits at most `limit` for every job to be sent and answered, lost or abandoned; tells whether they are.
    bool waitUntilIdle(std::chrono::milliseconds limit) const;
    void setPatience(std::chrono::milliseconds patience) { patience_ = patience; }

private:
    using Time = std::chrono::steady_clock::time_point;

    void do_networkThread();
    std::optional<Job> takeJob();
    bool connectIsQueued() const;
    void connect(const Job& job);
    void exchange(const Job& job);
    bool sendAll(FrameView bytes, Time deadline);
    void receive();
    void route(Frame frame);
    void lose(const char* error);
    void fillAndDisptachResp(Event event);
    void wait_on_socket(short socketEvents, std::optional<Time> deadline);
    void wake();

    // The network thread's own.
    Connection connection_;
    FrameSplitter splitter_;
    const Job* awaited_ = nullptr;

    // Shared.
    mutable std::mutex mutex_;
    mutable std::condition_variable becameIdle_;
    std::deque<Job> jobs_;
    std::deque<Event> events_;
    bool busy_ = false;
    /// How long a reply is awaited: well past the ten seconds after which a screen gives up.
    std::atomic<std::chrono::milliseconds> patience_{std::chrono::milliseconds(16000)};
    std::atomic<bool> stopping_ = false;
    const int alarm_;

    std::thread thread_;
};

}  // namespace oblin::tvel
