// A bare client that writes its frames by hand, to check the sandbox without the game.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "sandbox/net/Frames.h"
#include "support/Sandbox.h"

namespace oblin::test {

using sandbox::Json;
using namespace std::chrono_literals;

class Client {
public:
    explicit Client(int port);
    Client(const Client&) = delete;
    ~Client();

    static std::string frame(int command, const Json& body = {});
    void write(std::string_view bytes);
    void tell(int command, const Json& body = {}) { write(frame(command, body)); }
    /// Waits for the reply; what comes before it is kept for `pushes`.
    Json ask(int command, const Json& body = {});
    /// Takes the pushes of `command` that the server has sent so far.
    std::vector<Json> pushes(int command);
    /// The commands of the frames that came before the last reply and have not been taken.
    std::vector<int> pending() const;
    bool isClosed();

    /// Command 2 with a good signature for the account.
    Json askUserInformation(int uid, const std::string& account = "a1");
    /// Logs a hero of the account in and brings him into his city, HUD and all. Returns his user information.
    Json enterCity(int uid, const std::string& account = "a1");
    /// Enters, wins and leaves an instance; returns the award reply.
    Json clear(int instance, int stars);

    bool lastWasCompressed = false;

private:
    std::optional<std::string> read(std::size_t size);

    int socket_;
    std::deque<sandbox::Frame> unasked_;
};

/// A sandbox with the warrior "Ann" standing in her city.
class InCity : public testing::Test {
protected:
    Sandbox::Hero ann() { return sandbox->hero("Ann"); }

    Sandbox sandbox;
    const int uid = sandbox->createHero("a1", "Ann");
    Client client{sandbox.ports().game};
    const Json info = client.enterCity(uid);
};

/// The value of `key` in each element.
template <class List>
std::vector<int> column(const List& list, const char* key) {
    std::vector<int> values;
    for (const Json& element : list) values.push_back(element.at(key));
    return values;
}

}  // namespace oblin::test
