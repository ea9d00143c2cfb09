// oblin-sandbox: runs the servers until it is interrupted or terminated.
#include <charconv>
#include <csignal>
#include <iostream>

#include "sandbox/Sandbox.h"
#include "sandbox/game/WeekClock.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage: oblin-sandbox [--data DIR] [--port N] [--assets DIR]

Local stand-ins for Oblin's servers, on 127.0.0.1 only. Prints "ready" once they listen.

  --data DIR    where accounts, ca.pem and updates/ are kept (default: sandbox-data)
  --port N      server list on N, updates on N+1, login on N+2, game on N+3 (default: 17000)
  --assets DIR  the pack with client.db (default: ../package/assets beside this program)
  --clock WHEN  start the clock at the next such moment of the week, as "mon-20:00", and run it from there
                (default: the system's time); the days of the week are counted in UTC
  --help        show this text
)";
constexpr int kDefaultPort = 17000;
// The base is followed by three more ports, so 65532 is the last one for which N+3 still exists.
constexpr int kHighestBasePort = 65535 - 3;
constexpr int kUsageError = 2;

sandbox::Ports portsFrom(int base) {
    return {base, base + 1, base + 2, base + 3};
}

std::optional<int> parsePort(std::string_view text) {
    int port = 0;
    // "80x" stops before the end and is refused. A number too large for an int is read to its end
    // but leaves `port` at 0, which the range check below refuses.
    const bool whole = std::from_chars(text.begin(), text.end(), port).ptr == text.end();
    return whole && port > 0 && port <= kHighestBasePort ? std::optional(port) : std::nullopt;
}

// False stands for an unknown name as well as for a value that does not parse: the name and the
// parsed value are tested together, so "--port abc" falls through to the last branch.
bool setOption(sandbox::Options& options, std::string_view name, std::string_view value) {
    if (name == "--data") {
        options.data = value;
    } else if (name == "--assets") {
        options.assets = value;
    } else if (const auto port = parsePort(value); name == "--port" && port) {
        options.ports = portsFrom(*port);
    } else if (const auto when = sandbox::parseWeekTime(value); name == "--clock" && when) {
        // A distance from the system's time, not a time of its own; 0 if that moment is now.
        options.clockShift = sandbox::secondsUntil(*when, std::time(nullptr));
    } else {
        return false;
    }
    return true;
}

void serveUntilStopped(const sandbox::Options& options) {
    // Blocked before the servers' threads start, so that they inherit the mask and the signal comes to this one.
    sigset_t stop;
    sigemptyset(&stop);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&stop, signal);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    const auto servers = sandbox::Sandbox::start(options);
    // `endl` flushes, so a program that reads this through a pipe sees it at once.
    std::cout << "ready" << std::endl;
    int signal = 0;
    // A signal that came while the servers were starting is still pending and ends the wait
    // immediately. Returning destroys `servers`.
    sigwait(&stop, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    // Taken from the running program itself, so the default assets are found from any working
    // directory; "sandbox-data" below is relative to that directory.
    const fs::path binaries = fs::read_symlink("/proc/self/exe").parent_path();
    sandbox::Options options{binaries.parent_path() / "package/assets", "sandbox-data", portsFrom(kDefaultPort)};
    // Options come as pairs of name and value. "--help" has no value and is therefore handled
    // before a value is looked for.
    for (int index = 1; index < argc; index += 2) {
        const std::string_view name = argv[index];
        if (name == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // The first test keeps a name at the very end from reading past the arguments.
        if (index + 1 == argc || !setOption(options, name, argv[index + 1])) {
            std::cerr << "oblin-sandbox: bad option or value: " << name << '\n' << kUsage;
            return kUsageError;
        }
    }
    serveUntilStopped(options);
} catch (const std::exception& error) {
    std::cerr << "oblin-sandbox: " << error.what() << '\n';
    return 1;
}
