/*
 * Checks reinforcement of a worn piece: the price, the rise by one level, the cool-down clock, the
 * lock that a long cool-down brings and the paid clearing that lifts it. OK has several outcomes,
 * depending on the piece's level and the lock: it sends the reinforcement, refuses it on the spot
 * or asks to pay for clearing. The screen tests walk through these with a sandbox hero and compare
 * the panel, the client's player and the server. The last test takes the same decision, price and
 * lock limit as plain functions.
 */
#include "model/equipment/ForgeRules.h"
#include "screens/forge/ForgeScreen.h"

namespace oblin::test {
namespace {

constexpr int kReinforceCommand = 141;
constexpr int kClearCommand = 145;
// In seconds, added to the cool-down by one reinforcement of the weapon; the clock's minutes are
// this divided by 60.
constexpr int kWeaponCoolTime = 300;

class Reinforce : public ForgeTest {};

TEST_F(Reinforce, ThePieceRisesForCoinsAndTheClockRuns) {
    open();
    selectSlot(kWeaponSlot);
    EXPECT_EQ(line(1), "Iron Sword");
    EXPECT_EQ(line(2), "Plain +0");
    EXPECT_EQ(line(3), "Attack +20");
    EXPECT_EQ(line(4), "Stunt attack +16");
    EXPECT_EQ(line(5), "Coins: 100");
    // The assistance trades 1 yuanbao for a lower coin price, 80 in place of 100. That is why both
    // purses are checked after OK.
    tickAssistance();
    EXPECT_EQ(line(5), "Coins: 80") << "the discount price";
    EXPECT_TRUE(game.shows(text("REINFORCEUI_ASS_QH_PRE") + "1" + text("REINFORCEUI_ASS_TAIL")));

    pressOk();
    EXPECT_EQ(game.sandbox->requests(kReinforceCommand).size(), 1U);
    EXPECT_EQ(serverWeapon().level, 2) << game.shownTexts() << game.sandbox->requests(kReinforceCommand).front().body;
    EXPECT_EQ(server().coin, 5000 - 80);
    EXPECT_EQ(server().yuanbao, 200 - 1);
    EXPECT_EQ(player().coin, 5000 - 80) << "the wallet bar follows";
    EXPECT_EQ(line(2), "Plain +1");
    EXPECT_EQ(line(3), "Attack +24");
    // 300 s is five full minutes. It is read before the wait below, since a clock that has run for
    // a second would show 4.
    EXPECT_EQ(forge()->clock()->minutes(), kWeaponCoolTime / 60);
    EXPECT_FALSE(player().reinforceLocked);
    game.wait(1.5);
    game.screenshot("forge-reinforce-running");
}

TEST_F(Reinforce, TheForgeLocksAboveHalfAnHourAndThePaidClearingOpensIt) {
    // 1799 seconds left: not locked yet, and one more reinforcement locks it.
    const std::int64_t now = game.sandbox->now();
    open([&](Sandbox::Hero& hero) { hero.workshop.reinforceReadyAt = now + kReinforceLockAbove; });
    EXPECT_FALSE(player().reinforceLocked);
    // 1799 s is 29 minutes and 59 seconds. Only whole minutes are compared, so a few seconds spent
    // on opening the screen do no harm.
    EXPECT_EQ(forge()->clock()->minutes(), 29);
    selectSlot(kWeaponSlot);
    pressOk();
    EXPECT_EQ(serverWeapon().level, 2);
    EXPECT_TRUE(player().reinforceLocked);
    EXPECT_TRUE(server().workshop.reinforceLocked);
    game.screenshot("forge-reinforce-locked");

    // Locked, OK asks to pay: (2099 s = 34 minutes) / 2 + 1.
    pressOk();
    // Still one request, the one from before the lock: a locked forge puts the question first and
    // sends no reinforcement.
    EXPECT_EQ(game.sandbox->requests(kReinforceCommand).size(), 1U);
    EXPECT_TRUE(game.shows(text("REINFORCEUI_SPEND_YUANBAO_HEAD") + "18" + text("REINFORCEUI_SPEND_YUANBAO_TAIL")));
    game.screenshot("forge-clearing-dialog");
    game.tapPicture(kOkCaption);
    // 18 is the whole loss, so the reinforcement made without assistance cost no yuanbao.
    EXPECT_EQ(server().yuanbao, 200 - 18);
    EXPECT_FALSE(player().reinforceLocked);
    // Neither part of the clock goes below zero, so a sum of 0 means that both are 0.
    EXPECT_EQ(forge()->clock()->minutes() + forge()->clock()->seconds(), 0);
    pressOk();
    EXPECT_EQ(serverWeapon().level, 3);
}

TEST_F(Reinforce, TheCoolDownRunsOnTheServersClock) {
    open();
    selectSlot(kWeaponSlot);
    pressOk();
    game.sandbox->advanceClock(std::chrono::seconds{120});
    // Closing and opening again builds a new screen, so the time it shows has to come from the
    // server's ready time and not from a counter that the old screen kept running.
    forge()->menuCloseCallback();
    game.settle();
    tapFunction(game, kForgeFunction);
    game.settle();
    ASSERT_TRUE(forge());
    EXPECT_EQ(forge()->clock()->minutes(), 3) << "300 s less the 120 s that passed";
}

TEST_F(Reinforce, AtTheHerosOwnLevelNothingIsSent) {
    // The piece may not pass the hero's level, and equal levels already count as the limit. The
    // client decides this itself, hence the empty request list.
    open([](Sandbox::Hero& hero) { hero.worn[kWeaponSlot].level = hero.level; });
    selectSlot(kWeaponSlot);
    pressOk();
    EXPECT_TRUE(game.shows(text("REINFORCEUI_CANNOT_BEYOND")));
    EXPECT_TRUE(game.sandbox->requests(kReinforceCommand).empty());
}

TEST_F(Reinforce, RefusalsAndALostAnswerLeaveThePieceTheWalletAndTheServerAsTheyWere) {
    open();
    selectSlot(kWeaponSlot);
    const std::pair<const char*, const char*> refusals[] = {
        {R"({"RES":3})", "REINFORCEUI_EQUIP_COIN_NOTENOUGH"},  {R"({"RES":4})", "REINFORCEUI_EQUIP_YUANBAO_NOTENOUGH"},
        {R"({"RES":1})", "REINFORCEUI_QH_NOT_OPENED"},         {R"({"RES":2})", "REINFORCEUI_EQUIP_NOT_EXIST"},
        {R"({"RES":5})", "REINFORCEUI_EQUIP_LEVEL_NOTENOUGH"}, {R"({"RES":11})", "REINFORCEUI_QH_FREEZE"}};
    // OK must be ready again after each refusal, or the next pass could not send anything and its
    // staged answer would stay unused.
    for (const auto& [answer, tip] : refusals) {
        game.sandbox->answerNext(kReinforceCommand, answer);
        pressOk();
        EXPECT_TRUE(game.shows(text("REINFORCEUI_QH_TYPE") + text("CAMPSELECT_ERROR_TAIL") + text(tip))) << answer;
        EXPECT_EQ(line(2), "Plain +0");
        EXPECT_EQ(player().coin, 5000);
        EXPECT_TRUE(forge()->isReady());
        game.wait(3);
    }
    // The price is for a clock at zero minutes: 0 / 2 + 1 = 1. The question is cancelled before
    // the next step, which needs OK to send a reinforcement.
    EXPECT_TRUE(game.shows(text("REINFORCEUI_SPEND_YUANBAO_HEAD") + "1" + text("REINFORCEUI_SPEND_YUANBAO_TAIL")))
        << "a cooling forge offers the clearing";
    game.tapPicture(kCancelCaption);

    loseTheAnswer(game, kReinforceCommand, [this] { pressOk(); });
    EXPECT_FALSE(forge()->isReady()) << "a lost answer keeps OK shut, so that nothing is paid twice";
    EXPECT_EQ(line(2), "Plain +0");
    EXPECT_EQ(server().coin, 5000);
    EXPECT_EQ(serverWeapon().level, 1);
}

TEST_F(Reinforce, ARefusedClearingLeavesTheLockAndTheYuanbao) {
    const std::int64_t now = game.sandbox->now();
    open([&](Sandbox::Hero& hero) {
        hero.workshop.reinforceReadyAt = now + 1800;
        hero.workshop.reinforceLocked = true;
        // Too little for the clearing: 30 minutes cost 30 / 2 + 1 = 16, and 3 yuanbao would pay
        // for 5 minutes at the most.
        hero.yuanbao = 3;
    });
    EXPECT_TRUE(player().reinforceLocked) << "1800 s locks";
    selectSlot(kWeaponSlot);
    pressOk();
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows(text("REINFORCEUI_CLEAR_COOLTIME") + text("REINFORCEUI_EQUIP_YUANBAO_NOTENOUGH")));
    EXPECT_TRUE(player().reinforceLocked);
    EXPECT_EQ(server().yuanbao, 3);

    // Clearing takes two steps, OK to bring up the question and a tap to agree. The command whose
    // answer is lost is sent by the second.
    loseTheAnswer(game, kClearCommand, [this] {
        pressOk();
        if (game.shows(text("REINFORCEUI_SPEND_YUANBAO_TAIL"))) game.tapPicture(kOkCaption);
    });
    EXPECT_TRUE(server().workshop.reinforceLocked);
}

// ---- Rules without the screen.

TEST(ForgeRules, TheOkDecisionAndTheClearingPrice) {
    struct Case {
        int pieceLevel, heroLevel;
        bool locked, clearAllowed;
        ReinforceStep step;
    };
    // The order of the checks shows in the second case: a piece at the hero's level is turned down
    // even when the forge is locked, so nobody is asked to pay for a clearing that would not help.
    const Case cases[] = {{8, 8, false, true, ReinforceStep::CannotBeyond},
                          {8, 8, true, true, ReinforceStep::CannotBeyond},
                          {3, 8, false, true, ReinforceStep::Reinforce},
                          {3, 8, true, true, ReinforceStep::AskToClear},
                          {3, 8, true, false, ReinforceStep::Wait}};
    for (const Case& each : cases)
        EXPECT_EQ(decideReinforce(each.pieceLevel, each.heroLevel, each.locked, each.clearAllowed), each.step);

    // Half the minutes, rounded down, plus one: 3 minutes give 1 + 1 = 2 and 29 give 14 + 1 = 15.
    // Even zero minutes cost 1.
    const std::pair<int, int> prices[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {29, 15}};
    for (const auto& [minutes, yuanbao] : prices) EXPECT_EQ(clearingPrice(minutes), yuanbao) << minutes;
    EXPECT_FALSE(locksForge(1799));
    EXPECT_TRUE(locksForge(1800));
}

}  // namespace
}  // namespace oblin::test
