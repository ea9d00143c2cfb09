/*
 * Takes a hero without a guild through the guild list: paging, searching, founding a guild and
 * applying to one. The fixture opens the list in its constructor, so its tests begin with the
 * first ten rows loaded. Counting the requests at the sandbox server shows what the list settles
 * by itself and what it has to ask. The menu test at the end works without that fixture because it
 * opens the guild itself.
 */
#include "GuildGame.h"
#include "screens/guild/FactionListUILayer.h"
#include "screens/guild/FactionMainUILayer.h"
#include "screens/guild/FactionSys.h"
#include "support/CitySteps.h"

namespace oblin::test {
namespace {

constexpr int kList = 1102;
constexpr int kSearch = 1103;
constexpr int kCreate = 1104;
constexpr int kApply = 1105;

class GuildList : public GuildTest {
protected:
    GuildList() { openGuild(); }

    FactionListUILayer& list() { return *game.find<FactionListUILayer>(); }
    // Counts the table on view, which is the search result while one is shown and the full list
    // otherwise.
    std::size_t rowsShown() { return list().shownTable().rows().size(); }
    // Types after whatever the field already holds, so tests delete the old name, or part of it,
    // before the next search.
    void search(std::string_view name) {
        game.tap({458, 47});
        game.type(name);
        game.tapPicture("9805128");
    }
    void scrollToEnd() {
        game.drag({400, 100}, {400, 380});
        game.wait(1.5);
        game.settle();
    }
};

TEST_F(GuildList, PagesTenRowsAtATimeUntilAShortPage) {
    ASSERT_TRUE(game.find<FactionListUILayer>());
    EXPECT_EQ(rowsShown(), 10u);
    game.screenshot("guild-list");
    scrollToEnd();
    EXPECT_EQ(rowsShown(), 20u);
    scrollToEnd();
    EXPECT_EQ(rowsShown(), 24u);
    scrollToEnd();
    const std::vector<Sandbox::Request> pages = game.sandbox->requests(kList);
    // The sandbox has 24 guilds, which come as 10, 10 and 4. The short third page marks the end,
    // so the last scroll sends no request.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages.back().body, R"({"ROW":21})");
}

TEST_F(GuildList, FindsALoadedGuildAtOnceAndAsksTheServerForTheRest) {
    search("Dawnwatch");
    EXPECT_TRUE(list().showsResult());
    EXPECT_EQ(rowsShown(), 1u);
    EXPECT_TRUE(game.sandbox->requests(kSearch).empty());

    game.backspace(30);
    search("Far Meadow");
    ASSERT_EQ(game.sandbox->requests(kSearch).size(), 1u);
    ASSERT_EQ(rowsShown(), 1u);
    EXPECT_EQ(list().shownTable().rows().begin()->second.name, "Far Meadow");
    game.screenshot("guild-search");

    // Emptying the field is enough to bring the list back, without pressing the search button.
    game.backspace(30);
    EXPECT_FALSE(list().showsResult());
    EXPECT_EQ(rowsShown(), 10u);
}

TEST_F(GuildList, ASecondSearchLooksThroughTheListNotTheResult) {
    // Two scrolls load all 24 rows. With the list complete, a name that is not in it gets its tip
    // without a request to the server.
    scrollToEnd();
    scrollToEnd();
    search("Far Meadow");
    // Leaves the F of "Far Meadow", so that typing "ox Tail" makes "Fox Tail". The field is never
    // empty in between, which would close the result, so the search starts while the result is on
    // view.
    game.backspace(9);
    search("ox Tail");
    EXPECT_TRUE(game.sandbox->requests(kSearch).empty());
    EXPECT_EQ(list().shownTable().rows().begin()->second.name, "Fox Tail");
    game.backspace(7);
    search("Nobody Here");
    EXPECT_TRUE(game.shows(text("FACTION_TIP_SEARCH")));
    EXPECT_TRUE(game.sandbox->requests(kSearch).empty());
    game.backspace(30);
    EXPECT_EQ(rowsShown(), 24u);
}

TEST_F(GuildList, RefusesNamesThatAreEmptyOrLong) {
    search("");
    EXPECT_TRUE(game.shows(text("FACTION_ERROR_NAME_EMPTY")));
    search(std::string(24, 'a'));
    EXPECT_FALSE(game.shows(text("FACTION_ERROR_NAME_TOOLONG")));
    game.backspace(30);
    // Twelve letters and five characters of three bytes make 27 bytes but only 17 characters. It
    // is refused while 24 letters pass, so the limit counts bytes.
    search(std::string(12, 'a') + "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80");
    EXPECT_TRUE(game.shows(text("FACTION_ERROR_NAME_TOOLONG")));
}

TEST_F(GuildList, TheCreationDialogStaysUntilTheNameIsSent) {
    game.tapPicture("9805126");
    game.screenshot("guild-create");
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows(text("FACTION_TIP_EDITBOX")));
    EXPECT_TRUE(game.find<EditDialog>());

    game.tap({400, 264});
    // A guild of this name is already in the list. The dialog closes once the name is sent, and
    // the refusal arrives afterwards.
    game.type("Dawnwatch");
    game.tapPicture(kOkCaption);
    EXPECT_FALSE(game.find<EditDialog>());
    ASSERT_EQ(game.sandbox->requests(kCreate).size(), 1u);
    EXPECT_TRUE(game.shows(text("FACTION_ERROR_CREATE_2")));
}

TEST_F(GuildList, AFullGuildRefusesAndAnOpenOneAdmitsAfterAWhile) {
    game.tapText("Iron Vanguard");
    game.tapPicture("9805124");
    EXPECT_TRUE(game.shows(text("FACTION_ERROR_JOIN_7")));

    search("Open Gate");
    game.tapText("Open Gate");
    game.tapPicture("9805124");
    EXPECT_TRUE(list().selected().applied);
    // The selection and the row in the table must both carry the mark.
    EXPECT_TRUE(list().shownTable().rows().begin()->second.applied);
    game.screenshot("guild-applied");
    game.tapPicture("9805124");
    EXPECT_TRUE(game.shows(text("FACTION_ERROR_JOIN_1")));
    // One request for Iron Vanguard and one for Open Gate. The repeated press on Open Gate was
    // refused without asking.
    EXPECT_EQ(game.sandbox->requests(kApply).size(), 2u);

    // Moves the server's clock on so that the admission falls due. The message and the main screen
    // then come without another touch.
    game.sandbox->advanceClock(std::chrono::seconds(6));
    EXPECT_TRUE(game.awaitText(text("FACTION_JOINORKICK_1")));
    FactionMainUILayer* main = game.awaitNode<FactionMainUILayer>();
    ASSERT_TRUE(main);
    game.settle();
    EXPECT_EQ(host().role(), kFactionMember);
    EXPECT_TRUE(game.shows("Open Gate"));
    game.screenshot("guild-main");
}

using GuildMenu = GuildTest;

TEST_F(GuildMenu, TheCitysMenuOpensTheGuildOnce) {
    enterCity();
    tapFunction(game, kGuildFunction);
    game.settle();
    ASSERT_TRUE(game.find<FactionListUILayer>());
    openScreen(screen::kGuild);
    game.settle();
    // Opening the guild again while it is open sends no second request.
    EXPECT_EQ(game.sandbox->requests(1100).size(), 1u);
    game.tap(FactionUILayerBase::kCloseAt);
    EXPECT_FALSE(game.find<FactionSys>());
}

}  // namespace
}  // namespace oblin::test
