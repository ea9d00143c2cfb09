/*
 * Turns a sprite-sheet property list into a texture path and a list of frame shapes. load() reads
 * the list and passes it to from(), which picks a reader by the format number in the metadata and
 * runs it on each frame. The readers look up different keys but all return a FrameShape, so
 * callers need not know the format.
 */
#include "engine/draw/SpriteSheet.h"

#include <array>
#include <cmath>
#include <filesystem>

#include "base/Log.h"
#include "engine/draw/PropertyList.h"
#include "engine/io/Files.h"

namespace oblin::engine {
namespace {

FrameShape readFormat0(const PropertyList& frame) {
    const auto number = [&](std::string_view key) { return frame[key].asFloat(); };
    // Fractions and signs are dropped, so -64.5 gives 64.
    const auto extent = [&](std::string_view key) { return std::abs(std::trunc(number(key))); };
    return {.rect = {number("x"), number("y"), number("width"), number("height")},
            .offset = {number("offsetX"), number("offsetY")},
            .originalSize = {extent("originalWidth"), extent("originalHeight")}};
}

FrameShape readFormat1(const PropertyList& frame) {
    return {.rect = parseRect(frame["frame"].text()),
            .offset = parsePoint(frame["offset"].text()),
            .originalSize = parseSize(frame["sourceSize"].text())};
}

FrameShape readFormat2(const PropertyList& frame) {
    FrameShape shape = readFormat1(frame);
    shape.rotated = frame["rotated"].asBool();
    return shape;
}

FrameShape readFormat3(const PropertyList& frame) {
    // Only the position is taken from this rect; the size comes from spriteSize.
    const Rect place = parseRect(frame["textureRect"].text());
    const Size size = parseSize(frame["spriteSize"].text());
    return {.rect = {place.x, place.y, size.width, size.height},
            .rotated = frame["textureRotated"].asBool(),
            .offset = parsePoint(frame["spriteOffset"].text()),
            .originalSize = parseSize(frame["spriteSourceSize"].text())};
}

// Indexed by the format number, so the order of the readers matters.
constexpr std::array kReaders{readFormat0, readFormat1, readFormat2, readFormat3};
constexpr std::size_t kFormatWithAliases = 3;

}  // namespace

SpriteSheet SpriteSheet::from(const PropertyList& list, std::string_view listPath) {
    SpriteSheet sheet;
    const PropertyList& metadata = list["metadata"];
    const std::string& texture = metadata["textureFileName"].text();
    sheet.texturePath = texture.empty() ? std::filesystem::path(listPath).replace_extension(".png").string()
                                        : pathBeside(listPath, texture);

    // The cast turns a negative number into a huge one, so the single comparison below rejects it
    // too.
    const auto format = static_cast<std::size_t>(metadata["format"].asInt());
    if (format >= kReaders.size()) {
        logError("sprite sheet {} has the unknown format {}", listPath, metadata["format"].text());
        // The texture path is already set here, so the caller gets a path but no frames.
        return sheet;
    }
    for (const PropertyList& frame : list["frames"].entries()) {
        Entry& entry = sheet.frames.emplace_back(Entry{frame.key(), kReaders[format](frame), {}});
        if (format != kFormatWithAliases) continue;
        for (const PropertyList& alias : frame["aliases"].entries()) entry.aliases.push_back(alias.text());
    }
    return sheet;
}

std::optional<SpriteSheet> SpriteSheet::load(std::string_view file) {
    const auto list = PropertyList::load(file);
    if (!list) return std::nullopt;
    // The texture's path is derived from the resolved path, not from the name passed in.
    return from(*list, Files::instance().resolve(file));
}

std::string pathBeside(std::string_view file, std::string_view name) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the name comes back alone.
    // With one, the slash is kept: "ui/a.plist" and "b.png" give "ui/b.png".
    return std::string(file.substr(0, file.rfind('/') + 1)).append(name);
}

}  // namespace oblin::engine
