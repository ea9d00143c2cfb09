// The forgiving INI reader behind the text table and the picture catalogue: any text reads, every getter converts
// whatever value it finds, and what is saved reads back as it was.
#include <set>

#include "core/ini/IniFile.h"
#include "fuzz/Harness.h"

namespace oblin::fuzz {
namespace {

void readEveryWay(const IniFile& ini, std::string_view key) {
    std::string text;
    bool flag = false;
    int number = 0;
    long wide = 0;
    unsigned count = 0;
    unsigned long wideCount = 0;
    short small = 0;
    unsigned short smallCount = 0;
    float real = 0;
    std::array<int, 3> numbers{};
    std::array<float, 4> reals{};
    Vec2 point;
    Size size;
    Rect rect;
    Color color;
    std::vector<std::string> texts;
    std::vector<int> numberList;
    std::vector<float> realList;
    std::vector<Vec2> points;
    ini.getValue(key, text);
    ini.getValue(key, flag);
    ini.getValue(key, number);
    ini.getValue(key, wide);
    ini.getValue(key, count);
    ini.getValue(key, wideCount);
    ini.getValue(key, small);
    ini.getValue(key, smallCount);
    ini.getValue(key, real);
    ini.getValue(key, std::span(numbers));
    ini.getValue(key, std::span(reals));
    ini.getValue(key, point);
    ini.getValue(key, size);
    ini.getValue(key, rect);
    ini.getRgb(key, color);
    ini.getArgb(key, color);
    for (const std::size_t most : {std::size_t{2}, std::numeric_limits<std::size_t>::max()}) {
        ini.getValue(key, texts, most);
        ini.getValue(key, numberList, most);
        ini.getValue(key, realList, most);
        ini.getValue(key, points, most);
    }
}

bool sameEntries(std::span<const Section> read, std::span<const Section> reread) {
    return std::ranges::equal(read, reread,
                              [](const Section& a, const Section& b) { return a.key == b.key && a.value == b.value; });
}

}  // namespace

void setUp() {}

void run(std::string_view input) {
    scratchFile("fuzz.ini", input);
    IniFile ini;
    if (!ini.read("fuzz.ini", true)) return;

    // The names a header of the text could give, and the section of the entries before any header.
    std::set<std::string> names{""};
    for (const std::string& line : StringUtil::splitTrimmed(input, "\n")) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
            names.insert(line.substr(1, line.size() - 2));
    }
    for (const std::string& name : names) {
        std::vector<std::string> keys;
        ini.getDistoroctAllKey(name, keys);
        for (const std::string& key : keys) readEveryWay(ini, key);
    }

    expect(ini.save(), "the file cannot be saved");
    IniFile reread;
    reread.read("fuzz.ini", true);
    for (const std::string& name : names) {
        expect(sameEntries(ini.entries(name), reread.entries(name)), "a saved section reads back otherwise");
    }
}

}  // namespace oblin::fuzz
