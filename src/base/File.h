// Whole-file reading and writing by plain path. Game resources are found through engine/io/Files.h instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oblin {

// True for a regular file, or a link to one.
bool fileExists(const std::string& path);

std::optional<std::string> readFile(const std::string& path);

// Writes the file so that, whenever the process dies, it holds either all of the old bytes or all of the new.
// The folder must exist.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view bytes);

// True when the file is gone afterwards.
bool removeFile(const std::string& path);

// Makes the folder and its parents; true when it exists afterwards.
bool makeFolders(const std::string& path);

}  // namespace oblin
