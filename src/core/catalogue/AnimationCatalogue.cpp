/*
 * Reads animation descriptions from numbered sections and turns them into engine animations when
 * they are first asked for, or at once for those marked to preload. Finished animations live in
 * the engine's cache, which is searched first; `descriptions_` holds only those not yet built. The
 * action and sprite getters both go through getAnimtion, so they share that cache and give null
 * when it does.
 */
#include "core/catalogue/AnimationCatalogue.h"

#include <fmt/core.h>

#include "core/ini/IniFile.h"
#include "engine/draw/DrawActions.h"
#include "engine/draw/TextureCache.h"

namespace oblin::com::tavelin {
namespace {

using engine::FramePtr;
using engine::SpriteFrame;

// Cells are counted from 1, along each row and then down. With a texture 512 wide and cells 128
// wide there are 4 columns, so index 6 gives div(5, 4): row 1, column 1, both counted from 0.
FramePtr gridCell(const AnimInfo& info, int index) {
    const engine::TexturePtr texture = engine::textures().load(info.animation);
    const Size cell = info.frameSize;
    if (!texture || index < 1 || cell.width < 1) return nullptr;
    const int columns = static_cast<int>(texture->size().width / cell.width);
    // A cell wider than the texture leaves no column, and the division below would be by zero.
    if (columns == 0) return nullptr;
    const auto [row, column] = std::div(index - 1, columns);
    const Vec2 corner{static_cast<float>(column) * cell.width, static_cast<float>(row) * cell.height};
    return SpriteFrame::create(texture, {.rect = {info.startPosition + corner, cell}});
}

FramePtr frameOf(const AnimInfo& info, int index) {
    if (info.type == AnimInfo::kGrid) return gridCell(info, index);
    // "walk", 3 and ".png" give "walk3.png".
    return SpriteFrame::create(engine::textures().load(fmt::format("{}{}{}", info.animation, index, info.format)));
}

engine::AnimationPtr buildAndCache(const AnimInfo& info) {
    if (info.type != AnimInfo::kFileSequence && info.type != AnimInfo::kGrid) return nullptr;
    engine::Animation animation{.delay = info.delay};
    // Both ends are included. The counter is wider than int, so the loop also ends when the last
    // index is the largest int.
    for (std::int64_t index = info.firstIndex; index <= info.lastIndex; ++index) {
        // An index without a frame is skipped, so the animation may have fewer frames than the
        // range.
        if (FramePtr frame = frameOf(info, static_cast<int>(index))) animation.frames.push_back(std::move(frame));
    }
    return animation.frames.empty() ? nullptr : engine::animations().add(info.name, std::move(animation));
}

AnimInfo readCurrentSection(const IniFile& file) {
    AnimInfo info;
    std::array<int, 2> indices{};
    file.getValue("Type", info.type);
    file.getValue("Name", info.name);
    file.getValue("Animation", info.animation);
    file.getValue("Format", info.format);
    file.getValue("Index", std::span<int>{indices});
    file.getValue("Delay", info.delay);
    file.getValue("Size", info.frameSize);
    file.getValue("Pos", info.startPosition);
    info.firstIndex = indices[0];
    info.lastIndex = indices[1];
    return info;
}

}  // namespace

void AnimationCatalogue::loadAnimtionWithFile(const std::string& path) {
    IniFile file;
    file.read(path, false);
    // Sections are named "1", "2" and so on; reading stops at the first number that is not there,
    // so a gap hides the sections after it.
    for (int number = 1; file.setCurDistroct(std::to_string(number)); ++number) {
        AnimInfo info = readCurrentSection(file);
        if (bool preload = false; file.getValue("PreLoad", preload) && preload) {
            // A preloaded animation is built as a sequence of .png files, whatever its Type and
            // Format say, and is not entered in `descriptions_`.
            info.type = AnimInfo::kFileSequence;
            info.format = ".png";
            buildAndCache(info);
        } else {
            // A later description with the same name replaces the earlier one.
            descriptions_[info.name] = info;
        }
    }
}

engine::AnimationPtr AnimationCatalogue::getAnimtion(const std::string& name) {
    if (auto cached = engine::animations().find(name)) return cached;
    // extract takes the description out, so it serves one build; from then on the name is found
    // only through the engine's cache.
    const auto description = descriptions_.extract(name);
    return description ? buildAndCache(description.mapped()) : nullptr;
}

engine::ActionPtr AnimationCatalogue::getAnimate(const std::string& name) {
    auto animation = getAnimtion(name);
    return animation ? act::animate(std::move(animation)) : nullptr;
}

engine::Ref<engine::Sprite> AnimationCatalogue::getSpriteWithAnimate(const std::string& name, bool repeat) {
    const auto animation = getAnimtion(name);
    // The sprite starts on the first frame, so there has to be one.
    if (!animation || animation->frames.empty()) return nullptr;
    const auto sprite = engine::create<engine::Sprite>(animation->frames.front());
    if (sprite) sprite->run(repeat ? act::forever(act::animate(animation)) : act::animate(animation));
    return sprite;
}

}  // namespace oblin::com::tavelin
