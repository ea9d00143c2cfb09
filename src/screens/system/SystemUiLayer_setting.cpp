/*
 * Lets the player change sound and visibility settings, with the shared systemSettingInfo as the
 * one place that holds them. Sliders write through their callbacks, and tick boxes are found by
 * area in onTouchBegan. After each touch showSwitches sets the ticks and sliders from the settings
 * again, so the widgets keep no state of their own.
 */
#include "screens/system/SystemUiLayer_setting.h"

#include "core/GlobalManager.h"
#include "core/MusicManager.h"
#include "model/city/CPlayersInfo.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/settings/systemSettingInfo.h"
#include "ui/Layout.h"
#include "ui/widgets/ControlSliderEx.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin {
namespace {

constexpr TextStyle kCaption = rounded(17, kOrange);
// The thumb keeps this far from either end of its track, in units of volume.
constexpr float kSliderMargin = 0.1f;

systemSettingInfo& settings() {
    return *systemSettingInfo::getInstance();
}

void setEffectVolume(float volume) {
    settings().effectVolume = volume;
    music().setEffectVolume(volume);
}

void setMusicVolume(float volume) {
    settings().musicVolume = volume;
    music().setBGVolume(volume);
}

void toggleMute() {
    const bool muted = settings().muted = !settings().muted;
    // The volumes in use are stored before they are set to 0. With effects at 0.7, muting stores
    // 0.7 and plays at 0, and unmuting brings 0.7 back; read after the change, they would be lost.
    if (muted) {
        settings().effectVolume = music().getEffectVolume();
        settings().musicVolume = music().getBGVolume();
    }
    music().setEffectVolume(muted ? 0 : settings().effectVolume);
    music().setBGVolume(muted ? 0 : settings().musicVolume);
    globals().setMusicState(!muted);
}

void toggleOthers() {
    const bool hidden = settings().hidesOthers = !settings().hidesOthers;
    for (const auto& [uid, info] : CPlayersInfo::getInstance()->players) {
        if (uid == player().uid) continue;
        auto* other = entities().getEntityFromTypeAndID<Player>(EntityType::OtherPlayer, uid);
        // A pet is registered under its owner's negated uid: player 42 has pet -42.
        auto* pet = entities().getEntityFromTypeAndID<CWarPet>(EntityType::WarPet, -uid);
        // A listed player may have no entity or no pet here, so each is checked by itself.
        if (other) other->setPlayerDisappear(hidden);
        if (pet) pet->setWarPetDisappear(hidden);
    }
}

// A tick box also takes a touch on the start of its caption.
bool hits(const engine::Node* tick, Vec2 point) {
    // This works for a tick that is off as well, since a hidden node keeps its bounding box. The
    // area grows to the right only.
    Rect area = tick->boundingBox();
    area.width += 20;
    return area.contains(point);
}

}  // namespace

bool SystemUiLayer_setting::init() {
    createWindow("13001001");

    place(nineSlice("13001007", {344, 141}), {191, 160});
    place(picture("13001008"), {62, 215});
    muteTick_ = addTickBox({38, 186});
    place(label(text("SYSTEM_UI_MUTE"), kCaption), {75, 186});
    place(label(text("SYSTEM_UI_SCENE_SOUND"), kCaption), {64, 151});
    effectSlider_ = addVolumeSlider({230, 151}, settings().effectVolume, setEffectVolume);
    place(label(text("SYSTEM_UI_SCENE_MUSIC"), kCaption), {64, 112});
    musicSlider_ = addVolumeSlider({230, 112}, settings().musicVolume, setMusicVolume);

    place(nineSlice("13001007", {344, 63}), {191, 50});
    place(picture("13001009"), {62, 63});
    hideTick_ = addTickBox({38, 37});
    place(label(text("SYSTEM_UI_SHIELDED_MAINSCENE_PLAYERS"), kCaption), {85, 37});

    // Comes after both ticks and both sliders exist, as it uses all four pointers.
    showSwitches();
    // Its tag is none of those that a lost connection closes, and it would hide the offer of a new login.
    observe(kConnectionLost, [this] { removeFromParent(); });
    return true;
}

// The empty box stays visible; only the tick laid over it is returned, to be shown or hidden.
engine::Node* SystemUiLayer_setting::addTickBox(Vec2 at) {
    place(picture("9905085"), at);
    return place(picture("9905081"), at);
}

ControlSliderEx* SystemUiLayer_setting::addVolumeSlider(Vec2 at, float volume, void (*setVolume)(float)) {
    ControlSliderEx* slider =
        place(ControlSliderEx::create(picture("13001003"), picture("13001014"), picture("13001005")), at);
    // The slider runs from 0 to 1.2 but stops at 0.1 and 1.1. Volume 0.5 is shown at 0.6, and the
    // callback takes the 0.1 off again.
    slider->setRange(0, 1 + 2 * kSliderMargin);
    slider->setAllowedRange(kSliderMargin, 1 + kSliderMargin);
    slider->setValue(volume + kSliderMargin);
    // Set after the first value, so that placing the thumb cannot call setVolume, which would make
    // a muted game sound again.
    slider->setCallback([setVolume](engine::Slider& moved) { setVolume(moved.value() - kSliderMargin); });
    return slider;
}

void SystemUiLayer_setting::showSwitches() {
    constexpr int kFaded = 110;
    const bool muted = settings().muted;
    muteTick_->setVisible(muted);
    for (ControlSliderEx* slider : {effectSlider_, musicSlider_}) {
        // The volume setters do not look at the mute, so a slider moved while muted would bring
        // the sound back.
        slider->setEnabled(!muted);
        // So that the player sees that they do not move.
        Helper::setNodeOpacity(slider, muted ? kFaded : 255);
    }
    hideTick_->setVisible(settings().hidesOthers);
}

bool SystemUiLayer_setting::onTouchBegan(const engine::Touch& touch) {
    // The bounding boxes of the ticks are in this window's coordinates, so the touch is converted
    // first.
    const Vec2 point = toLocal(touch.location);
    if (hits(muteTick_, point)) toggleMute();
    if (hits(hideTick_, point)) toggleOthers();
    showSwitches();
    // Claims every touch that arrives, whether it hit a tick or not.
    return true;
}

}  // namespace oblin
