// The four servers together: they listen from construction to destruction, on threads of their own.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "sandbox/Control.h"

namespace sandbox {

struct Options {
    std::filesystem::path assets;  ///< Holds "client.db" and "100/server.ini".
    std::filesystem::path data;    ///< Accounts, certificates and updates are kept here.
    Ports ports;
    std::optional<std::int64_t> stoppedClock;  ///< Chance is seeded from the clock, so this fixes both.
    std::int64_t clockShift = 0;               ///< Seconds ahead of the system's clock, on which it runs.
};

class Sandbox : public Control {
public:
    /// Throws, with a message for the user, if a port is taken or a file cannot be used.
    static std::unique_ptr<Sandbox> start(const Options& options);
    virtual ~Sandbox() = default;

    virtual Ports ports() const = 0;
};

}  // namespace sandbox
