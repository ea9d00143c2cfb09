// One client's connection: whom it plays, where he is, and what it has been told.
#pragma once

#include <map>
#include <set>

#include "sandbox/Hero.h"
#include "sandbox/game/Feature.h"
#include "sandbox/net/EventLoop.h"
#include "sandbox/net/Frames.h"

namespace sandbox {

class World;

class Session final : public Receiver {
public:
    /// What the client has on its screen and believes of its hero. It starts afresh with each login.
    struct View {
        int scene = 0;                ///< The city or instance he stands in; 0 until he has joined a line.
        bool hasEnteredGame = false;  ///< It has left the login screens, and so listens for pushes.
        bool hasHud = false;          ///< The city's HUD is up, so news can be shown with its fanfare.
        bool takesGuides = false;
        bool watchesSweep = false;
        std::vector<Json> missedPresence;  ///< Who came and went before it listened.
        Json figures;                      ///< Wallet and attributes.
        std::set<int> functions;
        std::set<int> skills;
        std::map<int, Task> tasks;
        std::map<int, Json> states;    ///< By command: the state that it last reported.
        std::int64_t onlineSince = 0;  ///< From when his time online has not been counted yet.
    };

    Session(Server& server, Connection& connection, Stage stage);
    ~Session() override;

    void receive(std::string_view bytes) override;

    void push(int command, const Json& body);
    /// For news that makes sense to the client only once it has read the reply under way.
    void pushAfterReply(int command, Json body);
    /// Pushes a state that has changed since the client last asked for it or heard of it, while the city listens.
    void pushChange(int command, const Json& body) { pushChange(command, body, body); }
    /// The same for a state that is only a part of what is pushed.
    void pushChange(int command, const Json& state, const Json& body);
    /// Lets every feature settle, saves the hero, then sends `reply` if there is one.
    void settle(const Frame& reply = {});

    bool isPlaying() const { return hero_ != nullptr; }
    bool isInCity() const { return hero_ && view.scene == hero_->city; }
    Hero& hero() { return *hero_; }
    /// Takes the hero over from any other connection.
    void play(Hero& hero);
    void stopPlaying();
    void disconnect();

    Server& server;
    World& world;
    std::optional<std::string> account;  ///< None until its signature has been checked.
    int loginRefusal = 0;                ///< What a login server that turns everybody away answers, or 0.
    View view;

private:
    Json answer(const Frame& request);

    Connection& connection_;
    const Stage stage_;
    Hero* hero_ = nullptr;
    std::string stream_;
    std::vector<Frame> afterReply_;
};

}  // namespace sandbox
