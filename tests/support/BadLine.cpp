/*
 * Puts a relay between the client and the sandbox's login and game servers, so that a test can
 * delay or cut the line. One thread polls the listeners, the connections and a pipe, splits what
 * arrives into frames, stamps each with the time it is due and sends it on then. The login answer
 * is rewritten on its way, so that the client comes to the relay's game port too. Calls from the
 * test reach the thread through atomics, or for a cut through a mutex and a condition variable,
 * with a byte in the pipe to wake it.
 */
#include "support/BadLine.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "sandbox/Json.h"

namespace oblin::test {
namespace {

using Time = std::chrono::steady_clock::time_point;
using std::chrono::milliseconds;

// Both ways a frame begins with its whole length, big-endian.
constexpr std::size_t kLengthSize = 4;
// A megabyte. A larger length is taken as a sign that the bytes are no frame, so the relay does
// not wait for the rest of it.
constexpr std::size_t kLongestFrame = 1 << 20;
// An answer's header: length, mark, version, zip flag, command, sequence number, timestamp and extension.
constexpr std::size_t kReplyHeaderSize = 26;
constexpr std::size_t kZipFlagAt = 7;
constexpr std::size_t kCommandAt = 8;
constexpr int kLogin = 1;

Time now() {
    return std::chrono::steady_clock::now();
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The cast matters where char is signed: a byte from 0x80 up would otherwise be widened with
    // ones and overwrite the higher bytes. 00 00 01 02 gives 258.
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::string bigEndianBytes(std::uint32_t value) {
    std::string bytes(kLengthSize, '\0');
    // Fills from the last byte to the first, taking the lowest eight bits each time: 300 becomes
    // 00 00 01 2c.
    for (std::size_t at = kLengthSize; at-- > 0; value >>= 8) bytes[at] = static_cast<char>(value & 0xff);
    return bytes;
}

std::string address(int port) {
    return "127.0.0.1:" + std::to_string(port);
}

sockaddr_in loopback(int port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return where;
}

// On a port that the system picks; the program that the test starts must not inherit it.
int listenAnywhere() {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where = loopback(0);
    socklen_t size = sizeof where;
    // Port 0 in the bind asks for a free port; getsockname then reads back the one that was given.
    if (bind(listener, reinterpret_cast<sockaddr*>(&where), size) != 0 || listen(listener, 8) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size) != 0) {
        throw std::runtime_error("the bad line cannot listen");
    }
    return listener;
}

int connectTo(int port) {
    const int line = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in where = loopback(port);
    if (connect(line, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0) return line;
    close(line);
    return -1;
}

int portOf(int listener) {
    sockaddr_in where{};
    socklen_t size = sizeof where;
    getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size);
    return ntohs(where.sin_port);
}

}  // namespace

// One thread that accepts, holds and passes on; the test's calls reach it through a pipe.
class BadLine::Relay {
public:
    Relay(int loginPort, int gamePort) : servers_{loginPort, gamePort}, listeners_{listenAnywhere(), listenAnywhere()} {
        // The pipe must exist before the thread starts, as its first poll already watches it.
        if (pipe2(alarm_, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        thread_ = std::thread([this] { run(); });
    }
    ~Relay() {
        // The flag is set before the wake, so the thread finds it when poll returns. Descriptors
        // are closed only after the join, when nobody polls them any more.
        stopping_ = true;
        wake();
        thread_.join();
        for (Connection& connection : connections_) connection.close();
        for (const int descriptor : {listeners_[0], listeners_[1], alarm_[0], alarm_[1]}) close(descriptor);
    }

    int loginPort() const { return portOf(listeners_[kLoginLine]); }
    int gamePort() const { return portOf(listeners_[kGameLine]); }
    // Holds for frames read from now on; those under way keep their time. It counts in each
    // direction, so with 200 ms an answer comes at least 400 ms after its request.
    void delay(milliseconds late) { delay_ = late; }
    int gameConnections() const { return gameConnections_; }

    void cut() {
        // Returns only when the thread has closed the connections. The lock is held until the wait
        // releases it, so the cut cannot be counted before the old count is read. The listeners
        // stay open, and a client can connect again.
        std::unique_lock lock(mutex_);
        const int cuts = cuts_;
        cutAsked_ = true;
        wake();
        cutDone_.wait(lock, [&] { return cuts_ > cuts; });
    }

private:
    enum Line { kLoginLine, kGameLine };

    // What one end has sent and the other is still to get.
    struct Leg {
        // Both legs share the same two descriptors with the ends swapped, which is why close()
        // closes those of one leg only.
        int from = -1;
        int to = -1;
        std::string unread;
        std::deque<std::pair<Time, std::string>> onTheWay;
        bool ended = false;
    };
    struct Connection {
        Line line;
        Leg up;    // from the client
        Leg down;  // from the server
        void close() const {
            ::close(up.from);
            ::close(up.to);
        }
    };

    void wake() const { [[maybe_unused]] const ssize_t written = write(alarm_[1], "!", 1); }

    void run() {
        while (!stopping_) {
            std::vector<pollfd> watched{
                {alarm_[0], POLLIN, 0}, {listeners_[kLoginLine], POLLIN, 0}, {listeners_[kGameLine], POLLIN, 0}};
            // An end that has gone is watched no more, while what it sent last is still on its way.
            for (const Connection& connection : connections_) {
                // Up before down, in the order of the list: the reading loop below finds its
                // entries by counting in the same order. Poll ignores an entry of -1.
                for (const Leg* leg : {&connection.up, &connection.down})
                    watched.push_back({leg->ended ? -1 : leg->from, POLLIN, 0});
            }
            poll(watched.data(), watched.size(), timeout());
            // What was watched belongs to the connections that were there, unless the line was cut meanwhile; those
            // that come now are watched from the next round on.
            if (!(watched[0].revents && drainAlarm())) {
                std::size_t index = 3;
                for (Connection& connection : connections_) {
                    // Entries and connections are matched by position alone, so this stops before
                    // the list of watched entries runs out.
                    if (index >= watched.size()) break;
                    if (watched[index++].revents) receive(connection, connection.up);
                    if (watched[index++].revents) receive(connection, connection.down);
                }
            }
            for (const Line line : {kLoginLine, kGameLine}) {
                if (watched[1 + line].revents & POLLIN) accept(line);
            }
            passOn();
        }
    }

    // Tells whether it cut the line.
    bool drainAlarm() {
        // Several wakes may be read at once, which loses nothing: the byte carries no meaning, and
        // cutAsked_ tells a cut from the wake that ends the thread.
        char bytes[64];
        [[maybe_unused]] const ssize_t read = ::read(alarm_[0], bytes, sizeof bytes);
        std::lock_guard lock(mutex_);
        if (!cutAsked_) return false;
        for (const Connection& connection : connections_) connection.close();
        connections_.clear();
        cutAsked_ = false;
        ++cuts_;
        cutDone_.notify_all();
        return true;
    }

    // Until the next frame on its way is due; without one, until something happens.
    int timeout() const {
        std::optional<Time> next;
        for (const Connection& connection : connections_) {
            for (const Leg* leg : {&connection.up, &connection.down}) {
                // Looking at the front is enough, because a leg sends in order and nothing behind
                // it can go earlier.
                if (!leg->onTheWay.empty() && (!next || leg->onTheWay.front().first < *next))
                    next = leg->onTheWay.front().first;
            }
        }
        if (!next) return -1;
        // Rounds up, as rounding 0.4 ms down to 0 would make the loop spin until the frame is due.
        // An overdue frame gives 0, since a negative value would make poll wait without end.
        return static_cast<int>(std::max<std::int64_t>(0, std::chrono::ceil<milliseconds>(*next - now()).count()));
    }

    void accept(Line line) {
        const int client = accept4(listeners_[line], nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        const int server = connectTo(servers_[line]);
        // With no server behind it the client is dropped at once, and the connection is not
        // counted.
        if (server < 0) {
            close(client);
            return;
        }
        if (line == kGameLine) ++gameConnections_;
        connections_.push_back({line, {.from = client, .to = server}, {.from = server, .to = client}});
    }

    void receive(Connection& connection, Leg& leg) {
        char bytes[65536];
        const ssize_t count = read(leg.from, bytes, sizeof bytes);
        if (count <= 0) {
            // The leg is only marked here; passOn() closes the connection once the frames already
            // stamped have been sent.
            leg.ended = true;
            return;
        }
        leg.unread.append(bytes, static_cast<std::size_t>(count));
        // Taken once per read, so frames that arrived together become due together and keep their
        // order.
        const Time due = now() + delay_.load();
        // A read may bring part of a frame or several. The rest stays in unread until more comes.
        // A length below 4 has to be caught, as 0 would take nothing and repeat for ever.
        while (leg.unread.size() >= kLengthSize) {
            const std::size_t length = bigEndian(std::string_view(leg.unread).substr(0, kLengthSize));
            // What is no frame passes as it came, for the server to refuse.
            const std::size_t take = length < kLengthSize || length > kLongestFrame ? leg.unread.size() : length;
            if (leg.unread.size() < take) break;
            std::string frame = leg.unread.substr(0, take);
            leg.unread.erase(0, take);
            if (connection.line == kLoginLine && &leg == &connection.down) frame = namingTheLine(std::move(frame));
            leg.onTheWay.emplace_back(due, std::move(frame));
        }
    }

    // The login server names the game server in its answer to the login; the client is to come through here.
    std::string namingTheLine(std::string frame) const {
        // Other answers, and zipped ones, pass untouched. The size is tested first, so that the
        // bytes read after it exist.
        if (frame.size() <= kReplyHeaderSize || frame[kZipFlagAt] != 0 ||
            bigEndian(std::string_view(frame).substr(kCommandAt, 2)) != kLogin) {
            return frame;
        }
        sandbox::Json body = sandbox::Json::from_bson(frame.substr(kReplyHeaderSize));
        // Only the sandbox's own game address is replaced; an answer without one, or with another,
        // goes on as it came.
        if (body.value("ADDR", "") != address(servers_[kGameLine])) return frame;
        body["ADDR"] = address(gamePort());
        const std::vector<std::uint8_t> document = sandbox::Json::to_bson(body);
        // The new address may differ in length, so the frame's length is worked out again: a
        // document of 100 bytes gives 126. The other 22 header bytes are copied as they were.
        std::string rewritten = bigEndianBytes(static_cast<std::uint32_t>(kReplyHeaderSize + document.size()));
        rewritten.append(frame, kLengthSize, kReplyHeaderSize - kLengthSize);
        return rewritten.append(document.begin(), document.end());
    }

    // Sends what is due; a connection whose either end has gone goes once what it still carried has arrived.
    void passOn() {
        const Time time = now();
        for (auto connection = connections_.begin(); connection != connections_.end();) {
            bool broken = false;
            for (Leg* leg : {&connection->up, &connection->down}) {
                while (!broken && !leg->onTheWay.empty() && leg->onTheWay.front().first <= time) {
                    const std::string& frame = leg->onTheWay.front().second;
                    // A closed socket must give an error here and not a signal that would end the
                    // test program. A send that falls short counts as broken too.
                    broken = send(leg->to, frame.data(), frame.size(), MSG_NOSIGNAL) != std::ssize(frame);
                    leg->onTheWay.pop_front();
                }
            }
            const auto over = [](const Leg& leg) { return leg.ended && leg.onTheWay.empty(); };
            if (broken || over(connection->up) || over(connection->down)) {
                connection->close();
                connection = connections_.erase(connection);
            } else {
                ++connection;
            }
        }
    }

    const std::array<int, 2> servers_;
    const std::array<int, 2> listeners_;
    int alarm_[2] = {-1, -1};
    // Touched by the relay's thread alone until the destructor has joined it, so it needs no lock.
    std::list<Connection> connections_;
    std::atomic<milliseconds> delay_{milliseconds(0)};
    // Counts every connection made to the game server so far and never goes down, so a new login
    // after a cut shows as an increase.
    std::atomic<int> gameConnections_ = 0;
    std::atomic<bool> stopping_ = false;

    std::mutex mutex_;
    std::condition_variable cutDone_;
    bool cutAsked_ = false;
    // A counter and not a flag, so that cut() can wait for a cut later than the ones it already
    // knew of.
    int cuts_ = 0;

    std::thread thread_;
};

BadLine::BadLine(Sandbox& sandbox)
    : relay_(std::make_unique<Relay>(sandbox.ports().login, sandbox.ports().game)), ports_(sandbox.ports()) {
    // The relay's ports have to replace the sandbox's before the package is linked with them, or
    // the client would go past the relay.
    ports_.login = relay_->loginPort();
    ports_.game = relay_->gamePort();
    linkPackage(packageFolder(), ports_);
}

// Defined here because the unique_ptr needs the whole Relay type to destroy it.
BadLine::~BadLine() = default;

void BadLine::delay(milliseconds late) {
    relay_->delay(late);
}

void BadLine::cut() {
    relay_->cut();
}

int BadLine::gameConnections() const {
    return relay_->gameConnections();
}

}  // namespace oblin::test
