// Trimming, splitting at a set of characters, and path surgery, as the INI files need them.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace oblin {

class StringUtil {
public:
    static constexpr std::string_view kBlanks = " \t\n\r\a\b";
    static constexpr std::size_t kAllPieces = std::numeric_limits<unsigned>::max();

    static const StringUtil* instance();

    static void trim(std::string& text, std::string_view unwanted = kBlanks, bool left = true, bool right = true);
    static void trimList(std::vector<std::string>& list, std::string_view unwanted = kBlanks, bool left = true,
                         bool right = true);
    // Cuts at any of the delimiters and keeps empty pieces. What follows the last allowed piece is dropped.
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters,
                                          std::size_t most = kAllPieces);
    static std::vector<std::string> splitTrimmed(std::string_view text, std::string_view delimiters,
                                                 std::size_t most = kAllPieces);

    static void toUpperCase(std::string& text);
    static void tolowerCase(std::string& text);

    // Forward slashes only; a path without any "." is a folder and gets a closing one.
    static std::string normPath(std::string_view path);
    // An output for which the path has no part is left as it was.
    static void splitPath(const std::string& path, std::string& directory, std::string& file);
    static void splitFile(const std::string& name, std::string& base, std::string& extension);
    static void splitPath(const std::string& path, std::string& directory, std::string& base, std::string& extension);

    static bool findFront(std::string_view prefix, std::string_view text, bool ignoreCase = false);
    static bool findLast(std::string_view suffix, std::string_view text, bool ignoreCase = false);
    static bool find(std::string_view part, std::string_view text, bool ignoreCase = false);
};

}  // namespace oblin
