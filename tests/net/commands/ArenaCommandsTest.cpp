/*
 * Tests the arena commands: how replies become the payloads of events, and what they change in the
 * player and the fight mode. Replies are built with repeated keys, near-miss names and numbers
 * that differ from field to field, so that a value read from the wrong place shows. Unreadable and
 * refused replies follow the good ones, since some commands must then post a failure and others
 * nothing at all.
 */
#include "net/commands/ArenaCommands.h"

#include "core/GlobalManager.h"
#include "model/player/CPersonalInfo.h"
#include "net/codec/Fields.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Arena : public CommandTest, protected ArenaCommands {
protected:
    Arena() { watch(kArenaEvent, kArenaLuckyRanks, kArenaMapSwitched, kArenaFightAwarded); }
};

TEST_F(Arena, TheLadderAndItsListsAreReadAndAnUnreadableOneIsNoSuccess) {
    // These references follow the latest event of their kind, so the same names are checked again
    // after each round of replies.
    const auto& info = capture<ArenaGetInfo>(kArenaEvent, ArenaEvent::Info);
    const auto& board = capture<ArenaHeroBoard>(kArenaEvent, ArenaEvent::HeroBoard);
    const auto& lucky = capture<ArenaLuckyInfo>(kArenaLuckyRanks, ArenaEvent::LuckyRanks);
    const auto& notice = capture<ArenaNotice>(kArenaEvent, ArenaEvent::Notice);
    const auto& bought = capture<ArenaChallengePurchase>(kArenaEvent, ArenaEvent::ChallengeBought);
    // Gives one and the same reply to all five commands, so that each has to pick its own fields
    // out of it.
    const auto playEachOnce = [this](std::string_view reply) {
        run({
            {postArenaInfo, 2600, kNoBody, {{reply, "249/0"}}},
            {postArenaHeroBoard, 2601, kNoBody, {{reply, "249/1"}}},
            {postArenaLuckyInfo, 2602, kNoBody, {{reply, "250/34"}}},
            {postPushUpdateNoticeProtocol, 2603, kPush, {{reply, "249/2"}}},
            {postAddCompeteCount, 2604, kNoBody, {{reply, "249/3"}}},
        });
    };
    playEachOnce(
        "{'RES':0,'CC':5,'AC':20,'COUNT':6,'GOLD':30,'TYPE':2,'ID1':8,'NAME1':'Cy',"
        "'AWARD':{'CR':12,'A':[{'ID':1,'NUM':9},{'ID':1,'NUM':8}],'TYPE':1,'ID1':2,'NAME1':'Ann','ID2':3,'NAME2':'Bo','"
        "NUM':4},"
        "'FR':[{'TS':'noon','CF':1,'RIVALID':2,'RIVALNAME':'Bo','RESUTL':3,'RESULT':9,'RANKING':4,'FIID':5}],"
        "'CL':[{'NT':'Bo','LT':1,'RT':2,'FV':3,'ID':4,'LUCKY':5,'O':6}],"
        "'RTLIST':[{'RT':1,'NT':'Bo','LT':2,'ID':3,'IM':4,'ST':5,'IC':6,'OL':7}],"
        "'OL':[{'RANK':1,'SEQNO':2,'TYPE':3,'VALUE':4,'UID':5,'SEX':6,'NAME':'Bo','BINGGO':7}],'NL':[{'RANK':8}]}");
    // The rank comes from CR inside AWARD, while the remaining challenges and their price come
    // from CC and AC at the top level.
    EXPECT_EQ(std::tie(info.value().result, info->rank, info->challengesLeft, info->challengePrice),
              std::tuple(0, 12, 5, 20));
    // Award 1 is listed twice, with 9 and then 8; the first count stays.
    EXPECT_EQ(info->awards, (GoodsCounts{{1, 9}}));
    EXPECT_EQ(info->notice, (ArenaNotice{1, 2, "Ann", 3, "Bo", 4}));
    // The result 3 is read from the key RESUTL. The 9 under RESULT is there to catch a reader that
    // uses the usual spelling.
    EXPECT_EQ(info->battleLog.at(0), (ArenaFightInfo{"noon", 1, 2, "Bo", 3, 4, 5}));
    EXPECT_EQ(info->rivals.at(0), (ArenaEnemyInfo{"Bo", 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(board.value().rows.at(0), (HeroRankInfo{1, "Bo", 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(lucky.value().previous.at(0), (ArenaPrevLuckyInfo{{1, 2, 3, 4}, 5, 6, "Bo", 7}));
    EXPECT_EQ(lucky->current.at(0).rank, 8);
    // This notice is read from the top level, not from AWARD as the ladder's is. The reply has no
    // second name or number there, so those members show how missing fields read.
    EXPECT_EQ(notice, (ArenaNotice{2, 8, "Cy", kMissingInt, "", kMissingInt}));
    EXPECT_EQ(std::tie(bought.value().result, bought->challengesLeft, bought->nextPrice), std::tuple(0, 6, 30));

    playEachOnce(kUnreadable);
    // No result may be 0 here, because 0 is success. The purchase reports 5 where the other three
    // report -1.
    EXPECT_EQ(std::tie(info->result, board->result, lucky->result, bought->result), std::tuple(-1, -1, -1, 5));
    EXPECT_EQ(std::tie(info->rank, info->notice), std::tuple(0, ArenaNotice{}));

    playEachOnce("{}");
    // An empty document is readable, so its absent fields give kMissingInt, not the -1 and 0 of an
    // unreadable reply. The purchase makes no such difference and stays at 5.
    EXPECT_EQ(std::tie(info->result, info->rank, bought->result), std::tuple(kMissingInt, kMissingInt, 5));
}

TEST_F(Arena, AChallengeBringsTheRivalsFightingCopy) {
    const auto& challenge = capture<ArenaEnemyRetInfo>(kArenaEvent, ArenaEvent::ChallengeAnswered);
    // The four arguments go to S, SR, T and TR in that order, though the body is written with SR
    // first.
    run({{[] { postArenaStrike(1, 2, 3, 4); },
          2605,
          "{'SR':2,'S':1,'T':3,'TR':4}",
          {{"{'RES':0,'IF':{'POS':1,'ID':3,'NM':'Bo','LV':9.0,'OCCU':2,'MOR':4,'LF':700,'FP':88,'TT':7,'SA':5,'ND':6,'"
            "OB':0.5,"
            "'SK':[{'ID':1,'LV':2,'FAT':1.5,'EH':3,'POS':4,'OPEN':1}]}}",
            "249/4"},
           {kUnreadable, ""}}}});
    const DynamicEntityInfo& rival = challenge.value().entity;
    // LF fills both the maximum and the present life, so the copy starts the fight unhurt. The
    // level arrives as the double 9.0 and is still read as 9.
    EXPECT_EQ(std::tie(rival.roleId, rival.name, rival.level, rival.occupation, rival.moraleGrade, rival.maxLife,
                       rival.life, rival.fightPower),
              std::tuple(3, "Bo", 9, 2, 4, 700, 700, 88));
    // TT is 7 in the reply, but the title stays 0: the copy does not take it over.
    EXPECT_EQ(std::tie(rival.attack.stunt, rival.defence.normal, rival.ratings.crit, rival.titleId),
              std::tuple(5, 6, 0.5f, 0));
    EXPECT_EQ(challenge->skills.at(0), (ArenaOfflineSkillInfo{1, 2, 1.5, 3, 4, 1}));
}

TEST_F(Arena, ARefusedSwitchLeavesThePlayerWhereHeWasAndAGrantedOneRemembersTheCity) {
    // Three different values, so that a switch which moves any of them too early is noticed.
    player().currentMapId = 200;
    player().previousMapId = 100;
    player().currentInstanceId = -1;
    run({{postOfflineSwitchCJProtocol,
          6,
          "{'to':10003}",
          {{"{'res':1}", "253:17"}, {"{'res':2}", "253:5"}, {"{'res':3}", "253:none"}, {kUnreadable, "253:none"}}}});
    EXPECT_EQ(std::tie(player().previousMapId, player().currentMapId, player().currentInstanceId),
              std::tuple(100, 200, -1));
    // Set before the request, because a refusal has to take the fight mode back to None; a granted
    // switch leaves it as it is.
    globals().fightMode = FightMode::OfflineArena;
    exchange(postOfflineSwitchCJProtocol, 6, "{'to':10003}", "{'res':3}");
    EXPECT_EQ(globals().fightMode, FightMode::None);

    globals().fightMode = FightMode::OfflineArena;
    exchange(postOfflineSwitchCJProtocol, 6, "{'to':10003}", "{'res':0}");
    // The old current map, 200, moves to the previous one before 10003 replaces it. The same 10003
    // also becomes the instance.
    EXPECT_EQ(std::tie(player().previousMapId, player().currentMapId, player().currentInstanceId),
              std::tuple(200, 10003, 10003));
    EXPECT_EQ(globals().fightMode, FightMode::OfflineArena);
}

TEST_F(Arena, TheAwardRepeatsTheReportedOutcomeOrIsNotPosted) {
    const auto& award = capture<ArenaFightAward>(kArenaFightAwarded, ArenaEvent::FightAwarded);
    run({{[] { postAwardAfterCompete(ArenaOutcome::Won, 3); },
          2606,
          "{'W':0,'T':3}",
          {{"{'RES':0,'A':[{'id':4,'count':10}]}", "254/5"}, {"{'RES':1}", ""}, {kUnreadable, ""}}}});
    // The reply has no word about who won. The flag repeats the outcome passed to the call, which
    // goes out as W: 0 for won and 1 for lost.
    EXPECT_TRUE(award.value().isWin);
    EXPECT_EQ(award->awards, (std::vector<ArenaStageAward>{{4, 10}}));
    exchange([] { postAwardAfterCompete(ArenaOutcome::Lost, 3); }, 2606, "{'W':1,'T':3}", "{'RES':0}");
    EXPECT_FALSE(award->isWin);
}

}  // namespace
}  // namespace oblin::test
