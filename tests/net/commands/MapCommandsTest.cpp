/*
 * Checks how map switches, movement, player pushes and the world list change the shared state of
 * the city. Commands send a request or start listening, and the scripted answers then alter the
 * player, the table of other players, the world list and the guild war sets. The last move is kept
 * apart from the table of players, because the guild war filing reads its player and state from
 * there. Many cases send a refusal or a repeated id, to show which data must survive it.
 */
#include "net/commands/MapCommands.h"

#include "model/city/CPlayersInfo.h"
#include "model/city/CWorldList.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Maps : public CommandTest, protected MapCommands {
protected:
    Maps() {
        watch(kMapSwitchAnswered, kWorldInfoAnswered, kPlayerMoved, kPlayersChanged);
        player().uid = 1;
        // The plain switch request takes its target from here, which is why the tests expect
        // 'to':200. The uid above lets an answer's own entry be recognised.
        player().currentMapId = 200;
    }

    CPlayersInfo& others = *CPlayersInfo::getInstance();
};

TEST_F(Maps, RequestsAndResultCodes) {
    // Coordinates are cut toward zero when sent: 120.9 becomes 120 and -3.7 becomes -3, not -4.
    player().moveTarget = {120.9f, -3.7f};
    player().moveState = 2;
    player().moveFlag = 1;
    // Keys are case-sensitive here: 'RES' in a switch answer does not count as 'res', so the
    // result has no code, just as when the key is missing.
    run({
        {postSwitchCJProtocol,
         6,
         "{'to':200}",
         {{"{'res':0}", "144:0"}, {"{'res':1}", "144:17"}, {"{'res':2}", "144:5"}, {"{'RES':0}", "144:none"}}},
        {postGetWorldInfo,
         10,
         kNoBody,
         {{"{'res':0}", "137:0"}, {"{'res':1}", "137:3"}, {"{'res':2}", "137:5"}, {kUnreadable, "137:none"}}},
        {postMovePosProtocol, 9, "{'tx':120,'ty':-3,'sta':2,'ig':1}"},
        {postPushPosProtocol, 9, kPush, {{"{'userid':99,'tx':1,'ty':1}", ""}, {kUnreadable, "136:none"}}},
        {postPushBroadcastPotocol, 8, kPush, {{"{'type':3}", "138:none"}, {kUnreadable, "138:none"}}},
    });
}

TEST_F(Maps, OnlyASuccessfulSwitchReplacesTheOtherPlayers) {
    // Planted so that a refusal with an empty player list can be told from a success: the refusal
    // must keep player 5.
    others.players[5] = {};
    exchange(postSwitchCJProtocol, 6, "{'to':200}", "{'res':1,'usrs':[]}");
    EXPECT_TRUE(others.players.contains(5));

    exchange(postSwitchCJProtocol, 6, "{'to':200}",
             "{'res':0,'usrs':[{'id':1,'na':'Me'},{'id':7,'zy':2,'vip':3,'lv':4,'sta':5,'sex':1,'x':60,'y':70,'ride':1,"
             "'na':'Li','occu':8,'t':9,'pet':10},{'id':7,'na':'Twin'}]}");
    // The list is replaced, so player 5 is gone. Id 1 is the player's own and is left out, and of
    // the two entries with id 7 the first stays, so the name is "Li" and not "Twin".
    EXPECT_EQ(others.players, (std::map<int, CPlayerInfo>{{7, {2, 3, true, 4, "Li", 5, 1, 60, 70, 8, 9, 10}}}));
}

TEST_F(Maps, EnteringAMapKeepsTheWayBackUnlessTheServerRefuses) {
    const auto enter = [] { postEnterMap(201); };
    const auto ids = [] { return std::pair(player().previousMapId, player().currentMapId); };
    player().previousMapId = 100;

    // After a refusal the pair must read 100, 200 as before. After a grant the old current map
    // becomes the way back, giving 200, 201.
    exchange(enter, 6, "{'to':201}", "{'res':1}");
    EXPECT_EQ(ids(), std::pair(100, 200));
    exchange(enter, 6, "{'to':201}", "{'res':0}");
    EXPECT_EQ(ids(), std::pair(200, 201));
}

TEST_F(Maps, APlayerArrivesMovesChangesPetAndLeaves) {
    // Both listeners are set up first, since the answers below arrive as pushes without a request.
    postPushBroadcastPotocol();
    postPushPosProtocol();
    answer(8, "{'type':0,'userinfo':{'id':7,'na':'Li','sta':1,'pet':3}}");
    answer(8, "{'type':0,'userinfo':{'id':7,'na':'Twin'}}");
    // Cleared to show that the pet change of type 2 sets the last uid again by itself.
    others.lastUid = 0;
    answer(8, "{'type':2,'userinfo':{'id':7}}");
    EXPECT_EQ(others.lastUid, 7);
    answer(9, "{'userid':7,'tx':30,'ty':40,'sta':2,'ig':1}");
    const CPlayerInfo& li = others.players.at(7);
    // Outside a war a move updates the position but not the state in the table: 'sta' is 2, yet
    // the state stays 1 from the arrival. The 2 is kept as the last state.
    EXPECT_EQ(std::tie(li.name, li.state, li.x, li.y), std::tuple("Li", 1, 30, 40));
    EXPECT_EQ(std::tie(li.level, li.pet), std::tuple(INT_MIN, 0)) << "only a pet change reads a missing number as 0";
    EXPECT_EQ(std::tie(others.lastUid, others.lastPosition.y, others.lastState, others.lastFlag),
              std::tuple(7, 40.f, 2, 1));

    // In a war a move also carries its state into the table, with exceptions. The first push sets
    // 2; the following 0 and the missing state leave it at 2. The last state takes even the
    // missing one, as INT_MIN.
    CurFacFightingInfo::getInstance()->inWar = true;
    answer(9, "{'userid':7,'tx':30,'ty':40,'sta':2,'ig':0}");
    answer(9, "{'userid':7,'tx':31,'ty':40,'sta':0,'ig':0}");
    answer(9, "{'userid':7,'tx':32,'ty':40}");
    EXPECT_EQ(std::tie(li.state, others.lastState), std::tuple(2, INT_MIN));

    answer(8, "{'type':1,'userinfo':{'id':7}}");
    EXPECT_TRUE(others.players.empty());
    // The codes follow the order of the pushes: 0 for an arrival, 16 for a pet change, 15 for a
    // departure. The repeated arrival is announced too, though it changes nothing.
    EXPECT_EQ(heard(), "138:0 138:0 138:16 136:0 136:0 136:0 136:0 138:15");
}

TEST_F(Maps, TheStateOfTheLatestMoveFilesItsPlayerInTheGuildWar) {
    CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
    const auto file = [&](int uid, int state) {
        others.lastUid = uid;
        others.lastState = state;
        FactionFightingInsertSpecialMen();
    };
    // Filed before the activity has ended, so player 9 must not turn up in any of the sets below.
    file(9, 1);
    war.activityEnded = true;
    // State 1 files a ghost, 2 a fighter, 4 one whose fight is over and 5 one out of the war.
    // State 3 takes player 2 out of the ghosts without filing him elsewhere, and player 4 moves
    // from one set to the next, so nobody stands in two sets.
    for (const auto& [uid, state] : {std::pair{1, 1}, {2, 1}, {2, 3}, {3, 2}, {4, 2}, {4, 4}, {5, 5}}) file(uid, state);
    EXPECT_EQ((std::vector{war.ghosts, war.fighting, war.fightOver, war.outOfWar}),
              (std::vector<std::set<int>>{{1}, {3}, {4}, {5}}));
}

TEST_F(Maps, TheWorldListKeepsTheFirstOfACityAndSurvivesARefusal) {
    // City 100 comes twice with different flags; the first one, shown, must win. The refusal that
    // follows must not empty the list.
    exchange(postGetWorldInfo, 10, kNoBody,
             "{'res':0,'worldinfo':[{'cid':100,'show':true},{'cid':200,'show':false},{'cid':100,'show':false}]}");
    exchange(postGetWorldInfo, 10, kNoBody, "{'res':1}");
    const auto& cities = CWorldList::getInstance()->cities;
    ASSERT_EQ(cities.size(), 2u);
    EXPECT_TRUE(cities.at(100).shown);
    EXPECT_FALSE(cities.at(200).shown);
}

}  // namespace
}  // namespace oblin::test
