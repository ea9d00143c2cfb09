// Animation packages: a ".dt" zip of a description, a frame list, a JPEG colour atlas and its alpha plane. An input
// that begins like a zip is the archive itself; any other is those four members cut at NUL bytes, stored in an
// archive here. Each loaded sequence is then played for a few frames. The same bytes are also read as the binary
// description of the enciphered format.
#include <zip.h>

#include "engine/draw/FrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Stage.h"
#include "fuzz/Harness.h"
#include "ui/animation/AnimLoaders.h"
#include "ui/animation/AnimXMLCache.h"
#include "ui/animation/FrameAnimationUnit.h"

namespace oblin::fuzz {
namespace {

constexpr int kFramesPlayed = 4;

std::string archive(std::string_view input) {
    const std::string path = scratchFolder() + "anim.dt";
    if (input.starts_with("PK")) return scratchFile("anim.dt", input);
    const zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    expect(zip != nullptr, "the archive cannot be written");
    const auto members = parts(input, 4);
    for (std::size_t index = 0; index < members.size(); ++index) {
        static constexpr const char* kNames[] = {"anim.xml", "anim.plist", "anim.jpg", "anim.dat"};
        zipOpenNewFileInZip64(zip, kNames[index], nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0);
        zipWriteInFileInZip(zip, members[index].data(), static_cast<unsigned>(members[index].size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return path;
}

}  // namespace

void setUp() {
    useWindow();
}

void run(std::string_view input) {
    AnimDescription::fromBinary(input);

    const std::string file = archive(input);
    const bool skillAttributes = input.size() % 2;
    const auto description = loadAnimPackage(file, skillAttributes);
    auto unit = engine::create<FrameAnimationUnit>();
    unit->setReadsSkillAttributes(skillAttributes);
    if (description && description->sequences && unit->loadFromDTFile(file)) {
        engine::Stage::instance().runningScene()->addChild(unit);
        for (const FrameAnimSequenceInfo& sequence : *description->sequences) {
            unit->playAnimationEx(sequence.seqName, true);
            for (int frame = 0; frame < kFramesPlayed; ++frame) {
                engine::Stage::instance().step();
                unit->getSubSeqInfo(frame);
            }
            unit->getColoredRectPosition();
            unit->stopCurrentAnimationAndDisplayLastFrame();
        }
        unit->removeMySelf();
    }
    unit = nullptr;
    endFrame();
    AnimXMLCache::purgeSharedAnimXMLCache();
    engine::frames().purge();
    engine::textures().purge();
}

}  // namespace oblin::fuzz
