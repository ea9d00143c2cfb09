/*
 * Prepares a well-equipped hero in the sandbox and runs a list of stops, each opened, checked,
 * photographed, used and left. Helpers build the stops from closures: byActivity supplies a way in
 * through the activity panel, and scene adds the wait for a scene and the way back to the city.
 * visit drives them in order and relies on each one ending where the next begins. The part's name
 * and a running shot counter, shared by the whole test, form the picture names, so a test sets the
 * part before its first shot.
 */
#include "gallery/Tour.h"

#include "model/player/CPersonalInfo.h"
#include "sandbox/Guild.h"
#include "sandbox/features/Bag.h"
#include "sandbox/features/GuildWar.h"
#include "screens/city/FunctionRow.h"
#include "support/CitySteps.h"
#include "support/Gallery.h"
#include "ui/layout/Buttons.h"

namespace oblin::test {
namespace {

constexpr int kLevelForAll = 30;
// Those of the menu and the top row, the rock panels, and the activity panel's places.
constexpr int kFunctions[] = {4,   6,   13,  12,  17,  20,  36,  42,  43,  44,  106, 109, 110, 112,
                              113, 115, 119, 301, 309, 302, 303, 304, 305, 306, 308, 310, 312, 316};
constexpr int kCopperToken = 1000021;
constexpr int kIronOre = 1000003;
constexpr int kWolfFang = 1000002;
constexpr int kMoss = 1000001;
constexpr int kValley = 9101;
constexpr Vec2 kValleyCard{115, 240};
// The close button of a panel, and the back and leave buttons of the screens that fill the window.
constexpr std::string_view kLeavingButtons[] = {kCloseButton.normal, kBackButton.normal, "9905116", "9805220"};

}  // namespace

void Tour::enterCityReadyForAll(const std::function<void(Sandbox::Hero&)>& more) {
    game.startInCity([&](Sandbox::Hero& hero) {
        hero.level = kLevelForAll;
        hero.coin = 100000;
        hero.yuanbao = 1000;
        hero.camp = 1;
        hero.functions.insert(std::begin(kFunctions), std::end(kFunctions));
        hero.pets = {{.uid = 1, .id = 5000001}, {.uid = 2, .id = 5000003}};
        // Matches the highest uid given to the pets above.
        hero.petUids = 2;
        // Spelling out std::pair in the first entry fixes the element type, so the other entries
        // can be plain braces.
        for (const auto& [goods, count] : {std::pair{kCopperToken, 5}, {kIronOre, 6}, {kWolfFang, 4}, {kMoss, 4}})
            sandbox::putIntoBag(hero, goods, count);
        // Runs last, so a test can override anything set above.
        if (more) more(hero);
    });
    const int uid = game.sandbox->hero(Game::kHeroName).uid;
    game.sandbox->alterGuilds([uid](sandbox::GuildBook& book) {
        sandbox::Guild& guild = *book.named("Far Meadow");
        // Everyone already in the guild is lowered to member first, so that the hero added next is
        // its one leader.
        for (sandbox::GuildMember& member : guild.members) member.rank = sandbox::kMember;
        guild.members.push_back({.uid = uid, .name = Game::kHeroName, .level = kLevelForAll, .rank = sandbox::kLeader});
    });
    game.wait(1);
    shoot("city");
}

// A fatal assertion inside a stop's closure returns from that closure only, so visit goes on; it
// is the checks of shown after opening and after leaving that end the tour here. The trace adds
// the stop's name to failures from inside the closures.
void Tour::visit(const std::vector<Stop>& stops) {
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        stop.open();
        game.settle();
        // What a push brings takes real time too.
        if (!game.waitUntil(stop.shown, 5) && !game.await(stop.shown)) {
            game.screenshot(fmt::format("tour-{}-{}-not-opened", part_, stop.name));
            FAIL() << stop.name << " did not open";
        }
        game.wait(0.5);
        shoot(stop.name);
        stop.act();
        game.settle();
        if (stop.leave) {
            stop.leave();
        } else {
            closeWithItsButton();
        }
        game.wait(0.5);
        // Ends the tour if the stop is still up, since the next one would start from the wrong
        // place.
        ASSERT_FALSE(stop.shown()) << stop.name << " was not left";
    }
}

void Tour::shoot(std::string_view name) {
    // The counter rises before use and is padded to two digits, as in tour-town-02-npc-talk, which
    // keeps the names in tour order up to 99.
    shootBothSizes(game, fmt::format("tour-{}-{:02}-{}", part_, ++shots_, name));
}

std::function<bool()> Tour::showsScreen(const ScreenSlot& slot) {
    // The slot is copied into the closure, which is called long after this function has returned.
    return [slot] { return findScreen(slot) != nullptr; };
}

// A panel opened beside another (the bag beside the spirit slots) is closed too; a screen of the whole window is
// left by its back button.
void Tour::closeWithItsButton() {
    constexpr int kMostPanels = 4;
    // The buttons are looked for anew before each tap. With two panels open, two taps close them
    // and the third look finds nothing and returns. After four taps it gives up silently, leaving
    // it to the caller to notice.
    for (int taps = 0; taps < kMostPanels; ++taps) {
        const auto shown = std::ranges::find_if(
            kLeavingButtons, [&](std::string_view name) { return game.findPicture(name) != nullptr; });
        if (shown == std::end(kLeavingButtons)) return;
        engine::Node* button = game.findPicture(*shown);
        game.tap(button);
        game.wait(0.3);
    }
}

Tour::Stop Tour::activity(std::string_view name, std::string_view place, std::function<bool()> shown) {
    return {name, byActivity(place), std::move(shown)};
}

std::function<void()> Tour::byActivity(std::string_view place) {
    // Only a view of the place's name is kept, so its text must outlive the returned function, as
    // the constants in the header do.
    return [this, place] {
        chooseActivity(place);
        game.tapPicture(kEnterActivity);
    };
}

// The list makes the tiles below the fold as they come.
void Tour::chooseActivity(std::string_view place) {
    constexpr Vec2 kNearBottom{150, 150};
    constexpr Vec2 kNearTop{150, 330};
    constexpr int kMostDrags = 4;
    tapFunction(game, func::kActivities);
    game.wait(0.5);
    const auto inView = [&] {
        const engine::Node* tile = game.findPicture(place);
        // Accepts a tile whose origin lies above y 90 and below y 400. A tile not made yet counts
        // as out of view, which leads to another drag, each moving the touch up by 180.
        return tile && tile->toWorld({}).y > kNearBottom.y - 60 && tile->toWorld({}).y < kNearTop.y + 70;
    };
    for (int drags = 0; drags < kMostDrags && !inView(); ++drags) {
        game.drag(kNearBottom, kNearTop);
        game.wait(0.5);
    }
    game.tapPicture(place);
}

Tour::Stop Tour::scene(std::string_view name, std::function<void()> open, SceneType type, std::function<void()> act) {
    return {name,
            [this, open = std::move(open), type] {
                open();
                // The outcome is not checked here; visit asks shown afterwards and reports a scene
                // that never came.
                game.awaitScene(type);
                game.wait(1);
            },
            [this, type] { return game.isIn(type); }, std::move(act),
            [this] {
                closeWithItsButton();
                game.awaitScene(SceneType::MainCity);
            }};
}

void Tour::prepareTheValleysWar() {
    game.sandbox->alterGuilds([](sandbox::GuildBook& book) {
        sandbox::WarArea& war = book.wars[kValley];
        // Old bids are dropped so that only the two sides' bids remain, Far Meadow as side 0 and
        // Fox Tail as side 1. The phase is set only after both are entered.
        war.bids.clear();
        const char* sides[] = {"Far Meadow", "Fox Tail"};
        for (std::size_t index = 0; index < std::size(sides); ++index) {
            const sandbox::Guild& side = *book.named(sides[index]);
            war.bids.push_back({.guild = side.id, .name = side.name, .amount = 500, .at = 1});
            war.sides[index] = side.id;
        }
    });
    game.sandbox->setWarPhase(kValley, sandbox::kWarPreparation);
}

void Tour::openTheValleysContest() {
    // Only the stop's way in is borrowed; its name and its shown check are not used.
    activity("", kGuildWarPlace, {}).open();
    game.wait(1);
    game.tap(kValleyCard);
    game.wait(1);
}

}  // namespace oblin::test
