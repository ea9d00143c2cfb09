/*
 * Plays the title screen by touch in a city run against the sandbox, after testing two plain rules
 * without a game: how a description is cut into lines and which tab lists which type. The fixture
 * starts a hero with chosen titles, opens the screen by posting its topic, and reads rows and
 * labels back by id or tag. A change of title is followed through the player's own data, the hero
 * the sandbox keeps and the plate over the hero's head. The helpers that read rows and labels need
 * the screen open.
 */
#include "core/ResourceManager.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "model/city/HudTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/titles/TitleRow.h"
#include "screens/titles/CTitleUILayer.h"
#include "support/Game.h"
#include "ui/widgets/Button.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

constexpr int kWayfarer = 4000001;  // type 1, in words
constexpr int kSquire = 4000003;    // type 3, in words
constexpr int kWarden = 4000004;    // type 3, in words
constexpr int kDragon = 4000006;    // type 2, a picture
constexpr int kCrowned = 4000007;   // type 3, a picture, eight attributes
constexpr int kChangeTitle = 41;
using Tag = CTitleUILayer::Tag;

// The lengths are counted in bytes, yet a character of several bytes is never split between two
// lines.
TEST(TitleRules, DescriptionsAreCutIntoFourLinesAtCharacterBoundaries) {
    const std::string a100(100, 'a');
    const std::string b200(200, 'b');
    // "é" is two bytes: 41 of "x" and one "é" reach 43, so the first line stops before it.
    const std::string accented = std::string(41, 'x') + "\xc3\xa9" + "yz";
    struct Case {
        std::string description;
        std::array<std::string, 4> lines;
    };
    // A line takes up to 42 bytes. A hundred give 42, 42 and 16, with the fourth line empty. The
    // fourth has no limit of its own: two hundred leave 200 - 126 = 74 in it, so nothing is
    // dropped. In the accented case the "é" moves down whole and starts the second line.
    const Case cases[] = {
        {"", {"", "", "", ""}},
        {std::string(42, 'q'), {std::string(42, 'q'), "", "", ""}},
        {a100, {a100.substr(0, 42), a100.substr(42, 42), a100.substr(84), ""}},
        {b200, {b200.substr(0, 42), b200.substr(42, 42), b200.substr(84, 42), b200.substr(126)}},
        {accented, {std::string(41, 'x'), "\xc3\xa9yz", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(titles::splitDescription(c.description), c.lines) << c.description;
}

TEST(TitleRules, TabOneListsEveryTypeAndTheOthersOneEach) {
    // Past tab 1, a tab lists the type one below its number, so type 3 belongs on tab 4 and is
    // missing from the others.
    const TitleRow rank{.type = 3};
    for (int tab = 1; tab <= titles::kTabs; ++tab)
        EXPECT_EQ(titles::isListedOn(rank, tab), tab == 1 || tab == 4) << tab;
}

class Titles : public GameTest {
protected:
    // A worn id of 0 means that no title is worn, the same value a take-off leaves behind.
    void startOwning(std::set<int> owned, int worn = 0) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.titles = owned;
            hero.title = worn;
        });
    }
    // As the hero screen's title button does.
    void open() {
        post(kTitlesWanted);
        game.settle();
        ASSERT_TRUE(screen());
    }
    CTitleUILayer* screen() { return game.find<CTitleUILayer>(); }
    // Keeps the order of the table's rows, so the comparisons check the order on screen as well as
    // the selection of titles.
    std::vector<int> listed() {
        std::vector<int> ids;
        for (const auto& [id, row] : screen()->table().rows()) ids.push_back(id);
        return ids;
    }
    std::string labelText(int tag) { return screen()->childByTag<engine::Label>(tag)->text(); }
    // Looks among the screen's direct children. The tabs carry their own number as tag, so
    // press(4) opens tab 4; the button must exist.
    void press(int tag) { game.tap(&screen()->childByTag<Button>(tag)->item()); }
    // The cell is fetched by title id, not by its place in the list, and a title the open tab does
    // not list fails here.
    void touchRow(int id) {
        TitleCell* cell = screen()->table().getCellAtIndex(id);
        ASSERT_TRUE(cell) << id;
        game.tap(cell);
    }
    // The city with the screen closed, for a look at the plate; then the screen again.
    void lookAtThePlate(std::string_view shot) {
        // Takes the screen away without going through its close callback.
        screen()->removeFromParent();
        game.wait(3.5);
        game.screenshot(shot);
        open();
    }
    int wornOnServer() { return game.sandbox->hero(Game::kHeroName).title; }
    // Over the hero's own head: a label with these words, or a picture of that name.
    engine::Node* onMyPlate(const std::function<bool(engine::Node&)>& matches) {
        Player* me = entities().getMe();
        return game.findLast([&](engine::Node& node) {
            if (!matches(node)) return false;
            for (const engine::Node* up = node.parent(); up; up = up->parent()) {
                if (up == me) return true;
            }
            return false;
        });
    }
    bool plateShows(std::string_view words) {
        return onMyPlate([&](engine::Node& node) {
            const auto* shown = dynamic_cast<engine::Label*>(&node);
            return shown && shown->text() == words;
        });
    }
    // A picture is recognised by its texture together with its rectangle, since several pictures
    // can share one texture. If no frame has the name, the answer is false.
    bool plateShowsPicture(std::string_view name) {
        const engine::FramePtr wanted = resources().getFrameWithName(name);
        return wanted && onMyPlate([&](engine::Node& node) {
                   const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
                   return sprite && sprite->texture() == wanted->texture && sprite->textureRect() == wanted->rect;
               });
    }
};

TEST_F(Titles, TabsFilterByTypeAndASelectionShowsItsAttributesAndDescription) {
    startOwning({kWayfarer, kSquire, kWarden, kDragon, kCrowned});
    open();
    EXPECT_EQ(listed(), (std::vector{kWayfarer, kSquire, kWarden, kDragon, kCrowned}));
    // Opening the screen selects the first row, so its attributes are there before anything is
    // touched.
    EXPECT_EQ(TitleCell::selectedId(), kWayfarer);
    EXPECT_TRUE(screen()->table().getCellAtIndex(kWayfarer)->childByTag(TitleCell::kHighlightTag));
    EXPECT_EQ(labelText(Tag::kFirstAttributeTag), "Life +50");
    game.screenshot("titles-all");

    press(4);  // second from the top: type 3
    // The worn-out choice of another tab is not kept: changing tabs selects the first row of the
    // new list, here the Squire.
    EXPECT_EQ(listed(), (std::vector{kSquire, kWarden, kCrowned}));
    EXPECT_EQ(TitleCell::selectedId(), kSquire);
    // The marker is moved onto the button of the open tab, so equal positions show which tab is
    // marked.
    EXPECT_EQ(screen()->childByTag(Tag::kMarkerTag)->position(), screen()->childByTag(4)->position());
    touchRow(kCrowned);
    EXPECT_EQ(TitleCell::selectedId(), kCrowned);
    EXPECT_FALSE(screen()->table().getCellAtIndex(kSquire)->childByTag(TitleCell::kHighlightTag));
    EXPECT_TRUE(screen()->table().getCellAtIndex(kCrowned)->childByTag(TitleCell::kHighlightTag));
    EXPECT_EQ(labelText(Tag::kLastAttributeTag), "Speed +5") << "eight attributes fill the grid";
    EXPECT_EQ(labelText(Tag::kFirstDescriptionTag), "Sits the high seat.");
    game.screenshot("titles-full-grid");

    touchRow(kSquire);  // one attribute after eight leaves the rest empty
    EXPECT_EQ(labelText(Tag::kFirstAttributeTag), "Defence +10");
    // Starts one past the first tag, which holds the single attribute. Any label still filled
    // would be left over from the title shown before.
    for (int tag = Tag::kFirstAttributeTag + 1; tag <= Tag::kLastAttributeTag; ++tag) EXPECT_EQ(labelText(tag), "");

    press(3);  // type 2: the picture title
    EXPECT_EQ(listed(), std::vector{kDragon});
    EXPECT_TRUE(game.findPicture("9906001"));
}

TEST_F(Titles, WearingAndTakingOffChangeThePlateThePlayerAndTheServer) {
    startOwning({kWarden, kCrowned});
    open();
    // No row is touched first: the Warden is worn because the lowest id is selected on opening.
    press(Tag::kWearTag);
    EXPECT_TRUE(game.shows(text("TITLE_ACTIVE_SUCCESS")));
    EXPECT_EQ(player().titleId, kWarden);
    EXPECT_EQ(wornOnServer(), kWarden);
    EXPECT_EQ(labelText(Tag::kWornTag), "Warden");
    EXPECT_TRUE(plateShows("Warden"));
    lookAtThePlate("titles-plate-text");

    // The answer is read against what was sent, though another row is touched before it is read.
    touchRow(kCrowned);
    // Putting on a second title needs no take-off in between; the plate changes from words to a
    // picture, and the old words must go.
    press(Tag::kWearTag);
    EXPECT_EQ(player().titleId, kCrowned);
    EXPECT_TRUE(plateShowsPicture("9906002"));
    EXPECT_FALSE(plateShows("Warden"));
    lookAtThePlate("titles-plate-picture");

    press(Tag::kTakeOffTag);
    EXPECT_TRUE(game.shows(text("TITLE_UNLOAD_SUCCESS")));
    EXPECT_EQ(player().titleId, 0);
    EXPECT_EQ(wornOnServer(), 0);
    EXPECT_EQ(labelText(Tag::kWornTag), "");
    EXPECT_FALSE(plateShowsPicture("9906002"));
    game.wait(2);
    press(Tag::kTakeOffTag);
    EXPECT_TRUE(game.shows(text("TITLE_UNLOAD_NONEXISTENCE")));
    // Two wears and two take-offs make four.
    EXPECT_EQ(game.sandbox->requests(kChangeTitle).size(), 4u) << "a take-off is sent with nothing worn too";
}

TEST_F(Titles, ARefusedWearChangesNothing) {
    startOwning({kWarden}, kWarden);
    open();
    EXPECT_EQ(labelText(Tag::kWornTag), "Warden");
    // The request refused here is the take-off of a title already worn, so a refusal must leave
    // both the player's data and the plate showing it.
    game.sandbox->answerNext(kChangeTitle, R"({"RES":1})");
    press(Tag::kTakeOffTag);
    EXPECT_TRUE(game.shows(text("TITLE_NONEXISTENCE")));
    EXPECT_EQ(player().titleId, kWarden);
    EXPECT_TRUE(plateShows("Warden"));
}

TEST_F(Titles, WithoutTitlesTheListIsEmptyAndWearSendsNothing) {
    startOwning({});
    open();
    EXPECT_TRUE(listed().empty());
    // Tab 4 has no rows either, so there is still no selection when the wear button is pressed.
    press(4);
    press(Tag::kWearTag);
    EXPECT_TRUE(game.shows(text("TITLE_ACTIVE_NONEXISTENCE")));
    EXPECT_TRUE(game.sandbox->requests(kChangeTitle).empty());
    game.screenshot("titles-empty");
}

TEST_F(Titles, TheOwnedListIsAskedAgainAtEachOpening) {
    startOwning({kWarden});
    open();
    screen()->menuCloseCallback();
    game.settle();
    // Closing through the callback empties the player's list, so what the next opening shows has
    // to come from the server.
    EXPECT_TRUE(player().ownedTitles.empty());
    // The Squire is given on the server's side while the screen is closed; it appears before the
    // Warden because the list goes by id and not by when a title was won.
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.titles.insert(kSquire); });
    open();
    EXPECT_EQ(listed(), (std::vector{kSquire, kWarden}));
}

}  // namespace
}  // namespace oblin::test
