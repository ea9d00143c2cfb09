/*
 * Keeps a login history in a text file: logins are appended at the end and read back in reverse.
 * Reading drops repeated lines, then cuts two numbers off the front of a line and takes the rest
 * as the name.
 */
#include "model/login/RecentLogins.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "base/File.h"
#include "base/Text.h"
#include "core/GlobalManager.h"

namespace oblin::RecentLogins {
namespace {

// Counts the whole line with its numbers and commas: 98 characters still pass, 99 end the reading.
constexpr std::size_t kLongestLine = 98;

std::string path() {
    return globals().storagePath("/oldlogin.ini");
}

/// An empty or overlong line ends the file.
std::vector<std::string> readLines() {
    std::vector<std::string> lines = splitText(readFile(path()).value_or(""), "\n");
    const auto isEnd = [](const std::string& line) { return line.empty() || line.size() > kLongestLine; };
    lines.erase(std::ranges::find_if(lines, isEnd), lines.end());
    return lines;
}

// Cuts the first field off `line`, so repeated calls walk through it: "3,1,East" gives 3 and
// leaves "1,East". Without a comma the whole rest is read as the number and `line` ends up empty.
int takeNumber(std::string_view& line) {
    const std::size_t comma = line.find(',');
    const int number = toInt(line.substr(0, comma));
    line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
    return number;
}

}  // namespace

std::vector<RecentLogin> load() {
    std::vector<std::string> lines = readLines();
    std::ranges::reverse(lines);

    std::vector<RecentLogin> logins;
    std::set<std::string_view> seen;
    for (std::string_view line : lines) {
        // Whole lines are compared, so a server logged with two different states appears twice.
        if (!seen.insert(line).second) continue;
        // Braced initializers run from left to right, and the two cuts rely on that order. Commas
        // in the name survive.
        logins.push_back({.kind = takeNumber(line), .state = takeNumber(line), .name = std::string(line)});
    }
    return logins;
}

void append(const RecentLogin& login) {
    std::ofstream(path(), std::ios::app) << fmt::format("{},{},{}\n", login.kind, login.state, login.name);
}

}  // namespace oblin::RecentLogins
