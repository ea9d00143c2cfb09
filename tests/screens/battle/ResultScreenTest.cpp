// The tally of a victory, fed by hand.
#include "model/battle/BattleTopics.h"
#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"
#include "model/player/CPersonalInfo.h"
#include "screens/battle/result/InstAwardEndLayer.h"
#include "support/PackTest.h"
#include "support/PictureNumbers.h"
#include "ui/Layout.h"
#include "ui/widgets/MyActionSprite.h"

namespace oblin::test {
namespace {

class Victory : public PackTest {
protected:
    void open(int heroLevel = 5) {
        player().heroes.assign(1, {});
        CRoleInfo& hero = player().heroes.front();
        hero.occupation = 1;
        hero.level = heroLevel;
        screen = game.show(InstAwardEndLayer::createSucceedDialog());
    }
    // The two seconds let the screen come up and ask for its awards; then the waiting sign is
    // taken away and the result is handed over, as when the answer arrives.
    void tally(const InstSucceedMsg& result) {
        game.wait(2);
        Helper::hideWaitting();
        screen->setSucceedDialog(result);
    }
    // The picture lies three levels below its button, so a change in how the button is built has
    // to be followed here.
    bool mayGoBack() const { return dynamic_cast<Button*>(backPicture()->parent()->parent()->parent())->isEnable(); }
    engine::Node* backPicture() const { return game.findPicture("9905044"); }
    // Reads the digits in a strip 90 wide and 2 high that starts one unit before the given corner.
    // It gives an empty string where no number is drawn.
    std::string numberFrom(float x, float y) const { return numberIn(game, {x - 1, y - 1, 90, 2}, "135060100"); }

    InstAwardEndLayer* screen = nullptr;
    Subscriptions watch;
};

TEST_F(Victory, AsksForTheAwardsOnceAndCountsThemUpBeforeItLetsThePlayerGo) {
    int claims = 0, shakes = 0;
    watch.observe(kResultScreenReady, [&] { ++claims; });
    watch.observe(kScreenShakeDue, [&] { ++shakes; });
    InstSucceedMsg result;
    // The seconds are cut, not rounded: 75.9 shows as 75.
    result.elapsed = 75.9f;
    result.monsterCount = 14;
    result.highestCombo = 36;
    result.evaluation = 2;
    result.awards = {{currency::kCoin, {currency::kCoin, "", 1200}},
                     {currency::kExperience, {currency::kExperience, "", 60}}};
    for (const int id : {1000001, 1000002, 1000003}) result.awards[id] = {id, BagView::pictureOf(id), 2};

    open();
    tally(result);
    EXPECT_EQ(claims, 1);
    // Each of the three items shakes the screen as it lands. After the second the way back is
    // still shut; the third opens it.
    ASSERT_TRUE(game.waitUntil([&] { return shakes == 2; }));
    EXPECT_FALSE(mayGoBack());
    game.wait(0.6);
    EXPECT_EQ(shakes, 3);
    EXPECT_TRUE(mayGoBack());
    EXPECT_TRUE(game.shows(text("INSTANCE_AWARD_END_BACK")));

    EXPECT_EQ(numberFrom(707, 343), "36");
    EXPECT_EQ(numberFrom(518, 308), "75");
    EXPECT_EQ(numberFrom(707, 308), "14");
    EXPECT_EQ(numberFrom(518, 188), "60");
    EXPECT_EQ(numberFrom(685, 188), "");
    EXPECT_FALSE(game.findPicture("10501027")) << "no insight caption without its count";
    EXPECT_TRUE(game.findPicture("10501026"));
    EXPECT_EQ(numberFrom(518, 153), "1200");
    EXPECT_EQ(game.findPicture("10501029")->x(), 523 + 43) << "the last star is the second";

    game.tap({544, 92});
    EXPECT_TRUE(game.shows(BagView::nameOf(1000002)));
}

TEST_F(Victory, WithoutItemsEndsAfterTheCurrenciesAndAVeteranGetsNoHint) {
    open(21);
    InstSucceedMsg result;
    result.evaluation = 1;
    tally(result);
    // Without items the count ends about two seconds after the tally: shut at 1.9, open at 2.1.
    game.wait(1.9);
    EXPECT_FALSE(mayGoBack());
    game.wait(0.2);
    EXPECT_TRUE(mayGoBack());
    EXPECT_FALSE(game.find<MyActionSprite>());
    EXPECT_FALSE(game.shows(text("INSTANCE_AWARD_END_BACK")));
}

TEST_F(Victory, TheRingsPulseEveryTenSecondsOfAClockThatReadsAsTheWallDoes) {
    open();
    const auto ringScales = [&] {
        std::vector<float> scales;
        for (const std::string_view name : {"10501031", "10501032"}) scales.push_back(game.findPicture(name)->scaleX());
        return scales;
    };
    // A pulse begins on each tenth second and takes one.
    for (int pulse = 0; pulse < 3; ++pulse) {
        // Each round ends at a full second after its pulse: 9.9 + 0.6 + 0.5 is 11.0, and 8.9 more
        // is 19.9, again just before a tenth second. The middle look falls at 10.5, halfway
        // through the pulse, where the scale is lowest at 0.8.
        game.wait(pulse == 0 ? 9.9 : 8.9);
        EXPECT_EQ(ringScales(), (std::vector{1.f, 1.f})) << pulse;
        game.wait(0.6);
        for (const float scale : ringScales()) EXPECT_NEAR(scale, 0.8f, 0.03f) << pulse;
        game.wait(0.5);
        EXPECT_EQ(ringScales(), (std::vector{1.f, 1.f})) << pulse;
    }
}

TEST_F(Victory, CanBeLeftAfterTenSecondsWhenNoAwardsCome) {
    open();
    // No tally is ever given here, so only the screen's own limit can open the way: shut at 9.8
    // seconds, open at 10.2.
    game.wait(9.8);
    EXPECT_FALSE(mayGoBack());
    game.wait(0.4);
    EXPECT_TRUE(mayGoBack());
    EXPECT_TRUE(game.shows(text("TIP_ERROR_SERVER_TIMEOUT")));
}

}  // namespace
}  // namespace oblin::test
