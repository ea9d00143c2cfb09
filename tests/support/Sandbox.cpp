/*
 * Runs the sandbox servers inside the test's own process and builds the package folder whose
 * settings lead a client to them. The constructor picks four consecutive ports, starts the servers
 * and then links the package with those ports. The clock value outlives the servers object: `stop`
 * saves it, `restart` adds its pause to it, and `start` hands it on together with the same data
 * folder and ports.
 */
#include "support/Sandbox.h"

#include <minizip/zip.h>

#include "sandbox/Files.h"
#include "sandbox/Sandbox.h"
#include "support/LinkedFiles.h"
#include "support/Phone.h"
#include "support/Programs.h"

namespace oblin::test {
namespace {

namespace fs = std::filesystem;

/// Noon on 1 June 2026.
constexpr std::int64_t kStartTime = 1780315200;
constexpr int kDefaultBasePort = 17000;

fs::path samplePack() {
    return packFolder() + "/assets";
}

std::string withPorts(std::string text, const sandbox::Ports& ports) {
    const std::array inOrder{ports.list, ports.update, ports.login, ports.game};
    constexpr std::string_view kHost = "127.0.0.1:";
    for (std::size_t at = 0; (at = text.find(kHost, at)) != std::string::npos;) {
        at += kHost.size();
        std::size_t digits = 0;
        const int index = std::stoi(text.substr(at), &digits) - kDefaultBasePort;
        text.replace(at, digits, std::to_string(inOrder.at(static_cast<std::size_t>(index))));
    }
    return text;
}

std::string zipped(const Sandbox::Entries& entries, const fs::path& scratch) {
    zipFile archive = zipOpen(scratch.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED);
        zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(archive);
    }
    if (zipClose(archive, nullptr) != ZIP_OK) throw std::runtime_error("cannot write " + scratch.string());
    return sandbox::readFile(scratch).value();
}

}  // namespace

void linkPackage(const fs::path& folder, const sandbox::Ports& ports) {
    linkFiles(samplePack(), folder / "assets");
    const fs::path settings = folder / "assets/100/server.ini";
    const std::string text = withPorts(sandbox::readFile(settings).value(), ports);
    // Removed first, so that the new text goes into a file of its own and not through a link into
    // the sample pack.
    fs::remove(settings);
    sandbox::writeFile(settings, text);
}

Sandbox::Sandbox() : clock_(kStartTime) {
    // Fixed ports, since a restart must find its servers where the client's settings say.
    const int first = freePorts();
    ports_ = {.list = first, .update = first + 1, .login = first + 2, .game = first + 3};
    start();
    linkPackage(packageFolder(), ports_);
}

Sandbox::~Sandbox() = default;

void Sandbox::stop() {
    // Read before the servers go, since the time lives in them while they run; a second `stop`
    // leaves the saved value alone.
    if (servers_) clock_ = servers_->now();
    servers_.reset();
}

void Sandbox::start() {
    servers_ = sandbox::Sandbox::start({samplePack(), folder_ / "data", ports_, clock_});
    ports_ = servers_->ports();
}

void Sandbox::restart(std::chrono::seconds pause) {
    stop();
    // Has to follow `stop`, which overwrites the clock.
    clock_ += pause.count();
    start();
}

sandbox::Control* Sandbox::operator->() {
    if (!servers_) throw std::logic_error("the sandbox is stopped");
    return servers_.get();
}

std::string Sandbox::publishPatch(const Entries& entries) {
    return (*this)->publishPatch(zipped(entries, folder_ / "patch.zip"));
}

}  // namespace oblin::test
