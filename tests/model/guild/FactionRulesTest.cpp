/*
 * Checks the rules behind the guild and shop screens by calling them directly: who may do what to
 * whom, when a list or a search turns to the server, what a donation costs and earns, which key a
 * new row gets, how the countdown and the shop grid are laid out, and which topic an event goes
 * to. A refusal is returned as the key of a text, and an empty string means the action is allowed.
 * Rules with many combinations are written as tables of cases, and SCOPED_TRACE names the row that
 * failed.
 */
#include <gtest/gtest.h>

#include "model/guild/FactionRules.h"
#include "model/guild/FactionScreens.h"

namespace oblin::test {
namespace {

// The uid of the acting player; a target with this uid is the player himself.
constexpr int kMe = 7;

TEST(FactionRights, EachRankMayDoOnlyWhatItsRowAllows) {
    const FactionMember leader{.uid = 1, .role = kFactionLeader};
    const FactionMember manager{.uid = 2, .role = kFactionManager};
    const FactionMember member{.uid = 3, .role = kFactionMember};
    // A rank given by its number. A manager may remove it like a plain member, and it has no right
    // to manage.
    const FactionMember elder{.uid = 4, .role = static_cast<FactionRole>(3)};
    const FactionMember me{.uid = kMe, .role = kFactionLeader};
    using enum FactionAction;
    // The order of the checks shows in the answers. A manager who picks himself is told so,
    // although this target also carries the leader's rank, which alone would give the answer about
    // rights. Impeach works without a target, while Transfer refuses a null one.
    const struct {
        FactionRole mine;
        FactionAction action;
        const FactionMember* target;
        std::string_view refusal;
    } cases[] = {
        {kFactionLeader, Transfer, &member, ""},
        {kFactionLeader, Transfer, nullptr, "FACTION_ERROR_MGR_NOSELECT"},
        {kFactionLeader, Transfer, &me, "FACTION_TIP_MGR_SELF"},
        {kFactionManager, Transfer, &member, "FACTION_TIP_MGR_RIGHT"},
        {kFactionLeader, SetManager, &member, ""},
        {kFactionLeader, SetManager, &manager, "FACTION_ERROR_MGR_MEMBER_MGRREADY"},
        {kFactionManager, SetManager, &member, "FACTION_TIP_MGR_RIGHT"},
        {kFactionLeader, RetractManager, &manager, ""},
        {kFactionLeader, RetractManager, &member, "FACTION_ERROR_MGR_MEMBER_NOTMGR"},
        {kFactionLeader, Remove, &manager, ""},
        {kFactionManager, Remove, &member, ""},
        {kFactionManager, Remove, &elder, ""},
        {kFactionManager, Remove, &leader, "FACTION_TIP_MGR_RIGHT"},
        {kFactionManager, Remove, &manager, "FACTION_TIP_MGR_RIGHT"},
        {kFactionMember, Remove, &member, "FACTION_TIP_MGR_RIGHT"},
        {kFactionManager, Remove, &me, "FACTION_TIP_MGR_SELF"},
        {kFactionLeader, Impeach, nullptr, "FACTION_TIP_DELATE"},
        {kFactionMember, Impeach, nullptr, ""},
        {kFactionManager, Impeach, nullptr, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.mine << " " << static_cast<int>(expected.action));
        EXPECT_EQ(factionRefusal(expected.mine, expected.action, expected.target, kMe), expected.refusal);
    }
    EXPECT_TRUE(mayManage(kFactionLeader));
    EXPECT_TRUE(mayManage(kFactionManager));
    EXPECT_FALSE(mayManage(kFactionMember));
    EXPECT_FALSE(mayManage(static_cast<FactionRole>(3)));
}

TEST(FactionList, AsksThePageAfterTheLoadedRowsOnlyNearTheirEnd) {
    // A page is wanted when at most ten loaded rows remain: 10 - 0 and 20 - 10 pass, but 20 - 9 =
    // 11 does not. Both flags must be true as well, whatever the position.
    EXPECT_TRUE(wantsNextPage(true, true, 0, 10));
    EXPECT_FALSE(wantsNextPage(true, true, 9, 20));
    EXPECT_TRUE(wantsNextPage(true, true, 10, 20));
    EXPECT_FALSE(wantsNextPage(false, true, 30, 24));
    EXPECT_FALSE(wantsNextPage(true, false, 30, 24));
}

TEST(FactionList, SearchesTheLoadedRowsByExactBytesFirst) {
    // The names differ only in the case of their first letter, so a comparison that ignores case
    // would find row 1 for both.
    const std::map<int, FactionSimpleInfo> loaded{{1, {.id = 10, .name = "Dawnwatch", .index = 1}},
                                                  {2, {.id = 11, .name = "dawnwatch", .index = 2}}};
    // A full match is shown at once, even if more pages exist. Part of a name matches nothing, and
    // then morePages decides between asking the server and giving up. The key is -1 unless a row
    // is shown.
    const struct {
        std::string_view name;
        bool morePages;
        SearchStep step;
        int key;
    } cases[] = {
        {"dawnwatch", false, SearchStep::Shown, 2},
        {"Dawnwatch", true, SearchStep::Shown, 1},
        {"Dawn", true, SearchStep::AskServer, -1},
        {"Dawn", false, SearchStep::NotFound, -1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const SearchDecision decision = decideSearch(loaded, expected.name, expected.morePages);
        EXPECT_EQ(decision.step, expected.step);
        EXPECT_EQ(decision.key, expected.key);
    }
}

TEST(FactionList, NameLimitsAreInBytes) {
    EXPECT_EQ(searchNameRefusal(""), "FACTION_ERROR_NAME_EMPTY");
    // A search accepts 24 bytes and refuses 25.
    EXPECT_EQ(searchNameRefusal(std::string(24, 'a')), "");
    EXPECT_EQ(searchNameRefusal(std::string(25, 'a')), "FACTION_ERROR_NAME_TOOLONG");
    EXPECT_EQ(foundingNameRefusal(""), "FACTION_TIP_EDITBOX");
    EXPECT_EQ(foundingNameRefusal(std::string(23, 'a')), "");
    // Six characters of four UTF-8 bytes each make 24 bytes, one more than the 23 accepted above,
    // so a name that looks short is still too long to found a guild with.
    std::string sixWide;
    for (int i = 0; i < 6; ++i) sixWide += "\xF0\x9F\x98\x80";
    EXPECT_EQ(foundingNameRefusal(sixWide), "FACTION_ERROR_NAME_TOOLONG");
}

TEST(FactionDonation, CoinsAreStepsOfTenThousandAndYuanbaoEarnAtTheRate) {
    // The typed number counts steps of 10000 coins, and the contribution is the amount divided by
    // the rate, rounded down: 10000 / 3 = 3333. Zero, nothing and letters are refused alike. A
    // number too large for an int is refused as more than the player has, and a rate of 0 is
    // refused before it can divide. A refused plan carries zeros.
    const struct {
        std::string_view typed;
        int coins, rate;
        std::string_view refusal;
        int amount, contribution;
    } coinCases[] = {
        {"3", 30000, 100, "", 30000, 300},
        {"3", 29999, 100, "FACTION_DONATE_ERROR_COIN_NOTENOUGH", 0, 0},
        {"1", 10000, 3, "", 10000, 3333},
        {"0", 99999, 100, "FACTION_DONATE_ERROR_COIN_NUM", 0, 0},
        {"", 99999, 100, "FACTION_DONATE_ERROR_COIN_NUM", 0, 0},
        {"gold", 99999, 100, "FACTION_DONATE_ERROR_COIN_NUM", 0, 0},
        {"9999999999", INT32_MAX, 100, "FACTION_DONATE_ERROR_COIN_NOTENOUGH", 0, 0},
        {"1", 10000, 0, "FACTION_DONATE_ERROR", 0, 0},
    };
    for (const auto& expected : coinCases) {
        SCOPED_TRACE(expected.typed);
        const DonationPlan plan = planCoinDonation(expected.typed, expected.coins, expected.rate);
        EXPECT_EQ(plan.refusal, expected.refusal);
        EXPECT_EQ(plan.amount, expected.amount);
        EXPECT_EQ(plan.contribution, expected.contribution);
    }

    // Here the rate multiplies, 5 * 10 = 50, where for coins it divides.
    EXPECT_EQ(planYuanbaoDonation("5", 10, 10).contribution, 50);
    EXPECT_EQ(planYuanbaoDonation("0", 10, 10).refusal, "FACTION_DONATE_ERROR_YUANBAO_NUM");
    // Asking for more than the player holds sets a flag for a dialog, also when the typed number
    // does not fit an int.
    EXPECT_TRUE(planYuanbaoDonation("11", 10, 10).refusedByDialog);
    EXPECT_TRUE(planYuanbaoDonation("99999999999", 10, 10).refusedByDialog);
    EXPECT_EQ(planYuanbaoDonation("5", 10, 0).refusal, "FACTION_DONATE_ERROR_YUANBAO_MIN_TITLE");
}

TEST(FactionKeys, OwnRowsGoAboveAndNewMembersBelow) {
    const std::map<int, int> empty;
    const std::map<int, int> rows{{0, 0}, {9, 0}};
    const std::map<int, int> own{{-2, 0}, {0, 0}};
    // A map runs in key order, so a row is placed by its key: one below the lowest to stand first,
    // one above the highest to stand last. An empty map starts at 1 either way.
    EXPECT_EQ(keyAbove(empty), 1);
    EXPECT_EQ(keyAbove(rows), -1);
    EXPECT_EQ(keyAbove(own), -3);
    EXPECT_EQ(keyBelow(empty), 1);
    EXPECT_EQ(keyBelow(rows), 10);
}

TEST(ShopCountdown, StartsUnpaddedThenCountsDownToTheRenewal) {
    ShopCountdown countdown;
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds. Setting the time writes no leading zeros;
    // the first tick brings them in.
    countdown.secondsToTime(3723);
    EXPECT_EQ(countdown.text(), "1:2:3");
    EXPECT_EQ(countdown.tick(), ShopCountdown::Tick::Shown);
    EXPECT_EQ(countdown.text(), "01:02:02");

    // A full hour makes one tick borrow through both the minutes and the seconds.
    countdown.secondsToTime(3600);
    countdown.tick();
    EXPECT_EQ(countdown.text(), "00:59:59");

    // The tick that reaches zero still counts as shown. Only the one after it reports RunOut, and
    // the text stays at zero.
    countdown.secondsToTime(1);
    countdown.tick();
    EXPECT_EQ(countdown.text(), "00:00:00");
    EXPECT_EQ(countdown.tick(), ShopCountdown::Tick::RunOut);
    EXPECT_EQ(countdown.text(), "00:00:00");
}

TEST(ShopCountdown, AnOfferRunOutShowsTheWaitingLayerThenAsksOnce) {
    // The steps start over after asking, so one object serves repeated renewals and a second Ask
    // again follows a ShowWaiting.
    RenewalTicks ticks;
    EXPECT_EQ(ticks.next(), RenewalTicks::Step::ShowWaiting);
    EXPECT_EQ(ticks.next(), RenewalTicks::Step::Ask);
    EXPECT_EQ(ticks.next(), RenewalTicks::Step::ShowWaiting);
    EXPECT_EQ(ticks.next(), RenewalTicks::Step::Ask);
}

TEST(ShopGoods, ARunOfOneGoodsIsKeptAtEachChangeOfCount) {
    // Rows 1 and 2 have the same goods and count and become one. Row 4 repeats them but follows a
    // different count, so it is kept: a row is compared with the one before it, not with all
    // earlier ones.
    const std::vector<ShopRow> rows{{1, 100, 1}, {2, 100, 1}, {3, 100, 2}, {4, 100, 1}, {5, 200, 1, 10, 5, 9, 3}};
    const std::vector<MerchandiseInfo> goods = allGoodsOf(rows, 5);
    // ASSERT ends the test on a wrong size, before the indexes below could read past the end.
    ASSERT_EQ(goods.size(), 4u);
    EXPECT_EQ(goods[0].rowId, 1);
    EXPECT_EQ(goods[1].rowId, 3);
    EXPECT_EQ(goods[2].rowId, 4);
    EXPECT_EQ(goods[3].slot, 3);
    EXPECT_EQ(goods[3].lockState, 2);
    EXPECT_EQ(goods[3].badge, 3);
    EXPECT_EQ(goods[0].lockState, 1);
    EXPECT_EQ(goods[0].bought, -1);
}

TEST(ShopGoods, SevenGoodsMakeThreeRows) {
    // Seven goods in three columns need three rows. Places are measured from the bottom, so the
    // first row stands highest, at 431 - 139 = 292, and each further row is 139 lower. The last
    // goods, index 6, comes to column 0 at 14.
    const ShopGrid grid(7);
    EXPECT_EQ(grid.height(), 431);
    EXPECT_EQ(grid.place(0), Vec2(6, 292));
    EXPECT_EQ(grid.place(2), Vec2(6 + 2 * 249, 292));
    EXPECT_EQ(grid.place(6), Vec2(6, 292 - 2 * 139));
}

TEST(FactionTopics, EachAnswerGoesToTheFamilyThatReadsIt) {
    // Topics are compared by address, so an equal copy of one would not match. A null pointer
    // means that the event goes to none of these families, and it is also the answer for the bare
    // number 5.
    EXPECT_EQ(factionTopicOf(FactionEvent::List), &kFactionListEvent);
    EXPECT_EQ(factionTopicOf(FactionEvent::Detail), &kFactionMainEvent);
    EXPECT_EQ(factionTopicOf(FactionEvent::Impeached), &kFactionMainEvent);
    EXPECT_EQ(factionTopicOf(FactionEvent::Donated), &kFactionDonateEvent);
    EXPECT_EQ(factionTopicOf(FactionEvent::NoticeSet), &kFactionManagerEvent);
    EXPECT_EQ(factionTopicOf(FactionEvent::MyRole), nullptr);
    EXPECT_EQ(factionTopicOf(FactionEvent::JoinedOrKicked), nullptr);
    EXPECT_EQ(factionTopicOf(static_cast<FactionEvent>(5)), nullptr);
}

}  // namespace
}  // namespace oblin::test
