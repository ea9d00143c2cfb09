// What a test or a benchmark may do to a running sandbox. Every call returns once the servers have done it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/Guild.h"
#include "sandbox/Hero.h"

namespace sandbox {

/// 0 asks for any free port.
struct Ports {
    int list = 0;
    int update = 0;
    int login = 0;
    int game = 0;
};

/// A request as it arrived; `body` is its document as compact JSON, keys in their order on the wire.
struct Request {
    int command = 0;
    std::string body;
};

class Control {
public:
    /// Adds a hero as the role screen would, and returns his uid. `account` is the device's id.
    virtual int createHero(const std::string& account, const std::string& name, int occupation = 0) = 0;
    /// Throws if there is no such hero.
    virtual Hero hero(const std::string& name) = 0;
    /// Changes a hero; if he is playing, his client is told what a server would tell it.
    virtual void alterHero(const std::string& name, const std::function<void(Hero&)>& change) = 0;
    /// The guilds as they are kept, and a change to them: names and notices may hold any bytes.
    virtual GuildBook guilds() = 0;
    virtual void alterGuilds(const std::function<void(GuildBook&)>& change) = 0;
    /// Moves a war area's timetable so that the phase begins now; bidding begins a new war, the rest keep its records.
    virtual void setWarPhase(int area, int phase) = 0;
    /// Plays the main line until `task` is on offer: earlier tasks are handed in, with their instances and awards.
    virtual void skipToTask(const std::string& name, int task) = 0;

    virtual std::int64_t now() = 0;
    /// Stops the clock at this many seconds since 1970.
    virtual void setClock(std::int64_t seconds) = 0;
    /// Moves the clock on and does what has become due: stamina, sweeps, the walkers' steps and their talk.
    virtual void advanceClock(std::chrono::seconds time) = 0;
    /// How many scripted players each city has.
    virtual void setWalkers(int count) = 0;

    /// Closes every connection to the login and game servers.
    virtual void cutConnections() = 0;
    /// Answers the next request of `command` with this JSON document in place of handling it; empty: with nothing.
    virtual void answerNext(int command, const std::string& json) = 0;
    /// Sends a JSON document to everyone who plays.
    virtual void push(int command, const std::string& json) = 0;
    /// The requests of `command` so far, or all of them.
    virtual std::vector<Request> requests(int command = 0) = 0;

    /// Offers a zip archive as the next patch and returns its file name.
    virtual std::string publishPatch(std::string_view archive) = 0;
    /// Offers an application package under `fileName` as this version.
    virtual void publishPackage(const std::string& version, const std::string& fileName, std::string_view content) = 0;
    /// Breaks the next download off after this many bytes.
    virtual void cutNextDownload(std::size_t bytes) = 0;
    /// The offset at which each download so far began.
    virtual std::vector<std::size_t> downloadOffsets() = 0;

protected:
    ~Control() = default;
};

}  // namespace sandbox
