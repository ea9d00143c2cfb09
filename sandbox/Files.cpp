/*
 * Copies bytes unchanged between disk and strings, in binary mode both ways.
 */
#include "sandbox/Files.h"

#include <fstream>
#include <sstream>

namespace sandbox {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // With the error code, a failed lookup also gives nullopt, not an exception.
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    // Without the flush, an error in writing the last buffered bytes would arise only in the
    // destructor, which reports nothing.
    if (!(std::ofstream(path, std::ios::binary) << content << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace sandbox
