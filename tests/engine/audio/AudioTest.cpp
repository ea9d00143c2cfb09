/*
 * Puts Audio through the same calls with a working SDL driver and with a missing one, expecting
 * ids and pause state to behave alike and reading from the log whether a device opened.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/engine/LogWatch.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {
namespace {

// 1,024 samples of silence: 8-bit mono at 8 kHz.
std::string silence() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain C string would end.
    return "RIFF\x24\x04\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\0\x04\0\0"s +
           std::string(1024, '\x80');
}

// The parameter is SDL's driver: one that plays into nothing, and one that does not exist.
class Sound : public testing::TestWithParam<const char*> {
protected:
    Sound() {
        // SDL reads the variable when audio is opened, so it must be set before start().
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        audio.start();
    }
    bool hasDevice() const { return !log.mentions("playing without sound"); }

    LogWatch log;
    TempFolder folder;
    std::string file = folder.write("quiet.wav", silence());
    engine::Audio audio;
};

TEST_P(Sound, BehavesAlikeWithAndWithoutADevice) {
    EXPECT_EQ(hasDevice(), GetParam() == std::string_view{"dummy"});
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPaused());
    audio.playMusic(file);
    audio.pauseMusic();
    EXPECT_TRUE(audio.isMusicPaused());
    audio.playMusic(file);
    EXPECT_FALSE(audio.isMusicPaused());

    // More effects than there are voices, unloaded while they play.
    std::set<engine::Audio::EffectId> ids{0};
    // With 0, the answer for a failure, already in the set, an insertion succeeds just for an id
    // that is neither 0 nor used before.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(ids.insert(audio.playEffect(file)).second);
    audio.unloadAllEffects();
    for (const auto id : ids) audio.stopEffect(id);
    EXPECT_FALSE(log.mentions("cannot load"));

    audio.end();
    EXPECT_EQ(audio.currentMusic(), "");
    EXPECT_NE(audio.playEffect(file), 0u);
}

TEST_P(Sound, AMissingOrBrokenFileIsLoggedAndHarmless) {
    log.expect("absent.ogg");
    EXPECT_EQ(audio.playEffect(folder / "absent.ogg"), 0u);
    const std::string broken = folder.write("broken.ogg", "OggS nonsense");
    audio.playEffect(broken);
    audio.playMusic(broken);
    // Without a device the broken files pass unnoticed, whereas an absent one gives 0 either way.
    EXPECT_EQ(log.mentions("cannot load"), hasDevice());
}

INSTANTIATE_TEST_SUITE_P(Drivers, Sound, testing::Values("dummy", "none"));

}  // namespace
}  // namespace oblin::test
