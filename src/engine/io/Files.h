// Finds and reads resources by name: in the search paths first, then in the application package.
#pragma once

#include "base/StringMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oblin::engine {

// A name is an absolute path, or starts with "assets/" and names a packaged file, or is relative. Main thread only.
class Files {
public:
    static constexpr std::string_view kPackagePrefix = "assets/";

    static Files& instance();

    // The folder that holds "assets/".
    void setPackage(std::string_view folder);
    const std::string& package() const { return package_; }

    // The application's private folder, with a closing "/"; empty when there is none.
    void setWritableFolder(std::string_view folder);
    const std::string& writableFolder() const { return writableFolder_; }

    // Earlier paths win. A relative path is a folder of the package.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Gives a path even for a file that is nowhere: the one it would have in the package.
    std::string resolve(std::string_view name);
    // Like `resolve`, but a packaged file wins over the search paths.
    std::string resolvePackagedFirst(std::string_view name);
    bool exists(std::string_view name);
    // Nothing is logged for a missing file: only the caller knows whether that is a fault.
    std::optional<std::string> read(std::string_view name);

    void purgeCache() { found_.clear(); }

    // How many files `read` has opened.
    std::size_t openedCount() const { return opened_; }

private:
    std::string packaged(std::string_view name) const;

    std::string package_;
    std::string writableFolder_;
    std::vector<std::string> searchPaths_;
    StringMap<std::string> found_;
    std::size_t opened_ = 0;
};

inline Files& files() {
    return Files::instance();
}

}  // namespace oblin::engine
