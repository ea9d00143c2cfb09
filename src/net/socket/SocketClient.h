// The one connection to a server, as the main thread sees it: requests go in, callbacks come out on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Singleton.h"
#include "engine/scene/Scheduler.h"
#include "model/login/TvelResponse.h"
#include "net/codec/Wire.h"

namespace oblin::tvel {

class NetworkThread;

using CallBackInfo = std::function<void(const TvelResponse&)>;

struct TvelRequest {
    int command = 0;
    Frame frame;
    /// With a callback, later requests wait for the next frame of the same command. Without, nothing is awaited.
    CallBackInfo callback;
};

/// Main thread only.
class SocketClient : public Singleton<SocketClient> {
public:
    SocketClient();
    ~SocketClient();
    /// Closes the connection and ends the network thread. Not from inside a callback.
    static void destroyInstance() { releaseInstance(); }

    /// Connects to "host:port". That discards the old server's requests, responses and push registrations,
    /// and whatever is posted or registered before the callback runs.
    bool create(std::string address, CallBackInfo callback);
    void send(TvelRequest request);

    void setCmdRespCb(int command, CallBackInfo callback);
    void removeCmdRespCb(int command);
    const CallBackInfo* getCmdRespCb(int command) const;
    /// Called at most once in five seconds.
    void setConnectionLostCb(CallBackInfo callback);

    /// Runs the callback of the oldest response that has one, and tells whether there was any.
    bool dispatchResponseCallbacks();
    /// What the client schedules for every frame by itself: the callbacks of the responses that have come, oldest
    /// first, so that a burst of pushes is not handled a frame apart and late. From a callback that switches the scene
    /// until the new scene stands, nothing is handled: what comes meanwhile, a lost line too, is for the new scene,
    /// and the scene it would reach is already on its way out.
    void dispatchFrame();
    /// So that a flood still leaves the frame its drawing.
    static constexpr int kMostCallbacksPerFrame = 32;

    /// The callbacks of all unanswered requests and all push registrations, by command, for feeding them directly.
    std::multimap<int, CallBackInfo> handlers() const;

    /// True while a request or a connect is queued or awaits its answer.
    bool requestInFlight() const { return !waitUntilIdle({}); }
    /// Blocks for at most `limit` until none is; tells whether none is.
    bool waitUntilIdle(std::chrono::milliseconds limit) const;
    /// True while something received waits to be dispatched.
    bool hasResponses() const;
    /// How long a reply is awaited before its request is abandoned; 16 s to begin with.
    void setReplyPatience(std::chrono::milliseconds patience);

private:
    struct Awaiting {
        int command = 0;
        CallBackInfo callback;
    };

    CallBackInfo claimCallback(std::uint64_t ticket, const TvelResponse& response);
    CallBackInfo claimReply(std::uint64_t ticket);
    CallBackInfo claimLoss();

    std::unique_ptr<NetworkThread> thread_;
    std::uint64_t lastTicket_ = 0;
    std::map<std::uint64_t, Awaiting> awaiting_;
    std::map<int, CallBackInfo> pushes_;
    std::uint64_t connectTicket_ = 0;
    bool connecting_ = false;
    CallBackInfo onConnected_;
    CallBackInfo onLost_;
    std::optional<std::int64_t> lastLossDelivery_;
    engine::Schedule dispatcher_;
};

}  // namespace oblin::tvel
