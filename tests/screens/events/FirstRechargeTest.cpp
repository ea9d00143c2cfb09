/*
 * Follows the first top-up gift from a panel without a claim button, through the top-up, to a
 * claim that makes the HUD button disappear. topUp() changes the hero on the sandbox and waits for
 * the HUD dot, so it has to come before the open() that expects a claim. The second test loses one
 * claim and has another refused before it succeeds.
 */
#include "LostAnswer.h"
#include "model/activity/FirstCost.h"
#include "net/socket/SocketClient.h"
#include "screens/city/HudTag.h"
#include "screens/common/Hints.h"
#include "screens/common/Screens.h"
#include "screens/events/ClaimButton.h"
#include "screens/events/FirstCostUILayer.h"
#include "support/Game.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

constexpr int kClaim = 4201;
constexpr std::string_view kClaimCaption = "12801029";

class FirstRecharge : public GameTest {
protected:
    Button* hudButton() { return game.findTag<Button>(HudTag::FirstRecharge); }
    void open() {
        game.tap(&hudButton()->item());
        ASSERT_TRUE(game.find<FirstCostUILayer>());
    }
    void topUp() {
        game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) {
            hero.recharged += 100;
            hero.yuanbao += 100;
        });
        // The dot shows that the client has heard of the top-up; opening the panel sooner could
        // still find no claim button.
        game.await([this] { return hasHint(hudButton(), kDotHint); });
    }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
};

TEST_F(FirstRecharge, TheGiftWaitsForTheFirstTopUpAndIsTakenOnce) {
    game.startInCity();
    open();
    EXPECT_FALSE(game.find<ClaimButton>());
    EXPECT_TRUE(game.shows("10000"));
    game.screenshot("first-recharge-before");
    // Closes the panel, so the next open() goes through the HUD button again after the top-up.
    game.tapPicture("9901001");
    EXPECT_FALSE(game.find<FirstCostUILayer>());

    topUp();
    open();
    ASSERT_TRUE(game.find<ClaimButton>());
    game.screenshot("first-recharge-after");
    const int coins = hero().coin;
    // Twice at once: the answer, handled as soon as it comes, may have closed the panel before the second.
    const Vec2 claim = game.findPicture(kClaimCaption)->worldBox().center();
    game.Driver::tap(claim);
    game.Driver::tap(claim);
    game.settle();
    EXPECT_EQ(game.sandbox->requests(kClaim).size(), 1u);
    EXPECT_EQ(hero().coin, coins + 10000);
    EXPECT_FALSE(game.find<FirstCostUILayer>());
    // The button may be gone from the tree or only hidden, and both pass; the null test must come
    // first.
    EXPECT_FALSE(hudButton() && hudButton()->isVisible());
}

TEST_F(FirstRecharge, ALostClaimCanBeMadeAgainAndARefusalKeepsThePanel) {
    game.startInCity();
    topUp();
    open();
    loseTheAnswer(game, kClaim, [&] { return game.findPicture(kClaimCaption); });
    // The swallowed request granted nothing, so the gift is still there to be claimed.
    EXPECT_FALSE(hero().rewards.firstRechargeClaimed);

    game.sandbox->answerNext(kClaim, R"({"RES":4202})");
    game.tap(game.findPicture(kClaimCaption));
    EXPECT_TRUE(game.shows(text("FIRST_COST_REVICE_FAIL")));
    ASSERT_TRUE(game.find<FirstCostUILayer>());
    EXPECT_TRUE(game.find<ClaimButton>()->isEnabled());

    game.tap(game.findPicture(kClaimCaption));
    EXPECT_TRUE(hero().rewards.firstRechargeClaimed);
    // One request was lost, one refused and one granted.
    EXPECT_EQ(game.sandbox->requests(kClaim).size(), 3u);
}

}  // namespace
}  // namespace oblin::test
