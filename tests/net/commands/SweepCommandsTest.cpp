/*
 * Checks the sweep requests, the events their answers post and the values read from them. The
 * first test runs a table of calls and then inspects the payloads captured on the way. The second
 * covers the history request, which answers on kCityHudEvent and reads its details only for result
 * 0.
 */
#include "net/commands/SweepCommands.h"

#include "model/city/CityTopics.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Sweep : public CommandTest, protected SweepCommands {};

TEST_F(Sweep, RequestsAndEvents) {
    watch(kSweepEvent, kCityHudEvent);
    const auto& info = capture<HangUp_Inst_New>(kSweepEvent, SweepEvent::InstanceInfo);
    const auto& started = capture<HangUp_Info_New>(kSweepEvent, SweepEvent::Started);
    const auto& turn = capture<HangUp_OneTurnAward_New>(kSweepEvent, SweepEvent::TurnFinished);
    const auto& rest = capture<HangUp_SpeedUp_New>(kSweepEvent, SweepEvent::SpedUp);
    run({
        {[] { postGetInstHangUpInfo(101, 7); },
         3500,
         "{'id':101,'tid':7}",
         {{"{'res':0,'mi':[{'id':1,'count':5},{'id':1,'count':6},{'id':2,'count':7.0}]}", "184/0"},
          {"{'res':1}", ""},
          {kUnreadable, ""}}},
        {[] {
             // The fourth setting is left out and goes to the server as 'issell':0.
             postStartHangUp({101, HangUpMode::Counted, 3});
         },
         3501,
         "{'id':101,'type':2,'count':3,'issell':0}",
         {{"{'res':0,'totaltime':540,'yuanbao':2}", "184/1"}}},
        {postUpdateOneTurnAward,
         3502,
         kPush,
         {{"{'res':0,'num':1,'count':2,'yuanbao':4,'mi':[{'id':8,'count':9}]}", "184/2"}, {"{'res':1}", ""}}},
        {[] { postHangUpNewSpeedUp(101); },
         3503,
         "{'id':101}",
         {{"{'res':0,'mis':[{'num':2,'mi':[{'id':1,'count':5}]},{'num':2},{'num':3},{'num':4.0}]}", "184/3"}}},
        {postGetHistoryHangUpInfo, 3504, kNoBody, {{"{'res':3}", "183/4"}, {kUnreadable, "183/4:none"}}},
        {[] { postHangUpStop(101); }, 3505, "{'id':101}", {{"{'res':0}", "184/4"}, {kUnreadable, "184/4:none"}}},
    });
    const AwardItems fiveCoins{{1, {1, 5}}};
    // Of two awards with the same id the first is kept, so id 1 has 5 and not 6. The count 7.0 is
    // no integer and reads as 0, yet its entry stays.
    EXPECT_EQ(info.value().awards, (AwardItems{{1, {1, 5}}, {2, {2, 0}}}));
    EXPECT_EQ(std::tie(started.value().secondsLeft, started->pricePerMinute), std::tuple(540, 2));
    EXPECT_EQ(std::tie(turn.value().turn, turn->turnsLeft, turn->yuanbao, turn->awards.at(8).count),
              std::tuple(1, 2, 4, 9));
    // Turns are keyed by num, and again the first of a pair wins: turn 2 keeps its award although
    // an empty turn 2 follows. The num 4.0 cannot be read as an integer, so that turn lands under
    // key 0.
    EXPECT_EQ(rest.value().turns, (HangUpTurns{{0, {0, {}}}, {2, {2, fiveCoins}}, {3, {3, {}}}}));
}

TEST_F(Sweep, TheAwaySweepIsReadOnlyWhenThereWasOne) {
    const auto& away = capture<HangUp_OffLineInfo>(kCityHudEvent, CityHudEvent::OfflineSweep);
    exchange(postGetHistoryHangUpInfo, 3504, kNoBody, "{'res':3,'id':101}");
    // Result 3 means the rest is not read: instanceId stays -1 although the reply names 101.
    EXPECT_EQ(std::tie(away.value().result, away->state, away->instanceId), std::tuple(3, -1, -1));

    exchange(postGetHistoryHangUpInfo, 3504, kNoBody,
             "{'res':0,'id':101,'type':1,'num':2,'count':3,'totaltime':4,'yuanbao':5,'cooltime':6,'ps':7,"
             "'mi':[{'id':1,'count':8}],'mis':[{'num':1}]}");
    // The single yuanbao value 5 fills both pricePerMinute and yuanbao, which is why 5 stands
    // twice in the expected tuple.
    EXPECT_EQ(std::tie(away->state, away->instanceId, away->mode, away->turn, away->turnsLeft, away->secondsLeft,
                       away->pricePerMinute, away->yuanbao, away->coolDownSeconds, away->progress),
              std::tuple(0, 101, 1, 2, 3, 4, 5, 5, 6, 7));
    EXPECT_TRUE(away->awards.contains(1) && away->turns.contains(1));
}

}  // namespace
}  // namespace oblin::test
