/*
 * Checks the commands for instances and elite stages: first the requests and the event code for
 * each result, then what the answers leave in the shared models. The fixture puts the player on
 * map 100 with instance 103, and many requests take their ids from there. Later tests seed a model
 * with old entries, play one answer and read the model again, which shows what is replaced, merged
 * or kept. They also pin how repeated entries, missing keys and numbers of the wrong type are
 * handled, and these rules differ from answer to answer.
 */
#include "net/commands/InstanceCommands.h"

#include "core/GlobalManager.h"
#include "model/goods/BagView.h"
#include "model/instance/CInstInfos.h"
#include "model/instance/CTownDemonChapters.h"
#include "model/instance/CurInstInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "model/tasks/CTaskInfos.h"
#include "support/net/CommandTest.h"
#include "support/net/Pack.h"

namespace oblin::test {
namespace {

class Instances : public CommandTest, protected InstanceCommands {
protected:
    Instances() {
        usePackData();
        // Topics have to be watched before a command runs, as the tests compare the words heard
        // during an exchange.
        watch(kInstanceListAnswered, kInstanceListPushed, kInstanceEntered, kInstanceAwarded, kEliteListAnswered,
              kEliteEntered, kEliteReopened, kReviveAnswered);
        player().currentMapId = 100;
        player().currentInstanceId = 103;
    }

    CurInstInfo& current = *CurInstInfo::getInstance();
};

TEST_F(Instances, RequestsAndResultCodes) {
    // The same result can lead to different codes. Result 1 gives 18 for a normal award and 17 for
    // an elite one, although both are heard on topic 156. Entering an elite stage sends the
    // instance id 103, while its award and exit send the map id 100. The push with city 200 gives
    // 17 because the player is in city 100. An unreadable revive answer is silent, where other
    // unreadable ones in this table end in "none".
    run({
        {postGetInstListPotocol,
         110,
         "{'id':100}",
         {{"{'res':0,'id':100}", "153:0"}, {"{'res':1,'id':100}", "153:17"}, {kUnreadable, "153:none"}}},
        {postPushAddNewInsPotocol,
         111,
         kPush,
         {{"{'id':100}", "154:0"}, {"{'id':200}", "154:17"}, {kUnreadable, "154:none"}}},
        {postEnterInsPotocol,
         112,
         "{'id':103}",
         {{"{'res':0}", "155:0"}, {"{'res':1}", "155:21"}, {"{'res':2}", "155:5"}, {kUnreadable, "155:none"}}},
        {[] { postGetInsAwardPotocol(3); },
         113,
         "{'id':103,'eva':3}",
         {{"{'res':0}", "156:0"}, {"{'res':1}", "156:18"}, {"{'res':2}", "156:5"}, {kUnreadable, "156:none"}}},
        {postExitInstPotocol, 114, "{'id':103}"},
        {[] { postRereviveRolePotocol(ReviveFight::Elite, true); },
         115,
         "{'m':3,'t':1}",
         {{"{'res':0}", "261/-1"}, {kUnreadable, ""}}},
        {postGetEliteinsListProtocol,
         700,
         kNoBody,
         {{"{'res':0}", "204:0"}, {"{'res':1}", "204:17"}, {"{'res':2}", "204:5"}, {kUnreadable, "204:none"}}},
        {postEnterEliteinsProtocol, 702, "{'id':103}", {{"{'res':0}", "205:0"}, {"{'res':1}", "205:21"}}},
        {[] { postGetEliteinsAwardProtocol(2, 75); },
         703,
         "{'id':100,'eva':2,'t':75}",
         {{"{'res':0}", "156:0"}, {"{'res':1}", "156:17"}}},
        {postExitEliteinsProtocol, 706, "{'id':100}"},
        {[] { postEliteinsReopneinsProtocol(1, 7); },
         707,
         "{'cid':1,'iid':7}",
         {{"{'res':0}", "208:0"}, {"{'res':1}", "208:27"}, {"{'res':2}", "208:38"}, {"{'res':3}", "208:5"}}},
    });
}

TEST_F(Instances, TheListIsCompletedFromTheDatabaseAndEmptiedByAnotherCity) {
    // The reply has no names, so name, picture, level count and boss can only come from this row.
    // Instance 102 has no row and stays unnamed.
    replaceTable("tbl_level", "ID, MINMAP_RES, LEVEL_NAME, LEVEL_NUM, BID", "(101, '77', 'Trail', 4, 5015)");
    exchange(postGetInstListPotocol, 110, "{'id':100}",
             "{'res':0,'id':100,'il':[{'id':101,'status':1,'eva':3,'award':[{'type':0,'detail':[{'id':1,'count':5},"
             "{'id':1,'count':6},{'id':8}]},{}]},{'id':102},{'id':101,'status':0}]}");
    auto& cities = CInstInfos::getInstance()->cities;
    // Refers into the map that the last exchange of this test empties, so it must not be read
    // after that.
    const CInstInfo& known = cities.at(100).at(101);
    // Instance 101 is sent twice, and the first entry wins: the later status 0 does not close it.
    EXPECT_EQ(
        std::tie(known.status, known.evaluation, known.name, known.miniMapPicture, known.levelCount, known.bossId),
        std::tuple(1, 3, "Trail", "77", 4, 5015));
    // Goods 1 is listed with 5 and then 6, and the first count stays. Goods 8 has no count and
    // gets -1, and the empty award gets type 0.
    EXPECT_EQ(known.awards, (std::vector<CAwardInfo>{{0, {{1, 5}, {8, -1}}}, {0, {}}}));
    const CInstInfo& bare = cities.at(100).at(102);
    EXPECT_TRUE(bare.name.empty() && bare.awards.empty() && !bare.isOpen());

    // The answer names city 200 while the player is in 100. It is reported as 17, and the cities
    // known so far are discarded too.
    EXPECT_EQ(exchange(postGetInstListPotocol, 110, "{'id':100}", "{'res':0,'id':200,'il':[{'id':201}]}"), "153:17");
    EXPECT_TRUE(cities.empty());
}

TEST_F(Instances, EnteringReplacesTheWavesAndSkipsKeysOfTheWrongType) {
    replaceTable("tbl_monster_conf", "ID, RID, NAME", "(4000, '41', 'Slime')");
    // Leftovers of an earlier instance. Wave 9 and award 1 must be gone afterwards, leaving just
    // the two waves of the reply.
    current.add(9, {});
    current.awards[1] = {};
    exchange(
        postEnterInsPotocol, 112, "{'id':103}",
        "{'res':0,'TL':180,'MC':4,'MONSTERS':[{'ID':4000,'NAME':'ignored','INDEX':2,'X':10,'Y':20,'LEVEL':3,'LIFE':90,"
        "'N_ATK':1,'S_ATK':2,'M_ATK':3,'N_DEF':4,'S_DEF':5,'M_DEF':6,'SPEED':80,'TY':2,'PA':7,"
        "'IF':11,'IDA':12,'IJ':13,'ITK':14,'IT':15,'SJ':16,'OUTBREAK':1.0,'ANTI_OB':2.0,'HIT':3.0,'DODGE':4.0,"
        "'BISHA':5.0,'TOUGH':6.0,'PIERCE':7.0,'RESIST':8.0,'ADDHURT':9.0,'DECHURT':10.0,"
        "'SK':[{'ID':1,'FAT':1.5},{'ID':1,'FAT':2.0},{'ID':2}],'AWARD':[{'info':[{'id':1,'count':9}]}]},"
        "{'ID':4001,'LIFE':50.0,'HIT':1}]}");
    EXPECT_EQ(std::tuple(current.timeLimit, current.monsterCount, current.waves.size()), std::tuple(180, 4, 2u));
    EXPECT_TRUE(current.awards.empty());

    // Waves are keyed by 'INDEX', so this monster is in wave 2. Its name comes from the table row,
    // not from the reply.
    const CMonsterSingle& slime = current.waves.at(2).at(0);
    EXPECT_EQ(std::tie(slime.name, slime.resourceName, slime.x, slime.y, slime.level, slime.life, slime.speed,
                       slime.type, slime.knockDownThreshold),
              std::tuple("Slime", "41", 10, 20, 3, 90, 80, 2, 7));
    EXPECT_EQ(std::tie(slime.fly, slime.isHit, slime.stiffness, slime.floating, slime.knockBack, slime.stagger),
              std::tuple(11, 12, 13, 14, 15, 16));
    EXPECT_EQ(slime.attack, (DamageValues{1, 2, 3}));
    EXPECT_EQ(slime.defence, (DamageValues{4, 5, 6}));
    // The ratings are sent as doubles, 1.0 to 10.0, and are accepted only in that form; the second
    // monster shows the opposite case.
    EXPECT_EQ(slime.ratings, (Ratings<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Skill 1 is sent twice and keeps its first factor, 1.5. Skill 2 has no factor and gets 0.
    EXPECT_EQ(slime.skillFactors, (std::map<int, float>{{1, 1.5f}, {2, 0}}));
    // An award without a type gets -1 here, not the 0 it gets in the instance list.
    EXPECT_EQ(slime.awards, (std::vector<CAwardInfo>{{-1, {{1, 9}}}}));

    // Without 'INDEX' the monster falls into wave 0. 'LIFE' as 50.0 and 'HIT' as the integer 1
    // both have the wrong type and are skipped, and id 4001 has no row to give a name.
    const CMonsterSingle& mistyped = current.waves.at(0).at(0);
    EXPECT_EQ(std::tie(mistyped.life, mistyped.ratings.hit, mistyped.name), std::tuple(0, 0.0, ""));
}

TEST_F(Instances, TheAwardCompletesTheTaskAndQueuesEquipmentAndCards) {
    CTaskInfos& tasks = *CTaskInfos::getInstance();
    // The task must be both accepted and selected, because the award request itself carries no
    // task id.
    tasks.tasks(TaskStatus::Accepted)[7] = {};
    player().selectedTaskId = 7;
    exchange([] { postGetInsAwardPotocol(1); }, 113, "{'id':103,'eva':1}",
             "{'res':0,'AWARD':[{'type':0,'detail':[{'id':1,'count':5},{'id':1,'count':6},{'id':1000001,'count':2.0}]},"
             "{'type':1,'detail':[{'id':2,'count':9}]}],'el':[{'mid':1100001,'gid':3},{'mid':1100001,'gid':4},"
             "{'mid':2200001,'gid':5},{'mid':2200002,'gid':6},{'mid':1000001,'gid':7}]}");
    EXPECT_EQ(tasks.tasks(TaskStatus::Completed).at(7).status, TaskStatus::Completed);
    EXPECT_FALSE(tasks.find(TaskStatus::Accepted, 7));
    // Only the award of type 0 is taken. Here the later count replaces the earlier one, so goods 1
    // ends with 6, and 2.0 is accepted as 2.
    EXPECT_EQ(current.awards, (InstAwards{{1, {1, "", 6}}, {1000001, {1000001, BagView::pictureOf(1000001), 2}}}));

    const CPopWinList& popups = *CPopWinList::getInstance();
    // For equipment sent twice the first grid stays, 3 rather than 4. For pet cards the last one
    // wins, 2200002 in grid 6. Goods 1000001 enters neither.
    EXPECT_EQ(popups.newEquipment, (std::map<int, int>{{1100001, 3}}));
    EXPECT_EQ(std::tie(popups.petCardGoodsId, popups.petCardGrid), std::tuple(2200002, 6));
}

TEST_F(Instances, OnlyAGrantedFreeReviveIsCounted) {
    player().heroes = {{.reviveCount = 3}};
    // The hero's count carries over from one call to the next, so the order of the three checks
    // below matters: only the last has both a free revive and result 0, and takes 3 to 2.
    const auto revive = [this](int noFreeRevive, std::string_view reply) {
        globals().noFreeRevive = noFreeRevive;
        exchange([] { postRereviveRolePotocol(ReviveFight::Instance, false); }, 115, "{'m':1,'t':0}", reply);
        return player().mainHero()->reviveCount;
    };
    EXPECT_EQ(revive(1, "{'res':0}"), 3);
    EXPECT_EQ(revive(0, "{'res':1}"), 3);
    EXPECT_EQ(revive(0, "{'res':0}"), 2);
}

TEST_F(Instances, EliteStagesKeepTheirOrder) {
    auto& chapters = CTownDemonChapters::getInstance()->chapters;
    // An old chapter that the answer does not contain; the size check below shows that it is
    // removed.
    chapters[9] = {};
    exchange(postGetEliteinsListProtocol, 700, kNoBody,
             "{'res':0,'cl':[{'id':1,'il':[{'id':12,'status':5,'eva':2,'rt':1,'max_reset':3,'ft':44,"
             "'champion_name':'Ann','fc':'900'},{'id':11}]},{'id':1,'il':[]}]}");
    ASSERT_EQ(chapters.size(), 1u);
    // Stages stay in the order sent, 12 before 11. The second entry for chapter 1 has an empty
    // list and does not wipe the first.
    const CTownDemonStage& first = chapters[1].at(0);
    EXPECT_EQ(std::tie(first.id, first.open, first.evaluation, first.resetsDone, first.maxResets, first.recordSeconds,
                       first.championName, first.recordText),
              std::tuple(12, true, 2, 1, 3, 44, "Ann", "900"));
    // A stage without 'status' is closed, and without 'rt' it counts 100 resets as done, not 0.
    const CTownDemonStage& second = chapters[1].at(1);
    EXPECT_EQ(std::tie(second.id, second.open, second.resetsDone), std::tuple(11, false, 100));
}

}  // namespace
}  // namespace oblin::test
