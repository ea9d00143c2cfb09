// Life in the city: other players, talk, stamina, skills and camps.
#include "Client.h"

namespace oblin::test {
namespace {

TEST_F(InCity, PlayersSeeEachOtherComeWalkAndGo) {
    const int bea = sandbox->createHero("a1", "Bea", 1);
    Client other(sandbox.ports().game);
    other.enterCity(bea);
    EXPECT_EQ(other.ask(5)["usrs"][0]["na"], "Ann");
    other.tell(9, {{"tx", 700}, {"ty", 60}, {"sta", 0}, {"ig", 0}});
    EXPECT_EQ(other.ask(6, {{"to", 101}})["res"], 1) << "an instance must be entered first";
    EXPECT_EQ(column(other.ask(6, {{"to", 200}})["usrs"], "id"), (std::vector{904, 905}));
    other.tell(9, {{"tx", 710}, {"ty", 70}});
    other.ask(6, {{"to", 100}});
    other.ask(12, {{"AC", "a1"}, {"T", 1}, {"PUID", bea}});

    std::vector<Json> presence = client.pushes(8);
    // Type 0 is an arrival and 1 a departure: Bea comes, goes to 200, returns and leaves by 12.
    ASSERT_EQ(column(presence, "type"), (std::vector{0, 1, 0, 1}));
    EXPECT_EQ(presence[2]["userinfo"]["id"], bea);
    // The step to 710 was made in map 200 and Ann got no 9 for it, but the place is kept and
    // travels with the next arrival.
    EXPECT_EQ(presence[2]["userinfo"]["x"], 710);
    EXPECT_EQ(column(client.pushes(9), "tx"), std::vector{700});
    EXPECT_TRUE(other.pushes(9).empty());
}

TEST_F(InCity, WhoLeftDuringThePrologueIsReportedOnceTheCityShows) {
    Client newcomer(sandbox.ports().game);
    newcomer.askUserInformation(sandbox->createHero("a1", "Bea"));
    EXPECT_EQ(newcomer.ask(6, {{"to", 10004}})["usrs"][0]["id"], uid);
    client.ask(6, {{"to", 200}});
    EXPECT_TRUE(newcomer.pushes(8).empty());
    // Ann's departure is held back while the newcomer is in map 10004; asking 100 lets it out.
    newcomer.ask(100);
    EXPECT_EQ(column(newcomer.pushes(8), "type"), std::vector{1});
}

TEST_F(InCity, WalkersStrollAndTalkAsTheClockMovesAndACrowdIsCompressed) {
    EXPECT_TRUE(client.pushes(9).empty());
    sandbox->advanceClock(120s);
    EXPECT_EQ(column(client.pushes(9), "userid"), (std::vector{901, 902, 903}));
    EXPECT_EQ(client.pushes(501).size(), 1u);
    EXPECT_EQ(client.pushes(2801).size(), 1u);

    sandbox->setWalkers(100);
    const std::vector<int> ids = column(client.ask(5)["usrs"], "id");
    // Describes the last frame that ask read, so it must be looked at before another request.
    EXPECT_TRUE(client.lastWasCompressed);
    // Exactly 100 ids: setWalkers gives a total, not an addition, and Ann is not in her own list.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 100u);
}

TEST_F(InCity, ChatReachesEveryoneAndAWhisperOne) {
    const int bea = sandbox->createHero("a1", "Bea");
    const Json whisper{{"UID", bea}, {"NAME", ""}, {"MSG", "psst"}};
    EXPECT_EQ(client.ask(1405, whisper)["RES"], 1);
    Client other(sandbox.ports().game);
    other.enterCity(bea);

    client.tell(501, {{"ChatType", 1}, {"RUID", -1}, {"MsgContent", "hello"}});
    // An empty MSG only looks the name up. Bea gets nothing of it, so just one 1405 reaches her
    // below, the refused first try being lost as well.
    EXPECT_EQ(client.ask(1405, {{"UID", -1}, {"NAME", "Bea"}, {"MSG", ""}}), (Json{{"RES", 0}, {"UID", bea}}));
    client.ask(1405, whisper);
    EXPECT_EQ(other.pushes(501).at(0)["SPlayer"]["NAME"], "Ann");
    EXPECT_EQ(client.pushes(501).at(0)["MsgContent"], "hello");
    EXPECT_EQ(column(other.pushes(1405), "UID"), std::vector{uid});
}

TEST_F(InCity, StaminaIsBoughtWithinTheDaysLimitAndGrowsBack) {
    EXPECT_EQ(client.ask(175)["ST_T"], 1);
    // Looked at before pushes(), which asks once more and would also collect what followed the
    // reply.
    EXPECT_EQ(client.pending(), std::vector{4}) << "the wallet is pushed before the reply";
    EXPECT_EQ(client.pushes(4).at(0), (Json{{"UDATA", {{"YUANBAO", 180}, {"STRENGTH", 160}}}}));
    client.ask(175);
    client.ask(175);
    EXPECT_EQ(client.ask(175)["RES"], 2);
    sandbox->advanceClock(24h);
    // 120 + 3 * 40. The day's growth adds nothing, since bought stamina already stands above the
    // 200 where growth stops.
    EXPECT_EQ(ann().stamina, 240);

    sandbox->alterHero("Ann", [](auto& hero) { hero.yuanbao = hero.stamina = 19; });
    EXPECT_EQ(client.ask(175)["RES"], 1);
    sandbox->advanceClock(9min);
    // A point grows every five minutes: nine give one and leave four over, and the tenth completes
    // the second. Dropping the rest at each step would give 20.
    sandbox->advanceClock(1min);
    EXPECT_EQ(ann().stamina, 21);
    sandbox.restart(48h);
    EXPECT_EQ(Client(sandbox.ports().game).enterCity(uid)["STRENGTH"], 200);
}

TEST_F(InCity, ANewDayRenewsTheAllowancesOnceAndARestartKeepsThem) {
    sandbox->alterHero("Ann", [](auto& hero) {
        hero.staminaPurchases = 4;
        hero.freeRevives = 0;
    });
    EXPECT_EQ(client.ask(175)["RES"], 2);
    sandbox->setClock(sandbox->now() + 24 * 3600);
    // Four purchases were past the limit, so a 1 here shows a count begun afresh.
    EXPECT_EQ(client.ask(175)["ST_T"], 1);
    EXPECT_EQ(ann().freeRevives, 3);
    sandbox.restart();
    Client again(sandbox.ports().game);
    EXPECT_EQ(again.enterCity(uid)["ST_T"], 1) << "a restart within the day renews nothing";
}

TEST_F(InCity, SkillsOpenByLevelAndChangeSlots) {
    EXPECT_EQ(client.ask(24, {{"ID", 210001}})["RES"], 2);
    EXPECT_EQ(client.ask(23, {{"TYPE", 0}, {"POS", 1}, {"ID", 210004}})["RES"], 1);
    sandbox->alterHero("Ann", [](auto& hero) { hero.level = 30; });
    EXPECT_EQ(column(client.pushes(25), "ID"), (std::vector{210002, 210003, 210004, 300001, 300002, 300003, 300004}));
    EXPECT_EQ(client.ask(23, {{"TYPE", 0}, {"POS", -2}, {"ID", 210002}})["POS"], 1);
    // Slot 0 has one holder, so the first skill in the list goes to -1.
    client.ask(23, {{"TYPE", 0}, {"POS", 0}, {"ID", 210004}});
    EXPECT_EQ(column(client.ask(22)["ASKS"], "POS"), (std::vector{-1, 1, 2, 0}));
}

TEST_F(InCity, RaisingASkillTakesItsWholePriceOrNothing) {
    sandbox->alterHero("Ann", [](auto& hero) {
        hero.level = 2;
        hero.yueli = 19;
        hero.functions.insert(110);
    });
    EXPECT_EQ(column(client.pushes(25), "TYPE"), (std::vector{0, 1}));
    // The price is 20 yueli as well as 200 coins: at 19 it is refused before any coin is taken.
    EXPECT_EQ(client.ask(24, {{"ID", 210001}})["RES"], 5);
    EXPECT_EQ(ann().coin, 1000);

    const int life = client.ask(3301)["IF"]["LF"];
    EXPECT_EQ(client.ask(22)["PSKS"][0]["COINS"], 80);
    EXPECT_EQ(client.ask(24, {{"ID", 300001}})["RES"], 0);
    // 3300 with her own UID and 3301 tell the same life, so the two can be compared across the
    // purchase.
    EXPECT_EQ(client.ask(3300, {{"UID", uid}})["IF"]["LF"], life + 40);
    sandbox->alterHero("Ann", [](auto& hero) { hero.yueli = 20; });
    EXPECT_EQ(client.ask(24, {{"ID", 210001}})["EH"], 8);
    EXPECT_EQ(ann().coin, 1000 - 80 - 200);
}

TEST_F(InCity, ACampIsOfferedAtEachLoginUntilOneIsJoined) {
    sandbox->alterHero("Ann", [](auto& hero) { hero.level = 10; });
    EXPECT_EQ(column(client.pushes(20), "id"),
              (std::vector{1, 6, 12, 17, 20, 36, 42, 106, 109, 110, 112, 113, 301, 302, 303, 305, 306, 308, 309, 312}));
    client.enterCity(uid);
    // A second login offers only the camp again, not the other functions.
    EXPECT_EQ(column(client.pushes(20), "id"), std::vector{1});

    EXPECT_EQ(client.ask(1701, {{"CAMP_ID", 4}})["RES"], 1);
    // The answer names the camp joined, which is 1 when 0 is sent here. Joining also brings 100
    // yuanbao, hence the 300 at the next login.
    EXPECT_EQ(client.ask(1701, {{"CAMP_ID", 0}}), (Json{{"RES", 0}, {"CAMP_ID", 1}}));
    EXPECT_EQ(client.ask(1701, {{"CAMP_ID", 0}})["RES"], 1);
    EXPECT_EQ(client.enterCity(uid)["YUANBAO"], 300);
    EXPECT_TRUE(client.pushes(20).empty());
}

}  // namespace
}  // namespace oblin::test
