// A bad line of the test's own between one client and the sandbox, on the loopback. Whatever passes it, either way,
// arrives late by the delay, and `cut` drops the line as a failing network would. The client is pointed through it
// by its package, whose settings name the line for the login server; the login server's answer is made to name the
// line for the game server too.
//
//   BadLine line(game.sandbox);
//   line.delay(150ms);
//   Peer bea(game, line, "Bea");
//   ...
//   line.cut();
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "support/Sandbox.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {

class BadLine {
public:
    explicit BadLine(Sandbox& sandbox);
    ~BadLine();
    BadLine(const BadLine&) = delete;
    BadLine& operator=(const BadLine&) = delete;

    // For the client: the sample pack, with settings that name the line.
    std::filesystem::path packageFolder() const { return folder_ / "package"; }
    // The sandbox's, but the line's own for the login and game servers.
    Sandbox::Ports ports() const { return ports_; }

    // What reaches the line from now on is passed on this much later, in order, each way.
    void delay(std::chrono::milliseconds late);
    // Closes every connection that passes the line now, at both ends, and drops what was on its way. A new
    // connection passes again.
    void cut();
    // How many connections to the game server have passed the line so far.
    int gameConnections() const;

private:
    class Relay;

    TempFolder folder_;
    std::unique_ptr<Relay> relay_;
    Sandbox::Ports ports_;
};

}  // namespace oblin::test
