/*
 * Turns resource names into paths and reads the files behind them. Absolute and packaged names map
 * straight to a path; any other is tried in each search path in turn, and the first hit is cached.
 * Changing the package or the search paths empties that cache, because its entries were built from
 * them.
 */
#include "engine/io/Files.h"

#include "base/File.h"

#include <filesystem>

namespace oblin::engine {
namespace {

// An empty path stays empty; a slash added to it would turn it into the root folder.
std::string asFolder(std::string_view path) {
    return std::string{path} + (path.empty() || path.ends_with('/') ? "" : "/");
}

// Resolved paths must be absolute, so that resolving one again changes nothing.
std::string asAbsoluteFolder(std::string_view path) {
    std::error_code ignored;
    return asFolder(std::filesystem::absolute(path, ignored).native());
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

void Files::setPackage(std::string_view folder) {
    package_ = asAbsoluteFolder(folder);
    purgeCache();
}

void Files::setWritableFolder(std::string_view folder) {
    writableFolder_ = asAbsoluteFolder(folder);
}

void Files::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> folders;
    for (const std::string& path : paths) folders.push_back(asFolder(path));
    searchPaths_ = std::move(folders);
    purgeCache();
}

std::string Files::packaged(std::string_view name) const {
    if (name.starts_with('/')) return std::string{name};
    // With the package at "/app/", both "ui/a.png" and "assets/ui/a.png" give
    // "/app/assets/ui/a.png".
    return package_ + std::string{name.starts_with(kPackagePrefix) ? "" : kPackagePrefix}.append(name);
}

std::string Files::resolve(std::string_view name) {
    if (name.starts_with('/') || name.starts_with(kPackagePrefix)) return packaged(name);
    // A remembered path is not checked on disk again, so a file that later appears in an earlier
    // search path goes unnoticed until purgeCache().
    if (const auto known = found_.find(name); known != found_.end()) return known->second;
    for (const std::string& folder : searchPaths_)
        if (std::string path = packaged(folder).append(name); fileExists(path))
            return found_.emplace(name, std::move(path)).first->second;
    // Not remembered: a copy or a patch may yet put the file into a search path.
    return packaged(name);
}

std::string Files::resolvePackagedFirst(std::string_view name) {
    const std::string path = packaged(name);
    return fileExists(path) ? path : resolve(name);
}

bool Files::exists(std::string_view name) {
    return fileExists(resolve(name));
}

std::optional<std::string> Files::read(std::string_view name) {
    auto bytes = readFile(resolve(name));
    if (bytes) ++opened_;
    return bytes;
}

}  // namespace oblin::engine
