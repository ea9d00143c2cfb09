// Pictures by name. A name with a folder is a file, any other is looked up in the catalogue. What is missing is
// reported and gives a placeholder, never null.
#pragma once

#include <functional>
#include <string_view>

#include "engine/draw/NineSlice.h"
#include "engine/draw/Sprite.h"

namespace oblin {

bool isPictureFile(std::string_view name);
// For a picture that may well be absent: asking reports nothing.
bool hasPicture(std::string_view name);
// Null when it is missing.
engine::FramePtr pictureFrame(std::string_view name);

engine::Ref<engine::Sprite> picture(std::string_view name);
// The sprite of a frame, or the placeholder.
engine::Ref<engine::Sprite> picture(const engine::FramePtr& frame);
engine::Ref<engine::Sprite> greyPicture(std::string_view name);
// An empty size is the picture's own.
engine::Ref<engine::NineSlice> nineSlice(std::string_view name, Size size);

// In place of a sheet, for frames that the catalogue knows by name.
inline constexpr std::string_view kInCatalogue;

// Frames "<prefix>_<first>.png" and on, of the effect sheet "50000/<sheet>.plist". A sheet elsewhere is named
// with its folder.
struct Frames {
    std::string_view sheet;
    std::string_view prefix;
    int first = 1;
    int count = 0;
    float delay = 0.15f;
};

// One run through the frames, for a sprite that is already there.
engine::ActionPtr playFrames(const Frames& frames);
engine::Ref<engine::Sprite> loopingEffect(const Frames& frames);
// Plays once, removes itself, and then calls `done`.
engine::Ref<engine::Sprite> effect(const Frames& frames, std::function<void()> done = {});

// Moves by the offset and back, for ever: hints and arrows.
engine::ActionPtr bob(Vec2 offset, float secondsEachWay = 0.5f);

}  // namespace oblin
