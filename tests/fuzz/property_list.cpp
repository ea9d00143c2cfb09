// Property lists and the sprite sheets kept in them, in each of their formats. The frames a sheet gives are put on a
// small texture and drawn into quads, whatever their numbers say.
#include "engine/draw/FrameCache.h"
#include "engine/draw/Image.h"
#include "engine/draw/PropertyList.h"
#include "engine/draw/SpriteSheet.h"
#include "fuzz/Harness.h"

namespace oblin::fuzz {
namespace {

std::string texture;

void walk(const engine::PropertyList& list) {
    list.asInt();
    list.asFloat();
    list.asBool();
    engine::parsePoint(list.text());
    engine::parseSize(list.text());
    engine::parseRect(list.text());
    for (const engine::PropertyList& entry : list.entries()) walk(entry);
}

}  // namespace

void setUp() {
    texture = scratchFolder() + "sheet.png";
    expect(engine::Image(8, 8, kWhite).savePng(texture), "the texture cannot be written");
}

void run(std::string_view input) {
    const auto list = engine::PropertyList::parse(input);
    if (!list) return;
    walk(*list);

    const std::string file = scratchFile("sheet.plist", input);
    const engine::SpriteSheet sheet = engine::SpriteSheet::from(*list, file);
    engine::frames().addSheet(file, texture);
    for (const engine::SpriteSheet::Entry& entry : sheet.frames) {
        if (const engine::FramePtr frame = engine::frames().find(entry.name)) {
            frame->trimmedRect();
            frame->quad(frame->trimmedRect(), {0, 0, 16, 16});
        }
    }
    engine::frames().purge();
}

}  // namespace oblin::fuzz
