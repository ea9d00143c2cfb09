// The built programs as a player starts them, each in a process of its own, and a virtual X display for the game's
// window: for the tests and figures that need the real thing end to end.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "engine/draw/Image.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {

using namespace std::chrono_literals;

// build/<preset>/bin/<name>
std::filesystem::path programPath(std::string_view name);
// The first of `count` consecutive ports on the loopback that nothing listens on just now, and that no other test
// picks while this process lives.
int freePorts(int count = 4);

class Program {
public:
    // Starts it at once, with these arguments and "NAME=value" entries added to the environment. Its standard output is
    // read through awaitLine; its errors go to the test's.
    Program(const std::filesystem::path& path, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment = {});
    // Asks it to end, and kills it when it does not.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }
    // Writes a line to its standard input.
    void writeLine(std::string_view line);
    // Reads its output until a line begins with these words, and returns that line; empty when it ended first or took
    // longer than that.
    std::string awaitLine(std::string_view words, std::chrono::milliseconds patience = 30s);
    bool isRunning();
    // Asks it to end and waits; the exit status, or 128 and the signal that ended it.
    int stop();

private:
    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
    std::string unread_;
    std::optional<int> status_;
};

// The sandbox program on ports of its own, and a package whose settings name them.
class SandboxProgram {
public:
    // `prepare` may fill the data folder, given as its argument, before the servers start; `options` go to the
    // program after its data folder and ports.
    explicit SandboxProgram(const std::function<void(const std::filesystem::path&)>& prepare = {},
                            const std::vector<std::string>& options = {});

    std::filesystem::path package() const { return folder_ / "package"; }
    std::filesystem::path data() const { return folder_ / "data"; }
    std::filesystem::path caFile() const { return data() / "ca.pem"; }
    Program& program() { return *program_; }
    int gamePort() const { return firstPort_ + 3; }

private:
    TempFolder folder_;
    int firstPort_ = 0;
    std::optional<Program> program_;
};

class VirtualDisplay {
public:
    explicit VirtualDisplay(Size size = {800, 480});

    // "DISPLAY=:n", for a program's environment.
    std::string variable() const { return "DISPLAY=" + name_; }
    // Waits until a window of that title is shown.
    bool awaitWindow(std::string_view title, std::chrono::seconds patience = 30s);
    // Presses and releases the left mouse button there, in pixels from the top left.
    void click(Vec2 point);
    // What the screen shows now, in pixels from the top left.
    engine::Image capture() const;
    Color pixel(Vec2 point) const;

private:
    struct Dump;
    std::filesystem::path screenFile() const { return frameBuffer_ / "Xvfb_screen0"; }
    void run(const std::vector<std::string>& arguments);

    TempFolder frameBuffer_;
    std::optional<Program> server_;
    std::string name_;
};

}  // namespace oblin::test
