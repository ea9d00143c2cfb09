/*
 * Serves a folder's patches and packages by name and builds the list of patches from what lies
 * there at the time of each request. The publishing methods write into that folder, so a new file
 * is on offer from the next `get` on. One mutex covers the folder and the download records: the
 * public methods take it, while `files` and `versionFile` expect it to be held and must not lock
 * it again.
 */
#include "sandbox/web/UpdateSite.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "sandbox/Files.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPatches = "patches";
constexpr std::string_view kPackages = "packages";
constexpr std::string_view kPackageVersion = "package.txt";
/// When it is there, it is offered as it stands in place of the list of "patches/".
constexpr std::string_view kOwnVersionFile = "version.ini";
/// The client finds a patch's stamp in the 18 characters that follow the first nine of its name.
constexpr std::string_view kPatchPrefix = "resource_";
constexpr double kBytesPerSizeUnit = 1024 * 1024;

}  // namespace

UpdateSite::UpdateSite(fs::path folder) : folder_(std::move(folder)) {
    // `files` iterates over both folders and would throw if one were missing; those that exist are
    // left alone.
    for (const std::string_view kind : {kPatches, kPackages}) fs::create_directories(folder_ / kind);
}

std::optional<WebServer::Page> UpdateSite::get(const std::string& path, std::size_t offset) {
    const std::scoped_lock lock(mutex_);
    if (path == "/version.ini") return WebServer::Page{versionFile()};
    if (path == "/package.txt") return WebServer::Page{readFile(folder_ / kPackageVersion).value_or("")};
    // The request only chooses among the files on offer; it never becomes a path.
    for (const std::string_view kind : {kPatches, kPackages}) {
        for (const fs::path& file : files(kind)) {
            if (path != fmt::format("/{}/{}", kind, file.filename().string())) continue;
            // Only patches and packages are recorded, in the order of the requests; the version
            // texts are not.
            downloadOffsets_.push_back(offset);
            // The cut is used up by the first file served after it was set. `npos` means that
            // nothing is cut.
            return WebServer::Page{readFile(file).value_or(""), std::exchange(cutAfter_, std::string::npos)};
        }
    }
    return std::nullopt;
}

std::string UpdateSite::publishPatch(std::string_view archive) {
    const std::scoped_lock lock(mutex_);
    // With two files in the folder, the next is "resource_000000000000000003.zip". The zeros fill
    // the 18 characters of the stamp and make the order of names the order of numbers.
    std::string name = fmt::format("{}{:018}.zip", kPatchPrefix, files(kPatches).size() + 1);
    writeFile(folder_ / kPatches / name, archive);
    return name;
}

void UpdateSite::publishPackage(const std::string& version, const std::string& fileName, std::string_view content) {
    const std::scoped_lock lock(mutex_);
    // The package is written before the version text that announces it.
    writeFile(folder_ / kPackages / fileName, content);
    writeFile(folder_ / kPackageVersion, version);
}

void UpdateSite::cutNextDownload(std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    cutAfter_ = bytes;
}

std::vector<std::size_t> UpdateSite::downloadOffsets() {
    const std::scoped_lock lock(mutex_);
    return downloadOffsets_;
}

std::vector<fs::path> UpdateSite::files(std::string_view kind) const {
    // A directory is listed in no particular order, so sorting is what puts the patches in the
    // order of their stamps.
    std::vector<fs::path> found(fs::directory_iterator(folder_ / kind), {});
    std::ranges::sort(found);
    return found;
}

std::string UpdateSite::versionFile() const {
    if (std::optional<std::string> own = readFile(folder_ / kOwnVersionFile)) return *std::move(own);
    std::string text = "\ufeff[version]\r\n";
    for (const fs::path& patch : files(kPatches)) {
        const std::string stem = patch.stem().string();
        // Other files in the folder can still be downloaded but are not listed; the `substr` below
        // relies on the prefix.
        if (!stem.starts_with(kPatchPrefix)) continue;
        // A first patch of 1572864 bytes gives
        // "000000000000000001=resource_000000000000000001.zip;1.500".
        text += fmt::format("{}={};{:.3f}\r\n", stem.substr(kPatchPrefix.size()), patch.filename().string(),
                            static_cast<double>(fs::file_size(patch)) / kBytesPerSizeUnit);
    }
    return text;
}

}  // namespace sandbox
