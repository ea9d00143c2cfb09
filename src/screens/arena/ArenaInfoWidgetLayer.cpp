/*
 * Draws the fixed parts of the panel in init and keeps pointers to the three labels that change.
 * UpdateUiInfo takes its values from the player's own record, not from the arena answer, whose
 * arrival is just the moment to read them again. Presses go straight to the delegate given to
 * init.
 */
#include "screens/arena/ArenaInfoWidgetLayer.h"

#include "model/player/CPersonalInfo.h"
#include "ui/Layout.h"
#include "world/entity/HeroClass.h"

namespace oblin {
namespace {

using Tag = ArenaInfoWidgetLayer::Tag;

constexpr Vec2 kPortraitAt{95, 284};
constexpr TextStyle kValueStyle = bold(15, {253, 244, 187});
constexpr Size kNamePlace{150, 22};
constexpr TextStyle kNameStyle = bold(16, kYellow).outlined();

}  // namespace

engine::Ref<ArenaInfoWidgetLayer> ArenaInfoWidgetLayer::createAreWidgetUI(ButtonDelegate* buttons) {
    return engine::create<ArenaInfoWidgetLayer>(buttons);
}

bool ArenaInfoWidgetLayer::init(ButtonDelegate* buttons) {
    place(picture("11501004"), {95, 240});
    place(picture("11501002"), {95, 361});
    name_ = place(label("", kNameStyle), {95, 363});
    // The z of 1 keeps this frame over the portrait, which is placed at the same point later, on
    // each update.
    place(nineSlice("11501003", {136, 105}), kPortraitAt).z(1);
    place(picture("9805088"), {72, 217});
    fightPower_ = place(label("", kValueStyle), {104, 217}).anchor(kLeftMiddle);
    place(picture("9805089"), {65, 196});
    renown_ = place(label("", kValueStyle), {104, 196}).anchor(kLeftMiddle);
    place(button(kDialogButton, "9805090"), {95, 162}, Tag::Ranking).delegate(buttons);
    place(button(kDialogButton, "9805092"), {95, 129}, Tag::Lucky).delegate(buttons);
    return true;
}

void ArenaInfoWidgetLayer::UpdateUiInfo(const ArenaGetInfo&) {
    const CPersonalInfo& me = player();
    const auto* hero = me.mainHero();
    setFittedPlayerText(*name_, hero ? hero->name : std::string{}, kNameStyle, kNamePlace);
    // The old portrait goes first, or repeated updates would stack them. With no main hero or an
    // unknown occupation the frame stays empty.
    removeChildByTag(Tag::Portrait);
    if (const HeroClass* heroClass = hero ? heroClassOf(hero->occupation) : nullptr) {
        place(picture(heroClass->arenaPortrait), kPortraitAt, Tag::Portrait);
    }
    fightPower_->setText(std::to_string(me.fightPower));
    renown_->setText(std::to_string(me.reputation));
}

}  // namespace oblin
