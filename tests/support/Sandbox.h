// The sandbox servers inside a test: on free ports, with a data folder and a package folder of their own.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/Control.h"
#include "support/engine/TempFolder.h"

namespace sandbox {
class Sandbox;
}

namespace oblin::test {

/// Makes `folder` a package of the sample pack whose settings name these ports.
void linkPackage(const std::filesystem::path& folder, const sandbox::Ports& ports);

/// Every call waits until the servers have done it. Their clock stands still, and their walkers with it, until the
/// test moves it; their chance is fixed.
class Sandbox {
public:
    using Hero = sandbox::Hero;
    using Ports = sandbox::Ports;
    using Request = sandbox::Request;
    using Entries = std::vector<std::pair<std::string, std::string>>;

    Sandbox();
    ~Sandbox();

    /// What the host hands to the client: "assets" holds the sample pack, with a "server.ini" that names these ports.
    std::filesystem::path packageFolder() const { return folder_ / "package"; }
    /// The authority that signed the update server's certificate.
    std::filesystem::path caFile() const { return folder_ / "data/ca.pem"; }
    Ports ports() const { return ports_; }

    /// Nothing listens after `stop`; `start` serves the same data on the same ports again.
    void stop();
    void start();
    void restart(std::chrono::seconds pause = {});
    bool isRunning() const { return servers_ != nullptr; }

    /// Heroes, the clock, faults and the update server's files.
    sandbox::Control* operator->();

    /// Offers a patch of these (name, content) entries, a name that ends in "/" being a folder. Returns its file name.
    std::string publishPatch(const Entries& entries);

private:
    TempFolder folder_;
    Ports ports_;
    std::int64_t clock_;
    std::unique_ptr<sandbox::Sandbox> servers_;
};

}  // namespace oblin::test
