/*
 * Checks the climbing tower commands: what they send, when the waiting layer goes up and down, and
 * what reaches the three tower topics. One test plays the same table with a readable and an
 * unreadable reply. The others follow a floor's data into the player, CurInstInfo and
 * ClimbingFloorAnswer, and the account after a won floor.
 */
#include "net/commands/TowerCommands.h"

#include "model/instance/CurInstInfo.h"
#include "model/player/CPersonalInfo.h"
#include "support/net/CommandTest.h"
#include "support/net/Pack.h"

namespace oblin::test {
namespace {

class Tower : public CommandTest, protected TowerCommands {
protected:
    Tower() { watch(kTowerEvent, kTowerFightEvent, kTowerHudEvent); }
};

TEST_F(Tower, RequestsAndTheirWaitingLayer) {
    const auto& info = capture<ClimbingTowerInfo>(kTowerEvent, TowerEvent::Info);
    const auto& bought = capture<ClimbingPurchase>(kTowerEvent, TowerEvent::AwardModeBought);
    const auto& start = capture<ClimbingStart>(kTowerEvent, TowerEvent::ChallengeStarted);
    const auto& lost = capture<ClimbingAccountInfo>(kTowerHudEvent, TowerHudEvent::FloorLost);
    const auto& extra = capture<ClimbingExtraTime>(kTowerFightEvent, TowerFightEvent::TimeAdded);
    // The expected posts do not depend on the reply, so listeners hear of an unreadable answer as
    // well and have to tell it by the payload. The pushed end of a floor lowers the waiting layer
    // without having raised it.
    const auto playEachOnce = [this](std::string_view reply) {
        run({
            {postGetClimbingTowerInfo, 4400, kNoBody, {{reply, "wait 297/0 unwait"}}},
            {postClimbingBuyAwardModel, 4401, kNoBody, {{reply, "wait 297/1 unwait"}}},
            {[] { postClimbingStartChallenge(1, 2); }, 4402, "{'T':1,'P':2}", {{reply, "wait 297/2 unwait"}}},
            {[] { postClimbingNoticeEnd(1, 2, 3, 4); },
             4405,
             "{'P':1,'L':2,'BM':3,'SM':4}",
             {{reply, "wait 299/7980 unwait"}}},
            {setClimbingNoticeEnd, 4405, kPush, {{reply, "299/7980 unwait"}}},
            {postClimbingAddTime, 4406, kNoBody, {{reply, "298/7880"}}},
            {postClimbingExit, 4408, kNoBody},
            {postClimbingNoticeStart, 4409, kNoBody},
        });
    };
    // One reply holds the keys of all the commands, and each picks its own: C gives the purchase
    // its 4, L the start its 7, S the extra time its 8.
    playEachOnce("{'RES':0,'HS':1,'ID':2,'TR':3,'C':4,'P':5,'BC':6,'L':7,'S':8,'SC':9,'TS':10}");
    EXPECT_EQ(info, (ClimbingTowerInfo{0, 1, 2, 3, 4, 5, 6, kReplyRead}));
    EXPECT_EQ(bought, (ClimbingPurchase{0, 4, kReplyRead}));
    EXPECT_EQ(start, (ClimbingStart{0, 7, kReplyRead}));
    EXPECT_EQ(extra, (ClimbingExtraTime{0, 8, kReplyRead}));
    EXPECT_EQ(lost, (ClimbingAccountInfo{.score = 9, .totalScore = 10, .result = 0}));

    playEachOnce(kUnreadable);
    // An unreadable answer replaces the earlier payloads with result -1 and read mark 0, so
    // nothing of the first round may linger.
    EXPECT_EQ(std::tie(info->result, bought->result, start->result, extra->result), std::tuple(-1, -1, -1, -1));
    EXPECT_EQ(std::tie(info->readMark, bought->readMark, start->readMark, extra->readMark), std::tuple(0, 0, 0, 0));
}

TEST_F(Tower, ARefusedFloorKeepsTheWavesAndWhateverItDoesNotName) {
    usePackData();
    const auto& floor = capture<ClimbingFloorInfo>(kTowerFightEvent, TowerFightEvent::FloorLoaded);
    const CurInstInfo& current = *CurInstInfo::getInstance();
    const auto load = [&](std::string_view reply) {
        EXPECT_EQ(exchange([] { postClimbingGetMonsterInfo(1, 2); }, 4403, "{'P':1,'L':2}", reply),
                  "wait 298/7879 unwait");
        // Reads back the three places a floor answer writes to: the player's floor, the monster
        // count and whether wave 1 exists.
        return std::tuple(player().towerFloor, current.monsterCount, current.waves.contains(1));
    };
    EXPECT_EQ(load("{'RES':0,'LT':90,'P':1,'MC':4,'L':2,'MS':[{'ID':4000,'INDEX':1}]}"), std::tuple(2, 4, true));
    EXPECT_EQ(floor, (ClimbingFloorInfo{0, 90, 1, 4, 2}));
    // Kept for a fight that is built after it came, and given to it once.
    EXPECT_EQ(ClimbingFloorAnswer::getInstance()->take(), floor);
    EXPECT_EQ(ClimbingFloorAnswer::getInstance()->take(), std::nullopt);
    // A refusal that names nothing leaves floor 2, its 4 monsters and the wave in place.
    EXPECT_EQ(load("{'RES':1}"), std::tuple(2, 4, true));
    // Fields that a refusal does name are still taken over: floor 3 comes from the reply, as the
    // request asked for 2.
    EXPECT_EQ(load("{'RES':1,'MC':5,'L':3}"), std::tuple(3, 5, true));
}

TEST_F(Tower, OnlyTheAwardModeEarnsGoods) {
    const auto& account = capture<ClimbingAccountInfo>(kTowerHudEvent, TowerHudEvent::FloorWon);
    for (const int mode : {kTowerAwardMode, kTowerPracticeMode}) {
        // The mode is read from the player, not from the reply, which lists goods both times.
        // Practice must yield none.
        player().towerChallengeType = mode;
        exchange(
            [] { postClimbingGetFightingAward(1, 2, 3, 4); }, 4404, "{'P':1,'L':2,'BM':3,'SM':4}",
            "{'RES':0,'SC':1,'RS':2,'T':3,'TS':4,'NL':5,'TL':2,'RB':1,'A':[{'id':1,'count':5},{'id':1,'count':6}]}");
        // Good 1 is sent with 5 and then 6, and the last count stays.
        const GoodsCounts goods = mode == kTowerAwardMode ? GoodsCounts{{1, 6}} : GoodsCounts{};
        // The two flags at the end come from TL 2 and RB 1: only the 1 counts as true.
        EXPECT_EQ(account, (ClimbingAccountInfo{1, 2, 3, 4, goods, 0, 5, false, true}));
    }
}

}  // namespace
}  // namespace oblin::test
