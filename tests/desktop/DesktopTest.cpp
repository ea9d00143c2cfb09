/*
 * Runs the desktop host and its battle keys against temporary folders and a recorded list of
 * touches. The host is given work, finishWork() is called, and only then are hostSignals() and the
 * files in storage looked at. The key test needs no folders: BattleKeys moves Fingers, whose
 * callback writes each touch as text to compare.
 */
#include <SDL2/SDL_scancode.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <utility>

#include "base/File.h"
#include "desktop/BattleKeys.h"
#include "desktop/FolderHost.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {
namespace {

using desktop::Options;
using Arguments = std::vector<std::string_view>;

class Desktop : public testing::Test {
protected:
    Desktop() {
        package.write("assets/client.db", "new");
        package.write("assets/100/app", "app");
    }

    TempFolder package;
    TempFolder storage;
    // Takes its paths from the two folders, so it has to be declared after them.
    desktop::FolderHost host{{.package = package.path(), .storage = storage.path()}};
};

TEST_F(Desktop, OptionsAreReadOrRefusedWithAReason) {
    const auto options = Options::parse(
        Arguments{"--package", package.path(), "--storage", "here", "--size", "1280x720", "--account", "ann"});
    EXPECT_EQ(options.storage, std::filesystem::current_path() / "here");
    EXPECT_EQ(fmt::format("{} {} {}", options.account, options.width, options.height), "ann 1280 720");
    // A request for help is honoured even though the package folder does not exist.
    EXPECT_TRUE(Options::parse(Arguments{"--package", "nowhere", "--help"}).help);

    // Each reason is a fragment looked for in the message. The last row gives a good package and
    // storage, so that only the certificate is left to refuse.
    const std::vector<std::pair<Arguments, std::string_view>> refusals{
        {{"--colour"}, "unknown option"},
        {{"--size"}, "needs a value"},
        {{"--size", "800"}, "--size takes"},
        {{"--size", "0x480"}, "--size takes"},
        {{"--size", "800x480x2"}, "--size takes"},
        {{"--package", storage.path()}, "no package"},
        {{"--package", package.path(), "--storage", "here", "--ca-file", "nowhere"}, "no certificate"},
    };
    for (const auto& [arguments, reason] : refusals) {
        try {
            Options::parse(arguments);
            ADD_FAILURE() << "accepted in place of: " << reason;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string_view{error.what()}.find(reason), std::string_view::npos) << error.what();
        }
    }
}

TEST_F(Desktop, TheCopyReplacesOldFilesAndReportsEachAndItsEnd) {
    // Longer than its replacement, so a copy that did not cut the old file short would leave "new
    // and longer".
    storage.write("OBLINRes/client.db", "old and longer");
    host.copyPackagedResources();
    host.finishWork();
    EXPECT_EQ(hostSignals().copiedFiles, 2);
    EXPECT_EQ(hostSignals().copyResult, HostSignals::kCopySucceeded);
    EXPECT_EQ(readFile(storage / "OBLINRes/client.db"), "new");
    EXPECT_EQ(readFile(storage / "OBLINRes/100/app"), "app");
}

TEST_F(Desktop, ACopyThatCannotWriteReportsAFailure) {
    // The copy needs a folder of this name for 100/app, and a plain file there keeps it from being
    // made.
    storage.write("OBLINRes/100", "a file in the folder's place");
    host.copyPackagedResources();
    host.finishWork();
    EXPECT_EQ(hostSignals().copyResult, HostSignals::kCopyFailed);
}

TEST_F(Desktop, ItLogsInRecordsAnInstallationAndKnowsItsDisk) {
    host.openAccountLogin();
    host.installPackage("/somewhere/oblin_2.apk");
    host.finishWork();
    EXPECT_TRUE(hostSignals().sdkLoginDone);
    EXPECT_EQ(readFile(storage / desktop::FolderHost::kInstallRecord), "/somewhere/oblin_2.apk");
    EXPECT_TRUE(host.hasFreeSpace(1));
    EXPECT_FALSE(host.hasFreeSpace(std::numeric_limits<int>::max()));
}

TEST(BattleKeys, OneFingerSteersWhileAnotherAttacks) {
    std::string touches;
    desktop::Fingers fingers{[&](OblinTouchPhase phase, int finger, float x, float y) {
        // Indexed by phase, so the names must stand in the order of the enumeration's values.
        constexpr std::array kPhases{"down", "move", "up", "cancel"};
        touches += fmt::format("{} {} ({:.0f},{:.0f}) ", kPhases[phase], finger, x, y);
    }};
    fingers.setFrameSize({1600, 480});
    bool controlsShown = true;
    desktop::BattleKeys keys{fingers, [&] { return controlsShown; }};
    const auto expectAfter = [&](auto action, SDL_Scancode key, std::string_view expected) {
        (keys.*action)(key);
        // Emptying the record here means each expectation covers just the touches since the one
        // before.
        EXPECT_EQ(std::exchange(touches, {}), expected);
    };
    const auto press = &desktop::BattleKeys::press;
    const auto release = &desktop::BattleKeys::release;

    expectAfter(press, SDL_SCANCODE_D, "down 1 (164,405) move 1 (284,405) ");
    expectAfter(press, SDL_SCANCODE_J, "down 2 (1466,419) ");
    expectAfter(press, SDL_SCANCODE_J, "");
    // Steering reaches 120 across and 60 up from (164,405). With two keys held both are divided by
    // the square root of two, giving 85 and 42, hence (249,363).
    expectAfter(press, SDL_SCANCODE_UP, "move 1 (249,363) ");
    expectAfter(release, SDL_SCANCODE_D, "move 1 (164,345) ");
    expectAfter(release, SDL_SCANCODE_UP, "up 1 (164,345) ");
    fingers.cancelAll();
    // The text comes from cancelAll(); letting go of J afterwards adds no lift for a finger
    // already cancelled.
    expectAfter(release, SDL_SCANCODE_J, "cancel 2 (1466,419) ");

    // Where the fight's controls are away, a held key lets go and a new one touches nothing.
    keys.press(SDL_SCANCODE_A);
    EXPECT_TRUE(std::exchange(touches, {}).starts_with("down "));
    controlsShown = false;
    // The held key is still down here, yet its finger is lifted because the controls have gone.
    keys.tremble();
    EXPECT_TRUE(std::exchange(touches, {}).starts_with("up ")) << "the thumb lets go";
    expectAfter(press, SDL_SCANCODE_J, "");
    expectAfter(release, SDL_SCANCODE_J, "");
}

}  // namespace
}  // namespace oblin::test
