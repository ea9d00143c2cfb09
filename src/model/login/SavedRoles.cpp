#include "model/login/SavedRoles.h"

#include <algorithm>
#include <utility>

#include "base/File.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/GlobalManager.h"

namespace oblin::SavedRoles {
namespace {

constexpr std::ptrdiff_t kSeparators = 4;

std::string path() {
    return globals().storagePath("/userinfo.ini");
}

std::vector<std::string> readLines() {
    return splitText(replaceAll(readFile(path()).value_or(""), "\r\n", "\n"), "\n", Pieces::DropEmpty);
}

std::string_view firstField(std::string_view line) {
    return line.substr(0, line.find(','));
}

std::string_view lastField(std::string_view line) {
    return line.substr(line.rfind(',') + 1);
}

std::string_view takeLastField(std::string_view& line) {
    const std::string_view field = lastField(line);
    line.remove_suffix(field.size() + 1);
    return field;
}

/// Puts `line` in place of the first one of its server and device, or at the end. False when it was there already.
bool cover(std::vector<std::string>& lines, const std::string& line) {
    const auto old = std::ranges::find_if(lines, [&](std::string_view other) {
        return firstField(other) == firstField(line) && lastField(other) == lastField(line);
    });
    std::string& place = old == lines.end() ? lines.emplace_back() : *old;
    return std::exchange(place, line) != line;
}

}  // namespace

std::vector<SavedRole> load() {
    std::vector<SavedRole> roles;
    for (std::string_view line : readLines()) {
        // A name may hold commas, so the line is read from both ends.
        if (std::ranges::count(line, ',') < kSeparators || takeLastField(line) != globals().deviceId) continue;
        SavedRole& role = roles.emplace_back();
        role.occupation = toInt(takeLastField(line));
        role.level = takeLastField(line);
        role.address = firstField(line);
        role.name = line.substr(role.address.size() + 1);
    }
    return roles;
}

void save(const SavedRole& role) {
    if (path().empty()) return;
    std::string line =
        fmt::format("{},{},{},{},{}", role.address, role.name, role.level, role.occupation, globals().deviceId);
    std::ranges::replace(line, '\n', ' ');

    // This runs at every change of the player's data, and the line seldom differs.
    std::vector<std::string> lines = readLines();
    if (!cover(lines, line)) return;

    std::string contents;
    for (const std::string& kept : lines) contents.append(kept).push_back('\n');
    if (!replaceFile(path(), contents)) logInfo("cannot write {}", path());
}

}  // namespace oblin::SavedRoles
