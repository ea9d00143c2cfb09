/*
 * Text and path helpers that keep no state between calls. splitTrimmed chains split and trimList,
 * and the splitPath with three outputs chains the one with two and splitFile. The find functions
 * compare through folded(), which lower-cases both sides when case is to be ignored.
 */
#include "core/ini/StringUtil.h"

#include "base/Text.h"

namespace oblin {
namespace {

constexpr auto kNowhere = std::string::npos;

std::string folded(std::string_view text, bool ignoreCase) {
    return ignoreCase ? toLower(text) : std::string{text};
}

}  // namespace

const StringUtil* StringUtil::instance() {
    static constexpr StringUtil kShared;
    return &kShared;
}

void StringUtil::trim(std::string& text, std::string_view unwanted, bool left, bool right) {
    // Only the sizes of the trimmed results are used: "  ab " is first cut to 4 characters, then
    // loses 4 - 2 = 2 at the front.
    if (right) text.resize(trimRight(text, unwanted).size());
    if (left) text.erase(0, text.size() - trimLeft(text, unwanted).size());
}

void StringUtil::trimList(std::vector<std::string>& list, std::string_view unwanted, bool left, bool right) {
    for (std::string& text : list) trim(text, unwanted, left, right);
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view delimiters, std::size_t most) {
    std::vector<std::string> pieces;
    // With "," as delimiter, "a,,b" gives a, an empty piece and b; an empty text gives one empty
    // piece. A `most` of 0 gives none.
    while (pieces.size() < most) {
        const std::size_t end = text.find_first_of(delimiters);
        pieces.emplace_back(text.substr(0, end));
        if (end == kNowhere) break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

std::vector<std::string> StringUtil::splitTrimmed(std::string_view text, std::string_view delimiters,
                                                  std::size_t most) {
    auto pieces = split(text, delimiters, most);
    // Trimming comes after the cut, so a piece of blanks stays in the list as an empty text.
    trimList(pieces);
    return pieces;
}

void StringUtil::toUpperCase(std::string& text) {
    text = toUpper(text);
}
void StringUtil::tolowerCase(std::string& text) {
    text = toLower(text);
}

std::string StringUtil::normPath(std::string_view path) {
    // A "." anywhere counts, also in a folder name: "v1.2/maps" gets no closing slash.
    return replaceAll(path, "\\", "/") + (contains(path, ".") ? "" : "/");
}

void StringUtil::splitPath(const std::string& path, std::string& directory, std::string& file) {
    const std::string normal = normPath(path);
    const std::size_t slash = normal.rfind('/');
    // "res/img.png" gives the file "img.png" and the directory "res/", slash included.
    file = slash == kNowhere || slash + 1 == normal.size() ? path : normal.substr(slash + 1);
    if (slash != kNowhere) directory = normal.substr(0, slash + 1);
}

void StringUtil::splitFile(const std::string& name, std::string& base, std::string& extension) {
    // The last dot decides: "a.tar.gz" gives "a.tar" and "gz". The base is written last, so it may
    // be the same string as the name.
    const std::size_t dot = name.rfind('.');
    if (dot != kNowhere) extension = name.substr(dot + 1);
    base = name.substr(0, dot);
}

void StringUtil::splitPath(const std::string& path, std::string& directory, std::string& base, std::string& extension) {
    std::string file;
    splitPath(path, directory, file);
    splitFile(file, base, extension);
}

// As in the two functions below, the part sought comes first and the text second. An empty part
// matches any text.
bool StringUtil::findFront(std::string_view prefix, std::string_view text, bool ignoreCase) {
    return folded(text, ignoreCase).starts_with(folded(prefix, ignoreCase));
}

bool StringUtil::findLast(std::string_view suffix, std::string_view text, bool ignoreCase) {
    return folded(text, ignoreCase).ends_with(folded(suffix, ignoreCase));
}

bool StringUtil::find(std::string_view part, std::string_view text, bool ignoreCase) {
    return contains(folded(text, ignoreCase), folded(part, ignoreCase));
}

}  // namespace oblin
