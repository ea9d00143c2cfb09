// The real programs, as a player starts them: the sandbox, and the game in a window of an X display, clicked through
// to the role screen, where a click creates a hero.
#include <functional>
#include <thread>

#include "core/ResourcePaths.h"
#include "sandbox/game/Accounts.h"
#include "support/Phone.h"
#include "support/Programs.h"

namespace oblin::test {
namespace {

namespace fs = std::filesystem;

constexpr Vec2 kGreenMeadow{250, 187};
constexpr Vec2 kMainButton{400, 447};
constexpr Vec2 kWarriorCard{200, 206};
// The game takes its real time to get where a click counts, the more so on a loaded machine.
constexpr auto kPatience = 120s;
// Longer than the spinner over a request stays up: until then, the screen that the click led to may yet come.
constexpr auto kAnswerPatience = 12s;

// Clicks these places in turn until the condition holds, again whenever it has not held for the time an answer takes:
// no click lands on the screen that the last one leads to, where it would mean something else.
bool clickUntil(VirtualDisplay& display, std::initializer_list<Vec2> places, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    for (const auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
        for (const Vec2 place : places) display.click(place);
        for (const auto given = Clock::now() + kAnswerPatience; Clock::now() < given;) {
            if (done()) return true;
            std::this_thread::sleep_for(100ms);
        }
    }
    return done();
}

TEST(DesktopJourney, TheGameInItsWindowIsClickedThroughTheLoginAndCreatesAHero) {
    SandboxProgram sandbox;
    VirtualDisplay display;
    const TempFolder storage;
    Program game(programPath("oblin"),
                 {"--package", sandbox.package(), "--storage", storage.path(), "--ca-file", sandbox.caFile()},
                 {display.variable(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(display.awaitWindow("Oblin"));

    // The splash, the copy of the resources and the server list take their real time; until the list is there, a
    // click changes nothing.
    const fs::path recent = fs::path(storage.path()) / kResourceFolderName / "oldlogin.ini";
    ASSERT_TRUE(clickUntil(display, {kGreenMeadow, kMainButton}, [&] { return fs::exists(recent); }))
        << "the server list never took the click";

    // The role screen slides in. Its creation view names a hero at random.
    std::this_thread::sleep_for(4s);
    const engine::Image roleScreen = display.capture();
    const fs::path gallery = fs::path(buildFolder()).parent_path() / "gallery";
    fs::create_directories(gallery);
    EXPECT_TRUE(roleScreen.savePng(gallery / "desktop-role-screen.png"));
    const auto heroes = [&] { return sandbox::Accounts(sandbox.data() / "accounts.db").heroesOf("player").size(); };
    clickUntil(display, {kWarriorCard, kMainButton}, [&] { return heroes() > 0; });
    EXPECT_TRUE(game.isRunning());
    EXPECT_EQ(game.stop(), 0);
    EXPECT_EQ(sandbox.program().stop(), 0);

    sandbox::Accounts accounts(sandbox.data() / "accounts.db");
    const auto created = accounts.heroesOf("player");
    ASSERT_EQ(created.size(), 1u) << "the click on Create made no hero";
    EXPECT_EQ(created.front()->occupation, 0);
}

}  // namespace
}  // namespace oblin::test
