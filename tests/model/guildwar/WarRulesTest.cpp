/*
 * Checks the arithmetic and the decisions of the guild war: its timeline, the geometry of the
 * field, what each state code changes, which enemy a hero runs into, and the rules for bets, bids
 * and ranks. Times, positions and ranks are handed in as plain values, so the results depend on no
 * clock or scene. The state codes fill the sets of ghosts, fighters and outed players, and the
 * collision test uses the same kind of sets to pass over enemies who are not free.
 */
#include <gtest/gtest.h>

#include "model/guildwar/WarRules.h"

namespace oblin::test {
namespace {

TEST(WarTimeline, CountsFromTheEntryReplyAndTakesZeroAsTheFight) {
    constexpr std::time_t kEntered = 1000;
    // Time to the collisions is the entry value less the seconds since entry, and the fight comes
    // two minutes later: 89 seconds after entering with 90 there is 1 left, and 1 + 120 = 121 to
    // the fight. Zero already belongs to the collision countdown, and the fight begins when its
    // own count is 0. Both numbers go on falling below zero.
    const struct {
        int secondsAtEntry;
        std::time_t now;
        WarStage stage;
        int toCollisions;
        int toFight;
    } cases[] = {
        {90, kEntered, WarStage::Preparation, 90, 210},
        {90, kEntered + 89, WarStage::Preparation, 1, 121},
        {90, kEntered + 90, WarStage::CollisionCountdown, 0, 120},
        {0, kEntered, WarStage::CollisionCountdown, 0, 120},
        {-119, kEntered, WarStage::CollisionCountdown, -119, 1},
        {-120, kEntered, WarStage::Fighting, -120, 0},
        {90, kEntered + 400, WarStage::Fighting, -310, -190},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.secondsAtEntry << " at " << expected.now);
        // The last argument is the gap between collisions and fight in minutes.
        const WarTimeline timeline = warTimeline(expected.secondsAtEntry, kEntered, expected.now, 2);
        EXPECT_EQ(timeline.stage, expected.stage);
        EXPECT_EQ(timeline.secondsToCollisions, expected.toCollisions);
        EXPECT_EQ(timeline.secondsToFight(), expected.toFight);
    }
}

TEST(WarTimeline, TheEndTipShowsOnceEverySevenSecondsOfTheCountdown) {
    int shown = 0;
    double elapsed = 0;
    std::vector<int> moments;
    while (elapsed < kEndCountdownSeconds) {
        const double before = elapsed;
        // Steps of a sixtieth of a second imitate frames. The sum rarely lands exactly on a whole
        // second, so the tip must be found by the interval crossed and not by equality.
        elapsed += 1.0 / 60;
        if (endTipFallsBetween(before, elapsed)) {
            ++shown;
            moments.push_back(static_cast<int>(elapsed));
        }
    }
    EXPECT_EQ(shown, 5);
    // The cast drops the part of a second by which the frame overshot.
    EXPECT_EQ(moments, (std::vector<int>{0, 7, 14, 21, 28}));
    EXPECT_TRUE(endTipFallsBetween(6.5, 8.5)) << "a long frame still shows it";
    // No multiple of seven lies between 28.5 and 31.
    EXPECT_FALSE(endTipFallsBetween(28.5, 31));
}

TEST(WarField, HalvesEndAtTheWallsAndInsideTheMap) {
    // An area 1800 wide: columns of 200, walls at 750 and 1050, starts at 700 and 1100.
    const WarField field = warField({0, 40, 1800, 160});
    EXPECT_FLOAT_EQ(field.column, 200);
    EXPECT_EQ(field.halfOf(1), Rect(0, 40, 750, 160));
    EXPECT_EQ(field.halfOf(2), Rect(1050, 40, 750, 160));
    EXPECT_EQ(field.halfOf(2).right(), field.full.right());
    // A side other than 1 or 2 gets the whole field, while the start of side 0 is the zero point.
    EXPECT_EQ(field.halfOf(3), field.full);
    EXPECT_EQ(field.startOf(1), Vec2(700, 120));
    EXPECT_EQ(field.startOf(2), Vec2(1100, 120));
    EXPECT_EQ(field.startOf(0), Vec2());
    EXPECT_TRUE(field.halfOf(1).contains(field.startOf(1)));
    EXPECT_TRUE(field.halfOf(2).contains(field.startOf(2)));

    // The five sprites rise in steps of 50 from the middle height of the band, 40 + 160 / 2 = 120.
    // They bow towards the centre by 25 each and back again. The walls mirror each other: at each
    // height their x values add up to 1800.
    const std::array<Vec2, kWallSprites> left{{{750, 120}, {775, 170}, {800, 220}, {775, 270}, {750, 320}}};
    const std::array<Vec2, kWallSprites> right{{{1050, 120}, {1025, 170}, {1000, 220}, {1025, 270}, {1050, 320}}};
    EXPECT_EQ(field.leftWall, left);
    EXPECT_EQ(field.rightWall, right);
}

TEST(WarField, ABandNotAtTheOriginKeepsItsColumnsFromTheRightEdge) {
    // The column is a ninth of the right edge, 900 / 9 = 100, and not of the width, which would
    // give 90. The halves are then laid out from the left edge: the first is 350 wide, the second
    // begins at 90 + 550 = 640 and runs to 900.
    const WarField field = warField({90, 0, 810, 100});
    EXPECT_FLOAT_EQ(field.column, 100);
    EXPECT_EQ(field.halfOf(1), Rect(90, 0, 350, 100));
    EXPECT_EQ(field.halfOf(2), Rect(640, 0, 260, 100));
}

TEST(WarStateLook, EachCodeTurnsItsLookAndSets) {
    using enum Turn;
    // Codes without a look, including those out of range, give a null pointer that a caller must
    // test before using it.
    EXPECT_EQ(warStateLook(kWarPlain), nullptr);
    EXPECT_EQ(warStateLook(6), nullptr);
    EXPECT_EQ(warStateLook(-1), nullptr);

    WarSets sets;
    // The pointer is followed untested, so this may be called only with codes that have a look.
    const auto apply = [&](int code) { applyLook(sets, 9, *warStateLook(code)); };
    // One WarSets is carried through all the steps. Each code that ends a state follows the one
    // that began it, so an id missing afterwards was really taken out.
    apply(kWarGhost);
    EXPECT_TRUE(sets.ghosts.contains(9));
    EXPECT_EQ(warStateLook(kWarGhost)->ghostLook, On);
    apply(kWarGhostOver);
    EXPECT_FALSE(sets.ghosts.contains(9));
    EXPECT_EQ(warStateLook(kWarGhostOver)->busy, Off);
    EXPECT_TRUE(warStateLook(kWarGhostOver)->sparesTheOut) << "an outed player stays a ghost";
    apply(kWarFightStarts);
    EXPECT_TRUE(sets.fighting.contains(9));
    EXPECT_EQ(warStateLook(kWarFightStarts)->fightingIcon, On);
    apply(kWarFightOver);
    EXPECT_FALSE(sets.fighting.contains(9));
    apply(kWarOut);
    EXPECT_TRUE(sets.out.contains(9));
    EXPECT_TRUE(warStateLook(kWarOut)->killedIcon);

    // A figure made for one who already stands so shows only the lasting states.
    for (const int code : {kWarGhost, kWarFightStarts, kWarOut}) EXPECT_TRUE(warStateLook(code)->onArrival);
    for (const int code : {kWarGhostOver, kWarFightOver}) EXPECT_FALSE(warStateLook(code)->onArrival);
}

TEST(WarCollision, PicksTheFreeEnemyOfLowestIdInsideTheHero) {
    // The hero covers x from 100 to 160 and y from 100 to 200.
    const Rect hero{100, 100, 60, 100};
    WarSets sets{.enemies = {3, 5, 7, 8, 9, 11}, .ghosts = {7}, .fighting = {8}, .out = {9}};
    const std::vector<WarFigure> inOrderOfArrival{
        {.id = 5, .position = {120, 150}, .drawn = true},
        {.id = 3, .position = {130, 150}, .drawn = true},
        {.id = 2, .position = {130, 150}, .drawn = true},  // a friend
        {.id = 1, .position = {300, 150}, .drawn = true},  // far off
    };
    // Figure 5 comes first in the list, but 3 has the lower id. Figure 2 is lower still and is
    // passed over because it is not among the enemies.
    EXPECT_EQ(pickCollision(hero, inOrderOfArrival, sets), 3);

    // Each figure fails for one reason only: 7 is a ghost, 8 is fighting, 9 is out, 11 is busy, 3
    // is not drawn, and 5 stands at 161, just past the hero's right edge.
    const std::vector<WarFigure> noneFree{
        {.id = 7, .position = {120, 150}, .drawn = true},
        {.id = 8, .position = {120, 150}, .drawn = true},
        {.id = 9, .position = {120, 150}, .drawn = true},
        {.id = 11, .position = {120, 150}, .drawn = true, .busy = true},
        {.id = 3, .position = {120, 150}, .drawn = false},
        {.id = 5, .position = {161, 150}, .drawn = true},
    };
    EXPECT_EQ(pickCollision(hero, noneFree, sets), std::nullopt);
    EXPECT_EQ(pickCollision(hero, {}, sets), std::nullopt);
}

TEST(WarBets, TheNextYuanbaoBetCostsItsRowOrTheLast) {
    // Rows are found by the number of bets already made. A count without a row takes the price of
    // the last row, even when it falls in a gap: two bets cost 80, not the 20 of the row below.
    const ChipPrices prices{{0, {0, 10, 1}}, {1, {1, 20, 1}}, {4, {4, 80, 1}}};
    const struct {
        int bets;
        int price;
    } cases[] = {{0, 10}, {1, 20}, {4, 80}, {2, 80}, {9, 80}};
    for (const auto& expected : cases) EXPECT_EQ(chipPrice(prices, expected.bets), expected.price) << expected.bets;
    // With no rows at all the price is 0.
    EXPECT_EQ(chipPrice({}, 0), 0);
}

TEST(WarRights, TheRoleAnswerShowsOnlyWhatTheRankMayDo) {
    using enum Turn;
    // A field that a row does not name keeps its default, meaning that nothing is to be turned. An
    // amount above zero swaps the bid button for the add button, for rank 6 as well. Outside
    // bidding only role 0 gets a change, with its own row hidden.
    const struct {
        int role;
        bool bidding;
        int amount;
        BidButtons buttons;
    } cases[] = {
        {1, true, 0, {.bid = On, .add = Off}},
        {2, true, 0, {.bid = On, .add = Off}},
        {6, true, 0, {.bid = Off, .add = Off, .leaderNotBid = true}},
        {1, true, 500, {.bid = Off, .add = On}},
        {6, true, 500, {.bid = Off, .add = On}},
        {0, true, 0, {.add = Off, .hideOwnRow = true}},
        {0, false, 0, {.add = Off, .hideOwnRow = true}},
        {6, false, 0, {}},
        {1, false, 500, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.role << " " << expected.bidding << " " << expected.amount);
        const BidButtons buttons = bidButtonsFor(expected.role, expected.bidding, expected.amount);
        EXPECT_EQ(buttons.bid, expected.buttons.bid);
        EXPECT_EQ(buttons.add, expected.buttons.add);
        EXPECT_EQ(buttons.hideOwnRow, expected.buttons.hideOwnRow);
        EXPECT_EQ(buttons.leaderNotBid, expected.buttons.leaderNotBid);
    }

    // Rank 2 may put out rank 3 but neither an equal nor rank 1, and rank 6 may put out nobody of
    // its own rank. With the first argument true, even rank 1 is refused.
    EXPECT_TRUE(mayPutOut(false, 1, 6));
    EXPECT_TRUE(mayPutOut(false, 2, 3));
    EXPECT_FALSE(mayPutOut(false, 2, 2));
    EXPECT_FALSE(mayPutOut(false, 2, 1));
    EXPECT_FALSE(mayPutOut(false, 6, 6));
    EXPECT_FALSE(mayPutOut(true, 1, 6));
}

TEST(WarLobby, OnlyAGuildWithANameHoldsAnArea) {
    // The second area has no holder yet, so its name is empty, just like that of a player without
    // a guild.
    const std::vector<FactionFightingAreaStatusInfo> areas{{9101, "Tigers", GuildWarPhase::Idle, 0},
                                                           {9102, "", GuildWarPhase::Bidding, 60}};
    EXPECT_FALSE(holdsNoArea({0, "Tigers", areas}));
    EXPECT_TRUE(holdsNoArea({0, "Wolves", areas}));
    EXPECT_TRUE(holdsNoArea({0, "", areas})) << "no guild never matches an unheld area";
    EXPECT_TRUE(holdsNoArea({0, "Tigers", {}}));
}

TEST(WarContest, TheWinnerIsTheWinningSidesGuildAndABidIsAboveZero) {
    FacFtingUiBetInfo panel{.bids = {{1, "Tigers", 900, 5}, {2, "Wolves", 800, 6}}};
    EXPECT_EQ(winnerName(panel), "");
    panel.winningSide = 2;
    EXPECT_EQ(winnerName(panel), "Wolves");
    panel.winningSide = 1;
    EXPECT_EQ(winnerName(panel), "Tigers");
    // The bid of side 2 is removed while the panel still names it as the winner, so the name must
    // be looked up without assuming that both sides are there.
    panel.bids.resize(1);
    panel.winningSide = 2;
    EXPECT_EQ(winnerName(panel), "") << "a missing side names nobody";

    EXPECT_EQ(bidAmount("120"), 120);
    // Leading blanks are skipped and reading stops at the first character that is not a digit.
    EXPECT_EQ(bidAmount(" 7x"), 7);
    for (const std::string_view refused : {"0", "-5", "", "abc"})
        EXPECT_EQ(bidAmount(refused), std::nullopt) << refused;
}

}  // namespace
}  // namespace oblin::test
