#include "support/Programs.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include "base/File.h"
#include "support/Sandbox.h"
#include "support/engine/Driver.h"

extern char** environ;

namespace oblin::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kGraceToEnd = 5s;

bool canListenOn(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return free;
}

// A port is this process's for as long as it lives once it holds an abstract socket named after the port. Tests that
// run at once thus never pick the same port, not even one whose sandbox is down for a restart, when nothing listens.
// The kernel lets the name go when the process ends, however it ends. Returns the holder, or -1 for a port held.
int reserve(int port) {
    const int holder = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = fmt::format("oblin-test-port-{}", port);
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(holder, reinterpret_cast<sockaddr*>(&address), size) == 0) return holder;
    close(holder);
    return -1;
}

// All of them or none.
bool reserve(int first, int count) {
    std::vector<int> holders;
    for (int port = first; port < first + count; ++port) {
        const int holder = reserve(port);
        if (holder < 0) {
            for (const int each : holders) close(each);
            return false;
        }
        holders.push_back(holder);
    }
    return true;
}

std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

int exitStatus(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

fs::path programPath(std::string_view name) {
    return fs::path(buildFolder()) / "bin" / name;
}

int freePorts(int count) {
    // Below the range that the system hands out to outgoing connections, so that a server which stops and starts
    // again on its port does not find it taken by some other program's connection.
    constexpr int kLowest = 20000;
    constexpr int kFirstEphemeral = 32768;
    std::minstd_rand random(static_cast<unsigned>(getpid()));
    for (;;) {
        const int first =
            kLowest + static_cast<int>(random() % static_cast<unsigned>(kFirstEphemeral - kLowest - count));
        bool allFree = true;
        for (int port = first; allFree && port < first + count; ++port) allFree = canListenOn(port);
        if (allFree && reserve(first, count)) return first;
    }
}

// ---- Program

Program::Program(const fs::path& path, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
    int pipeEnds[2];
    int inputEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0 || pipe2(inputEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    output_ = pipeEnds[0];
    input_ = inputEnds[1];

    std::vector<std::string> words{path.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = environment;
    for (char** each = environ; *each; ++each) variables.emplace_back(*each);
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> list;
        for (std::string& each : strings) list.push_back(each.data());
        list.push_back(nullptr);
        return list;
    };

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO);
    // Nothing else of the test's: a server of the test's own process listens on sockets that outlive exec, and a
    // program that kept them would hold its ports, so that the server could not listen there again after a restart.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int failure =
        posix_spawn(&pid_, path.c_str(), &actions, nullptr, pointers(words).data(), pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    close(inputEnds[0]);
    if (failure != 0) throw std::runtime_error("cannot start " + path.string());
}

Program::~Program() {
    stop();
    close(input_);
    close(output_);
}

void Program::writeLine(std::string_view line) {
    // A program that has ended must not end the test with it.
    signal(SIGPIPE, SIG_IGN);
    const std::string whole = std::string(line) + "\n";
    for (std::size_t written = 0; written < whole.size();) {
        const ssize_t count = write(input_, whole.data() + written, whole.size() - written);
        if (count <= 0) return;
        written += static_cast<std::size_t>(count);
    }
}

std::string Program::awaitLine(std::string_view words, std::chrono::milliseconds patience) {
    const auto deadline = Clock::now() + patience;
    for (;;) {
        for (std::size_t end; (end = unread_.find('\n')) != std::string::npos;) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            if (line.starts_with(words)) return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{output_, POLLIN, 0};
        // Once more after the deadline, so that no patience at all still takes what has come.
        if (poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) return {};
        char buffer[4096];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0) return {};
        unread_.append(buffer, static_cast<std::size_t>(got));
    }
}

bool Program::isRunning() {
    int status = 0;
    if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) status_ = exitStatus(status);
    return !status_;
}

int Program::stop() {
    if (!isRunning()) return *status_;
    kill(pid_, SIGTERM);
    for (const auto deadline = Clock::now() + kGraceToEnd; isRunning() && Clock::now() < deadline;)
        std::this_thread::sleep_for(1ms);
    if (isRunning()) kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = exitStatus(status);
    return *status_;
}

// ---- SandboxProgram

SandboxProgram::SandboxProgram(const std::function<void(const fs::path&)>& prepare,
                               const std::vector<std::string>& options) {
    const int first = firstPort_ = freePorts();
    linkPackage(package(), {first, first + 1, first + 2, first + 3});
    if (prepare) prepare(data());
    std::vector<std::string> arguments{"--data", data().string(), "--port", std::to_string(first)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    program_.emplace(programPath("oblin-sandbox"), arguments);
    if (program_->awaitLine("ready").empty()) throw std::runtime_error("the sandbox did not start");
}

// ---- VirtualDisplay

VirtualDisplay::VirtualDisplay(Size size) {
    const std::string screen = fmt::format("{}x{}x24", size.width, size.height);
    // It writes the number of its display to the given file descriptor once it takes clients.
    server_.emplace("/usr/bin/Xvfb", std::vector<std::string>{"-displayfd", "1", "-screen", "0", screen, "-fbdir",
                                                              frameBuffer_.path(), "-br", "-nolisten", "tcp"});
    const std::string number = server_->awaitLine("");
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
}

void VirtualDisplay::run(const std::vector<std::string>& arguments) {
    Program tool("/usr/bin/xdotool", arguments, {variable()});
    for (const auto deadline = Clock::now() + 30s; tool.isRunning() && Clock::now() < deadline;)
        std::this_thread::sleep_for(1ms);
}

bool VirtualDisplay::awaitWindow(std::string_view title, std::chrono::seconds patience) {
    Program search("/usr/bin/xdotool", {"search", "--sync", "--onlyvisible", "--name", fmt::format("^{}$", title)},
                   {variable()});
    return !search.awaitLine("", patience).empty();
}

void VirtualDisplay::click(Vec2 point) {
    run({"mousemove", "--sync", std::to_string(static_cast<int>(point.x)), std::to_string(static_cast<int>(point.y)),
         "click", "1"});
}

// The server keeps its screen as an X window dump: a header of big-endian words, a colour map, and the pixels, least
// significant byte first: blue, green, red, unused.
struct VirtualDisplay::Dump {
    static constexpr std::size_t kHeaderWords = 25, kHeaderSize = 0, kWidth = 4, kHeight = 5, kBitsPerPixel = 11,
                                 kBytesPerLine = 12, kColours = 19, kColourEntrySize = 12;

    explicit Dump(const fs::path& file) : file_(file, std::ios::binary) {
        std::string header(kHeaderWords * 4, '\0');
        file_.read(header.data(), static_cast<std::streamsize>(header.size()));
        if (!file_ || word(header, kBitsPerPixel) != 32) throw std::runtime_error("no screen to capture");
        width = static_cast<int>(word(header, kWidth));
        height = static_cast<int>(word(header, kHeight));
        lineBytes = word(header, kBytesPerLine);
        pixels = word(header, kHeaderSize) + word(header, kColours) * kColourEntrySize;
    }

    Color at(int column, int row) {
        std::uint8_t bytes[4] = {};
        file_.seekg(static_cast<std::streamoff>(pixels + row * lineBytes + column * 4u));
        file_.read(reinterpret_cast<char*>(bytes), sizeof bytes);
        return {bytes[2], bytes[1], bytes[0], 255};
    }

    engine::Image all() {
        std::string bytes(lineBytes * height, '\0');
        file_.seekg(static_cast<std::streamoff>(pixels));
        file_.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        engine::Image image(width, height);
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const auto byte = [&](std::size_t offset) {
                    return static_cast<std::uint8_t>(bytes[row * lineBytes + column * 4u + offset]);
                };
                image.at(column, row) = {byte(2), byte(1), byte(0), 255};
            }
        }
        return image;
    }

    int width = 0;
    int height = 0;
    std::size_t lineBytes = 0;
    std::size_t pixels = 0;

private:
    static std::uint32_t word(const std::string& header, std::size_t index) { return bigEndianAt(header, index * 4); }

    std::ifstream file_;
};

engine::Image VirtualDisplay::capture() const {
    return Dump(screenFile()).all();
}

Color VirtualDisplay::pixel(Vec2 point) const {
    return Dump(screenFile()).at(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace oblin::test
