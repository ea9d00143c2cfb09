/*
 * Turns bare sound names into files under the sound folder and hands them to the engine's audio.
 * The player's switch is asked at the moment of each play and each preload by name, while
 * stopping, resuming, the volumes and the start-up preload go through whatever it says. No state
 * is kept here: volumes and effect ids come from the audio engine.
 */
#include "core/MusicManager.h"

#include "core/GlobalManager.h"
#include "engine/audio/Audio.h"

namespace oblin {
namespace {

using engine::audio;

constexpr std::string_view kLoginTrack = "login";
constexpr std::string_view kCityTrack = "300mc";
constexpr std::string_view kFightTrack = "fighting";
constexpr float kUsualEffectVolume = 1.0f;
constexpr float kUsualMusicVolume = 0.8f;

bool soundIsOn() {
    return globals().getMusicState();
}

// For "click" this gives "60000/click.ogg"; a name that already had its extension would get a
// second one.
std::string fileOf(std::string_view name) {
    return kSoundFolder + name + ".ogg";
}

void playTrack(std::string_view name) {
    if (soundIsOn()) audio().playMusic(fileOf(name));
}

}  // namespace

MusicManager::~MusicManager() {
    audio().end();
}

void MusicManager::playStartBGMusic() {
    playTrack(kLoginTrack);
}
void MusicManager::playMainGameBGMusic() {
    playTrack(kCityTrack);
}
void MusicManager::playFightingBGMusic() {
    playTrack(kFightTrack);
}
void MusicManager::stopBGMusic() {
    audio().stopMusic();
}

unsigned MusicManager::playSoundWithFile(std::string_view name) {
    return soundIsOn() ? audio().playEffect(fileOf(name)) : 0;
}

void MusicManager::preloadEffects(std::string_view name) {
    if (soundIsOn()) audio().preloadEffect(fileOf(name));
}

void MusicManager::stopEffect(unsigned id) {
    audio().stopEffect(id);
}
void MusicManager::stopAllEffects() {
    audio().stopAllEffects();
}
void MusicManager::resumeAllEffect() {
    audio().resumeAllEffects();
}

void MusicManager::unloadAllEffects() {
    stopBGMusic();
    audio().unloadAllEffects();
}

void MusicManager::setBGVolume(float volume) {
    audio().setMusicVolume(volume);
}
void MusicManager::setEffectVolume(float volume) {
    audio().setEffectsVolume(volume);
}
float MusicManager::getBGVolume() const {
    return audio().musicVolume();
}
float MusicManager::getEffectVolume() const {
    return audio().effectsVolume();
}

void MusicManager::playStartupBGMusic() {
    setEffectVolume(kUsualEffectVolume);
    setBGVolume(kUsualMusicVolume);
    // These preloads do not ask the switch, so the files are also requested for a player who
    // starts with the sound off.
    for (const char* effect : {"click", "fail"}) audio().preloadEffect(fileOf(effect));
    for (const auto track : {kLoginTrack, kCityTrack, kFightTrack}) audio().preloadMusic(fileOf(track));
}

void MusicManager::playClickMenuEffect() {
    // Call this after the switch has changed: with the sound on it returns at once, and with it
    // off it stops what was started earlier, which the check in playTrack no longer reaches.
    if (soundIsOn()) return;
    stopAllEffects();
    stopBGMusic();
}

}  // namespace oblin
