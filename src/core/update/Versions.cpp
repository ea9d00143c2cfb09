/*
 * Interprets the version texts and file names that the updater works with. PatchList parses the
 * patch list once and then answers questions against the applied names its caller passes in.
 * nextAfter() compares whole file names but sizesLeftAfter() compares the stamps inside them, so a
 * patch renamed under the same stamp is due again yet adds no size.
 */
#include "core/update/Versions.h"

#include "base/Text.h"
#include "core/ini/ORVIKIniFile.h"

namespace oblin {
namespace {

constexpr std::size_t kStampStart = 9;
constexpr std::size_t kStampLength = 18;

std::string_view withoutLastPiece(std::string_view dotted) {
    // Without a dot, rfind() gives npos and the whole text is kept.
    return dotted.substr(0, dotted.rfind('.'));
}

bool carriesStamp(std::string_view fileName, std::string_view stamp) {
    const std::string_view stem = withoutLastPiece(fileName);
    // The length test must come first, since substr() throws when its start lies past the end. The
    // shortest stem that can match has 27 characters.
    return stem.size() >= kStampStart + kStampLength && stem.substr(kStampStart, kStampLength) == stamp;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    // A zero byte would cut the name short once it is used as a C string.
    return !name.empty() && name != ".." && name.find('/') == name.npos && name.find('\0') == name.npos;
}

bool isNewerPackage(std::string_view offered, std::string_view running) {
    const std::string_view version = withoutLastPiece(offered);
    return toInt(version) > toInt(running) || toFloat(version) > toFloat(running);
}

std::string packageFileName(std::string_view pattern, std::string_view version) {
    const std::string name = replaceFirst(pattern, "%s", version);
    return name.substr(0, name.find('\n', 1));
}

PatchList::PatchList(std::string_view versionFile) {
    orvik::ORVIKIniFile ini;
    ini.initWithCString(versionFile);
    for (const auto& [stamp, value] : ini.getSSMap("version")) {
        // "a.zip;12.5" gives the name a.zip and the size 12.5; without a separator the whole value
        // is the name and the size is 0.
        const std::size_t separator = value.find(';');
        const float size = separator == value.npos ? 0 : toFloat(value.substr(separator + 1));
        patches_.push_back({stamp, value.substr(0, separator), size});
    }
}

std::string PatchList::nextAfter(const Names& applied) const {
    // Finds gaps too: with A, B and C on offer and A and C applied, the answer is B.
    const auto next = std::ranges::find_if(
        patches_, [&](const Patch& patch) { return !std::ranges::count(applied, patch.fileName); });
    return next == patches_.end() ? "" : next->fileName;
}

std::vector<float> PatchList::sizesLeftAfter(const Names& applied) const {
    std::vector<float> sizes;
    for (const Patch& patch : patches_) {
        const auto isThisOne = [&](const std::string& name) { return carriesStamp(name, patch.stamp); };
        if (std::ranges::none_of(applied, isThisOne)) sizes.push_back(patch.size);
    }
    return sizes;
}

}  // namespace oblin
