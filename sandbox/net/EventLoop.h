// The thread on which the login and game servers live, and their TCP connections.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sandbox {

class Connection {
public:
    virtual void send(std::string bytes) = 0;
    /// Its receiver goes once the current callback has returned.
    virtual void close() = 0;

protected:
    ~Connection() = default;
};

/// Lives as long as its connection is open.
class Receiver {
public:
    virtual ~Receiver() = default;
    /// An exception closes the connection, and nothing else.
    virtual void receive(std::string_view bytes) = 0;
};

class EventLoop {
public:
    using Accept = std::function<std::unique_ptr<Receiver>(Connection&)>;

    EventLoop();
    /// Closes all connections and waits for their receivers to go.
    ~EventLoop();

    /// Listens on loopback and returns the port; throws if it is taken.
    int listen(int port, Accept accept);
    void every(std::chrono::milliseconds period, std::function<void()> work);
    /// `listen` and `every` come before this.
    void start();

    /// Runs `work` on the loop's thread and waits for it; what it throws is thrown here.
    void call(const std::function<void()>& work);
    void closeConnections();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sandbox
