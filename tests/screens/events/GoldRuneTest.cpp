/*
 * Uses the gold rune until its uses or the yuanbao run out, and checks what is spent, gained and
 * sent. open() gives the hero the rune's menu function and a chosen wallet, and use() taps the
 * picture that spends one use. Refused uses are judged by the count of requests, since the client
 * must turn them down without asking the server.
 */
#include "LostAnswer.h"
#include "model/player/CPersonalInfo.h"
#include "net/socket/SocketClient.h"
#include "screens/events/GoldRuneLayer.h"
#include "support/CitySteps.h"

namespace oblin::test {
namespace {

constexpr int kUseRune = 201;
constexpr int kGoldRuneFunction = 6;
constexpr std::string_view kUseCaption = "9805015";

class GoldRune : public GameTest {
protected:
    void open(int yuanbao = 200) {
        game.startInCity([=](Sandbox::Hero& hero) {
            hero.level = 5;
            hero.yuanbao = yuanbao;
            // The function is added to the hero before tapFunction() looks for it in the city.
            hero.functions.insert(kGoldRuneFunction);
        });
        tapFunction(game, kGoldRuneFunction);
        ASSERT_TRUE(game.find<GoldRuneLayer>());
    }
    void use() { game.tapPicture(kUseCaption); }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    static std::string usesLeft(int uses) { return formatText("%d%s(VIP0)", uses, text("GOLDRUNE_LABEL_TIME")); }
};

TEST_F(GoldRune, EachUseTurnsItsPriceIntoGoldUntilNoneIsLeft) {
    open();
    EXPECT_TRUE(game.shows(usesLeft(3)));
    EXPECT_TRUE(game.shows("2000"));
    game.screenshot("gold-rune");

    const int coins = hero().coin;
    // The price doubles with each use, 70 in all, which the default wallet of 200 covers. The gold
    // of the three uses adds up to 6700.
    for (const int price : {10, 20, 40}) {
        const int yuanbao = player().yuanbao;
        use();
        EXPECT_EQ(player().yuanbao, yuanbao - price);
    }
    EXPECT_EQ(hero().coin, coins + 2000 + 2200 + 2500);
    EXPECT_TRUE(game.shows(usesLeft(0)));

    use();
    EXPECT_TRUE(game.shows(text("GOLDRUNE_TIP_USED_ERROR_TIME")));
    // The fourth tap stopped at the client, so three requests remain the total.
    EXPECT_EQ(game.sandbox->requests(kUseRune).size(), 3u);
}

TEST_F(GoldRune, ThePriceExactlyIsEnoughAndOneLessSendsNothing) {
    // A wallet of 10 equals the first price, which pins the comparison at its border.
    open(10);
    use();
    EXPECT_TRUE(game.shows(text("GOLDRUNE_TIP_USED_SUCCEED")));
    EXPECT_EQ(hero().yuanbao, 0);
    game.wait(2);

    use();
    EXPECT_TRUE(game.shows(text("GOLDRUNE_TIP_USED_ERROR_YUANBAO")));
    EXPECT_EQ(game.sandbox->requests(kUseRune).size(), 1u);
}

TEST_F(GoldRune, ASecondTapWaitsForTheAnswerAndALostOneCanBeTriedAgain) {
    open();
    loseTheAnswer(
        game, kUseRune, [&] { return game.findPicture(kUseCaption); }, 2);
    EXPECT_EQ(hero().rewards.goldRuneUses, 0);

    use();
    // The lost request is the first of the two; only this second one counts as a use.
    EXPECT_EQ(game.sandbox->requests(kUseRune).size(), 2u);
    EXPECT_EQ(hero().rewards.goldRuneUses, 1);
    EXPECT_TRUE(game.shows(usesLeft(2)));
}

TEST_F(GoldRune, AnAnswerThatLacksAValueKeepsTheOneShown) {
    open();
    // The answer gives a new price but no count of uses, so the label must stay at 3 while the
    // price turns to 20.
    game.sandbox->answerNext(kUseRune, R"({"RES":0,"YBCOST":20})");
    use();
    EXPECT_TRUE(game.shows(usesLeft(3)));
    EXPECT_TRUE(game.shows("20"));
    EXPECT_TRUE(game.shows(text("GOLDRUNE_TIP_USED_SUCCEED")));
}

}  // namespace
}  // namespace oblin::test
