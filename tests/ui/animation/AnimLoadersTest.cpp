/*
 * Loads small animation packages from the storage folder and checks what the loaders accept, cut
 * short, refuse and remember. A test builds its data with the helpers of PackageTest or by hand,
 * often spoils one detail, writes the result to storage and makes a Listener load it. What was
 * read can stay in shared caches until AnimXMLCache is purged, so the order of loads within a test
 * matters: a file changed on disk is not seen while an earlier result is remembered.
 */
#include <bit>

#include "base/Text.h"
#include "base/cipher/DESCrypto.h"
#include "engine/io/Files.h"
#include "ui/animation/AnimXMLCache.h"
#include "ui/animation/Packages.h"

namespace oblin::test {
namespace {

using Heard = std::vector<int>;

class Loading : public PackageTest {
protected:
    static bool loadsAgain() { return engine::create<Listener>(ResourceFolder{}, "toy"); }

    Members toy = membersWith(describe(sequence("walk", 0)));
};

TEST_F(Loading, ASecondUnitOpensNoFileUntilTheCachesArePurged) {
    ASSERT_TRUE(loadToy(toy));
    game.writeStorage("toy.dt", "no archive");
    EXPECT_TRUE(loadsAgain());
    AnimXMLCache::purgeSharedAnimXMLCache();
    EXPECT_FALSE(loadsAgain());
    EXPECT_TRUE(game.log.mentions("can not open zipfile:" + game.storagePath("toy.dt")));
}

TEST_F(Loading, AMissingDescriptionIsRememberedButABrokenOneIsNot) {
    EXPECT_FALSE(loadToy(membersWith("<a><b></a>")));
    EXPECT_TRUE(game.log.mentions("toy.dt -- error: "));

    Members silent = toy;
    silent.erase("toy.xml");
    EXPECT_FALSE(loadToy(silent));
    EXPECT_TRUE(game.log.mentions("can not read file"));
    // The archive is whole now, but the lack of toy.xml is remembered. The broken description
    // before it was not, or the second load would never have looked for the file.
    EXPECT_FALSE(loadToy(toy));
}

TEST_F(Loading, ARequiredElementOrAttributeMustBeThere) {
    const std::string whole = describe(sequence("walk", 0, part(0, 0, 3)));
    // An x before the name hides the element or attribute. The > after FrameAnimSequence limits
    // the change to the tags of the list and spares those of FrameAnimSequenceInfo.
    for (const auto name : {"FramAnimFileHeader", "FrameAnimSequence>", "frameDelay", "callbackID", "shake"}) {
        // Without the purge a remembered failure could make the later rounds pass for the wrong
        // reason.
        AnimXMLCache::purgeSharedAnimXMLCache();
        EXPECT_FALSE(loadToy(membersWith(replaceAll(whole, name, std::string("x") + name)))) << name;
    }
}

TEST_F(Loading, WithoutSkillAttributesAnEventCarriesItsId) {
    game.writeStorage("toy.dt", zipped(membersWith(describe(sequence(
                                    "a", 1, R"(<SubSequence callbackID="50" startFrame="0" endFrame="0"/>)")))));
    Listener* unit = game.show(engine::create<Listener>());
    unit->setReadsSkillAttributes(false);
    ASSERT_TRUE(unit->loadFromFile("toy"));
    unit->playAnimation("a", false);
    game.step();
    EXPECT_EQ(unit->heard, Heard{50});
}

TEST_F(Loading, CountsAndTextsOfTheFileAreBounded) {
    // Frame 258 keeps its low eight bits and shows as 2. Names of 99 letters are cut to 15. The
    // claimed counts of 1,000,000, 1 and -5 leave 3, 1 and 0 of the three parts, and the fourth
    // sequence is dropped because the header claims three.
    const std::string parts = part(0, 258, 259) + part(50, 0, 0, std::string(99, 's')) + part(1);
    Listener* unit = loadToy(sequence(std::string(99, 'n'), 1, parts, 1'000'000) + sequence("few", 1, parts, 1) +
                             sequence("none", 1, parts, -5) + sequence("fourth", 1));
    ASSERT_TRUE(unit);
    ASSERT_TRUE(unit->playAnimation(std::string(15, 'n'), false));
    EXPECT_EQ(shownFrame(*unit), 2);
    EXPECT_EQ(unit->getCurFrameAnimSequenceInfo()->subSeqs.size(), 3u);
    EXPECT_EQ(unit->getSubSeqInfo(1)->unitName, std::string(15, 's'));
    EXPECT_EQ(unit->getFrameAnimSequenceInfo("few")->subSeqs.size(), 1u);
    EXPECT_EQ(unit->getFrameAnimSequenceInfo("none")->subSeqs.size(), 0u);
    EXPECT_FALSE(unit->hasSequence("fourth"));
}

TEST_F(Loading, AShortAlphaPlaneGivesNoPictureButTheEventsKeepTheirTimes) {
    Members members = membersWith(describe(sequence("a", 1, part(0, 0, 3) + part(1))));
    members["toy.dat.jpg"].pop_back();
    game.log.expect("run_");
    Listener* unit = loadToy(members);
    unit->playAnimation("a", false);
    // Four frames of 0.1 seconds take 24 steps of a sixtieth, so the event is due at step 24 and
    // not at 23, picture or no picture.
    game.step(23);
    EXPECT_FALSE(unit->frame());
    EXPECT_EQ(unit->heard, Heard{});
    game.step();
    EXPECT_EQ(unit->heard, Heard{1});
}

TEST_F(Loading, AMemberIsAsLongAsItsBytesWhateverTheArchiveClaims) {
    // The third byte of the first member's unpacked size, in its own header and in the archive's directory.
    std::string archive = zipped(toy);
    // With 0x7f as its third byte the size claims more than 8 million bytes. It stands at offset
    // 22 of a local header and at 24 of a directory record, hence 24 and 26.
    archive[24] = archive[archive.find("PK\x01\x02") + 26] = 0x7f;
    game.writeStorage("toy.dt", archive);
    game.log.expect("the file size is wrong");
    EXPECT_TRUE(loadsAgain());
}

TEST_F(Loading, ALooseDescriptionFindsItsZippedAtlas) {
    game.writeStorage("toy.xml", toy["toy.xml"]);
    game.writeStorage("toy.plist", toy["toy.plist"]);
    game.writeStorage("toy.png", zipped(toy));
    const auto unit = engine::create<Listener>();
    ASSERT_TRUE(unit->loadFromXMLFile("toy.xml"));
    unit->playAnimation("walk", false);
    EXPECT_EQ(unit->size(), Size(20, 10));
}

// Lays out each number as four bytes, lowest first: 0x40000 becomes 00 00 04 00.
std::string words(std::initializer_list<std::uint32_t> values) {
    std::string bytes;
    for (const std::uint32_t value : values) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

std::string field(std::string text, std::size_t size) {
    text.resize(size);
    return text;
}

TEST_F(Loading, AnEncipheredFileNeedsItsKeyAndAllItsRecords) {
    const auto real = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    std::string file = words({0, 1}) + field("toy.plist", 64) + words({0, 0}) + words({1, 4, real(0.1f), real(1)}) +
                       field("a", 16) + field("run", 32) + field("png", 8) + words({3, 0, 0, real(2), real(1), 0}) +
                       words({0, 0, 3, 0, 4, 0, 0, 0, 1, 0, 0, 77});
    ASSERT_TRUE(DESCrypto::desEnter(file, file, {'t', 'e', 's', 't', ' ', 'k', 'e', 'y'}, true));
    game.writeStorage("toy.anm", file);
    // Eight bytes are one DES block, so the length still fits the cipher and only the end of the
    // last record is lost.
    game.writeStorage("short.anm", file.substr(0, file.size() - 8));
    game.writeStorage("toy.plist", toy["toy.plist"]);
    game.writeStorage("toy.png", toy["toy.jpg"]);
    Listener* unit = game.show(engine::create<Listener>());
    EXPECT_FALSE(unit->loadFromAnmFile("toy.anm"));

    game.setAppValue("ANM_FILE_KEY", "test key");
    engine::files().setPackage(game.host.options().package.string());
    resources().initAppVersionFile();
    EXPECT_FALSE(unit->loadFromAnmFile("short.anm"));
    ASSERT_TRUE(unit->loadFromAnmFile("toy.anm"));
    unit->playAnimation("a", false);
    game.wait(1);
    EXPECT_EQ(unit->heard, (Heard{0x40000, 0x50001}));
    // Index 2 is the last of the three records of four words that close the file; its last word is
    // 77.
    EXPECT_EQ(unit->getSubSeqInfo(2)->trailingValue, 77u);
    EXPECT_EQ(unit->scaleX(), 2);
}

}  // namespace
}  // namespace oblin::test
