// How a feature plugs into the game server: a table of commands, and what it does when state or time has moved.
#pragma once

#include <vector>

#include "sandbox/Json.h"

namespace sandbox {

class Server;
class Session;
struct Hero;

/// Returns the reply, or `kNoReply`. One that throws, as `request.at` does on a missing key, refuses the request.
using Handler = Json (*)(Session& session, const Json& request);
inline constexpr std::nullptr_t kNoReply = nullptr;

/// What a connection must be for a command to be heard on it.
enum class Stage { LoginServer, GameServer, Playing };

struct Command {
    int id;
    Handler handle;
    Stage stage = Stage::Playing;
};

struct Feature {
    std::vector<Command> commands;
    /// Draws the consequences of what has happened to a playing hero and pushes them. Runs before each reply, after a
    /// test has changed him, and every second.
    void (*settle)(Session&) = nullptr;
    /// Runs every second.
    void (*tick)(Server&) = nullptr;
    /// Runs when a hero stops playing, while he is still the session's.
    void (*leave)(Session&) = nullptr;
    /// Renews what a hero is allowed or has counted for a day. Runs once for each day of the clock that he lives,
    /// before anything reads those counts: before a request is handled and before any feature settles.
    void (*newDay)(Hero&, Server&) = nullptr;
};

/// In the order in which they settle.
std::vector<Feature> allFeatures();

/// The answer that the client's handler of this request reads as a refusal; `kNoReply` if it awaits none.
Json refusal(int command, const Json& request);

}  // namespace sandbox
