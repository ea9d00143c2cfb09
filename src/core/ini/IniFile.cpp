/*
 * Parses INI text into named lists of entries, answers typed questions about them and writes them
 * back. Loading remembers the file's full name, which is where saving later puts the text. Getters
 * and setters work on one selected section, and parsing ends with none selected, so a caller
 * selects a section after reading and before asking. The typed getters come down to one search by
 * key; those for several numbers first cut the value at its commas and then convert piece by
 * piece.
 */
#include "core/ini/IniFile.h"

#include <algorithm>

#include "base/File.h"
#include "core/ini/StringConverter.h"
#include "engine/io/Files.h"

namespace oblin {
namespace {

constexpr std::size_t kPiecesOfEntry = 3;
constexpr int kSignificantDigits = 4;

// Puts a comma before each number but the first, which gives the form that the getters for several
// numbers cut apart again.
std::string joinNumbers(std::initializer_list<float> numbers) {
    std::string joined;
    for (const float number : numbers)
        joined += (joined.empty() ? "" : ",") + StringConverter::toString(number, kSignificantDigits);
    return joined;
}

// An integer target goes through `toInt` and a plain cast, with no check against the target's
// range.
template <class Number>
Number toNumber(std::string_view text) {
    if constexpr (std::floating_point<Number>) return toFloat(text);
    return static_cast<Number>(toInt(text));
}

}  // namespace

IniFile::IniFile() : baseDirectory_{engine::files().writableFolder()} {}

// `other` must not be null. The copy has an empty base directory, so a writable path given to it
// is used as it stands, while `save` still goes to the file that `other` had.
IniFile::IniFile(const IniFile* other)
    : fileName_{other->fileName_}, current_{other->current_}, sections_{other->sections_} {}

// Sets `fileName_` even when nothing can be read, and gives an empty text then. The base directory
// and the path are joined without a separator between them.
std::string IniFile::load(const std::string& path, bool writable) {
    if (!writable) return engine::files().read(fileName_ = engine::files().resolvePackagedFirst(path)).value_or("");
    fileName_ = baseDirectory_ + path;
    if (!fileExists(fileName_)) static_cast<void>(replaceFile(fileName_, ""));  // a failure shows in `save`
    return readFile(fileName_).value_or("");
}

bool IniFile::read(const std::string& path, bool writable) {
    return readBuffer(load(path, writable));
}

bool IniFile::readBuffer(std::string_view text) {
    if (text.empty()) return false;
    for (const std::string& line : StringUtil::splitTrimmed(text, "\n")) {
        // Has to come before the test for comments, which would skip this line like any other that
        // starts with "#".
        if (line.starts_with("#end")) break;
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            // "[Alias]" has seven characters, and the five from index 1 on are the name. A header
            // alone creates no section; the first entry below it does.
            current_ = line.substr(1, line.size() - 2);
            continue;
        }
        auto pieces = StringUtil::splitTrimmed(line, "=;", kPiecesOfEntry);
        // Makes all three pieces exist: "ok=ok.png;" gives the key "ok", the value "ok.png" and an
        // empty extra, and a line without a separator gives just a key.
        pieces.resize(kPiecesOfEntry);
        // A section that appears again goes on growing, and a repeated key is kept as a further
        // entry. Entries above the first header go to the section that was selected before the
        // call.
        sections_[current_].push_back({std::move(pieces[0]), std::move(pieces[1]), std::move(pieces[2])});
    }
    current_.clear();
    return true;
}

bool IniFile::readDes(const std::string& path, std::string_view, bool writable) {
    // Called for its effect on `fileName_`; a writable file that is missing is created as well.
    load(writable ? path : engine::files().resolve(path), writable);
    return false;
}

bool IniFile::readIniFile(const std::string& path, std::string_view key, bool writable) {
    return key == "null" ? read(path, writable) : readDes(path, key, writable);
}

bool IniFile::write(const std::string& path, bool des, std::string_view key) {
    const std::string file = path;  // `path` may name one of the entries
    clear();
    // What the file already holds is read in, so later changes add to it. The result is not passed
    // on, since `read` answers false for a file that was just created empty.
    des ? readDes(file, key, true) : read(file, true);
    return true;
}

// Writes sections in the order of their names and entries in the order they are held. The entry
// "ok" with the value "1" becomes "ok=1;", whose last separator yields an empty extra when read
// again. Comment lines and extras are not written. Fails when no file name has been set by
// loading.
bool IniFile::save() const {
    std::string text;
    for (const auto& [name, list] : sections_) {
        text += '[' + name + "]\n";
        for (const Section& entry : list) text += entry.key + '=' + entry.value + ";\n";
    }
    return !fileName_.empty() && replaceFile(fileName_, text + "#end\n");
}

// Keeps the base directory, which `write` needs for the load that follows.
void IniFile::clear() {
    fileName_.clear();
    current_.clear();
    sections_.clear();
}

bool IniFile::setCurDistroct(std::string_view name) {
    const bool known = sections_.contains(name);
    // An unknown name drops the old selection, so that later calls do not work on the section
    // selected before.
    current_ = known ? name : "";
    return known;
}

bool IniFile::setWriteDistroct(const std::string& name) {
    current_ = name;
    // `try_emplace` tells whether it inserted, so the negation tells whether the section existed.
    return !sections_.try_emplace(name).second;
}

bool IniFile::deleteDistroct(std::string_view name, bool remove) {
    const bool known = setCurDistroct(name);
    // After the removal `current_` still names the erased section, so getters and `setValue`
    // answer false until a section is selected or created.
    if (known && remove) sections_.erase(current_);
    return known;
}

// The span looks into the stored list, so it must not be used after entries are added to or
// removed from that section, or the section is erased.
std::span<const Section> IniFile::entries(std::string_view name) const {
    const auto found = sections_.find(name);
    return found == sections_.end() ? std::span<const Section>{} : found->second;
}

// Also selects the section, or drops the selection when the name is unknown. Keys are appended to
// the list, a repeated key as often as it occurs.
void IniFile::getDistoroctAllKey(std::string_view name, std::vector<std::string>& keys) {
    if (!setCurDistroct(name)) return;
    for (const Section& entry : entries(name)) keys.push_back(entry.key);
}

void IniFile::getDistoroctAllKey(std::vector<std::string>& keys) const {
    if (current_.empty()) return;
    for (const Section& entry : entries(current_)) keys.push_back(entry.key);
}

bool IniFile::setValue(std::string_view key, std::string_view value) {
    const auto section = sections_.find(current_);
    if (section == sections_.end()) return false;
    Entries& list = section->second;
    // Changes the first entry of that key, which is the one the getters read, and keeps its extra.
    // A new key goes to the end.
    if (const auto entry = std::ranges::find(list, key, &Section::key); entry != list.end()) {
        entry->value = value;
    } else {
        list.push_back({std::string{key}, std::string{value}});
    }
    return true;
}

bool IniFile::setValue(std::string_view key, int value) {
    return setValue(key, std::to_string(value));
}
bool IniFile::setValue(std::string_view key, float value) {
    return setValue(key, joinNumbers({value}));
}
bool IniFile::setValue(std::string_view key, Vec2 point) {
    return setValue(key, joinNumbers({point.x, point.y}));
}
bool IniFile::setValue(std::string_view key, Size size) {
    return setValue(key, Vec2{size.width, size.height});
}

bool IniFile::setValue(std::string_view key, const Rect& rect) {
    return setValue(key, joinNumbers({rect.x, rect.y, rect.width, rect.height}));
}

bool IniFile::deleteValue(std::string_view key) {
    // The search makes sure that the section and the entry exist; without it `sections_[current_]`
    // could create a section and `erase` could be given the end of the list.
    if (current_.empty() || !find(key)) return false;
    Entries& list = sections_[current_];
    // If the key is repeated, its next entry is the one that getters find from now on.
    list.erase(std::ranges::find(list, key, &Section::key));
    return true;
}

const std::string* IniFile::find(std::string_view key) const {
    const auto list = entries(current_);
    const auto entry = std::ranges::find(list, key, &Section::key);
    return entry == list.end() ? nullptr : &entry->value;
}

template <class Value, class Convert>
bool IniFile::getOne(std::string_view key, Value& value, Convert convert) const {
    const std::string* text = find(key);
    if (text) value = static_cast<Value>(convert(*text));
    return text != nullptr;
}

// Takes the pieces from left to right, one for each value. For a Rect, "10,20" sets x and y,
// leaves width and height alone and still answers true, because the answer tells whether the key
// exists and not how many numbers it gave.
template <class... Values>
bool IniFile::getEach(std::string_view key, Values&... values) const {
    std::vector<std::string> pieces;
    const bool found = getValue(key, pieces, sizeof...(values));
    auto piece = pieces.begin();
    ((piece != pieces.end() ? values = toNumber<Values>(*piece++) : values), ...);
    return found;
}

template <class Number>
bool IniFile::getNumbers(std::string_view key, std::span<Number> values) const {
    std::vector<Number> numbers;
    // The size of the span is passed as the limit, on which the copy below relies to stay within
    // it.
    const bool found = appendNumbers(key, numbers, values.size());
    std::ranges::copy(numbers, values.begin());
    return found;
}

template <class Number>
bool IniFile::appendNumbers(std::string_view key, std::vector<Number>& list, std::size_t most) const {
    std::vector<std::string> pieces;
    const bool found = getValue(key, pieces, most);
    for (const std::string& piece : pieces) list.push_back(toNumber<Number>(piece));
    return found;
}

using Converter = StringConverter;

bool IniFile::getValue(std::string_view key, std::string& value) const {
    return getOne(key, value, std::identity{});
}
bool IniFile::getValue(std::string_view key, bool& value) const {
    return getOne(key, value, Converter::toBool);
}
bool IniFile::getValue(std::string_view key, int& value) const {
    return getOne(key, value, Converter::toInt);
}
bool IniFile::getValue(std::string_view key, long& value) const {
    return getOne(key, value, Converter::toLong);
}
bool IniFile::getValue(std::string_view key, unsigned& value) const {
    return getOne(key, value, Converter::toUnsignedInt);
}
bool IniFile::getValue(std::string_view key, unsigned long& value) const {
    return getOne(key, value, Converter::toUnsignedLong);
}
bool IniFile::getValue(std::string_view key, short& value) const {
    return getOne(key, value, Converter::toUnsignedShort);
}
bool IniFile::getValue(std::string_view key, unsigned short& value) const {
    return getOne(key, value, Converter::toUnsignedShort);
}
bool IniFile::getValue(std::string_view key, float& value) const {
    return getOne(key, value, Converter::toFloat);
}
bool IniFile::getValue(std::string_view key, std::span<int> values) const {
    return getNumbers(key, values);
}
bool IniFile::getValue(std::string_view key, std::span<float> values) const {
    return getNumbers(key, values);
}
bool IniFile::getValue(std::string_view key, Vec2& point) const {
    return getEach(key, point.x, point.y);
}
bool IniFile::getValue(std::string_view key, Size& size) const {
    return getEach(key, size.width, size.height);
}
bool IniFile::getValue(std::string_view key, Rect& rect) const {
    return getEach(key, rect.x, rect.y, rect.width, rect.height);
}
// Leaves alpha as it was.
bool IniFile::getRgb(std::string_view key, Color& color) const {
    return getEach(key, color.r, color.g, color.b);
}
// Alpha comes first: "255,10,20,30" gives a 255, r 10, g 20 and b 30.
bool IniFile::getArgb(std::string_view key, Color& color) const {
    return getEach(key, color.a, color.r, color.g, color.b);
}

// The getters for several numbers are built on this one, so they all share its cutting and its
// limit.
bool IniFile::getValue(std::string_view key, std::vector<std::string>& list, std::size_t most) const {
    return getOne(key, list, [most](std::string_view text) { return StringUtil::splitTrimmed(text, ",", most); });
}

bool IniFile::getValue(std::string_view key, std::vector<int>& list, std::size_t most) const {
    return appendNumbers(key, list, most);
}

bool IniFile::getValue(std::string_view key, std::vector<float>& list, std::size_t most) const {
    return appendNumbers(key, list, most);
}

// `most` counts numbers and not points, so 4 allows two points.
bool IniFile::getValue(std::string_view key, std::vector<Vec2>& list, std::size_t most) const {
    std::vector<float> numbers;
    const bool found = appendNumbers(key, numbers, most);
    // A number without a partner is dropped: "1,2,3" gives the point (1, 2). Comparing `i + 1`
    // with the size also holds for an empty list, where size minus one would wrap around.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) list.emplace_back(numbers[i], numbers[i + 1]);
    return found;
}

}  // namespace oblin
