/*
 * Runs TCP listeners, connections and repeating timers on one thread, so their callbacks never
 * overlap and need no locks. An accepted peer becomes a `Socket`, which reads, hands the bytes to
 * its receiver and reads again until an error, a close or an exception ends the chain. Each
 * listener and timer likewise renews itself after every event until `stopping` is set. Other
 * threads reach this state by posting work to the loop, as the destructor and `call` do.
 */
#include "sandbox/net/EventLoop.h"

#include <fmt/core.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <future>
#include <list>
#include <thread>

namespace sandbox {
namespace {

using asio::ip::tcp;

/// Keeps a failure from ending the loop.
bool attempt(std::string_view consequence, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sandbox: {}: {}\n", consequence, error.what());
        return false;
    }
}

/// Kept alive by its pending read.
class Socket final : public Connection, public std::enable_shared_from_this<Socket> {
public:
    explicit Socket(tcp::socket socket) : socket_(std::move(socket)) {}

    void open(const EventLoop::Accept& accept) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        // The receiver has to exist before the first read, whose handler uses it without a check.
        receiver_ = accept(*this);
        read();
    }

    void send(std::string bytes) override {
        waiting_ += bytes;
        // Counts what is queued behind the current write, up to 4 MiB; the bytes already being
        // written are not included.
        if (waiting_.size() > kMostWaiting) return close();
        // A filled `leaving_` means that a write is under way, and its handler will pick up
        // `waiting_`. Two writes at once could mix their bytes.
        if (leaving_.empty()) write();
    }

    void close() override {
        asio::error_code ignored;
        // Closing makes the pending read fail, and its handler then drops the receiver. That is
        // why a receiver may close its own connection from within `receive`. A second close does
        // no harm, since the error is ignored.
        socket_.close(ignored);
    }

private:
    /// A peer that lets this much pile up has stopped reading.
    static constexpr std::size_t kMostWaiting = 4 << 20;

    void read() {
        socket_.async_read_some(asio::buffer(arrived_), [self = shared_from_this()](auto error, std::size_t size) {
            // The socket can have been closed after the bytes arrived but before this handler ran;
            // such bytes are not delivered.
            if (!error && self->socket_.is_open() && self->deliver(size)) return self->read();
            self->close();
            self->receiver_.reset();
        });
    }

    bool deliver(std::size_t size) {
        // The view points into `arrived_`, which the next read overwrites, so a receiver must copy
        // what it wants to keep.
        return attempt("closing a connection", [&] { receiver_->receive({arrived_.data(), size}); });
    }

    void write() {
        // The buffer must not change until the write has finished, so new bytes gather in
        // `waiting_` meanwhile. With nothing waiting this empties `leaving_`, which marks the
        // socket as idle for `send`.
        leaving_ = std::exchange(waiting_, {});
        if (leaving_.empty()) return;
        asio::async_write(socket_, asio::buffer(leaving_), [self = shared_from_this()](auto error, std::size_t) {
            error ? self->close() : self->write();
        });
    }

    tcp::socket socket_;
    std::unique_ptr<Receiver> receiver_;
    std::array<char, 4096> arrived_{};
    std::string leaving_;
    std::string waiting_;
};

}  // namespace

struct EventLoop::State {
    struct Listener {
        tcp::acceptor acceptor;
        Accept accept;
    };

    void accept(Listener& listener) {
        listener.acceptor.async_accept([this, &listener](asio::error_code error, tcp::socket peer) {
            // Closing the acceptor also ends up here, with an error. Accepting again would fail
            // again and again, and the loop's thread would never end.
            if (stopping) return;
            if (!error) {
                const auto socket = std::make_shared<Socket>(std::move(peer));
                // Connections that have gone are cleared out only when a new one comes.
                sockets.remove_if([](const auto& known) { return known.expired(); });
                sockets.push_back(socket);
                socket->open(listener.accept);
            }
            accept(listener);
        });
    }

    void repeat(asio::steady_timer& timer, std::chrono::milliseconds period, std::function<void()> work) {
        // Counted from the end of the previous work, so a slow tick delays the next ones instead
        // of letting them pile up.
        timer.expires_after(period);
        timer.async_wait([=, this, &timer](asio::error_code) {
            // Tested instead of the error, because a timer that had already run out when it was
            // cancelled arrives here without one.
            if (stopping) return;
            attempt("skipping a tick", work);
            repeat(timer, period, work);
        });
    }

    void closeSockets() {
        for (const auto& known : sockets) {
            if (const auto socket = known.lock()) socket->close();
        }
    }

    // Declared first and so destroyed last: the acceptors, timers and sockets below must not
    // outlive it.
    asio::io_context context;
    // Lists, because the pending handlers hold references to their elements, which must stay in
    // place as more are added.
    std::list<Listener> listeners;
    std::list<asio::steady_timer> timers;
    // Weak, so that this list does not keep a finished connection alive.
    std::list<std::weak_ptr<Socket>> sockets;
    bool stopping = false;
    std::thread thread;
};

EventLoop::EventLoop() : state_(std::make_unique<State>()) {}

EventLoop::~EventLoop() {
    // Without a thread nothing would run the posted work, and `join` would throw.
    if (!state_->thread.joinable()) return;
    // Once everything is closed or cancelled, the last handlers return without asking for more.
    // The context is then out of work, `run` returns and the thread can be joined.
    asio::post(state_->context, [&state = *state_] {
        state.stopping = true;
        for (auto& listener : state.listeners) listener.acceptor.close();
        for (auto& timer : state.timers) timer.cancel();
        state.closeSockets();
    });
    state_->thread.join();
}

int EventLoop::listen(int port, Accept accept) {
    try {
        tcp::acceptor acceptor(state_->context, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
        auto& listener = state_->listeners.emplace_back(State::Listener{std::move(acceptor), std::move(accept)});
        state_->accept(listener);
        // For port 0 the system picks one, so the real number is read back.
        return listener.acceptor.local_endpoint().port();
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
    }
}

void EventLoop::every(std::chrono::milliseconds period, std::function<void()> work) {
    state_->repeat(state_->timers.emplace_back(state_->context), period, std::move(work));
}

void EventLoop::start() {
    // `run` returns as soon as there is nothing to wait for; with no listener or timer registered,
    // the thread would end at once.
    state_->thread = std::thread([&context = state_->context] { context.run(); });
}

void EventLoop::call(const std::function<void()>& work) {
    const auto task = std::make_shared<std::packaged_task<void()>>(work);
    std::future<void> done = task->get_future();
    asio::post(state_->context, [task] { (*task)(); });
    // Must not be reached on the loop's own thread, which would wait here for work that only it
    // can do. It also blocks for good if the loop was not started.
    done.get();
}

void EventLoop::closeConnections() {
    call([this] { state_->closeSockets(); });
}

}  // namespace sandbox
