/*
 * Checks how file lookups choose between a package and the search paths, and what a key-value
 * store keeps in its XML file. Each test works in a temporary folder of its own. The store's file
 * is compared byte for byte, so its layout and escaping are fixed along with its values.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include "base/File.h"
#include "engine/io/KeyValueStore.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {
namespace {

TEST(Files, ThePackageAnswersUntilTheSearchPathHasTheFile) {
    const TempFolder folder;
    engine::Files files;
    files.setPackage(folder / "package");
    files.setSearchPaths({folder / "storage"});
    folder.write("package/assets/a/b.txt", "packaged");
    EXPECT_EQ(files.read("a/b.txt"), "packaged");

    folder.write("storage/a/b.txt", "patched");
    EXPECT_EQ(files.read("a/b.txt"), "patched");
    EXPECT_EQ(files.read("assets/a/b.txt"), "packaged");
    EXPECT_EQ(files.read(files.resolvePackagedFirst("a/b.txt")), "packaged");
    EXPECT_EQ(files.read("a"), std::nullopt);
    // Four reads found a file. The read of "a", which is a folder, gave nullopt and isn't counted.
    EXPECT_EQ(files.openedCount(), 4u);
    EXPECT_EQ(files.resolve("none"), folder / "package/assets/none");

    files.setSearchPaths({});
    EXPECT_EQ(files.read("a/b.txt"), "packaged");
}

TEST(KeyValueStore, ValuesLastAndAKeyIsWrittenOnce) {
    const TempFolder folder;
    engine::KeyValueStore store{folder / "s.xml"};
    EXPECT_EQ(store.getIntegerForKey("n", 4), 4);
    EXPECT_TRUE(store.setIntegerForKey("n", 1) && store.setIntegerForKey("n", -2));
    EXPECT_TRUE(store.setFloatForKey("f", 0.5f) && store.setStringForKey("s", "a<b&c"));
    EXPECT_EQ(readFile(folder / "s.xml"),
              "<?xml version=\"1.0\"?>\n<userDefaultRoot>\n    <n>-2</n>\n    <f>0.500000</f>\n"
              "    <s>a&lt;b&amp;c</s>\n</userDefaultRoot>\n");

    const engine::KeyValueStore again{folder / "s.xml"};
    EXPECT_EQ(again.getStringForKey("s"), "a<b&c");
    // "n" holds -2, which reads as false here instead of giving the default.
    EXPECT_FALSE(again.getBoolForKey("n", true));
    // An empty stored value counts as none, so the fallback comes back. `again` was opened before
    // this write and still sees it.
    EXPECT_TRUE(store.setStringForKey("s", ""));
    EXPECT_EQ(again.getStringForKey("s", "fallback"), "fallback");
}

TEST(KeyValueStore, AFileThatDoesNotParseIsLeftAlone) {
    const TempFolder folder;
    for (const char* bytes : {"", "<a><b>", "<?xml version=\"1.0\"?>"}) {
        engine::KeyValueStore store{folder.write("s.xml", bytes)};
        // Once parsing has failed the store refuses to write, so the get below falls back to its
        // default.
        EXPECT_FALSE(store.setBoolForKey("k", true));
        EXPECT_TRUE(store.getBoolForKey("k", true));
        EXPECT_EQ(readFile(folder / "s.xml"), bytes);
    }
}

}  // namespace
}  // namespace oblin::test
