// What the update server offers: the files of "patches/" and "packages/" in its folder, and their version texts.
#pragma once

#include <filesystem>
#include <mutex>
#include <vector>

#include "sandbox/web/WebServer.h"

namespace sandbox {

/// Any thread may call it.
class UpdateSite {
public:
    explicit UpdateSite(std::filesystem::path folder);

    std::optional<WebServer::Page> get(const std::string& path, std::size_t offset);

    std::string publishPatch(std::string_view archive);
    void publishPackage(const std::string& version, const std::string& fileName, std::string_view content);
    void cutNextDownload(std::size_t bytes);
    std::vector<std::size_t> downloadOffsets();

private:
    std::vector<std::filesystem::path> files(std::string_view kind) const;
    std::string versionFile() const;

    const std::filesystem::path folder_;
    std::mutex mutex_;
    std::size_t cutAfter_ = std::string::npos;
    std::vector<std::size_t> downloadOffsets_;
};

}  // namespace sandbox
