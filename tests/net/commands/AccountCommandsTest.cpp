/*
 * Plays account requests against scripted replies and checks the bytes asked for, the events heard
 * and the state left in the player and the shared models. Most cases are rows for run(), each with
 * a call, its command number, the expected body and pairs of reply and event. Where the payload
 * matters, a captured reference shows the latest one posted.
 */
#include "net/commands/AccountCommands.h"

#include "model/account/AccountRecords.h"
#include "model/account/CVIPInfo.h"
#include "model/activity/CurActivityInfo.h"
#include "model/city/CityTopics.h"
#include "model/player/CPersonalInfo.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

// Inheriting from the commands lets the rows name the post functions without a qualifier.
class Account : public CommandTest, protected AccountCommands {
protected:
    Account() {
        usePackData();
        watch(kCampEvent, kCityHudEvent, kVipInfoAnswered, kVipAwardAnswered, kGoldRuneEvent, kTitlesAnswered,
              kTitleChangeAnswered, kActivityStateChanged);
    }
};

TEST_F(Account, RequestsAndResultCodes) {
    // Level 2 needs 200 and level 3 needs 300, so a player at VIP 2 must be shown 300 as the next
    // goal.
    replaceTable("tbl_vip_init", "LEVEL, YB", "(2, 200), (3, 300)");
    run({
        {[] { postJoinCamp(2); },
         1701,
         "{'CAMP_ID':2}",
         {{"{'RES':0,'CAMP_ID':2}", "182/0"}, {kUnreadable, "182/0:none"}}},
        {postBuyThew,
         175,
         kNoBody,
         {{"{'RES':0,'ST_T':2}", "183/1"}, {"{'RES':1,'ST_T':9}", "183/1"}, {kUnreadable, "183/1:none"}}},
        {postGetVIPInfo, 1500, kNoBody, {{"{'RES':0,'YB':250,'VIP':2,'CT':1}", "160:0"}, {"{'RES':1}", "160:none"}}},
        {postGetVIPAward, 1501, kNoBody, {{"{'RES':0}", "161:0"}, {"{'RES':1}", "161:none"}}},
        {postGetGoldRuneInfo, 200, kNoBody, {{kUnreadable, "168/0:none"}}},
        {postUseGoldRune, 201, "{'NUMBERS':1}", {{kUnreadable, "168/1:none"}}},
        {postGetTitleListPotocol,
         40,
         kNoBody,
         {{"{'RES':0,'TS':[{'ID':9},{'ID':4}]}", "142:0"}, {"{'RES':1}", "142:5"}, {kUnreadable, "142:none"}}},
        {[] { postChangeTitlePotocol(9); },
         41,
         "{'T':9}",
         {{"{'RES':0}", "143:0"}, {"{'RES':1}", "143:6"}, {"{'RES':2}", "143:5"}}},
    });
    const CVIPInfo& vip = *CVIPInfo::getInstance();
    EXPECT_EQ(std::tie(vip.rechargedYuanbao, vip.level, vip.awardAvailable, vip.nextLevelYuanbao),
              std::tuple(250, 2, true, 300));
    // The refused purchase said 9 after the granted one had said 2, so a refusal must not touch
    // the count.
    EXPECT_EQ(player().staminaPurchasesToday, 2);
    EXPECT_EQ(player().ownedTitles, (std::vector{9, 4}));
}

TEST_F(Account, TheGoldRuneHasAResultOnlyWhenUsed) {
    const auto& state = capture<GoldRuneInfo>(kGoldRuneEvent, GoldRuneEvent::State);
    const auto& used = capture<GoldRuneInfo>(kGoldRuneEvent, GoldRuneEvent::Used);
    // One reply serves both commands. The query leaves the first member at 1 although RES is 0,
    // and takes the other four values; the use takes RES, NUMBERS and YBCOST and ignores the rest.
    const std::string_view reply = "{'RES':0,'NUMBERS':2,'YBCOST':3,'GOLDS':4,'NEXT_VIP_NUM':5}";
    exchange(postGetGoldRuneInfo, 200, kNoBody, reply);
    exchange(postUseGoldRune, 201, "{'NUMBERS':1}", reply);
    EXPECT_EQ(state, (GoldRuneInfo{1, 2, 3, 4, 5}));
    EXPECT_EQ(used, (GoldRuneInfo{0, 2, 3}));
}

TEST_F(Account, TheStaminaOfferIsTheNextPurchaseWithinTheVipLimit) {
    replaceTable("tbl_buy_strength_times", "VIP_LEVEL, BUY_STRENGTH_LIMIT", "(0, 1), (1, 5)");
    // Row 5 is absent although the limit of VIP 1 allows a fifth purchase, while rows 6 and 8
    // exist beyond that limit. So an empty offer after 5 or 7 purchases comes from the limit and
    // not from a missing row.
    replaceTable("tbl_buy_strength", "BUY_INDEX, ADD_STRENGTH, YUANBAO_COST",
                 "(2, 1, 1), (3, 40, 60), (6, 1, 1), (8, 1, 1)");
    const auto& offer = capture<ThewInfo>(kCityHudEvent, CityHudEvent::StaminaOffer);
    player().vipLevel = 1;
    // After 2 purchases the third is offered, with 5 - 2 = 3 left, for 60 and bringing 40. After 4
    // there is 1 left but no row to price it. The map runs upwards, so 7, the one count above the
    // limit that logs a fault, comes last.
    for (const auto& [bought, expected] :
         std::map<int, ThewInfo>{{2, {1, false, 3, 60, 40}}, {4, {1, false, 1}}, {5, {}}, {7, {}}}) {
        player().staminaPurchasesToday = bought;
        postInitBuyThew();
        EXPECT_EQ(offer, expected) << bought;
        EXPECT_EQ(log.faults().empty(), bought <= 5);
    }
    log.expect("more stamina was bought");
}

TEST_F(Account, ActivitiesStartAndStopApart) {
    const auto& running = CurActivityInfo::getInstance()->running;
    postPushActivityGetOpenState_Pvp();
    postPushActivityGetOpenState_FactionFighting();
    EXPECT_EQ(exchange(postActivityGetOpenState_Pvp, 5006, kNoBody, "{'res':0,'st':0}"), "239/0");
    EXPECT_EQ(exchange(postActivityGetOpenState_FactionFighting, 3226, kNoBody, "{'res':0,'st':0}"), "239/1");
    // Each running activity puts its own factor into the product, so 6 = 2 * 3 means that both
    // run.
    EXPECT_EQ(running.product(), 6);

    answer(3226, "{'res':0,'st':1}");
    answer(5006, "{'res':0,'st':0}");
    answer(5006, "{'res':0,'st':2}");
    answer(5006, "{'res':1,'st':1}");
    EXPECT_EQ(heard(), "239/1 239/0 239/0");
    // Only the factor 3 has gone: one activity stopped and the other went on. A repeated start
    // does not multiply its factor in twice.
    EXPECT_EQ(running.product(), 2);
}

}  // namespace
}  // namespace oblin::test
