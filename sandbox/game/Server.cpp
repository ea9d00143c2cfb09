/*
 * Ties the shared state together: it indexes the features' commands by id, keeps the clock, and
 * finds sessions and heroes for the features. A tick moves the clock's two marks, runs the
 * features' own ticks, then settles each playing session, so what a feature changed is pushed and
 * saved in the same second.
 */
#include "sandbox/game/Server.h"

#include <fmt/core.h>

namespace sandbox {

// Members are built in the order of their declaration. The guilds come before the clock's fields,
// so their time is worked out from the options instead of by now(). The random numbers are seeded
// from the clock, so a stopped clock repeats the same draws.
Server::Server(const Options& options)
    : dataFolder(options.data),
      world(options.assets),
      accounts(options.data / "accounts.db"),
      guilds(options.data / "accounts.db", world,
             options.stoppedClock.value_or(std::time(nullptr) + options.clockShift)),
      calendar(options.data / "calendar"),
      stoppedClock_(options.stoppedClock),
      clockShift_(options.clockShift),
      lastTick_(now()),
      thisTick_(lastTick_),
      chance_(static_cast<std::uint32_t>(lastTick_)) {
    for (const Feature& feature : features) {
        for (const Command& command : feature.commands) {
            // emplace leaves an existing entry alone and reports it, so two features claiming one
            // id stop the start.
            if (commands_.emplace(command.id, command).second) continue;
            throw std::logic_error(fmt::format("command {} has two handlers", command.id));
        }
    }
}

std::int64_t Server::now() const {
    return stoppedClock_.value_or(std::time(nullptr) + clockShift_);
}

void Server::turnDay(Hero& hero) {
    const std::int64_t day = today();
    // The day is stored before the features run. A hero last seen on day 100 who returns on day
    // 103 is renewed once, not three times.
    if (std::exchange(hero.day, day) == day) return;
    for (const Feature& feature : features) {
        if (feature.newDay) feature.newDay(hero, *this);
    }
}

void Server::tick() {
    // The previous mark moves down as the new one is set, and every() compares the two: from 58 to
    // 61 a period of 60 is passed, since 61 / 60 exceeds 58 / 60.
    lastTick_ = std::exchange(thisTick_, now());
    for (const Feature& feature : features) {
        if (feature.tick) feature.tick(*this);
    }
    for (const auto& [uid, session] : players) session->settle();
}

int Server::random(int least, int most) {
    return std::uniform_int_distribution(least, most)(chance_);
}

const Command* Server::command(int id) const {
    const auto found = commands_.find(id);
    return found == commands_.end() ? nullptr : &found->second;
}

Session* Server::player(int uid) const {
    const auto found = players.find(uid);
    return found == players.end() ? nullptr : found->second;
}

const Hero* Server::findAnyone(int uid) {
    // Walkers are searched first, so one hides an account's hero of the same uid. The pointer
    // leads into the vector and must not outlive a change to it.
    const auto walker = std::ranges::find_if(walkers, [&](const Walker& each) { return each.hero.uid == uid; });
    return walker == walkers.end() ? accounts.find(uid) : &walker->hero;
}

const Hero* Server::findAnyone(const std::string& name) {
    const auto walker = std::ranges::find_if(walkers, [&](const Walker& each) { return each.hero.name == name; });
    return walker == walkers.end() ? accounts.findByName(name) : &walker->hero;
}

void Server::pushToAll(int command, const Json& body) const {
    for (const auto& [uid, session] : players) session->push(command, body);
}

}  // namespace sandbox
