/*
 * Plays sounds through SDL_mixer, loading each file on first use and keeping it in one of two
 * caches that live as long as the open device. Calls reach the mixer only while device_ is set,
 * between a successful start() and end(). The names, ids, volumes and pause flag are kept without
 * it too, so callers see the same answers on a silent machine. Volumes set before start() are
 * applied by it.
 */
#include "engine/audio/Audio.h"

#include "base/Log.h"
#include "base/StringMap.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>

namespace oblin::engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 1024 of them add about 23 ms before a sound is heard.
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
// When playing, SDL_mixer takes -1 as the first free voice; when halting, pausing or setting the
// volume, as all voices.
constexpr int kEveryVoice = -1;
constexpr int kForEver = -1;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// A file that does not decode is held as null, so it is tried and logged once.
template <class Sound>
class SoundCache {
public:
    explicit SoundCache(Sound* (*load)(const char*)) : load_{load} {}

    Sound* get(std::string_view file) {
        // A null held from a failed load is returned here as well, so callers must test the
        // result.
        if (const auto known = sounds_.find(file); known != sounds_.end()) return known->second.get();
        Sound* sound = load_(files().resolve(file).c_str());
        if (!sound) logError("cannot load the sound {}: {}", file, Mix_GetError());
        sounds_[std::string{file}].reset(sound);
        return sound;
    }
    // Pointers from `get` are invalid after this. A file that failed before is tried again at its
    // next use.
    void erase(std::string_view file) { sounds_.erase(std::string{file}); }
    void clear() { sounds_.clear(); }

private:
    Sound* (*load_)(const char*);
    StringMap<std::unique_ptr<Sound, Free>> sounds_;
};

bool isThere(std::string_view file) {
    if (files().exists(file)) return true;
    reportMissing("sound", file);
    return false;
}

// The mixer counts in whole steps up to MIX_MAX_VOLUME, which is 128, so 0.5 becomes 64.
int toMixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

struct Audio::Device {
    ~Device() {
        // The sounds must be freed while the mixer is still open. Left to the members' own
        // destructors, that would happen after this body has closed it.
        tracks.clear();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SoundCache<Mix_Music> tracks{Mix_LoadMUS};
    // Wrapped in a lambda because Mix_LoadWAV may be a macro, which has no address to pass.
    SoundCache<Mix_Chunk> effects{[](const char* path) { return Mix_LoadWAV(path); }};
    // The effect last started on each voice, or 0. An entry outlives its sound and is replaced
    // when the voice is used again.
    std::array<EffectId, kVoices> effectOfVoice{};
};

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

// Defined here because the header only declares Device, and unique_ptr needs the whole type to
// delete it.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::start() {
    if (device_) return;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        logInfo("playing without sound: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Has to exist before the volumes are set again below, as the setters reach the mixer only
    // through it.
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(kVoices);
    setMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
}

void Audio::end() {
    stopMusic();
    device_.reset();
}

void Audio::preloadMusic(std::string_view file) {
    // The file is checked first, so a missing one is reported even without a device.
    if (isThere(file) && device_) device_->tracks.get(file);
}

void Audio::playMusic(std::string_view file) {
    stopMusic();
    if (!isThere(file)) return;
    currentMusic_ = file;
    if (Mix_Music* track = device_ ? device_->tracks.get(file) : nullptr) Mix_PlayMusic(track, kForEver);
}

void Audio::stopMusic() {
    currentMusic_.clear();
    musicPaused_ = false;
    if (device_) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    musicPaused_ = !currentMusic_.empty();
    if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (device_) Mix_ResumeMusic();
}

void Audio::preloadEffect(std::string_view file) {
    if (isThere(file) && device_) device_->effects.get(file);
}

// Gives 0 only for a missing file. If all voices are busy or there is no device, the id is new but
// belongs to no voice, and stopping it does nothing.
Audio::EffectId Audio::playEffect(std::string_view file) {
    if (!isThere(file)) return 0;
    lastEffect_ = file;
    ++lastId_;
    if (Mix_Chunk* effect = device_ ? device_->effects.get(file) : nullptr)
        if (const int voice = Mix_PlayChannel(kEveryVoice, effect, 0); voice >= 0)
            device_->effectOfVoice[static_cast<std::size_t>(voice)] = lastId_;
    return lastId_;
}

void Audio::stopEffect(EffectId id) {
    // 0 also marks voices not yet used, so it must not be searched for.
    if (!device_ || id == 0) return;
    const auto& voices = device_->effectOfVoice;
    if (const auto voice = std::ranges::find(voices, id); voice != voices.end())
        Mix_HaltChannel(static_cast<int>(voice - voices.begin()));
}

void Audio::stopAllEffects() {
    if (device_) Mix_HaltChannel(kEveryVoice);
}

void Audio::pauseAllEffects() {
    if (device_) Mix_Pause(kEveryVoice);
}

void Audio::resumeAllEffects() {
    if (device_) Mix_Resume(kEveryVoice);
}

void Audio::unloadEffect(std::string_view file) {
    if (device_) device_->effects.erase(file);
}

void Audio::unloadAllEffects() {
    if (device_) device_->effects.clear();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) Mix_VolumeMusic(toMixerVolume(musicVolume_));
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) Mix_Volume(kEveryVoice, toMixerVolume(effectsVolume_));
}

}  // namespace oblin::engine
