/*
 * Turns a connection's bytes into requests, has each answered by a test's script, a feature's
 * handler or a refusal, and sends the outcome. Each request ends in settle, which fixes the order
 * that the client sees: the features' news, then the reply, then whatever was held back for after
 * it. While a hero is played, the server's player map points to this session, so play and
 * stopPlaying must keep the two in step.
 */
#include "sandbox/game/Session.h"

#include <fmt/core.h>

#include "sandbox/game/Server.h"

namespace sandbox {

Session::Session(Server& server, Connection& connection, Stage stage)
    : server(server), world(server.world), connection_(connection), stage_(stage) {}

Session::~Session() {
    // Takes the session out of the server's map, which would otherwise keep a dangling pointer.
    stopPlaying();
}

void Session::receive(std::string_view bytes) {
    stream_ += bytes;
    while (const std::optional<Frame> request = takeRequest(stream_)) {
        // The handler about to run may read daily counts, so they are renewed first.
        if (isPlaying()) server.turnDay(*hero_);
        settle({request->command, answer(*request)});
    }
}

Json Session::answer(const Frame& request) {
    if (std::optional<Json> scripted = server.script.hear(request)) return *scripted;
    const Command* command = server.command(request.command);
    // A command needs the connection's own stage, except that Playing commands are open once a
    // hero is played.
    if (command && (command->stage == stage_ || (command->stage == Stage::Playing && isPlaying()))) {
        try {
            return command->handle(*this, request.body);
        } catch (const std::exception& error) {
            fmt::print(stderr, "sandbox: refusing command {}: {}\n", request.command, error.what());
        }
    }
    return refusal(request.command, request.body);
}

void Session::push(int command, const Json& body) {
    connection_.send(encodeReply(command, body, static_cast<double>(server.now())));
}

void Session::pushChange(int command, const Json& state, const Json& body) {
    const auto told = view.states.find(command);
    // A command without an entry is one the client has not been told about, so nothing is pushed.
    // Without the HUD the stored state stays old, and the change goes out on a later call.
    if (!view.hasHud || told == view.states.end() || told->second == state) return;
    told->second = state;
    push(command, body);
}

void Session::pushAfterReply(int command, Json body) {
    afterReply_.push_back({command, std::move(body)});
}

void Session::settle(const Frame& reply) {
    if (isPlaying()) {
        // Needed again here for ticks, and for a hero who began to play in this very request.
        server.turnDay(*hero_);
        for (const Feature& feature : server.features) {
            if (feature.settle) feature.settle(*this);
        }
        // Saving precedes the reply, so the client is not told of a success before the hero is
        // written.
        server.accounts.save(*hero_);
    }
    if (!reply.body.is_null()) push(reply.command, reply.body);
    for (const Frame& frame : std::exchange(afterReply_, {})) push(frame.command, frame.body);
}

void Session::play(Hero& hero) {
    stopPlaying();
    // The other session must leave before this one is registered, because its stopPlaying erases
    // the map entry for the same uid.
    if (Session* other = server.player(hero.uid)) other->disconnect();
    hero_ = &hero;
    server.players[hero.uid] = this;
}

void Session::stopPlaying() {
    // Makes a second call harmless, as when the destructor follows disconnect.
    if (!isPlaying()) return;
    for (const Feature& feature : server.features) {
        if (feature.leave) feature.leave(*this);
    }
    server.players.erase(hero_->uid);
    hero_ = nullptr;
    view = {};
}

void Session::disconnect() {
    stopPlaying();
    connection_.close();
}

}  // namespace sandbox
