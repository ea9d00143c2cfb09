// The state that the login and game servers share. It is touched by one thread only.
#pragma once

#include <any>
#include <random>
#include <typeindex>

#include "sandbox/Sandbox.h"
#include "sandbox/game/Accounts.h"
#include "sandbox/game/Calendar.h"
#include "sandbox/game/Guilds.h"
#include "sandbox/game/Script.h"
#include "sandbox/game/Session.h"
#include "sandbox/game/WeekClock.h"
#include "sandbox/game/World.h"

namespace sandbox {

/// A player whom the server plays.
struct Walker {
    Hero hero;
    std::vector<std::string> lines;
    int homeX = 0;
    std::int64_t nextStep = 0;
};

class Server {
public:
    explicit Server(const Options& options);

    /// Seconds since 1970.
    std::int64_t now() const;
    /// Days since 1970.
    std::int64_t today() const { return now() / kSecondsPerDay; }
    /// If the clock has entered a day that `hero` has not lived yet, lets every feature renew his daily counts.
    void turnDay(Hero& hero);
    void setClock(std::int64_t seconds) { stoppedClock_ = seconds; }
    /// Does what has become due.
    void tick();
    /// During a tick: whether a multiple of `period` seconds has passed since the last one.
    bool every(std::int64_t period) const { return thisTick_ / period > lastTick_ / period; }

    /// Both ends included.
    int random(int least, int most);
    template <class List>
    auto& anyOf(List& list) {
        return list.at(static_cast<std::size_t>(random(0, static_cast<int>(list.size()) - 1)));
    }

    const Command* command(int id) const;
    Session* player(int uid) const;
    /// Among heroes and walkers.
    const Hero* findAnyone(int uid);
    const Hero* findAnyone(const std::string& name);
    void pushToAll(int command, const Json& body) const;

    /// What a feature keeps while the server runs, and forgets as a real server does when it stops: one of each type.
    template <class State>
    State& state() {
        std::any& slot = states_[typeid(State)];
        if (!slot.has_value()) slot.emplace<State>();
        return std::any_cast<State&>(slot);
    }

    /// Where the accounts and whatever else outlives the server are kept.
    const std::filesystem::path dataFolder;
    World world;
    Accounts accounts;
    Guilds guilds;
    Calendar calendar;
    const std::vector<Feature> features = allFeatures();
    Script script;
    std::map<int, Session*> players;
    std::vector<Walker> walkers;
    std::string gameAddress;

private:
    std::map<int, Command> commands_;
    std::map<std::type_index, std::any> states_;
    std::optional<std::int64_t> stoppedClock_;
    std::int64_t clockShift_;
    std::int64_t lastTick_;
    std::int64_t thisTick_;
    std::mt19937 chance_;
};

}  // namespace sandbox
