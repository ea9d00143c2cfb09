/*
 * Numbers each request with a ticket, passes it to the network thread without its callback, and
 * later matches the events that come back to the stored callbacks on the main thread. Replies are
 * matched by ticket, pushes by command, and a connect or a loss has a handler of its own. The
 * scheduled dispatchFrame drives this, one callback at a time. The callback maps need no lock,
 * because the network thread does not see them.
 */
#include "net/socket/SocketClient.h"

#include <curl/curl.h>

#include "base/Clock.h"
#include "core/SceneManager.h"
#include "net/socket/NetworkThread.h"

namespace oblin::tvel {
namespace {

using Job = NetworkThread::Job;
using Kind = TvelResponse::Kind;

constexpr std::int64_t kLossQuietMilliseconds = 5000;

bool switchPending() {
    return scenes().pendingType() != SceneType::NoSwitch;
}

}  // namespace

SocketClient::SocketClient() : dispatcher_([this](float) { dispatchFrame(); }) {
    // The static runs curl's global setup once per process, and before the thread that uses the
    // connection exists.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    thread_ = std::make_unique<NetworkThread>();
}

SocketClient::~SocketClient() = default;

bool SocketClient::create(std::string address, CallBackInfo callback) {
    onConnected_ = std::move(callback);
    connecting_ = true;
    // A second create before the first is answered replaces this ticket, so the first answer is
    // then ignored.
    connectTicket_ = ++lastTicket_;
    thread_->queue({.kind = Job::Kind::Connect, .ticket = connectTicket_, .address = std::move(address)});
    return true;
}

void SocketClient::send(TvelRequest request) {
    if (connecting_) return;  // it was meant for the old server
    const Job::Kind kind = request.callback ? Job::Kind::SendAndAwait : Job::Kind::Send;
    const std::uint64_t ticket = ++lastTicket_;
    // Tickets only grow, so the map stays in sending order, which claimReply relies on.
    if (request.callback) awaiting_[ticket] = {request.command, std::move(request.callback)};
    thread_->queue({.kind = kind, .ticket = ticket, .command = request.command, .frame = std::move(request.frame)});
}

void SocketClient::setCmdRespCb(int command, CallBackInfo callback) {
    pushes_[command] = std::move(callback);
}

void SocketClient::removeCmdRespCb(int command) {
    pushes_.erase(command);
}

const CallBackInfo* SocketClient::getCmdRespCb(int command) const {
    const auto found = pushes_.find(command);
    return found == pushes_.end() ? nullptr : &found->second;
}

void SocketClient::setConnectionLostCb(CallBackInfo callback) {
    onLost_ = std::move(callback);
}

bool SocketClient::dispatchResponseCallbacks() {
    // Events that nobody claims are dropped here. Returning after one callback lets dispatchFrame
    // check for a scene switch before the next.
    while (const std::optional<NetworkThread::Event> event = thread_->takeEvent()) {
        // A copy, because a callback may replace or remove itself.
        if (const CallBackInfo callback = claimCallback(event->ticket, event->response)) {
            callback(event->response);
            return true;
        }
    }
    return false;
}

void SocketClient::dispatchFrame() {
    // The switch is tested before an event is taken, so events held back stay queued in order.
    int handled = 0;
    while (handled < kMostCallbacksPerFrame && !switchPending() && dispatchResponseCallbacks()) ++handled;
}

std::multimap<int, CallBackInfo> SocketClient::handlers() const {
    // A multimap, because one command can have a push registration and several open requests at
    // once.
    std::multimap<int, CallBackInfo> all(pushes_.begin(), pushes_.end());
    for (const auto& [ticket, request] : awaiting_) all.emplace(request.command, request.callback);
    return all;
}

bool SocketClient::waitUntilIdle(std::chrono::milliseconds limit) const {
    return thread_->waitUntilIdle(limit);
}

bool SocketClient::hasResponses() const {
    return thread_->hasEvents();
}

void SocketClient::setReplyPatience(std::chrono::milliseconds patience) {
    thread_->setPatience(patience);
}

CallBackInfo SocketClient::claimCallback(std::uint64_t ticket, const TvelResponse& response) {
    // Pushes and losses carry ticket 0, which no connect has, as tickets start at 1.
    if (connecting_ && ticket != connectTicket_) return nullptr;  // from the old server
    switch (response.kind) {
        case Kind::Reply: return claimReply(ticket);
        case Kind::Lost: return claimLoss();
        case Kind::Push: {
            const CallBackInfo* registered = getCmdRespCb(response.command);
            return registered ? *registered : nullptr;
        }
        case Kind::Connected:
            // A failed connect ends the waiting as well. Everything is cleared before the callback
            // runs, so what it registers itself is kept; the loss handler survives.
            connecting_ = false;
            awaiting_.clear();
            pushes_.clear();
            lastLossDelivery_.reset();
            return onConnected_;
    }
    return nullptr;
}

CallBackInfo SocketClient::claimReply(std::uint64_t ticket) {
    const auto request = awaiting_.find(ticket);
    if (request == awaiting_.end()) return nullptr;
    // Moved out first, because the erase destroys the entry. With 4, 6 and 7 open, a reply to 6
    // removes 4 and 6.
    CallBackInfo callback = std::move(request->second.callback);
    // Requests are served in order, so any older one was abandoned or lost.
    awaiting_.erase(awaiting_.begin(), std::next(request));
    return callback;
}

CallBackInfo SocketClient::claimLoss() {
    const std::int64_t now = Clock::milliseconds();
    // The quiet time runs from the last loss delivered, not the last one seen: losses at 0, 4000
    // and 5000 ms are reported at 0 and 5000.
    if (!onLost_ || (lastLossDelivery_ && now - *lastLossDelivery_ < kLossQuietMilliseconds)) return nullptr;
    lastLossDelivery_ = now;
    return onLost_;
}

}  // namespace oblin::tvel
