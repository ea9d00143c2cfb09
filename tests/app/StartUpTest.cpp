/*
 * Starts the game as a host would and checks the splash, the storage, the texture format, the
 * pause in the background and the input. The game object does most of the starting; where the
 * host's side matters, the tests call the oblin_ functions themselves and read from game.host what
 * the game has asked for.
 */
#include "app/Entries.h"
#include "core/GlobalManager.h"
#include "core/MusicManager.h"
#include "core/UserDefaultEx.h"
#include "engine/audio/Audio.h"
#include "engine/draw/TextureCache.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Stage.h"
#include "screens/startup/StartupLayer.h"
#include "support/Game.h"

namespace oblin::test {
namespace {

using engine::Stage;
using StartUp = GameTest;

TEST_F(StartUp, TheSplashFadesForThreeSecondsAndTheLoginSceneFollows) {
    game.start();
    game.screenshot("splash");
    // Starting up has to leave the storage folder open to every user for reading, writing and
    // searching.
    EXPECT_EQ(std::filesystem::status(game.storagePath("")).permissions(), std::filesystem::perms::all);
    // The checks at 2.9 and 3.1 seconds enclose the three seconds without depending on the exact
    // frame.
    game.wait(2.9);
    EXPECT_TRUE(game.find<StartupLayer>());
    game.wait(0.2);
    EXPECT_FALSE(game.find<StartupLayer>());
    game.awaitScene(SceneType::Login);
}

TEST_F(StartUp, TheApplicationFileCanLeaveTheSplashOut) {
    game.setAppValue("IS_NEED_STARTUP_PAGE", "0");
    game.start();
    EXPECT_FALSE(game.find<StartupLayer>());
    game.awaitScene(SceneType::Login);
}

TEST_F(StartUp, AMissingSplashPictureDoesNotHoldTheGameUp) {
    game.removePackaged("100/startup.png");
    // The missing picture has to be reported in the log, and the start still has to get as far as
    // the server list.
    game.log.expect("startup.png");
    game.startAtServerList();
}

TEST_F(StartUp, WithoutExternalStorageItSaysSoWritesNothingAndEnds) {
    game.host.storagePresent = false;
    oblin_start(800, 480);
    EXPECT_EQ(game.host.messageBoxes,
              std::vector{text("JAVA_CANT_FIND_SDCARD_TITLE") + ": " + text("JAVA_CANT_FIND_SDCARD")});
    EXPECT_EQ(globals().storageRoot, "");
    EXPECT_FALSE(UserDefaultEx::sharedUserDefault());
    // False tells the host that the game has ended, so it need not ask for more frames.
    EXPECT_FALSE(oblin_frame(Stage::kStepSeconds, 800, 480));
}

TEST_F(StartUp, OnlyAFixedScreenNoLargerThanTheDesignGetsSixteenBitTextures) {
    game.start({800, 480});
    game.host.resizable = false;
    // One pixel too many, in width or in height, is enough to keep the 32-bit format.
    for (const Size screen : {Size{801, 480}, {800, 481}}) {
        game.start(screen);
        EXPECT_EQ(engine::textures().defaultFormat(), engine::TextureFormat::Rgba8888);
    }
    // The format is chosen again at this start: the game that just had 32 bits now gets 16.
    game.start({800, 480});
    EXPECT_EQ(engine::textures().defaultFormat(), engine::TextureFormat::Rgba4444);
}

TEST_F(StartUp, InTheBackgroundFramesAndMusicWait) {
    game.start();
    music().playStartBGMusic();
    const auto frames = Stage::instance().frameCount();

    oblin_background();
    // The game is still alive, hence true, but this whole second adds nothing to the frame count.
    // The one frame after the return makes the difference of 1 below.
    EXPECT_TRUE(oblin_frame(1, 800, 480));
    EXPECT_TRUE(engine::audio().isMusicPaused());
    oblin_foreground();
    oblin_frame(Stage::kStepSeconds, 800, 480);
    EXPECT_FALSE(engine::audio().isMusicPaused());
    EXPECT_EQ(Stage::instance().frameCount(), frames + 1);
}

// Writes whatever reaches it into one string, so that the test checks the order of the input along
// with its content.
struct Listener : engine::Node, engine::TextInputDelegate {
    bool onTouchBegan(const engine::Touch& touch) override {
        heard += fmt::format("({},{})", touch.location.x, touch.location.y);
        return true;
    }
    void onTouchCancelled(const engine::Touch&) override { heard += "<cancel>"; }
    void onBackKey() override { heard += "<back>"; }
    void insertText(std::string_view text) override { heard += text; }
    void deleteBackward() override { heard += "<delete>"; }

    std::string heard;
};

TEST_F(StartUp, TheHostsInputArrivesInDesignCoordinatesAndItsKeyboardFollowsTheTextField) {
    game.start({1600, 720});
    Listener& listener = *game.show(engine::create<Listener>());
    listener.setTouchEnabled(true);
    listener.setBackKeyEnabled(true);
    listener.attachToInput();

    // The design of 800 by 480 is stretched to 1600 by 720. So x is 400 / 2 = 200, and y, which
    // the host counts from the top, becomes (720 - 180) / 1.5 = 360 from the bottom.
    oblin_touch(kOblinTouchBegan, 3, 400, 180);
    oblin_text("hi");
    // A backspace has to arrive as deleteBackward and not as text.
    oblin_text("\b");
    oblin_back_key();
    // The touch is still down, so going to the background has to cancel it.
    oblin_background();
    EXPECT_EQ(listener.heard, "(200,360)hi<delete><back><cancel>");

    // A frame of no length is enough for the host's keyboard to follow the text field.
    oblin_frame(0, 1600, 720);
    EXPECT_TRUE(game.host.keyboardShown);
    listener.detachFromInput();
    oblin_frame(0, 1600, 720);
    EXPECT_FALSE(game.host.keyboardShown);
}

}  // namespace
}  // namespace oblin::test
