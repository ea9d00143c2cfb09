// Whole files, read and written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

std::optional<std::string> readFile(const std::filesystem::path& path);
/// Makes the folders on the way; throws on failure.
void writeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace sandbox
