/*
 * Checks the commands for reinforcing and rebuilding equipment, for rocks and for the gem draw,
 * each by its request, the code announced and the state left behind. Replies are played in
 * sequence against the same player, CRockInfos and GemInfo, so a refusal placed after a success
 * also shows whether stored data survives it. That differs by command: some refusals keep the
 * data, some still update it and some clear it.
 */
#include "net/commands/EquipmentCommands.h"

#include <fmt/core.h>

#include "model/bag/BagEvents.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/GemCommands.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Equipment : public CommandTest, protected EquipmentCommands {
protected:
    Equipment() {
        watch(kReinforceStateAnswered, kEquipReinforced, kRefinePanelAnswered, kEquipRefined, kCoolTimeCleared,
              kBagEvent, kRockMergeEvent, kRockFillInEvent);
    }
};

TEST_F(Equipment, ReinforcingAndRebuilding) {
    run({{postGetEquipListProtocol,
          140,
          kNoBody,
          {{"{'RES':0,'CTM':90,'IC':2}", "199:0"}, {"{'RES':1,'CTM':1}", "199:25"}, {kUnreadable, "199:none"}}},
         {[] { postEquipLevelUpProtocol(7, true); },
          141,
          "{'EID':7,'OWNER':0,'IS_ZK':true,'IS_DOUBLE':false}",
          {{"{'RES':0}", "200:0"}, {"{'RES':3}", "200:23"}, {"{'RES':8}", "200:5"}, {"{'RES':11}", "200:34"}}},
         {[] { postEquipRefineProtocol(7, enumUpgradeType::Upgrade, true); },
          143,
          "{'EID':7,'TYPE':2,'BY_YUANBAO':false,'KEEP_LEVEL':true,'ROLEID':false}",
          {{"{'RES':0}", "202:0"}, {"{'RES':7}", "202:37"}, {"{'RES':140}", "202:50"}}},
         {postClearCoolTime, 145, kNoBody, {{"{'RES':0}", "203:0"}, {"{'RES':1}", "203:27"}}}});
    // IC is 2 and still reads as locked. The refused reply with CTM 1 came later and didn't touch
    // the 90.
    EXPECT_EQ(std::tie(player().reinforceCoolDown, player().reinforceLocked), std::tuple(90, true));
}

TEST_F(Equipment, HeldMaterialsAreCountedInEveryRuleOfEveryHero) {
    CRoleInfo hero;
    // Goods 5 appears in both rules and goods 6 in one, so an update that stops at the first match
    // would show up in the counts.
    hero.equipment[1].transferRules = {{.materials = {{.goodsId = 5}, {.goodsId = 6}}},
                                       {.materials = {{.goodsId = 5}}}};
    player().heroes = {hero, hero};
    const auto ask = [this](int result, int held) {
        return exchange([] { postEquipRefinePannelProtocol(7, enumUpgradeType::Rebuild); }, 142,
                        "{'EID':7,'TYPE':1,'ROLEID':0}",
                        fmt::format("{{'RES':{},'MATERIAL':[{{'MID':5,'NUM_HAS':{}}}]}}", result, held));
    };
    // Taken from the player after the assignment above, since the heroes there are copies of the
    // local one. It looks at the second hero, which an update of the first alone would miss.
    const auto& rules = player().heroes[1].equipment[1].transferRules;
    const auto held = [&rules] {
        return std::array{rules[0].materials[0].countHeld, rules[0].materials[1].countHeld,
                          rules[1].materials[0].countHeld};
    };
    EXPECT_EQ(ask(0, 3), "201:0");
    EXPECT_EQ(held(), (std::array{3, 0, 3}));
    // Result 5 is reported as code 36 but still brings the counts up to date, from 3 to 4. Result
    // 2 doesn't: its 9 is ignored, so the last check finds 4 again.
    EXPECT_EQ(ask(5, 4), "201:36");
    EXPECT_EQ(ask(2, 9), "201:26");
    EXPECT_EQ(held(), (std::array{4, 0, 4}));
}

TEST_F(Equipment, AnUnknownRockKeepsItsPlaceEmpty) {
    usePackData();
    run({{postGetRockList,
          150,
          kNoBody,
          {{"{'RES':0,'RL':[{'TY':1,'GR':1},{'TY':1,'GR':1}]}", "170/18"},
           {"{'RES':0,'RL':[{'TY':1,'GR':1,'N':4},{'TY':99,'GR':1},{'TY':2,'GR':2,'N':6}]}", "170/18"},
           {"{'RES':1}", "170/18"},
           {kUnreadable, "170/18:none"}}}});
    const auto& rocks = CRockInfos::getInstance()->rocks;
    // The second reply replaces the first list. Type 99 is unknown and gets no entry, yet the rock
    // behind it keeps index 2, so the keys are 0 and 2 and may have gaps. The failed replies after
    // it leave the list alone.
    EXPECT_EQ(rocks.size(), 2U);
    EXPECT_EQ(std::tie(rocks.at(2).index, rocks.at(2).rock.goodsId, rocks.at(2).rock.count), std::tuple(2, 1200022, 6));
}

TEST_F(Equipment, MovingMergingAndBuyingRocks) {
    const auto& moved = capture<NetworkState>(kRockFillInEvent, RockPanelEvent::Answered);
    const auto& merged = capture<NetworkState>(kRockMergeEvent, RockPanelEvent::Answered);
    const auto& bought = capture<NetworkState>(kBagEvent, BagEvent::RockBought);
    CRockInfos& store = *CRockInfos::getInstance();
    // postBuyRock takes no arguments: type and grade of its request come from the store, so they
    // must be set before the call.
    store.purchaseIdle = false;
    store.purchaseType = 2;
    store.purchaseGrade = 3;
    run({{[] { postMoveRock(2, 3, kRockToEquipment, 7); },
          151,
          "{'type':2,'grade':3,'to':1,'eid':7}",
          {{"{'RES':5}", "174/1"}}},
         {[] { postMergeRock(1, 2, 3, 4, 5); },
          152,
          "{'type':1,'grade':2,'num':3,'tg':4,'ct':5}",
          {{"{'X':0}", "173/1"}}},
         {postBuyRock, 153, "{'type':2,'grade':3}", {{"{'RES':3}", "170/19"}}}});
    // A reply without RES still yields a code here, 5 for the merge, and not an empty state.
    EXPECT_EQ(std::tie(moved->code, merged->code, bought->code), std::tuple(7, 5, 18));
    // Even the refused purchase leaves the store idle again; otherwise it would stay marked as
    // busy.
    EXPECT_TRUE(store.purchaseIdle);
}

class Gems : public CommandTest, protected GemCommands {
protected:
    Gems() { watch(kGemInfoAnswered, kGemDrawn); }
};

TEST_F(Gems, TheStoreHoldsOnlyTheLatestStateAndDraw) {
    const GemInfo& gems = *GemInfo::getInstance();
    EXPECT_EQ(
        exchange(
            postOldGemInfo, 3000, kNoBody,
            "{'RES':0,'HL':[{'ID':1,'NAME':'Li','IID':2,'IN':3},{'ID':1.0,'NAME':2,'IID':2,'IN':3.0}],'OL':[{'IID':4}],"
            "'TL':[{'IID':10,'IN':5},{'IID':11,'IN':6}]}"),
        "243:0");
    const GemInfo::HlInfo entry = gems.history.at(0);
    EXPECT_EQ(std::tie(entry.id, entry.playerName, entry.goodsId, entry.count), std::tuple(1, "Li", 2, 3));
    const GemInfo::HlInfo mistyped = gems.history.at(1);
    // Unlike the bag's numbers, 1.0 is not accepted as an integer here: the id and count become -1
    // and a name of the wrong type becomes empty, while the valid IID is kept.
    EXPECT_EQ(std::tie(mistyped.id, mistyped.playerName, mistyped.goodsId, mistyped.count), std::tuple(-1, "", 2, -1));
    EXPECT_EQ(std::tie(gems.secondList.at(0).goodsId, gems.secondList.at(0).count), std::tuple(4, -1));

    const auto draw = [] { postGetGem(11, 1); };
    run({{draw,
          3001,
          "{'ID':11,'G':1}",
          {{"{'RES':0,'ID':11,'N':2,'A':[{'id':7,'count':1},{'id':7,'count':1}]}", "244:0"},
           {"{'RES':0,'ID':99,'N':0,'A':[{'id':8,'count':9}]}", "244:0"}}}});
    // N replaces the held count of the kind with that ID, so 11 goes from 6 to 2. ID 99 matches no
    // kind and changes none, but its award still replaces the two drawn before.
    EXPECT_EQ(std::tie(gems.kinds.at(0).heldCount, gems.kinds.at(1).heldCount), std::tuple(5, 2));
    ASSERT_EQ(gems.drawn.size(), 1U);
    EXPECT_EQ(std::tie(gems.drawn[0].goodsId, gems.drawn[0].count), std::tuple(8, 9));

    run({{draw, 3001, "{'ID':11,'G':1}", {{"{'RES':3001}", "244:18"}, {"{'RES':9}", "244:none"}}}});
    // Refused draws empty the last award, so an old one can't be shown again.
    EXPECT_TRUE(gems.drawn.empty());
    run({{postOldGemInfo, 3000, kNoBody, {{"{'RES':1}", "243:none"}, {"{'RES':2}", "243:7"}}}});
    // A refused state request clears the kinds as well, unlike the refused draws before it.
    EXPECT_TRUE(gems.kinds.empty());
}

}  // namespace
}  // namespace oblin::test
