/*
 * Builds the toy package that the animation tests load. Its description grows from the inside out:
 * part makes one entry, sequence wraps entries, describe wraps sequences, and membersWith adds the
 * frame list, the picture and the alpha plane. zipped packs the members into an archive, and
 * loadToy stores that as toy.dt and shows a Listener made from it.
 */
#include "ui/animation/Packages.h"

#include <zip.h>

#include "base/File.h"
#include "support/engine/PixelTest.h"

namespace oblin::test {

PackageTest::Members PackageTest::membersWith(std::string_view description) {
    std::string frames;
    for (int i = 0; i < 4; ++i) {
        // fmt turns each doubled brace into one, so for i = 2 the frame reads {{20,0},{10,10}}:
        // ten by ten pixels, starting at x 20.
        frames += fmt::format(
            "<key>run_{}.png</key><dict><key>frame</key><string>{{{{{},0}},{{10,10}}}}</string>"
            "<key>offset</key><string>{{5,0}}</string><key>sourceSize</key><string>{{20,10}}</string></dict>",
            i, i * 10);
    }
    const std::string picture = game.storage / "atlas.png";
    EXPECT_TRUE(imageOf("RGBW").savePng(picture));
    // The picture goes in as PNG bytes under the name toy.jpg. The 400 bytes of 0xff are the alpha
    // plane, one for each pixel of four frames of 10 by 10, all opaque.
    return {{"toy.xml", std::string(description)},
            {"toy.plist", "<plist><dict><key>frames</key><dict>" + frames +
                              "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict>"
                              "</plist>"},
            {"toy.jpg", *readFile(picture)},
            {"toy.dat.jpg", std::string(400, '\xff')}};
}

std::string PackageTest::zipped(const Members& members) {
    const std::string path = game.storage / "members.zip";
    // Starts a new archive each time, so nothing is left of one written to this path before.
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : members) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return *readFile(path);
}

Listener* PackageTest::loadToy(const Members& members) {
    game.writeStorage("toy.dt", zipped(members));
    return game.show(engine::create<Listener>(ResourceFolder{}, "toy"));
}

std::string PackageTest::describe(std::string_view sequences) {
    return fmt::format(R"(<a><FramAnimFileHeader animSequenceCount="3" plistFileName="toy.plist"/>
        <nameDispOffsetX offsetX="3"/><nameDispOffsetY offsetY="4"/><anchor x="0.5" y="0"/>
        <FrameAnimSequence>{}</FrameAnimSequence></a>)",
                       sequences);
}

// The claimed count goes into subSeqCount as it is and need not match the number of parts, which
// lets a test write a false one.
std::string PackageTest::sequence(std::string_view name, int repeats, std::string_view parts, int claimed) {
    return fmt::format(R"(<FrameAnimSequenceInfo seqName="{}" frameName="run" framePostfix="png" frameCount="4"
        frameDelay="0.1" repeatTime="{}" speed="1" subSeqCount="{}">{}</FrameAnimSequenceInfo>)",
                       name, repeats, claimed, parts);
}

std::string PackageTest::part(int callbackId, int first, int last, std::string_view name) {
    return fmt::format(R"(<SubSequence callbackID="{}" startFrame="{}" endFrame="{}" effect="1" x="2" y="3" w="4" h="5"
        unitName="{}" startX="6" startY="7" endX="8" endY="9" shake="0"/>)",
                       callbackId, first, last, name);
}

}  // namespace oblin::test
