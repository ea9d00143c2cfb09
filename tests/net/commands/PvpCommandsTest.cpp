/*
 * Checks the online fights between players: the lobby, the matching, the scene switch and the
 * exchange of sync records. Lobby data and match data live in two singletons that outlive a single
 * answer, so several tests plant old values and check what a new frame clears, keeps or
 * overwrites. Damaged frames get special care, as they must neither start nor end a fight. Sync
 * records are sent in a short form without unset fields and have to be read back to the same
 * record.
 */
#include "net/commands/PvpCommands.h"

#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "model/player/CPersonalInfo.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Pvp : public CommandTest, protected PvpCommands {
protected:
    Pvp() {
        watch(kPvpInfoAnswered, kPvpFightBought, kPvpMatchChanged, kPvpStrikeBegun, kPvpMatchFound, kPvpSyncArrived,
              kPvpFightReady);
    }

    Arena_OnlinePvpInfo& lobby = *Arena_OnlinePvpInfo::getInstance();
    ArenaHandleData& match = *ArenaHandleData::getInstance();
};

TEST_F(Pvp, LobbyRequestsAndResultCodes) {
    run({
        {postGetOnlinePvpInfo,
         5000,
         kNoBody,
         {{"{'RES':0,'VC':1,'HV':2,'C':3,'T':4}", "210:0"},
          {"{'RES':0,'HV':5}", "210:0"},
          {"{'RES':1,'VC':9}", "210:52"},
          {"{'RES':2}", "210:53"},
          {"{'RES':3}", "210:54"},
          {kUnreadable, "210:5"}}},
        {postBuyOnlinePvpCount,
         5001,
         kNoBody,
         {{"{'RES':0}", "211:0"}, {"{'RES':1}", "211:27"}, {"{'RES':2}", "211:39"}, {kUnreadable, "211:5"}}},
        {postBeginOnlinePvpStrike, 5003, kNoBody, {{"{'RES':0}", "213:0"}, {"{'RES':1}", "213:5"}}},
        {[] { postPVPFightReady(1); }, 5005, "{'FLAG':1}", {{"{'FLAG':1}", "275"}, {kUnreadable, ""}}},
    });
    // The second answer held just 'HV', so the victories and the fights left come from the first,
    // and the 9 of the refused answer is ignored. The purchases are the 4 sent plus 1 for the
    // granted purchase.
    EXPECT_EQ(std::tie(lobby.victories, lobby.honour, lobby.fightsLeft, lobby.purchases), std::tuple(1, 5, 3, 5));
}

TEST_F(Pvp, AnOldResultDoesNotDecideTheNextMatch) {
    // A win left over from an earlier match. The next frame has no 'R', so the global result must
    // stay None.
    match.result = ArenaHandleData::kWon;
    setPushOnlinePvp();
    EXPECT_EQ(exchange([] { postHandleOnlinePvpMatch(PvpMatchStep::StartMatching); }, 5002, "{'T':0}",
                       "{'UID':[{'1001':0,'7':'text'},{'x':5}]}"),
              "212");
    // The ids are sent as keys, not as values. An entry gives one id, and a key that is no number,
    // such as 'x', gives -1.
    EXPECT_EQ(match.playerIds, (std::vector{1001, -1}));
    EXPECT_EQ(globals().pvpMatchResult, PvpMatchResult::None);

    exchange([] { postHandleOnlinePvpMatch(PvpMatchStep::FightDecided); }, 5002, "{'T':3}",
             "{'R':0,'AWARD':[{'id':9,'count':5},{'id':9,'count':6}]}");
    EXPECT_EQ(globals().pvpMatchResult, PvpMatchResult::Lost);
    // Goods 9 comes twice and the first count, 5, stays. The player ids are empty because this
    // frame had none: a readable frame replaces the lists.
    EXPECT_EQ(match.awards, (GoodsCounts{{9, 5}}));
    EXPECT_TRUE(match.playerIds.empty());
    answer(5002, "{'R':1}");
    EXPECT_EQ(globals().pvpMatchResult, PvpMatchResult::Won);
    // Drops the postings collected so far, so that the check below counts just the next two
    // frames.
    heard();

    globals().pvpMatchResult = PvpMatchResult::None;
    match.result = ArenaHandleData::kUndecided;
    answer(5002, "{'UID':[{'1001':0}],'AWARD':[{'id':9,'count':5}]}");
    // Comes after a good frame, to show that the players and awards of that frame survive it and
    // that no second 212 is posted.
    answer(5002, kUnreadable);
    EXPECT_EQ(heard(), "212") << "a damaged frame must not end the fight";
    EXPECT_EQ(std::tie(match.playerIds, match.awards, match.result),
              std::tuple(std::vector{1001}, GoodsCounts{{9, 5}}, ArenaHandleData::kUndecided));
}

TEST_F(Pvp, AFoundMatchListsEachOpponentOnceAndNotThePlayer) {
    player().uid = 1;
    // Old lobby values: the victories and the empty opponent must go when a match is found, but
    // the 2 purchases must stay.
    lobby = {.victories = 3, .opponents = {{}}, .purchases = 2};
    EXPECT_EQ(exchange(setPushOnlinePvp, 5004, kPush,
                       "{'USRS':[{'ID':1,'POS':2,'LF':500},{'ID':2,'NM':'Bo','LF':700,'TT':6,'LV':9.0,'SK':[{'ID':11},{"
                       "},{'ID':12}]},"
                       "{'ID':2,'POS':3}]}"),
              "214");
    // The entry with the player's own id fills in the start position and life and is not listed as
    // an opponent.
    EXPECT_EQ(std::tie(lobby.victories, lobby.purchases, lobby.ownStartPosition, lobby.ownLife),
              std::tuple(0, 2, 2, 500));
    ASSERT_EQ(lobby.opponents.size(), 1u);
    const auto& [rival, position, skills] = lobby.opponents[0];
    // The second entry with id 2 is dropped, so its position 3 is not used and the position stays
    // -1. The level, sent as 9.0, ends as 0 here.
    EXPECT_EQ(std::tie(rival.kind, rival.name, rival.life, rival.titleId, rival.level, position),
              std::tuple(AttributeKind::PvpEnemy, "Bo", 700, 6, 0, -1));
    // The empty skill object between the two ids is skipped and adds no 0.
    EXPECT_EQ(skills, (std::vector{11, 12}));

    answer(5004, kUnreadable);
    EXPECT_EQ(heard(), "") << "a damaged frame must not start a fight against nobody";
    EXPECT_EQ(std::tuple(lobby.ownStartPosition, lobby.opponents.size()), std::tuple(2, 1u));
}

TEST_F(Pvp, OnlyAGrantedSwitchStartsTheFight) {
    exchange(postPVPSwitchCJProtocol, 6, "{'to':10003}", "{'res':1}");
    // A refused switch must not leave a scene waiting. The granted one queues the fight scene
    // under the same request.
    EXPECT_EQ(scenes().pendingType(), SceneType::NoSwitch);
    exchange(postPVPSwitchCJProtocol, 6, "{'to':10003}", "{'res':0}");
    EXPECT_EQ(scenes().pendingType(), SceneType::OnlinePvpFight);
}

TEST_F(Pvp, ASyncRecordLeavesOutWhatIsUnsetAndComesBackWhole) {
    const auto& arrived = capture(kPvpSyncArrived);
    setPushGuildWarSync();
    // The id is written even when unset, as -1, while other unset fields are left out. An empty
    // list of hits under a target is still sent as 'H':[], and a count is left out when it is 0:
    // skill 10 has no 'C', skill 12 has -6.
    const std::pair<OnlineSyncData, std::string_view> cases[]{
        {{.y = 5}, "{'Y':5,'ID':-1}"},
        {{.entityId = 2, .targets = {{3, {}}}}, "{'ID':2,'T':[{'ID':3,'H':[]}]}"},
        {{1, 2, 3, {{10, 0}, {11, 4}}, {{5, {{12, -6}}}}},
         "{'X':1,'Y':2,'ID':3,'S':[{'SK':10},{'SK':11,'C':4}],'T':[{'ID':5,'H':[{'SK':12,'C':-6}]}]}"},
    };
    // Bound as a copy, because the loop changes the record's timestamp before the comparison.
    for (auto [record, document] : cases) {
        EXPECT_TRUE(postSyncOnlinePvpData(record, PvpSyncMode::GuildWar));
        expectRequest(3213, document);
        // The time is not part of the document; it arrives with the frame, so the record needs it
        // before the two can be equal.
        record.timestamp = 12.5;
        answer(3213, document, record.timestamp);
        EXPECT_EQ(arrived, record) << document;
    }
    // The records so far were ordinary ones and must not mark the other side as ready.
    EXPECT_FALSE(globals().pvpPeerReady);

    EXPECT_FALSE(postSyncOnlinePvpData({.entityId = 2}, PvpSyncMode::OnlinePvp));
    postSyncOnlinePvpData({.x = 1}, PvpSyncMode{2});
    setPushOnlinePvp();
    heard();
    // An x equal to the ready marker, -9999, turns the record into a signal: when it comes back,
    // the peer counts as ready.
    EXPECT_EQ(exchange([] { postSyncOnlinePvpData({.x = OnlineSyncData::kReadyMarker}, PvpSyncMode::OnlinePvp); }, 5005,
                       "{'X':-9999,'ID':-1}", "{'X':-9999,'ID':-1}"),
              "215");
    EXPECT_TRUE(globals().pvpPeerReady);
}

}  // namespace
}  // namespace oblin::test
