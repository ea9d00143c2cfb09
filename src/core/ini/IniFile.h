// The forgiving INI reader and writer behind the text table and the picture catalogue.
//
// Lines are trimmed, "#" starts a comment line and "#end" ends the text. An entry is cut at "=" and ";" alike, so a
// value can hold neither.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "core/ini/StringUtil.h"

namespace oblin {

// One entry of a section.
struct Section {
    std::string key;
    std::string value;
    std::string extra;  // what follows a second separator
};

class IniFile {
public:
    using Entries = std::vector<Section>;

    IniFile();
    // Copies everything but the base directory.
    explicit IniFile(const IniFile* other);

    // Adds the file's entries to those already held; false for a missing or empty file. A writable file lies in the
    // private folder and is created when missing; any other is looked for in the package first.
    bool read(const std::string& path, bool writable);
    bool readBuffer(std::string_view text);
    // Enciphered files are not understood: this only remembers the file's name, and fails.
    bool readDes(const std::string& path, std::string_view key, bool writable);
    // The key "null" means that the file is plain.
    bool readIniFile(const std::string& path, std::string_view key, bool writable);
    // Starts over from a writable file, ready for changes and `save`.
    bool write(const std::string& path, bool des, std::string_view key);
    bool save() const;
    void clear();

    // Each selects the section that the getters and setters work on, and answers whether it existed.
    bool setCurDistroct(std::string_view name);
    bool setWriteDistroct(const std::string& name);
    bool deleteDistroct(std::string_view name, bool remove);

    // Creates the section when it is missing.
    Entries& getDistrict(const std::string& name) { return sections_[name]; }
    // Empty for an unknown section.
    std::span<const Section> entries(std::string_view name) const;
    auto begin(std::string_view name) { return (walked_ = entries(name)).begin(); }
    auto end() const { return walked_.end(); }
    void getDistoroctAllKey(std::string_view name, std::vector<std::string>& keys);
    void getDistoroctAllKey(std::vector<std::string>& keys) const;

    // False when the current section does not exist.
    bool setValue(std::string_view key, std::string_view value);
    bool setValue(std::string_view key, int value);
    bool setValue(std::string_view key, float value);
    bool setValue(std::string_view key, Vec2 point);
    bool setValue(std::string_view key, Size size);
    bool setValue(std::string_view key, const Rect& rect);
    bool deleteValue(std::string_view key);

    // Each reads the first entry of that key. Whatever the entry does not give stays as it was.
    bool getValue(std::string_view key, std::string& value) const;
    bool getValue(std::string_view key, bool& value) const;
    bool getValue(std::string_view key, int& value) const;
    bool getValue(std::string_view key, long& value) const;
    bool getValue(std::string_view key, unsigned& value) const;
    bool getValue(std::string_view key, unsigned long& value) const;
    bool getValue(std::string_view key, short& value) const;
    bool getValue(std::string_view key, unsigned short& value) const;
    bool getValue(std::string_view key, float& value) const;
    bool getValue(std::string_view key, std::span<int> values) const;
    bool getValue(std::string_view key, std::span<float> values) const;
    bool getValue(std::string_view key, Vec2& point) const;
    bool getValue(std::string_view key, Size& size) const;
    bool getValue(std::string_view key, Rect& rect) const;
    bool getRgb(std::string_view key, Color& color) const;
    bool getArgb(std::string_view key, Color& color) const;
    // The list of texts is replaced; the others are appended to.
    bool getValue(std::string_view key, std::vector<std::string>& list, std::size_t most) const;
    bool getValue(std::string_view key, std::vector<int>& list, std::size_t most) const;
    bool getValue(std::string_view key, std::vector<float>& list, std::size_t most) const;
    bool getValue(std::string_view key, std::vector<Vec2>& list, std::size_t most) const;

private:
    std::string load(const std::string& path, bool writable);
    const std::string* find(std::string_view key) const;
    template <class Value, class Convert>
    bool getOne(std::string_view key, Value& value, Convert convert) const;
    template <class... Values>
    bool getEach(std::string_view key, Values&... values) const;
    template <class Number>
    bool getNumbers(std::string_view key, std::span<Number> values) const;
    template <class Number>
    bool appendNumbers(std::string_view key, std::vector<Number>& list, std::size_t most) const;

    std::string fileName_;
    std::string current_;
    std::map<std::string, Entries, std::less<>> sections_;
    std::string baseDirectory_;
    std::span<const Section> walked_;
};

}  // namespace oblin
