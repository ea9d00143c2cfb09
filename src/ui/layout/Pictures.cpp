/*
 * Makes sprites, nine-slices and animations from picture names. pictureFrame decides between file
 * and catalogue, and where it finds nothing the sprite makers fall back on a placeholder. Effects
 * fetch their animation by a key built from the whole Frames value, show its first frame at once,
 * and then run it as an action.
 */
#include "ui/layout/Pictures.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "core/ResourceManager.h"
#include "core/catalogue/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawActions.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"
#include "ui/Helper.h"
#include "ui/layout/Place.h"
#include "ui/widgets/CGrayScaleSprite.h"

namespace oblin {

using engine::create;
using engine::Ref;
using engine::Sprite;

namespace {

constexpr Size kPlaceholderSize{48, 32};

// Stands in for a missing picture as the very type the caller asked for, so one template serves
// sprites and nine-slices. The grey box lies at -1 to stay behind children added later, such as a
// caption.
template <class Picture>
class Placeholder : public Picture {
public:
    bool init(Size size) {
        this->setAnchor(kMiddle);
        this->setSize(size);
        this->addChild(create<engine::ColorLayer>(kGrey.withAlpha(96), size), -1);
        return true;
    }
};

engine::AnimationPtr catalogueAnimation(std::string_view name, const Frames& frames) {
    // A cached animation is returned as it was first built, without looking for its frames again.
    if (engine::AnimationPtr cached = engine::animations().find(name)) return cached;
    engine::Animation animation{{}, frames.delay};
    for (int index = frames.first; index < frames.first + frames.count; ++index) {
        // A missing frame is skipped, so the animation may be shorter than `count`, or even empty;
        // callers must allow for that.
        if (auto frame = pictureFrame(fmt::format("{}_{}", frames.prefix, index))) animation.frames.push_back(frame);
    }
    return engine::animations().add(name, std::move(animation));
}

engine::AnimationPtr animationOf(const Frames& frames) {
    const auto& [sheet, prefix, first, count, delay] = frames;
    // All five fields belong in the key: without the delay, the same frames at another speed would
    // get the first one's animation.
    const std::string name = fmt::format("{}/{}/{}+{}@{}", sheet, prefix, first, count, delay);
    if (sheet == kInCatalogue) return catalogueAnimation(name, frames);
    const std::string path = isPictureFile(sheet) ? std::string{sheet} : kEffectFolder + sheet;
    return Helper::getSpriteFrameAnimation(name, path + ".plist", prefix, first, count, delay);
}

Ref<Sprite> firstFrameOf(const Frames& frames) {
    const engine::AnimationPtr animation = animationOf(frames);
    // An animation without frames gives a bare sprite, not the placeholder.
    return animation->frames.empty() ? create<Sprite>() : picture(animation->frames.front());
}

}  // namespace

bool isPictureFile(std::string_view name) {
    return contains(name, "/");
}

bool hasPicture(std::string_view name) {
    return isPictureFile(name) ? engine::files().exists(name)
                               : com::tavelin::UIManager::sharedManager()->hasPicture(name);
}

engine::FramePtr pictureFrame(std::string_view name) {
    return isPictureFile(name) ? engine::SpriteFrame::create(engine::textures().load(name))
                               : resources().getFrameWithName(name);
}

Ref<Sprite> picture(std::string_view name) {
    return picture(pictureFrame(name));
}

Ref<Sprite> picture(const engine::FramePtr& frame) {
    if (frame) return create<Sprite>(frame);
    return create<Placeholder<Sprite>>(kPlaceholderSize);
}

Ref<Sprite> greyPicture(std::string_view name) {
    const engine::FramePtr frame = pictureFrame(name);
    // The grey sprite needs a frame, so a missing picture goes to the usual placeholder instead.
    if (!frame) return picture(frame);
    return CGrayScaleSprite::createWithSpriteFrame(frame);
}

Ref<engine::NineSlice> nineSlice(std::string_view name, Size size) {
    if (engine::FramePtr frame = pictureFrame(name)) return create<engine::NineSlice>(std::move(frame), size);
    // The placeholder takes the size asked for, so the layout around it holds.
    return create<Placeholder<engine::NineSlice>>(size);
}

engine::ActionPtr playFrames(const Frames& frames) {
    return act::animate(animationOf(frames));
}

Ref<Sprite> loopingEffect(const Frames& frames) {
    Ref<Sprite> sprite = firstFrameOf(frames);
    // A bare sprite stays still, as there is nothing to repeat.
    if (sprite->frame()) sprite->run(act::forever(playFrames(frames)));
    return sprite;
}

Ref<Sprite> effect(const Frames& frames, std::function<void()> done) {
    Ref<Sprite> sprite = firstFrameOf(frames);
    // There is no check for a frame here, unlike in loopingEffect: the removal and `done` are due
    // even when there is nothing to show.
    sprite->run(act::sequence({playFrames(frames), act::removeSelf(), done ? act::call(std::move(done)) : nullptr}));
    return sprite;
}

engine::ActionPtr bob(Vec2 offset, float secondsEachWay) {
    // The two moves are relative and cancel out, so the node swings from wherever it stands and
    // does not drift. A full swing takes twice `secondsEachWay`, one second by default.
    return act::forever(act::sequence({act::moveBy(secondsEachWay, offset), act::moveBy(secondsEachWay, -offset)}));
}

}  // namespace oblin
