/*
 * Opens the VIP viewer for heroes who have recharged different sums and checks the level, the
 * award of that level and the pages of rights. open() sets the sum before the game starts, and the
 * level follows from it: 100 gives 1, 500 gives 2, 3600 gives 6 and 10000 gives 10. claim() then
 * finds the award button that can be pressed, and its null result serves as the sign that nothing
 * is left to claim.
 */
#include "model/account/CVIPInfo.h"
#include "model/player/CPersonalInfo.h"
#include "screens/city/HudTag.h"
#include "screens/events/CVIPViewerUILayer.h"
#include "screens/events/ClaimButton.h"
#include "support/Game.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

constexpr int kVipAward = 1501;

class VipViewer : public GameTest {
protected:
    void open(int recharged) {
        game.startInCity([=](Sandbox::Hero& hero) { hero.recharged = recharged; });
        game.tap(&game.findTag<Button>(HudTag::Vip)->item());
        ASSERT_TRUE(viewer());
    }
    CVIPViewerUILayer* viewer() { return game.find<CVIPViewerUILayer>(); }
    // The one of the player's own level.
    ClaimButton* claim() {
        return dynamic_cast<ClaimButton*>(game.findLast([](engine::Node& node) {
            auto* button = dynamic_cast<ClaimButton*>(&node);
            // Disabled buttons are passed over, so the result turns null once the award has been
            // taken.
            return button && button->isEnabled();
        }));
    }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
};

TEST_F(VipViewer, ItShowsTheShortfallAndGivesTheLevelsAwardOnce) {
    open(500);
    EXPECT_EQ(CVIPInfo::getInstance()->level, 2);
    EXPECT_TRUE(game.shows(formatText("VIP2%s", text("VIP_VIEWER_VIP"))));
    // Level 3 needs 900, so with 500 recharged 400 are missing.
    EXPECT_TRUE(game.shows(formatText("%s400%s", text("VIP_VIEWER_MORE"), text("VIP_VIEWER_YB"))));
    EXPECT_TRUE(game.shows("VIP3") && game.shows("500/900"));
    game.screenshot("vip-awards");

    ASSERT_TRUE(claim());
    const int coins = hero().coin;
    game.Driver::tap(claim());
    // Found by its picture, because claim() would no longer return a button that the first tap had
    // disabled.
    game.Driver::tap(game.findPicture("9805110"));
    game.settle();
    EXPECT_EQ(game.sandbox->requests(kVipAward).size(), 1u);
    EXPECT_EQ(hero().coin, coins + 10000);
    EXPECT_TRUE(hero().rewards.vipAwards.contains(2));
    EXPECT_FALSE(claim());
}

TEST_F(VipViewer, TheRowOfAHighLevelIsInViewWhenItOpens) {
    open(3600);
    EXPECT_EQ(CVIPInfo::getInstance()->level, 6);
    ASSERT_TRUE(claim()) << "the claim of level 6 shows without scrolling";
    // The bound works out at 85, so the button has to lie above that height without any scrolling.
    EXPECT_GT(claim()->worldBox().center().y, 35 + (480 - 380) / 2);
    game.screenshot("vip-awards-level-6");
}

TEST_F(VipViewer, ARefusalLeavesTheClaimAndGrantsNothing) {
    open(100);
    game.sandbox->answerNext(kVipAward, R"({"RES":1})");
    game.tap(claim());
    // The refused claim must stay enabled for the next tap, which gets a real answer.
    EXPECT_TRUE(claim());
    EXPECT_TRUE(hero().rewards.vipAwards.empty());
    game.tap(claim());
    EXPECT_TRUE(hero().rewards.vipAwards.contains(1));
}

TEST_F(VipViewer, TheRightsArePagedLevelByLevelWithinTheTable) {
    open(0);
    game.tapPicture("12801021");
    EXPECT_EQ(viewer()->rightsPage(), 0);
    EXPECT_TRUE(game.shows("Buy stamina 4 times a day"));
    game.screenshot("vip-rights-1");
    // Paging back from the first page must leave it at 0.
    viewer()->refreshCurPage(false);
    EXPECT_EQ(viewer()->rightsPage(), 0);
    // Eleven taps on a table whose last page is 9 go two past the end, and the page must stay
    // there.
    for (int page = 1; page < 12; ++page) game.tap(game.findTag<Button>(engine::Tag{11}));
    EXPECT_EQ(viewer()->rightsPage(), 9);
    EXPECT_TRUE(game.shows("Buy stamina 13 times a day"));
    game.screenshot("vip-rights-10");
}

TEST_F(VipViewer, AtTheTopLevelTheBarIsFullAndNoNextLevelIsNamed) {
    open(10000);
    EXPECT_TRUE(game.shows(formatText("VIP10%s", text("VIP_VIEWER_VIP"))));
    EXPECT_FALSE(game.shows(text("VIP_VIEWER_MORE")));
    EXPECT_FALSE(game.shows("VIP11"));
}

}  // namespace
}  // namespace oblin::test
