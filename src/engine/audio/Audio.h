// One music track and any number of overlapping effects. Without a sound device everything works, silently.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace oblin::engine {

class Audio {
public:
    using EffectId = unsigned;  // 0 is no effect

    static Audio& instance();
    Audio();
    ~Audio();

    // Takes the sound device, if there is one. `end` frees it and every sound.
    void start();
    void end();

    void preloadMusic(std::string_view file);
    // Loops the track from its start.
    void playMusic(std::string_view file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // The file of the track that is playing or paused; empty when there is none.
    const std::string& currentMusic() const { return currentMusic_; }
    bool isMusicPaused() const { return musicPaused_; }

    void preloadEffect(std::string_view file);
    EffectId playEffect(std::string_view file);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void unloadEffect(std::string_view file);
    void unloadAllEffects();
    const std::string& lastEffect() const { return lastEffect_; }

    // Volumes run from 0 to 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    struct Device;

    std::unique_ptr<Device> device_;
    std::string currentMusic_;
    std::string lastEffect_;
    bool musicPaused_ = false;
    EffectId lastId_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

inline Audio& audio() {
    return Audio::instance();
}

}  // namespace oblin::engine
