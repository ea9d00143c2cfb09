/*
 * Covers two readers of ini files with different rules, along with the string helpers beside them.
 * IniFile is lenient: it trims, accepts two separators, and can change and save a file.
 * ORVIKIniFile is strict: it wants a byte order mark, a section before the first key and intact
 * UTF-8, and it keeps blanks as they stand. The cases mostly give a text and compare the entries
 * read from it, and the saving case compares the whole file written.
 */
#include "core/ini/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/File.h"
#include "core/ini/IniFileCache.h"
#include "core/ini/ORVIKIniFile.h"
#include "core/ini/StringConverter.h"
#include "engine/io/Files.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {
namespace {

using Texts = std::vector<std::string>;

// Reads the text, which must succeed, and selects section s, so that the getters of the returned
// file look there.
IniFile lenient(std::string_view text) {
    IniFile file;
    EXPECT_TRUE(file.readBuffer(text));
    file.setCurDistroct("s");
    return file;
}

TEST(IniFile, EntriesAreCutAtEitherSeparator) {
    // An entry is cut at = or ; into a key, a value and one extra part, and anything after that is
    // lost, like the d here. Blanks around a part go while those inside stay, and a bracket that
    // is never closed makes an ordinary entry.
    const std::pair<std::string, Texts> cases[]{
        {"key=value;", {"key", "value", ""}}, {"key;value", {"key", "value", ""}},
        {"a=b;c;d", {"a", "b", "c"}},         {" KEY = some text ;\r", {"KEY", "some text", ""}},
        {"[name", {"[name", "", ""}},
    };
    for (const auto& [line, expected] : cases) {
        // Reading ends at a line that begins with #end, even #endnote, so late=1 must not add a
        // second entry.
        const IniFile file = lenient(" [s] \n# note\n\n" + line + "\n#endnote\nlate=1");
        ASSERT_EQ(file.entries("s").size(), 1u) << line;
        const Section& entry = file.entries("s")[0];
        EXPECT_EQ((Texts{entry.key, entry.value, entry.extra}), expected);
    }
    EXPECT_FALSE(IniFile{}.readBuffer(""));
    // A section without entries cannot be selected.
    EXPECT_FALSE(lenient("[s]\n[t]\nk=1").setCurDistroct("s"));
}

TEST(IniFile, GettersTakeTheFirstEntryAndLeaveTheRestAlone) {
    // Of the two entries for n the first counts, and it has two numbers, so the third element
    // keeps its 7. Keys differ by case, and the value Yes does not read as true. The colour is
    // written with alpha first, and the odd 3 in p makes no point.
    const IniFile file = lenient("[s]\nn=4, 5\nyes=1\n[t]\nx=0\n[s]\nn=9\nYes=Yes\nc=255,10,20,30\np=1,2,3");
    std::array numbers{0, 0, 7};
    bool yes = false, capital = true;
    Color color;
    std::vector<Vec2> points;
    int untouched = 3;
    EXPECT_TRUE(file.getValue("n", numbers) && file.getValue("yes", yes) && file.getValue("Yes", capital));
    EXPECT_TRUE(file.getArgb("c", color) && file.getValue("p", points, StringUtil::kAllPieces));
    EXPECT_FALSE(file.getValue("x", untouched));
    EXPECT_EQ(numbers, (std::array{4, 5, 7}));
    EXPECT_TRUE(yes && !capital && untouched == 3);
    EXPECT_EQ(color, (Color{10, 20, 30, 255}));
    EXPECT_EQ(points, (std::vector<Vec2>{{1, 2}}));
}

TEST(IniFile, SavesWhatWasSetAndSaysWhenItCouldNot) {
    const TempFolder folder;
    // The relative name a.ini is resolved against this folder, both for reading and for saving.
    engine::files().setWritableFolder(folder.path());
    folder.write("a.ini", "loose=1\n[z]\ngone=1\nk=old;extra\n");
    IniFile file;
    file.write("a.ini", false, "");
    EXPECT_TRUE(file.setWriteDistroct("z") && file.setValue("k", 123.456f) && file.deleteValue("gone"));
    // False says that the section did not exist; the value set next still goes into it.
    EXPECT_FALSE(file.setWriteDistroct("b"));
    EXPECT_TRUE(file.setValue("r", Rect{1, 2, 3.5, 4}) && file.save());
    // Entries ahead of any section are saved under an empty name, and b comes before z although it
    // was added later. Setting k drops its extra part, and 123.456 is written with four
    // significant digits.
    EXPECT_EQ(readFile(folder / "a.ini"), "[]\nloose=1;\n[b]\nr=1,2,3.5,4;\n[z]\nk=123.5;\n#end\n");

    std::filesystem::remove_all(folder.path());
    EXPECT_FALSE(file.save());
}

TEST(IniFile, TheCacheHoldsOnlyFilesThatRead) {
    const TempFolder folder;
    IniFileCache& cache = *IniFileCache::sharedCache();
    EXPECT_EQ(cache.addIniFile(folder / "a.ini"), nullptr);
    const IniFile* first = cache.addIniFile(folder.write("a.ini", "[s]\nk=1"));
    ASSERT_NE(first, nullptr);
    // The failed attempt above was not remembered, while the successful one is: the same object
    // comes back, and its entries are not read in twice.
    EXPECT_EQ(cache.addIniFile(folder / "a.ini"), first);
    EXPECT_EQ(first->entries("s").size(), 1u);
}

TEST(StringUtil, PathsAreNormalisedAndTakenApart) {
    EXPECT_EQ(StringUtil::normPath("a\\b"), "a/b/");
    // A question mark in the result shows a part that splitPath left untouched. Without a dot the
    // whole path serves as folder and as name.
    const std::pair<std::string, Texts> cases[]{
        {"a\\b.c.txt", {"a/", "b.c", "txt"}}, {"b.txt", {"?", "b", "txt"}}, {"a/b", {"a/b/", "a/b", "?"}}};
    for (const auto& [path, expected] : cases) {
        Texts parts(3, "?");
        StringUtil::splitPath(path, parts[0], parts[1], parts[2]);
        EXPECT_EQ(parts, expected);
    }
    EXPECT_TRUE(StringUtil::findLast(".PLIST", "a.plist", true) && !StringUtil::find("A", "a"));
    EXPECT_EQ(StringConverter::toString(255, 4, '0', std::ios::hex) + StringConverter::toString(true, true), "00ffyes");
}

using Sections = std::map<std::string, orvik::ORVIKIniFile::Entries>;
// The UTF-8 byte order mark, without which the strict reader refuses a text.
const std::string kMark = "\xEF\xBB\xBF";

TEST(StrictIni, TakesKeysAndValuesAsTheyStand) {
    // Blanks before a key go, but those around the = belong to key and value. A section that
    // appears again replaces the earlier one, so x is lost, and a last line without = is ignored.
    // A character cut off by the end of the text is accepted.
    const std::pair<std::string, Sections> cases[]{
        {"[s]\r\nA=b;c=d", {{"s", {{"A", "b;c=d"}}}}},
        {"; note\r\n\r\n[a]\r\n;k=0\r\n  x = 1\r\n", {{"a", {{"x ", " 1"}}}}},
        {"[a]\r\nk=1\r\n[b]", {{"a", {{"k", "1"}}}, {"b", {}}}},
        {"[a]\r\nk=1\r\n[b", {{"a", {{"k", "1"}}}, {"b", {}}}},
        {"[a]\r\nx=1\r\n[a]\r\ny=2\r\ny=3\r", {{"a", {{"y", "3"}}}}},
        {"[a]\r\nk=1\r\nhalf", {{"a", {{"k", "1"}}}}},
        {"[a]\r\nk=\xE5\x8B", {{"a", {{"k", "\xE5\x8B"}}}}},
    };
    for (const auto& [text, expected] : cases) {
        orvik::ORVIKIniFile file;
        EXPECT_TRUE(file.initWithCString(kMark + text)) << text;
        Sections read;
        for (const std::string& name : file.getSectionList()) read[name] = file.getSSMap(name);
        EXPECT_EQ(read, expected) << text;
    }
}

TEST(StrictIni, RefusesATextOfAnotherForm) {
    // In order: no mark, a part of the mark, a bare line feed after it, a key outside any section,
    // a stray continuation byte, and a sequence broken off in the middle of the text.
    for (const std::string& text : {std::string{"[s]\r\nk=1"}, std::string{"\xEF"}, kMark + "\n[s]", kMark + "k=1",
                                    kMark + "[s]\r\nk=\x80", kMark + "[s]\r\nk=\xE5z.."})
        EXPECT_FALSE(orvik::ORVIKIniFile{}.initWithCString(text)) << text;
}

TEST(StrictIni, ReadsStructuredValues) {
    orvik::ORVIKIniFile file;
    // The quote before c is never closed, so the list ends after b. The lone quote of q makes
    // getImageInfo fail, and name and point keep what i gave them.
    file.initWithCString(kMark + "[s]\r\nn=1,2,3\r\nl=\"a\",\"b\",\"c\r\ni=\"pic,{3,4}\"\r\nq=\"");
    EXPECT_EQ(file.getIntByIndex("s", "n", 2), 3);
    EXPECT_EQ(file.getIntByIndex("s", "n", 5) + file.getIntByIndex("s", "n", -1), 0);
    EXPECT_EQ(file.getStringList("s", "l"), (Texts{"a", "b"}));
    std::string name;
    Vec2 point;
    EXPECT_TRUE(file.getImageInfo("s", "i", name, point));
    EXPECT_FALSE(file.getImageInfo("s", "q", name, point));
    EXPECT_EQ(name, "pic");
    EXPECT_EQ(point, Vec2(3, 4));
}

}  // namespace
}  // namespace oblin::test
