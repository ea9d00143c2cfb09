/*
 * Checks the commands that keep the player, the hero, worn equipment, skills and opened functions
 * up to date. Answers are either written into the shared player data or just posted with an event,
 * and the tests pin down which of the two happens. Missing numbers matter throughout: depending on
 * the command they leave the old value, read as INT_MIN or fall back to a default. Costs that the
 * server does not send are worked out from database tables, which the tests replace with small
 * ones.
 */
#include "net/commands/PlayerCommands.h"

#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "model/popup/CPopWinList.h"
#include "model/skill/SkillInfo.h"
#include "net/commands/SkillCommands.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

using Functions = std::map<int, CFunctionInfo>;

class Player : public CommandTest, protected PlayerCommands, protected SkillCommands {
protected:
    Player() {
        usePackData();
        watch(kPlayerDataChanged, kGuideStepPushed, kGiftBagQueued, kFunctionChanged, kFunctionStatesAnswered,
              kEquipmentAnswered, kRoleAttributesAnswered, kFightAttributesAnswered, kSkillEvent);
    }

    CPersonalInfo& me = player();
    // Refers into the player's own list of heroes, so it must not be used once that list has been
    // cleared.
    CRoleInfo& hero = me.heroes.emplace_back();
    CPopWinList& popups = *CPopWinList::getInstance();
};

TEST_F(Player, RequestsAndResultCodes) {
    // The function states count differently from the other answers: 'RES' 1 is the success that
    // posts 0, while 'RES' 0 is a failure and posts 5.
    run({
        {postPushUInfoChange, 4, kPush, {{"{}", "134/0"}, {kUnreadable, "134/-1"}}},
        {postPushNoticeNewGuide, 3100, kPush, {{"{'ID':7}", "176/7:none"}, {"{}", "176/-1:none"}}},
        {postNoticeNewGuide, 3100, kNoBody},
        {postPushUpdateGiftBagProtocol,
         138,
         kPush,
         {{"{'id':9,'gid':1}", "162:0"}, {"{'id':9,'gid':2}", "162:0"}, {kUnreadable, "162:none"}}},
        {postGetFuncOpenStateProtocol,
         21,
         "{'FUNCTIONS':[]}",
         {{"{'RES':1}", "140:0"},
          {"{'RES':2}", "140:22"},
          {"{'RES':3}", "140:3"},
          {"{'RES':0}", "140:5"},
          {kUnreadable, "140:none"}}},
        {postGetEquipmentInfo,
         32,
         kNoBody,
         {{"{'res':0,'EQUIPLIST':[{'MID':1100001,'LEVEL':1}]}", "178:0"}, {"{'res':1}", "178:none"}}},
        {[] { postUpdateRoleAttributeInfo(7); },
         3300,
         "{'UID':7}",
         {{"{'RES':1}", "277/277:none"}, {kUnreadable, "277/277"}}},
        {[] { postUpdateRoleFightInfo(3); },
         3301,
         "{'F':3}",
         {{"{'res':1,'IF':{'NA':5}}", ""}, {kUnreadable, "278/278"}}},
        {postGetSkillList,
         22,
         kNoBody,
         {{"{'RES':1}", "164/0:none"}, {"{'RES':2}", "164/0"}, {kUnreadable, "164/0:none"}}},
        {setPushOpenSkill, 25, kPush, {{"{'TYPE':1,'ID':210005}", ""}, {kUnreadable, ""}}},
    });
    // Bag 9 was pushed twice and announced twice, but the first gid stays.
    EXPECT_EQ(popups.giftBags, (std::map<int, int>{{9, 1}}));
    // A pushed skill posts no event; it waits here for its popup. The unreadable push must not add
    // a second entry.
    EXPECT_EQ(popups.openedFunctions, (std::deque<COpenFuncStruct>{{PopupKind::Skill, -1, 1, 210005}}));
    EXPECT_EQ(hero.equipment.size(), 1u);
    // The refused fight answer carried 'NA':5, which must not reach the hero.
    EXPECT_EQ(hero.attack.normal, 0);
}

TEST_F(Player, ADataPushChangesOnlyWhatItHoldsAndNamesTheMostNotableChange) {
    // A captured reference follows the latest posting, so it can be compared after each push in
    // the loop.
    const auto& change = capture<PlayerChange>(kPlayerDataChanged, PlayerDataEvent::Changed);
    me.yuanbao = me.fightPower = 100;
    hero.ratings = {.hit = 0.5, .dodge = 0.5};
    postPushUInfoChange();
    // When several things change, one is named: level goes before VIP level, and VIP level before
    // fight power. Coins and life count as no notable change. The VIP level is read from 'UPDATA',
    // so the 9 sent in 'UDATA' has no effect.
    for (const auto& [push, expected] : std::vector<std::pair<std::string_view, PlayerChange>>{
             {"{'UDATA':{'COIN':5,'LVIP':9},'ROLE':{'HIT':0.0,'CURR_LIFE':7.0}}", PlayerChange::None},
             {"{'UDATA':{'TOTAL_FIGHT_POWER':110}}", PlayerChange::FightPower},
             {"{'UDATA':{'TOTAL_FIGHT_POWER':120},'UPDATA':{'LVIP':1}}", PlayerChange::VipLevel},
             {"{'UPDATA':{'LVIP':2},'ROLE':{'LEVEL':8}}", PlayerChange::Level}}) {
        answer(4, push);
        EXPECT_EQ(change, expected) << push;
    }
    // The previous fight power is the value before the latest change, 110, not the starting 100.
    // Yuanbao was not in any push and stays 100.
    EXPECT_EQ((std::vector{me.coin, me.yuanbao, me.previousFightPower, me.fightPower, me.vipLevel, hero.level,
                           hero.currentLife}),
              (std::vector{5, 100, 110, 120, 2, 8, 7}));
    // A zero that was sent is a value: hit drops from 0.5 to 0, while dodge, which was not sent,
    // keeps 0.5.
    EXPECT_EQ(hero.ratings, Ratings<double>{.dodge = 0.5});
}

TEST_F(Player, FunctionsFollowPushesAndAnswersButTheCampIsOnlyAFlag) {
    // The request lists the waiting functions, 3 and 5, and leaves out 4, which is open already.
    me.functions = {{3, {kFunctionWaiting}}, {4, {kFunctionOpen}}, {5, {kFunctionWaiting}}};
    // Result 2 is no plain success, yet its states are applied: function 3 opens. Id 99, which the
    // player does not have, is not added.
    exchange(postGetFuncOpenStateProtocol, 21, "{'FUNCTIONS':[{'id':3},{'id':5}]}",
             "{'RES':2,'FUNC_STATE':[{'id':3,'status':1},{'id':99,'status':1}]}");
    // The request goes out under 26, but the pushes it is about arrive under 20.
    exchange(postPushUpdateFuncsProtocol, 26, kNoBody, kNoReply);
    for (const std::string_view push : {"{'id':5,'status':0}", "{'id':57,'status':1}", "{'id':1,'status':1}"})
        answer(20, push);
    // An unreadable push is announced like the rest, which makes four postings for three readable
    // pushes.
    answer(20, kUnreadable);
    EXPECT_EQ(heard(), "139 139 139 139");
    // The push for 57 adds a function the player did not have. The one for id 1 adds none and sets
    // the flag for the camp choice instead.
    EXPECT_EQ(me.functions, (Functions{{3, {1}}, {4, {1}}, {5, {0}}, {57, {1}}}));
    EXPECT_TRUE(globals().campChoicePending);
}

TEST_F(Player, FightAttributesReachTheHeroAndItsFighter) {
    // Three life values are kept apart: the hero's 900 and 800 set here, and the 500 of the fight
    // answer, which must not overwrite them.
    hero.life = 900;
    hero.currentLife = 800;
    EXPECT_EQ(exchange([] { postUpdateRoleFightInfo(3); }, 3301, "{'F':3}",
                       "{'res':0,'IF':{'OB':1.0,'ANOB':2.0,'HIT':3.0,'DOD':4.0,'BS':5.0,'TOU':6.0,'PIE':7.0,'RESI':8.0,"
                       "'AH':9.0,'DH':10,'NA':11,'SA':12,'MA':13,'ND':14,'SD':15,'MD':16,'LF':500,'FH':2}}"),
              "278/278");
    const DynamicEntityInfo fighter = me.getDynamicEntityInfo();
    // The values run from 1 to 16 across ratings, attack and defence, so two swapped fields would
    // fail the comparison.
    EXPECT_EQ(fighter.ratings, (Ratings<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(fighter.attack, (DamageValues{11, 12, 13}));
    EXPECT_EQ(fighter.defence, (DamageValues{14, 15, 16}));
    EXPECT_EQ(std::tie(fighter.maxLife, fighter.life, fighter.fightLife, hero.reviveCount),
              std::tuple(900, 800, 500, 2));
    // This variant puts the fight life in place of the current life: 500 instead of 800. With a
    // fight life of -1 it falls back to 800.
    EXPECT_EQ(me.getDynamicEntityInfoEx().life, 500);
    hero.fightLife = -1;
    EXPECT_EQ(me.getDynamicEntityInfoEx().life, 800);

    // Without a hero there is nothing to describe or update: the kind is None and the update
    // returns false. From here on `hero` refers to a removed element and must not be touched.
    me.heroes.clear();
    EXPECT_EQ(me.getDynamicEntityInfoEx().kind, AttributeKind::None);
    EXPECT_FALSE(me.updateRoleFightInfo(fighter));
}

TEST_F(Player, AttributeDetailsAreOnlyPosted) {
    const auto& details = capture<RoleAttributeDetails>(kRoleAttributesAnswered, kRoleAttributesAnswered.id);
    exchange([] { postUpdateRoleAttributeInfo(7); }, 3300, "{'UID':7}",
             "{'RES':0,'IF':{'TI':4,'LV':12.9,'LF':300,'NA':11,'ANOBV':1.0,'OBV':2.0,'TOUV':3.0,'HITV':4.0,'DODV':5.0,"
             "'RESIV':6.0,'PIEV':7.0,'BSV':8.0}}");
    // Must stop the test here if nothing was posted, since the next lines read through the
    // captured value.
    ASSERT_TRUE(details);
    // The level is sent as 12.9 and cut to 12.
    EXPECT_EQ(std::tie(details->titleId, details->stats.level, details->stats.life, details->stats.attack.normal),
              std::tuple(4, 12, 300, 11));
    EXPECT_EQ(details->stats.ratingValues, (RatingValues{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(details->stats.defence.magic, INT_MIN) << "it was not sent";
    // The attack of 11 went out with the event and must not be stored in the hero.
    EXPECT_EQ(hero.attack.normal, 0);
}

TEST_F(Player, WornEquipmentIsWorkedOutAtItsLevel) {
    // Rows are matched by level, quality and position. The sword, level 3 at position 1, pays 30,
    // or 25 with 4 yuanbao. Its total adds up the levels reached so far, 20 + 30 = 50, without the
    // 40 of level 4 or the 99 of position 2.
    replaceTable("tbl_equip_reinforce_conf", "LEVEL, QUALITY, POSITION, COST, ZK_COST, ZK_YUANBAO",
                 "(2, 2, 1, 20, 0, 0), (3, 2, 1, 30, 25, 4), (4, 2, 1, 40, 0, 0), (3, 2, 2, 99, 0, 0)");
    replaceTable(
        "tbl_bag_equipmaterial_conf",
        "ID, NAME, QUALITY, COOLTIME, RID, LIFE, LIFE_UP, NORMAL_A, NORMAL_A_UP, NORMAL_D, NORMAL_D_UP, STUNT_A, "
        "STUNT_A_UP, STUNT_D, STUNT_D_UP, MAGIC_A, MAGIC_A_UP, MAGIC_D, MAGIC_D_UP",
        "(7, 'Sword', 2, 60, 1, 100, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    // No quality is given here; it has to come from the material table before the reinforcement
    // row can be found. Life grows from the second level on: 100 + 2 * 10 = 120.
    const CEquipInfo& sword = hero.equipment[1] = {.goodsId = 7, .position = 1, .level = 3};
    const CEquipInfo& unknown = hero.equipment[2] = {.goodsId = 8, .position = 2, .level = 3, .quality = 2};
    me.getEquipInfoFromDB();
    EXPECT_EQ((std::vector{sword.life.current, sword.reinforceCost, sword.discountCost, sword.discountYuanbao,
                           sword.totalReinforceCost}),
              (std::vector{120, 30, 25, 4, 50}));
    // Goods 8 is missing from the material table, so it gets no cost, although a row for its
    // level, quality and position exists with 99.
    EXPECT_EQ(unknown.reinforceCost, 0);
}

TEST_F(Player, AnActiveSkillCostsWhatItsNextLevelsRowSaysAndAPassiveOneWhatTheServerSays) {
    // The skill is at level 3, so the price of its next step stands in the row for level 4. Ids 1,
    // 9 and 5 there give coins 10, honour 20 and yueli 30; using row 3 would give 1 coin.
    replaceTable("tbl_skill_level_up_conf", "ID, LEVEL, COST",
                 R"((1, 3, '[{"ID":1,"NUM":1}]'), (1, 4, '[{"ID":1,"NUM":10},{"ID":9,"NUM":20},{"ID":5,"NUM":30}]'))");
    const auto& list = capture<SkillInfoList>(kSkillEvent, SkillEvent::List);
    exchange(postGetSkillList, 22, kNoBody,
             "{'RES':0,'ASKS':[{'ID':1,'LV':3,'POS':2,'OPEN':1,'UP_LV':9,'FAT':1.5,'EH':40}],"
             "'PSKS':[{'ID':2,'LV':1,'OPEN':0,'UP_LV':5,'COINS':11,'SW':21,'YUELI':31}]}");
    ASSERT_TRUE(list);
    const auto describe = [](const BasicSkillInfo& s) {
        return std::tie(s.level, s.slot, s.opened, s.upgradeLevel, s.damageFactor, s.extraDamage, s.coinCost,
                        s.honourCost, s.yueliCost);
    };
    EXPECT_EQ(describe(list->active.at(1)), std::tuple(3, 2, true, 9, 1.5f, 40, 10, 20, 30));
    // The passive skill has no table row and takes 11, 21 and 31 from the answer. Its missing
    // position reads as slot -1, and the missing damage values as 0.
    EXPECT_EQ(describe(list->passive.at(2)), std::tuple(1, -1, false, 5, 0.f, 0, 11, 21, 31));

    const auto& raised = capture<Skill_LevelUp>(kSkillEvent, SkillEvent::LevelUp);
    exchange([] { postLevelSkill(1); }, 24, "{'ID':1}", "{'RES':0,'ID':1,'EH':45}");
    EXPECT_EQ(std::tie(raised->result, raised->skillId, raised->extraDamage), std::tuple(0, 1, 45));
    exchange([] { postLevelSkill(1); }, 24, "{'ID':1}", kUnreadable);
    // An unreadable answer posts -1, -1 and 0, whereas a readable refusal keeps its result and
    // marks the missing fields with INT_MIN. Listeners see two different kinds of failure.
    EXPECT_EQ(std::tie(raised->result, raised->skillId, raised->extraDamage), std::tuple(-1, -1, 0));
    exchange([] { postLevelSkill(1); }, 24, "{'ID':1}", "{'RES':2}");
    EXPECT_EQ(std::tie(raised->result, raised->skillId, raised->extraDamage), std::tuple(2, INT_MIN, INT_MIN));
}

TEST_F(Player, AnEquippedSkillGoesToTheOpenPanelOrElseIntoTheSkillMap) {
    const auto equip = [&](std::string_view reply) {
        return exchange([] { postEquipSkill(7, -2, 0); }, 23, "{'TYPE':0,'POS':-2,'ID':7}", reply);
    };
    // With the panel closed nothing is posted and the skill goes straight into the map, its damage
    // factor cut from 2.9 to 2. The refused skill 8 is not stored.
    EXPECT_EQ(equip("{'RES':0,'ID':7,'POS':3,'FAT':2.9,'EH':5}"), "");
    EXPECT_EQ(equip("{'RES':1,'ID':8}"), "");
    // The factor is -2 and the extra damage is missing. Both are logged as negative and stored as
    // 0, so both messages have to be expected.
    equip("{'RES':0,'ID':6,'POS':1,'FAT':-2}");
    log.expect("damage factor is negative");
    log.expect("extra damage is negative");

    const auto& state = capture<NetworkState>(kSkillEvent, SkillEvent::Equipped);
    // From here on the answer goes to the panel as an event, and the map is left alone: skill 9
    // does not appear in it below.
    globals().setSkillDlgOpended(true);
    EXPECT_EQ(equip("{'RES':0,'ID':9}"), "164/1");
    EXPECT_EQ(equip("{'RES':2}"), "164/1:none");
    equip("{'RES':1}");
    EXPECT_EQ(state->code, 17);
    EXPECT_EQ(me.skills, (SkillMap{{6, {6, 1, true, 0, 0}}, {7, {7, 3, true, 2, 5}}}));
}

// Tests the upper end of the range and the first value beyond each end; both outsiders share one
// fallback text.
TEST_F(Player, GuildRolesOutsideOneToSixHaveNoName) {
    EXPECT_EQ(getFactionRoleName(6), text("FACTION_ROLENAME_6"));
    for (const int role : {0, 7}) EXPECT_EQ(getFactionRoleName(role), text("FACTION_ROLENAME_NONE"));
}

}  // namespace
}  // namespace oblin::test
