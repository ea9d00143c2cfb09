// Another player beside the test's own: the real client in a process of its own (the program oblin-peer), on the
// test's sandbox, steered by touch and looked at as Game is. Make peers before the test's own game starts.
//
//   Peer bea(game, "Bea");
//   bea.enterCity();
//   bea.tapText("Raider Camp");
//   EXPECT_EQ(bea.ask("scene"), "fight");
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/Game.h"
#include "support/Programs.h"

namespace oblin::test {

class BadLine;

class Peer {
public:
    using Prepare = std::function<void(Sandbox::Hero&)>;

    // His hero is made now, of his own account, at level 2 and past the first guide, then changed by `prepare`.
    Peer(Game& game, const std::string& name, int occupation = 1, const Prepare& prepare = {});
    // The same, with his client's line to the servers passing through that bad line.
    Peer(Game& game, const BadLine& line, const std::string& name, int occupation = 1, const Prepare& prepare = {});

    const std::string& name() const { return name_; }
    int uid() const { return uid_; }

    // Sends a line and gives the answer, without its "= "; empty when none came in time.
    std::string ask(const std::string& line, std::chrono::seconds patience = 30s);
    // For a long step, such as a fight, while the test's own game goes on: send now, take the answer later.
    void send(const std::string& line);
    std::string answer(std::chrono::seconds patience = 60s);

    bool enterCity() { return ask("city") == "ok"; }
    bool tapText(std::string_view words) { return ask("tapText " + std::string(words)) == "ok"; }
    bool tapButton(int tag) { return ask("tapButton " + std::to_string(tag)) == "ok"; }
    void tap(Vec2 point) { ask("tap " + std::to_string(point.x) + " " + std::to_string(point.y)); }
    bool tapPicture(std::string_view name) { return ask("tapPicture " + std::string(name)) == "ok"; }
    bool awaitText(std::string_view words) { return ask("await " + std::string(words)) == "1"; }
    bool awaitPicture(std::string_view name) { return ask("awaitPicture " + std::string(name)) == "1"; }
    // By the name the peer program gives a scene: "city", "fight", "arena" and the like.
    bool awaitScene(std::string_view scene) { return ask("awaitScene " + std::string(scene)) == "1"; }
    bool shows(std::string_view words) { return ask("shows " + std::string(words)) == "1"; }
    void screenshot(std::string_view name) { ask("shot " + std::string(name)); }
    // The folder that his program's storage and package copies go under; it goes with the Peer, however the program
    // ended.
    const std::string& scratchFolder() const { return scratch_.path(); }
    pid_t pid() const { return program_->pid(); }
    // As closeAwardPanel does.
    void closeAwardPanel() {
        tap({400, 240});
        ask("wait 2.1");
        tap({400, 240});
    }

private:
    Peer(Game& game, const std::filesystem::path& package, const std::string& name, int occupation,
         const Prepare& prepare);

    std::string name_;
    int uid_ = 0;
    // Before the program, so that it is removed only once the program has been ended.
    TempFolder scratch_;
    std::optional<Program> program_;
};

}  // namespace oblin::test
