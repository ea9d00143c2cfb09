/*
 * Runs one thread that takes jobs in order, writes their frames to the socket and turns what comes
 * back into events for another thread to fetch. The mutex guards both queues and the busy flag;
 * connection, splitter and awaited job belong to the network thread alone and need no lock. The
 * thread sleeps in poll on the socket and an eventfd, which is rung after a job is queued or a
 * stop is asked for.
 */
#include "net/socket/NetworkThread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "net/codec/ProtocolMgr.h"

namespace oblin::tvel {
namespace {

using Kind = TvelResponse::Kind;

auto now() {
    return std::chrono::steady_clock::now();
}

bool isConnect(const NetworkThread::Job& job) {
    return job.kind == NetworkThread::Job::Kind::Connect;
}

template <class T>
std::optional<T> takeFront(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    std::optional<T> front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

// The thread member is declared last, so everything the loop uses is constructed before it starts.
NetworkThread::NetworkThread()
    : alarm_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), thread_([this] { do_networkThread(); }) {}

NetworkThread::~NetworkThread() {
    // The flag is set before the ring, so the woken loop sees it; the join comes before the alarm
    // is closed, which the loop still polls.
    stopping_ = true;
    wake();
    thread_.join();
    ::close(alarm_);
}

void NetworkThread::queue(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // Set under the same lock as the push, so waitUntilIdle cannot report idle between the
        // two.
        busy_ = true;
    }
    wake();
}

std::optional<NetworkThread::Event> NetworkThread::takeEvent() {
    const std::lock_guard lock(mutex_);
    return takeFront(events_);
}

bool NetworkThread::hasEvents() const {
    const std::lock_guard lock(mutex_);
    return !events_.empty();
}

bool NetworkThread::waitUntilIdle(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return becameIdle_.wait_for(lock, limit, [this] { return !busy_; });
}

void NetworkThread::do_networkThread() {
    while (!stopping_) {
        receive();
        const std::optional<Job> job = takeJob();
        if (!job) {
            wait_on_socket(POLLIN, std::nullopt);
        } else if (isConnect(*job)) {
            connect(*job);
        } else {
            exchange(*job);
        }
    }
}

std::optional<NetworkThread::Job> NetworkThread::takeJob() {
    const std::lock_guard lock(mutex_);
    // A job that was taken still counts as busy while it is carried out: the flag falls only when
    // the loop comes back and finds the queue empty.
    busy_ = !jobs_.empty();
    if (!busy_) becameIdle_.notify_all();
    return takeFront(jobs_);
}

bool NetworkThread::connectIsQueued() const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(jobs_, isConnect);
}

void NetworkThread::connect(const Job& job) {
    // Half a frame of the old stream would shift every frame of the new one; this also clears the
    // broken mark.
    splitter_ = {};
    const std::string error = connection_.open(job.address);
    fillAndDisptachResp({job.ticket, {.kind = Kind::Connected, .success = error.empty(), .error = error}});
}

void NetworkThread::exchange(const Job& job) {
    // One deadline covers both the sending and the wait for the reply.
    const Time deadline = now() + patience_.load();
    if (!sendAll(job.frame, deadline)) return lose("send connection lost");
    if (job.kind != Job::Kind::SendAndAwait) return;

    // A reply that never comes is given up in silence: the screen's waiting layer has timed out by then. A player who
    // then logs in again is not made to wait for the rest of it.
    awaited_ = &job;
    // Ends when route or lose clears awaited_. The pointer refers to the loop's local job, so it
    // must not outlive this call.
    while (awaited_ && !stopping_ && now() < deadline && !connectIsQueued()) {
        wait_on_socket(POLLIN, deadline);
        receive();
    }
    awaited_ = nullptr;
}

bool NetworkThread::sendAll(FrameView bytes, Time deadline) {
    while (const std::optional<std::size_t> sent = connection_.send(bytes)) {
        // A send that would block gives 0 and leaves the rest unchanged; the wait below then lasts
        // until there is room, a ring or the deadline.
        bytes = bytes.subspan(*sent);
        if (bytes.empty()) return true;
        if (stopping_ || now() >= deadline) break;
        wait_on_socket(POLLOUT, deadline);
    }
    return false;
}

void NetworkThread::receive() {
    if (!connection_.isOpen()) return;
    std::array<std::uint8_t, wire::kMaxFrameSize> buffer;
    const std::optional<std::size_t> received = connection_.recv_binary(buffer);
    if (received) {
        splitter_.append(FrameView(buffer).first(*received));
        while (std::optional<Frame> frame = splitter_.next()) route(std::move(*frame));
    }
    // Whole frames that came before a bad length have been routed by now, so their events precede
    // the loss.
    if (!received || splitter_.broken()) lose("connection lost");
}

void NetworkThread::route(Frame frame) {
    ProtocolMgr header;
    if (!header.decode_header(frame)) return;

    Event event{0, {.kind = Kind::Push, .success = true, .command = header.command(), .frame = std::move(frame)}};
    // The first frame with the awaited command is the reply; a second one finds awaited_ cleared
    // and goes out as a push with ticket 0.
    if (awaited_ && awaited_->command == header.command()) {
        event.ticket = awaited_->ticket;
        event.response.kind = Kind::Reply;
        awaited_ = nullptr;
    }
    fillAndDisptachResp(std::move(event));
}

void NetworkThread::lose(const char* error) {
    connection_.close();
    awaited_ = nullptr;
    fillAndDisptachResp({0, {.kind = Kind::Lost, .error = error}});
}

void NetworkThread::fillAndDisptachResp(Event event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
}

void NetworkThread::wait_on_socket(short socketEvents, std::optional<Time> deadline) {
    int timeout = -1;
    // Rounded up, so 0.4 ms left sleeps for 1 ms instead of spinning on 0. A passed deadline gives
    // 0, since a negative timeout would wait forever.
    if (deadline) {
        timeout =
            std::max(0, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*deadline - now()).count()));
    }
    // poll skips a negative descriptor, so while closed only the alarm or the timeout ends the
    // sleep.
    std::array<pollfd, 2> watched{{{alarm_, POLLIN, 0}, {connection_.descriptor(), socketEvents, 0}}};
    poll(watched.data(), watched.size(), timeout);

    eventfd_t rings = 0;
    // Reading resets the counter, without which the next poll would return at once. Several rings
    // merge into one, which is enough because the loop takes jobs until none is left.
    if (watched.front().revents) eventfd_read(alarm_, &rings);
}

void NetworkThread::wake() {
    eventfd_write(alarm_, 1);
}

}  // namespace oblin::tvel
