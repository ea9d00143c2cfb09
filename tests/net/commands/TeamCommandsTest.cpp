/*
 * Covers the team room and team fight commands, from listing instances to leaving after an event.
 * The first test checks requests and posts in a table, and the next two compare the payloads of
 * kTeamEvent. The last follows a fight whose waves, awards and id gather in CurPveInstInfo, and
 * whose end sends requests built from that state.
 */
#include "net/commands/TeamRoomCommands.h"

#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/pvp/OnlineSyncData.h"
#include "model/team/CurPveInstInfo.h"
#include "net/codec/Fields.h"
#include "net/commands/TeamFightCommands.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Teams : public CommandTest, protected TeamRoomCommands, protected TeamFightCommands {
protected:
    Teams() { watch(kTeamEvent, kTeamSyncArrived); }

    CurPveInstInfo& fight = *CurPveInstInfo::getInstance();
};

TEST_F(Teams, RequestsAndEvents) {
    // The scene switch in the last row takes no argument and sends this map as 'to'.
    player().currentMapId = 301;
    run({
        {postLeaveIns, 2202, kNoBody},
        {[] { postCreateNewRoom(40, 1); },
         2205,
         "{'IID':40,'RL':1}",
         {{"{'RES':0,'RID':5}", "235/5"}, {kUnreadable, "235/5:none"}}},
        {[] { postInviteIntoRoom(2, 5, 40); },
         2206,
         "{'ID':2,'RID':5,'IID':40}",
         {{"{'RES':0}", "235/6"}, {kUnreadable, "235/6"}}},
        {[] { postLeaveRoom(5); }, 2210, "{'ID':5}"},
        {[] { postKickout(2, 5); }, 2211, "{'ID':2,'RID':5}", {{"{'RES':0}", "235/11"}}},
        {postBeKickouted, 2212, kPush, {{"{}", "235/12"}}},
        {[] { postPVE_Start(5); }, 2213, "{'RID':5,'WS':1145569280}", {{"{'RES':0}", "235/13"}}},
        {[] { postPVE_StartAI(2, 77); }, 2215, "{'UIID':77,'INDEX':2}"},
        {[] {
             // Two calls are made, but the one request expected is that of the second, which has a
             // position. Fields left unset do not appear in its body.
             post_CtoS_MoveOrAttack({.entityId = 1});
             post_CtoS_MoveOrAttack({.x = 4, .entityId = 1});
         },
         2217, "{'X':4,'ID':1}"},
        {post_StoC_MoveOrAttack, 2217, kPush, {{"{'X':4,'ID':2}", "245"}}},
        {postPVESwitchCJProtocol, 6, "{'to':301}", {{"{'res':1}", "235/18"}, {kUnreadable, ""}}},
    });
}

TEST_F(Teams, InstancesRoomsFriendsAndInvitationsAreRead) {
    const auto& instances = capture<PVEinstanceListInfo>(kTeamEvent, TeamEvent::InstanceList);
    const auto& chosen = capture<PVE_AllTeamInfo>(kTeamEvent, TeamEvent::InstanceChosen);
    const auto& changed = capture<PVEupdateTeamInfo>(kTeamEvent, TeamEvent::RoomChanged);
    const auto& online = capture<PVEonlineFriendsListInfo>(kTeamEvent, TeamEvent::OnlineFriends);
    const auto& invited = capture<PVEinvitation>(kTeamEvent, TeamEvent::Invited);
    const std::string room = "{'ID':1,'RID':5,'NAME':'Ann','LIMIT':2,'NUM':3}";
    // Instance 40 is listed twice and the first count, 2, is kept.
    exchange(postGetInstanceList, 2200, kNoBody, "{'RES':0,'L':[{'id':40,'count':2},{'id':40,'count':9}]}");
    exchange([] { postChooseIns(40); }, 2201, "{'IID':40}", "{'RES':0,'C':2,'L':[" + room + ",{'RID':6}]}");
    exchange(postUpdateRoomList, 2203, kPush, "{'O':1,'L':{'RID':5.0}}");
    // RID 5.0 is accepted as 5, while the member count, which the push does not name, must be
    // kMissingInt rather than 0, so that it can be told from a real count.
    EXPECT_EQ(std::tie(changed.value().room.roomId, changed->room.memberCount), std::tuple(5, kMissingInt));
    exchange(postUpdateRoomList, 2203, kPush, "{'O':2,'L':" + room + "}");
    exchange(postGetOnlineFriends, 1408, kNoBody, "{'RES':0,'FL':[{'UID':2,'N':'Bo','L':9,'FV':800}]}");
    exchange(postBeInvited, 2207, kPush, "{'ID':2,'NAME':'Bo','RID':5,'IID':40}");

    EXPECT_EQ(instances.value().fightsLeft, (std::map<int, int>{{40, 2}}));
    EXPECT_EQ(chosen.value().rooms, (std::vector<PVEteamInfo>{{1, 5, "Ann", 2, 3}, {.roomId = 6}}));
    // These look at the second push, since a capture holds the latest payload. Its room has the
    // same keys as a room in the list and must therefore equal the first one there.
    EXPECT_EQ(std::tie(changed.value().operation, changed->room),
              std::tuple(RoomChange::MemberCount, chosen->rooms[0]));
    EXPECT_EQ(online.value().friends.at(0), (PVEonlineFriend{2, "Bo", 9, 800}));
    // The invitation's IID arrives as functionId.
    EXPECT_EQ(std::tie(invited.value().inviterId, invited->inviterName, invited->roomId, invited->functionId),
              std::tuple(2, "Bo", 5, 40));
}

TEST_F(Teams, MembersReadAlikeButASwitchTellsNoTitles) {
    const auto& entered = capture<PVEallTeamMembersInfo>(kTeamEvent, TeamEvent::RoomEntered);
    const auto& switched = capture<PVEallTeamMembersInfo>(kTeamEvent, TeamEvent::RoomSwitched);
    const auto& joined = capture<PVEupdateMemberInfo>(kTeamEvent, TeamEvent::MemberChanged);
    const std::string keys = "'ID':2,'L':9,'NAME':'Bo','F':800,'J':1,'T':4,'SK':[{'ID':11},{'ID':12}]";
    // One reply serves entering and switching: entering takes the room from RID (5), switching
    // from NID (6). The second member has only an id, so its other fields must keep their
    // defaults.
    const std::string reply = "{'RES':0,'RID':5,'NID':6,'ML':[{" + keys + "},{'ID':3}]}";
    exchange([] { postGoIntoRoom(5); }, 2208, "{'ID':5}", reply);
    exchange([] { postSwitchRoom(5, 6); }, 2209, "{'OID':5,'NID':6}", reply);
    exchange(postUpdateRoomInfo, 2204, kPush, "{'O':0," + keys + "}");

    std::vector<PVEteamMembersInfo> members{{2, 9, "Bo", 800, 1, 4, {11, 12}}, {3}};
    EXPECT_EQ(std::tie(entered.value().roomId, entered->members), std::tuple(5, members));

    EXPECT_EQ(std::tie(joined.value().operation, joined->member), std::tuple(MemberChange::Joined, members[0]));
    // A switch does not pass on the title, although 'T':4 is in the reply. The change has to come
    // after the two comparisons above, which expect the title 4.
    members[0].title = 0;
    EXPECT_EQ(std::tie(switched.value().roomId, switched->members), std::tuple(6, members));
}

TEST_F(Teams, AFightRunsFromItsWavesToTheEndOfTheEvent) {
    // A member left over from before, so that the check after the table can tell that the fight's
    // commands cleared the list.
    fight.members = {{}};
    run({
        {postPVE_Get_MonstersInfo,
         2214,
         kPush,
         {{"{'UIID':77,'ML':[{'ID':1,'RID':41,'NAME':'Slime','INDEX':1,'SK':[{'ID':1}]},{'ID':2,'INDEX':1}]}",
           "235/15:none"},
          {kUnreadable, ""}}},
        {[] { postPVE_GetAward(77); },
         2218,
         "{'UIID':77}",
         {{"{'RES':0,'AWARD':[{'id':1,'count':5},{'id':1,'count':6}]}", "235/17:none"},
          {"{'RES':1,'AWARD':[{'id':2,'count':5}]}", "235/17:none"},
          {kUnreadable, ""}}},
    });
    EXPECT_TRUE(fight.members.empty());
    const auto& wave = fight.waves.at(1);
    EXPECT_EQ(std::tie(wave.at(0).resourceId, wave[0].name), std::tuple(41, "Slime"));
    // Both monsters have INDEX 1 and so share wave 1 in the order sent. The second has neither
    // name nor skills, and nothing of the first may carry over.
    EXPECT_TRUE(wave.at(1).name.empty() && wave[1].skillFactors.empty());
    // Unlike repeated instances, repeated awards keep the last count, 6 instead of 5. The refused
    // reply with id 2 adds nothing.
    EXPECT_EQ(fight.awards, (InstAwards{{1, {1, "", 6}}}));
    // A wave push without an id keeps the known one, which the end of the fight sends back below.
    answer(2214, "{'ML':[]}");

    // Must be set before the end of the event arrives, because the switch request sent then takes
    // its target from here.
    player().previousMapId = 200;
    // A single push sets off two requests: the closing one with the fight's id 77, and the switch
    // back to map 200.
    exchange(postPVE_ActiveEnd, 2220, kPush, "{}");
    expectRequest(2219, "{'UIID':77}");
    expectRequest(6, "{'to':200}");
    // Accepting the switch leaves a change to the main city pending; the current map is already
    // 200 by the checks below.
    answer(6, "{'res':1}");
    EXPECT_TRUE(globals().switchPending);
    EXPECT_EQ(player().currentMapId, 200);
    EXPECT_EQ(scenes().pendingType(), SceneType::MainCity);
}

}  // namespace
}  // namespace oblin::test
