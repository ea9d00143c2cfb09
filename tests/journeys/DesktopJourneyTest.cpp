// The real programs, as a player starts them: the sandbox, and the game in a window of an X display, clicked through
// to the role screen, where a click creates a hero; and a hero of an earlier day, clicked into the city, where his bag
// and the chat room open and close.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "core/ResourcePaths.h"
#include "sandbox/Sandbox.h"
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

// The selection view's, over the slots of the heroes.
constexpr Vec2 kPlayButton{400, 415};
// On the city's HUD, with the menu unfolded for the functions below, and on the panels it opens.
constexpr Vec2 kMenuButton{756, 440};
constexpr Vec2 kBagButton{612, 432};
constexpr Vec2 kChatButton{30, 462};
constexpr Vec2 kBagClose{537, 35};
constexpr Vec2 kChatRoomClose{700, 32};
constexpr int kFunctions[] = {43, 44, 110, 4, 119, 20, 113, 109, 115, 12, 17, 310};
// Where each shows: the wallet of the HUD, the bag and the chat room across the street.
constexpr Rect kWallet{{0, 0}, {230, 50}};
constexpr Rect kPlayButtonArea{{330, 397}, {140, 36}};
constexpr Rect kBagArea{{240, 80}, {280, 250}};
constexpr Rect kChatRoomArea{{220, 80}, {400, 250}};
// A mean change of a twentieth of the scale in every colour is a picture that has changed; less than that a hundredth
// is one that stands still.
constexpr double kChanged = 0.05;
constexpr double kStill = 0.01;
constexpr auto kLook = 250ms;
// Longer than a city takes to build behind the loading screen on a busy machine.
constexpr auto kCityBuilt = 20s;
const std::string kHero = "Rowena";

fs::path galleryFolder() {
    const fs::path gallery = fs::path(buildFolder()).parent_path() / "gallery";
    fs::create_directories(gallery);
    return gallery;
}

// The mean difference of two captures in that area, each colour counted from 0 to 1.
double difference(const engine::Image& one, const engine::Image& other, const Rect& area) {
    double sum = 0;
    int count = 0;
    for (int row = static_cast<int>(area.y); row < static_cast<int>(area.y + area.height); ++row) {
        for (int column = static_cast<int>(area.x); column < static_cast<int>(area.x + area.width); ++column) {
            const Color a = one.at(column, row);
            const Color b = other.at(column, row);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            count += 3;
        }
    }
    return count == 0 ? 0 : sum / count / 255;
}

// Until the area has changed from `before` and then stands still from one look to the next; that last look, or
// nothing when it never came to rest changed, and then the gallery has the screen.
std::optional<engine::Image> awaitChange(const VirtualDisplay& display, const engine::Image& before, const Rect& area,
                                         std::chrono::seconds patience = kPatience) {
    engine::Image last = display.capture();
    for (const auto deadline = std::chrono::steady_clock::now() + patience;
         std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(kLook);
        engine::Image now = display.capture();
        const bool settled = difference(now, last, area) < kStill && difference(now, before, area) > kChanged;
        if (settled) return now;
        last = std::move(now);
    }
    if (patience == kPatience) last.savePng(galleryFolder() / "desktop-not-at-rest.png");
    return std::nullopt;
}

// A hero of the account "player" who has played before: past his first guide, with the menu's functions open.
void prepareHero(const fs::path& data) {
    const int first = freePorts();
    const auto servers =
        sandbox::Sandbox::start({programPath("oblin-sandbox").parent_path().parent_path() / "package/assets",
                                 data,
                                 {first, first + 1, first + 2, first + 3},
                                 {}});
    servers->createHero("player", kHero, 0);
    servers->alterHero(kHero, [](sandbox::Hero& hero) {
        constexpr int kFirstGuide = 1;
        hero.level = 12;
        // Of an earlier day: he chose his camp when he came to level 10.
        hero.camp = 1;
        hero.guides.insert(kFirstGuide);
        hero.functions.insert(std::begin(kFunctions), std::end(kFunctions));
    });
}

// Until the server list has taken the click on a server and the login.
bool logIn(VirtualDisplay& display, const TempFolder& storage) {
    const fs::path recent = fs::path(storage.path()) / kResourceFolderName / "oldlogin.ini";
    return clickUntil(display, {kGreenMeadow, kMainButton}, [&] { return fs::exists(recent); });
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
    ASSERT_TRUE(logIn(display, storage)) << "the server list never took the click";

    // The role screen slides in. Its creation view names a hero at random.
    std::this_thread::sleep_for(4s);
    const engine::Image roleScreen = display.capture();
    EXPECT_TRUE(roleScreen.savePng(galleryFolder() / "desktop-role-screen.png"));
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

TEST(DesktopJourney, AHeroOfAnEarlierDayIsClickedIntoTheCityWhereHisBagAndTheChatRoomOpenAndClose) {
    SandboxProgram sandbox(prepareHero);
    VirtualDisplay display;
    const TempFolder storage;
    Program game(programPath("oblin"),
                 {"--package", sandbox.package(), "--storage", storage.path(), "--ca-file", sandbox.caFile()},
                 {display.variable(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_TRUE(display.awaitWindow("Oblin"));
    const engine::Image serverList = display.capture();
    ASSERT_TRUE(logIn(display, storage)) << "the server list never took the click";

    // His slot is chosen, and Play stands where Log in stood.
    const auto roleScreen = awaitChange(display, serverList, kPlayButtonArea);
    ASSERT_TRUE(roleScreen) << "the role screen never came to rest";
    // The loading screen stands where the wallet will, until the city is built. On a busy machine it may come and
    // go between two looks, so the city is what the wallet's place settles on last.
    display.click(kPlayButton);
    auto city = awaitChange(display, *roleScreen, kWallet);
    ASSERT_TRUE(city) << "neither the loading screen nor the city came";
    while (auto later = awaitChange(display, *city, kWallet, kCityBuilt)) city = std::move(later);
    EXPECT_TRUE(city->savePng(galleryFolder() / "desktop-city.png"));

    display.click(kMenuButton);
    const auto menu = awaitChange(display, *city, Rect{{100, 400}, {600, 80}});
    ASSERT_TRUE(menu) << "the menu never unfolded";
    display.click(kBagButton);
    const auto bag = awaitChange(display, *menu, kBagArea);
    ASSERT_TRUE(bag) << "the bag never opened";
    EXPECT_TRUE(bag->savePng(galleryFolder() / "desktop-bag.png"));
    display.click(kBagClose);
    const auto bagClosed = awaitChange(display, *bag, kBagArea);
    ASSERT_TRUE(bagClosed) << "the bag never closed";
    // People walk the street meanwhile, so the street is known by being far nearer its own last look than the bag.
    EXPECT_LT(difference(*bagClosed, *menu, kBagArea), difference(*bagClosed, *bag, kBagArea) / 2)
        << "the street is in sight again";

    // The unfolded menu keeps the chat strip out of the way.
    display.click(kMenuButton);
    ASSERT_TRUE(awaitChange(display, *bagClosed, Rect{{100, 400}, {600, 80}})) << "the menu never folded";
    const engine::Image street = display.capture();
    display.click(kChatButton);
    const auto room = awaitChange(display, street, kChatRoomArea);
    ASSERT_TRUE(room) << "the chat room never opened";
    EXPECT_TRUE(room->savePng(galleryFolder() / "desktop-chat-room.png"));
    display.click(kChatRoomClose);
    const auto roomClosed = awaitChange(display, *room, kChatRoomArea);
    ASSERT_TRUE(roomClosed) << "the chat room never closed";

    EXPECT_TRUE(game.isRunning());
    EXPECT_EQ(game.stop(), 0);
    EXPECT_EQ(sandbox.program().stop(), 0);
}

}  // namespace
}  // namespace oblin::test
