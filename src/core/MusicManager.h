// The game's music and sound effects by name, gated by the player's sound switch.
#pragma once

#include <string_view>

#include "base/Singleton.h"

namespace oblin {

class MusicManager : public Singleton<MusicManager> {
public:
    ~MusicManager();

    // Each restarts its track, or does nothing while the switch is off.
    void playStartBGMusic();
    void playMainGameBGMusic();
    void playFightingBGMusic();
    void stopBGMusic();

    // `name` has neither folder nor extension. Gives the effect's id, or 0 while the switch is off.
    unsigned playSoundWithFile(std::string_view name);
    void preloadEffects(std::string_view name);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void resumeAllEffect();
    // Stops the music too.
    void unloadAllEffects();

    // From 0 to 1.
    void setBGVolume(float volume);
    void setEffectVolume(float volume);
    float getBGVolume() const;
    float getEffectVolume() const;

    // Sets the usual volumes and preloads the tracks and the commonest effects.
    void playStartupBGMusic();
    // Silences what is still playing once the switch is off.
    void playClickMenuEffect();
    // These moments have no sound of their own: buttons, loading and paging are silent, and a fight preloads its
    // effects from its own tables.
    void playButtonClickSound() {}
    void playLoadingBGMusic() {}
    void playSlidePageSound() {}
    void preloadFightingEffects() {}
};

inline MusicManager& music() {
    return *MusicManager::getInstance();
}

}  // namespace oblin
