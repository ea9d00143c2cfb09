/*
 * Parses INI text into sections of keys and values, then answers typed lookups from them.
 * initWithFileName passes a file's bytes to initWithCString, which checks the byte-order mark and
 * the UTF-8 shape before a Cursor walks the text once from front to back. The typed getters read
 * through getString, and that through getSSMap, so a missing section or key reaches the converters
 * as empty text. A parse that returns false leaves sections_ as it was.
 */
#include "core/ini/ORVIKIniFile.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "base/Text.h"
#include "base/Utf8.h"
#include "engine/draw/PropertyList.h"
#include "engine/io/Files.h"

namespace oblin::orvik {
namespace {

// Only the shape of the sequences counts, and one that the end of the text cuts short passes.
bool looksLikeUtf8(std::string_view text) {
    // Gives 0 for ASCII, 1 for a continuation byte and 2 to 4 for a lead byte: 0xE4 is 1110 0100,
    // so 3.
    const auto leadingOnes = [](char c) {
        return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(c)));
    };
    while (!text.empty()) {
        const std::size_t ones = leadingOnes(text.front());
        if (ones == 1 || ones > 4) return false;
        if (ones > text.size()) return true;
        // ASCII has no leading ones yet fills one byte; with a length of 0 the loop would never
        // advance.
        const std::size_t length = std::max<std::size_t>(ones, 1);
        if (!std::ranges::all_of(text.substr(1, length - 1), [&](char c) { return leadingOnes(c) == 1; })) return false;
        text.remove_prefix(length);
    }
    return true;
}

class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_{text} {}

    bool atEnd() const { return rest_.empty(); }
    // Needs text left, so test atEnd() first.
    char peek() const { return rest_.front(); }
    void skip(std::size_t count = 1) { rest_.remove_prefix(std::min(count, rest_.size())); }

    // What precedes `stop`, which is passed; nothing when the text ends first.
    std::optional<std::string> until(char stop, std::size_t from = 0) {
        // The search starts at `from`, but the text taken still starts at the front: until('=', 1)
        // on "=a=b" gives "=a".
        const std::size_t end = rest_.find(stop, from);
        std::optional<std::string> taken;
        if (end != std::string_view::npos) taken = rest_.substr(0, end);
        skip(taken ? end + 1 : rest_.size());
        return taken;
    }

    // What precedes `stop`, which is passed, or else the rest of the text.
    std::string through(char stop) {
        const std::size_t end = rest_.find(stop);
        std::string taken{rest_.substr(0, end)};
        // npos + 1 would wrap to 0 and skip nothing, hence the separate case.
        skip(end == std::string_view::npos ? rest_.size() : end + 1);
        return taken;
    }

    // A line ends with CR and whatever byte follows it, or with the text.
    std::string restOfLine() {
        std::string line{rest_.substr(0, rest_.find('\r'))};
        skip(line.size() + 2);
        return line;
    }

private:
    std::string_view rest_;
};

}  // namespace

bool ORVIKIniFile::initWithFileName(std::string_view path) {
    const auto bytes = engine::files().read(engine::files().resolvePackagedFirst(path));
    return bytes && initWithCString(*bytes);
}

bool ORVIKIniFile::initWithCString(std::string_view bytes) {
    if (!bytes.starts_with(utf8::kByteOrderMark) || !looksLikeUtf8(bytes)) return false;
    Cursor cursor{bytes.substr(utf8::kByteOrderMark.size())};
    // Stays valid while further sections are added, because std::map does not move its elements.
    Entries* section = nullptr;
    while (!cursor.atEnd()) {
        const char first = cursor.peek();
        if (first == ';' || first == '\r') {
            cursor.restOfLine();
        } else if (first == '[') {
            // The line end after "]" is left for the next round, which passes it as an empty line.
            // A section named twice starts again empty.
            cursor.skip();
            // A header that the text cuts short still names a last, empty section.
            section = &(sections_[cursor.through(']')] = {});
        } else if (!section) {
            // Tested before the space case, so even a blank ahead of the first header fails the
            // parse.
            return false;
        } else if (first == ' ') {
            // Only leading spaces go: "a = 1" gives the key "a " and the value " 1".
            cursor.skip();
        } else if (const auto key = cursor.until('=', 1)) {
            (*section)[*key] = cursor.restOfLine();
        }
    }
    // A tail without "=" is no error: until() has used it up, and the entries before it stand.
    return true;
}

const ORVIKIniFile::Entries& ORVIKIniFile::getSSMap(std::string_view section) const {
    static const Entries kNone;
    const auto found = sections_.find(section);
    return found == sections_.end() ? kNone : found->second;
}

// The names come in the map's sorted order, not in that of the text.
std::vector<std::string> ORVIKIniFile::getSectionList() const {
    std::vector<std::string> names;
    for (const auto& [name, entries] : sections_) names.push_back(name);
    return names;
}

const std::string& ORVIKIniFile::getString(std::string_view section, std::string_view key) const {
    static const std::string kNone;
    const Entries& entries = getSSMap(section);
    const auto found = entries.find(key);
    return found == entries.end() ? kNone : found->second;
}

int ORVIKIniFile::getInt(std::string_view section, std::string_view key) const {
    return toInt(getString(section, key));
}
float ORVIKIniFile::getFloat(std::string_view section, std::string_view key) const {
    return toFloat(getString(section, key));
}
double ORVIKIniFile::getDouble(std::string_view section, std::string_view key) const {
    return toDouble(getString(section, key));
}
Vec2 ORVIKIniFile::getPoint(std::string_view section, std::string_view key) const {
    return engine::parsePoint(getString(section, key));
}
Size ORVIKIniFile::getSize(std::string_view section, std::string_view key) const {
    return engine::parseSize(getString(section, key));
}
Rect ORVIKIniFile::getRect(std::string_view section, std::string_view key) const {
    return engine::parseRect(getString(section, key));
}

int ORVIKIniFile::getIntByIndex(std::string_view section, std::string_view key, int index) const {
    const auto pieces = splitText(getString(section, key), ",");
    // Counts from 0: in "10,20,30" index 1 gives 20, while -1 and 3 give 0.
    return index >= 0 && index < std::ssize(pieces) ? toInt(pieces[static_cast<std::size_t>(index)]) : 0;
}

std::vector<std::string> ORVIKIniFile::getStringList(std::string_view section, std::string_view key) const {
    // Cutting "a","b" at the quotes gives an empty piece, a, a comma, b, so the quoted texts sit
    // at the odd positions.
    const auto pieces = splitText(getString(section, key), "\"", Pieces::DropLast);
    std::vector<std::string> quoted;
    for (std::size_t i = 1; i < pieces.size(); i += 2) quoted.push_back(pieces[i]);
    return quoted;
}

bool ORVIKIniFile::getImageInfo(std::string_view section, std::string_view key, std::string& name, Vec2& point) const {
    const std::string_view value = getString(section, key);
    // A lone quote both starts and ends the value; without the size test, size() - 2 would wrap.
    if (value.size() < 2 || !value.starts_with('"') || !value.ends_with('"')) return false;
    // "picture,{3,4}" falls into picture, {3 and 4}, and the last two are joined again for
    // parsePoint. A comma in the name makes four pieces and fails, with both outputs untouched.
    const auto pieces = splitText(value.substr(1, value.size() - 2), ",");
    if (pieces.size() != 3) return false;
    name = pieces[0];
    point = engine::parsePoint(pieces[1] + ',' + pieces[2]);
    return true;
}

}  // namespace oblin::orvik
