/*
 * Gives coins and ingots to a guild and follows the gifts into the screen's numbers, the donor
 * list, the hero's purse and the guild on the sandbox server. The fixture goes all the way to the
 * donation screen in its constructor, so a test starts with give(). Amounts are chosen close to
 * what the hero owns, to separate the refusals made before a request from the one made by the
 * server.
 */
#include "GuildGame.h"
#include "model/player/CPersonalInfo.h"
#include "screens/guild/FactionDonateUILayer.h"

namespace oblin::test {
namespace {

constexpr int kDonate = 1119;
constexpr Vec2 kCoinBox{548, 189};
constexpr Vec2 kIngotBox{548, 108};

class GuildDonate : public GuildTest {
protected:
    GuildDonate() {
        enterCity([](Sandbox::Hero& hero) {
            // Coins are given in units of 10000, so this is one coin short of four units: 3 passes
            // and leaves 9999, while 4 is refused.
            hero.coin = 39999;
            hero.yuanbao = 250;
        });
        // The hero must be a member before the guild opens, since without a guild he would get the
        // guild list instead of the main screen.
        joinGuild("Harbour Lights", 6);
        reopen();
        tapOnPage(1, "9805200");
    }
    FactionDonateUILayer& screen() { return *game.find<FactionDonateUILayer>(); }
    void give(Vec2 box, std::string_view amount, std::string_view button) {
        game.tap(box);
        // Clears an earlier amount, because typing adds to what the box holds.
        game.backspace(12);
        game.type(amount);
        game.tapPicture(button);
    }
};

TEST_F(GuildDonate, CoinsAndIngotsRaiseTheTreasureAndStandOnTop) {
    ASSERT_TRUE(game.find<FactionDonateUILayer>());
    const int treasure = screen().numbers().treasure;
    give(kCoinBox, "3", "9805132");
    ASSERT_EQ(game.sandbox->requests(kDonate).size(), 1u);
    EXPECT_EQ(game.sandbox->requests(kDonate).back().body, R"({"DV_TY":1,"DV_NUM":30000})");
    EXPECT_TRUE(game.shows(text("FACTION_DONATE_SUCCESS")));
    // 30000 coins count as 300, and the 5 ingots below as 50, which makes 350 for the day.
    EXPECT_EQ(screen().numbers().treasure, treasure + 300);
    EXPECT_EQ(screen().numbers().donatedToday, 300);
    EXPECT_EQ(screen().numbers().credit, 300);
    EXPECT_TRUE(game.shows("9999"));
    EXPECT_EQ(player().coin, 9999);

    give(kIngotBox, "5", "9805134");
    EXPECT_EQ(screen().numbers().donatedToday, 350);
    EXPECT_TRUE(game.shows("245"));
    const auto& rows = screen().donors().rows();
    ASSERT_EQ(rows.size(), 2u);
    // The newest gift comes first, so the ingots stand before the coins.
    EXPECT_EQ(rows.begin()->second.contribution, 50);
    EXPECT_EQ(std::next(rows.begin())->second.contribution, 300);
    EXPECT_EQ(guild("Harbour Lights").experience, 2800 + 350);
    game.screenshot("guild-donate");
}

TEST_F(GuildDonate, TooLittleIsRefusedBeforeAskingAndTooMuchByTheServer) {
    give(kCoinBox, "4", "9805132");
    EXPECT_TRUE(game.shows(text("FACTION_DONATE_ERROR_COIN_NOTENOUGH")));
    give(kCoinBox, "none", "9805132");
    EXPECT_TRUE(game.shows(text("FACTION_DONATE_ERROR_COIN_NUM")));
    give(kIngotBox, "251", "9805134");
    EXPECT_TRUE(game.shows(text("FACTION_DONATE_ERROR_YUANBAO_NOTENOUGH")));
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.sandbox->requests(kDonate).empty());

    // The hero owns 250, so 201 gets past the check that stopped 251, and the server refuses it.
    // Nothing is taken.
    give(kIngotBox, "201", "9805134");
    EXPECT_TRUE(game.shows(text("FACTION_DONATE_ERROR_2")));
    EXPECT_EQ(screen().numbers().donatedToday, 0);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, 250);
}

TEST_F(GuildDonate, TodaysDonationsComeNewestFirst) {
    const std::int64_t now = game.sandbox->now();
    game.sandbox->alterGuilds([now](sandbox::GuildBook& book) {
        sandbox::Guild& harbour = *book.named("Harbour Lights");
        for (int i = 0; i < 12; ++i) {
            // Added from oldest to newest: the last giver has contribution 10 + 11 = 21 and time
            // now - 49. His name holds format signs and markup and is too long for comfort, and he
            // lands in the top row of the screenshot.
            harbour.donations.push_back(
                {801000 + i, i == 11 ? "%s%n [b]Ann[/b] with a very long name indeed" : "Giver", 10 + i, now - 60 + i});
        }
    });
    // The screen was opened before the donations were added, so it is closed and opened again to
    // load them.
    game.tap(FactionUILayerBase::kCloseAt);
    tapOnPage(1, "9805200");
    const auto& rows = screen().donors().rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.begin()->first, 0);
    EXPECT_EQ(rows.begin()->second.contribution, 21);
    EXPECT_EQ(rows.rbegin()->first, 11);
    game.screenshot("guild-donate-twelve");
}

}  // namespace
}  // namespace oblin::test
