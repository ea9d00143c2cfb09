/*
 * Reads and writes whole files and reports failure by its results, not by exceptions from the file
 * system calls. A replacement goes to a draft beside the target, which then takes the target's
 * name in one step.
 */
#include "base/File.h"

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace oblin {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, Closer>;

bool writeDurably(const std::string& path, std::string_view bytes) {
    OpenFile file{std::fopen(path.c_str(), "wb")};
    // The order matters: fflush() hands the bytes to the system, and fsync() then puts them on the
    // disk. release() keeps Closer from closing a second time while the result of fclose() still
    // counts. Empty content skips fwrite(), which would return 0 and look like a failure.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0;
}

}  // namespace

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const OpenFile file{error ? nullptr : std::fopen(path.c_str(), "rb")};
    if (!file) return {};
    std::string bytes(size, '\0');
    // Cuts the text to what was really read, in case the file shrank after its size was taken.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    if (std::ferror(file.get())) return {};
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    // In the same folder, so that rename() stays within one file system and can replace the target
    // atomically.
    const std::string draft = path + ".new";
    if (writeDurably(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    removeFile(draft);
    return false;
}

bool removeFile(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool makeFolders(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return fs::is_directory(path, ignored);
}

}  // namespace oblin
