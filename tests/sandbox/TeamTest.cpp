// Team rooms and their fight: several bare clients against one sandbox.
#include "Client.h"
#include "sandbox/features/Bag.h"

namespace oblin::test {
namespace {

// Plays rooms and fights with Ann as the fixture's own client and further heroes added by join().
// A request's answer comes back from ask(), but what other players cause arrives as pushes, so the
// tests send 2200 as a round trip before they read those. A fight follows a fixed order: the host
// starts it, each member enters the map and asks for the first wave, and then the records flow.
constexpr int kSlimePits = 12101;
constexpr int kOgreKitchen = 12103;  // for level 4
constexpr int kFightMap = 12001;
// Carries fight records both ways, from a member to the server and on to the other members.
constexpr int kSync = 2217;
// This and kKill are codes inside a record, under SK in its S list, and not message numbers.
constexpr int kSpawn = 1019;
constexpr int kKill = 1020;

class Team : public InCity {
protected:
    // Another hero of the same camp, in the city, with the lobby of the pits open.
    Client& join(const std::string& name) {
        // The vector holds pointers, so the reference returned here stays good when later joins
        // make the vector grow.
        Client& other = *others.emplace_back(std::make_unique<Client>(sandbox.ports().game));
        other.enterCity(sandbox->createHero(name, name, 1), name);
        other.ask(2201, {{"IID", kSlimePits}});
        return other;
    }
    int uidOf(const std::string& name) { return sandbox->hero(name).uid; }

    // Ann hosts a room of the pits.
    int openRoom() {
        client.ask(2201, {{"IID", kSlimePits}});
        return client.ask(2205, {{"IID", kSlimePits}, {"RL", 0}})["RID"];
    }

    // Every member's client has loaded the fight and asked for its first wave. Returns the fight's monster list.
    Json startFight(int room, const std::vector<Client*>& members) {
        EXPECT_EQ(client.ask(2213, {{"RID", room}, {"WS", 0}})["RES"], 0);
        // Taken from the host's pushes; at(0) throws if the start brought none. The UIID in it
        // names the fight in later requests.
        Json monsters = client.pushes(2214).at(0);
        // A member left out of the list keeps the fight waiting, and two tests use this to show
        // that no monster spawns early.
        for (Client* member : members) {
            EXPECT_EQ(member->ask(6, {{"to", kFightMap}})["res"], 0);
            member->tell(2215, {{"UIID", monsters["UIID"]}, {"INDEX", 1}});
        }
        return monsters;
    }

    // A member's fight records, less what the monsters do on their own, walk or strike, at each second of real time,
    // which comes between the others whenever the second does.
    static std::vector<Json> records(Client& member, const Json& monsters) {
        std::set<int> ids;
        for (const Json& monster : monsters["ML"]) ids.insert(monster["ID"].get<int>());
        // Reading takes the records out, so a second call returns only what has come since.
        std::vector<Json> kept = member.pushes(kSync);
        std::erase_if(kept, [&](const Json& record) {
            // A record without S gets code 0. A monster's walk is therefore dropped, while its
            // spawn or kill is kept, and so is whatever bears a player's ID.
            const int code = record.contains("S") ? record["S"][0].value("SK", 0) : 0;
            return ids.contains(record.value("ID", 0)) && code != kSpawn && code != kKill;
        });
        return kept;
    }

    std::vector<std::unique_ptr<Client>> others;
};

TEST_F(Team, RoomsAreListedJoinedSwitchedKickedAndClosedWithEveryoneTold) {
    Client& bea = join("Bea");
    const int room = openRoom();
    bea.ask(2200);
    const std::vector<Json> opened = bea.pushes(2203);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["O"], 0);
    EXPECT_EQ(opened[0]["L"]["RID"], room);
    EXPECT_EQ(opened[0]["L"]["NAME"], "Ann");
    EXPECT_EQ(bea.ask(2201, {{"IID", kSlimePits}})["L"][0]["NUM"], 1);

    const Json entered = bea.ask(2208, {{"ID", room}});
    ASSERT_EQ(entered["RES"], 0);
    EXPECT_EQ(column(entered["ML"], "ID"), (std::vector{uid, uidOf("Bea")}));
    EXPECT_EQ(bea.ask(2208, {{"ID", room}})["RES"], 2203) << "already in it";
    client.ask(2200);
    EXPECT_EQ(client.pushes(2204).at(0)["NAME"], "Bea");

    Client& cid = join("Cid");
    const int second = cid.ask(2205, {{"IID", kSlimePits}, {"RL", 0}})["RID"];
    // Switching is one request that names the room left and the room entered; the old host hears
    // of it as a 2204 with O at 1.
    EXPECT_EQ(bea.ask(2209, {{"OID", room}, {"NID", second}})["NID"], second);
    client.ask(2200);
    EXPECT_EQ(client.pushes(2204).at(0)["O"], 1) << "the host sees her go";

    EXPECT_EQ(cid.ask(2211, {{"ID", uidOf("Bea")}, {"RID", second}})["RES"], 0);
    bea.ask(2200);
    EXPECT_EQ(bea.pushes(2212).size(), 1u);
    EXPECT_EQ(bea.ask(2208, {{"ID", second}})["RES"], 0) << "a kick is no ban";

    cid.tell(2210, {{"ID", second}});
    bea.ask(2200);
    EXPECT_EQ(bea.pushes(2212).size(), 1u) << "the host's leaving ends the room";
    // Ann's room is the only one still listed, so the closed one is gone from the lobby too.
    EXPECT_EQ(column(client.ask(2201, {{"IID", kSlimePits}})["L"], "RID"), std::vector{room});
}

TEST_F(Team, RefusalsTellWhy) {
    Client& bea = join("Bea");
    const int room = openRoom();
    EXPECT_EQ(client.ask(2201, {{"IID", kOgreKitchen}})["RES"], 2208);
    EXPECT_EQ(client.ask(2201, {{"IID", 999}})["RES"], 2);
    EXPECT_EQ(client.ask(2205, {{"IID", kSlimePits}, {"RL", 0}})["RES"], 2203);
    EXPECT_EQ(client.ask(2213, {{"RID", room}, {"WS", 0}})["RES"], 2201) << "a host alone";
    EXPECT_EQ(client.ask(2206, {{"ID", 424242}, {"RID", room}, {"IID", kSlimePits}})["RES"], 2204);

    // RL sets who may enter: 0 lets others in freely, 1 asks for the host's camp and 2 for the
    // host's guild.
    const int camp = bea.ask(2205, {{"IID", kSlimePits}, {"RL", 1}})["RID"];
    Client& cid = join("Cid");
    sandbox->alterHero("Cid", [](Sandbox::Hero& hero) { hero.camp = 2; });
    EXPECT_EQ(cid.ask(2208, {{"ID", camp}})["RES"], 2212);
    const int guild = join("Gus").ask(2205, {{"IID", kSlimePits}, {"RL", 2}})["RID"];
    EXPECT_EQ(cid.ask(2208, {{"ID", guild}})["RES"], 2213) << "neither is in a guild";
    // Bea hosts a room of her own by now and cannot be invited, while Cid was refused twice and is
    // in none.
    EXPECT_EQ(client.ask(2206, {{"ID", uidOf("Bea")}, {"RID", room}, {"IID", kSlimePits}})["RES"], 2205);
    EXPECT_EQ(client.ask(2206, {{"ID", uidOf("Cid")}, {"RID", room}, {"IID", kSlimePits}})["RES"], 0);
    cid.ask(2200);
    const std::vector<Json> invitations = cid.pushes(2207);
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0]["RID"], room);
    EXPECT_EQ(invitations[0]["NAME"], "Ann");
    // The list leaves out the one who asks.
    EXPECT_EQ(column(cid.ask(1408)["FL"], "UID"), (std::vector{uid, uidOf("Bea"), uidOf("Gus")}));

    // With Ann these three make four, so Cid is turned away as the fifth, invited or not.
    for (const char* name : {"Dan", "Eve", "Fay"}) join(name).ask(2208, {{"ID", room}});
    EXPECT_EQ(cid.ask(2208, {{"ID", room}})["RES"], 2209);
}

TEST_F(Team, AFightSpawnsOnceAllAreReadyRelaysApartKillsByDamageAndPaysOnce) {
    Client& bea = join("Bea");
    const int room = openRoom();
    bea.ask(2208, {{"ID", room}});
    EXPECT_EQ(bea.ask(6, {{"to", kFightMap}})["res"], 1) << "not before the start";

    const Json monsters = startFight(room, {&client});
    EXPECT_EQ(bea.pushes(2214), std::vector{monsters});
    const Json& first = monsters["ML"][0];
    EXPECT_EQ(first["INDEX"], 1);
    // Checks the type itself, since a JSON comparison takes 1 and 1.0 as equal.
    EXPECT_TRUE(first["ANTI_OB"].is_number_float());
    EXPECT_FALSE(first["SK"].empty());
    client.ask(2200);
    EXPECT_TRUE(client.pushes(kSync).empty()) << "Bea's client is still loading";

    EXPECT_EQ(bea.ask(6, {{"to", kFightMap}})["res"], 0);
    bea.tell(2215, {{"UIID", monsters["UIID"]}, {"INDEX", 1}});
    bea.ask(2200);
    const std::vector<Json> spawned = records(bea, monsters);
    ASSERT_EQ(spawned.size(), 3u) << "the first wave";
    EXPECT_EQ(spawned[0]["S"][0]["SK"], kSpawn);
    EXPECT_EQ(spawned[0]["ID"], first["ID"]);
    EXPECT_GE(spawned[0]["X"], 0);

    const Json move{{"X", 300}, {"Y", 90}, {"ID", uid}};
    client.tell(kSync, move);
    // records() keeps kills even under a monster's ID, so this one would show up in Bea's list
    // below if the server passed it on.
    client.tell(kSync, {{"ID", first["ID"]}, {"S", {{{"SK", kKill}}}}});  // in a monster's name
    const int life = first["LIFE"];
    // Leaves the monster one point of life. Bea's 5 can then kill it only if the server adds up
    // the damage of both.
    const Json hit{{"ID", uid}, {"T", {{{"ID", first["ID"]}, {"H", {{{"SK", 1000}, {"C", life - 1}}}}}}}};
    client.tell(kSync, hit);
    client.ask(2200);
    // Empties Ann's queue of the spawns, so that the news read later starts with Bea's hit.
    client.pushes(kSync);
    bea.ask(2200);
    EXPECT_EQ(records(bea, monsters), (std::vector{move, hit})) << "as sent, in his own name only, and not back to him";
    bea.tell(kSync, {{"ID", uidOf("Bea")}, {"T", {{{"ID", first["ID"]}, {"H", {{{"SK", 1000}, {"C", 5}}}}}}}});
    client.ask(2200);
    const std::vector<Json> news = records(client, monsters);
    // Bea's hit as relayed, then the kill, which no client sent in this exchange.
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[1]["S"][0]["SK"], kKill);
    EXPECT_EQ(news[1]["ID"], first["ID"]);

    const int coin = ann().coin;
    const Json award = client.ask(2218, {{"UIID", monsters["UIID"]}});
    ASSERT_EQ(award["RES"], 0);
    EXPECT_EQ(column(award["AWARD"], "id"), (std::vector{1, 8, 1000001, 1000002}));
    EXPECT_EQ(ann().coin, coin + 300);
    EXPECT_EQ(sandbox::countInBag(ann(), 1000001), 3);
    EXPECT_NE(client.ask(2218, {{"UIID", monsters["UIID"]}})["RES"], 0) << "paid once";
}

TEST_F(Team, OneWhoLeavesIsReportedAndNoLongerAwaitedAndTwoFightsStayApart) {
    Client& bea = join("Bea");
    Client& cid = join("Cid");
    const int room = openRoom();
    bea.ask(2208, {{"ID", room}});
    cid.ask(2208, {{"ID", room}});
    // Cid is in the room but not in this list, so the fight waits for him until he leaves it.
    const Json monsters = startFight(room, {&client, &bea});

    Client& dan = join("Dan");
    Client& eve = join("Eve");
    const int other = dan.ask(2205, {{"IID", kSlimePits}, {"RL", 0}})["RID"];
    eve.ask(2208, {{"ID", other}});
    EXPECT_EQ(dan.ask(2213, {{"RID", other}, {"WS", 0}})["RES"], 0);

    client.ask(2200);
    EXPECT_TRUE(client.pushes(kSync).empty());
    cid.tell(2219, {{"UIID", monsters["UIID"]}});
    bea.ask(2200);
    const std::vector<Json> presence = bea.pushes(8);
    // The whole push is compared and must occur once; other presence pushes may stand beside it.
    EXPECT_EQ(std::ranges::count(presence, Json{{"type", 1}, {"userinfo", {{"id", uidOf("Cid")}}}}), 1);
    EXPECT_EQ(records(bea, monsters).size(), 3u) << "Cid was the one they waited for";

    // Sent in the first fight; neither this record nor the news of Cid's leaving may reach Dan and
    // Eve in theirs.
    bea.tell(kSync, {{"X", 10}, {"Y", 10}, {"ID", uidOf("Bea")}});
    dan.ask(2200);
    eve.ask(2200);
    EXPECT_TRUE(dan.pushes(kSync).empty());
    EXPECT_TRUE(eve.pushes(8).empty());
}

TEST_F(Team, FightsLeftFallWithEachStartOutliveARestartAndComeBackNextDay) {
    Client& bea = join("Bea");
    const auto fightsLeft = [&] { return client.ask(2200)["L"][0]; };
    EXPECT_EQ(fightsLeft(), Json::parse(R"({"id":12101,"count":3})"));
    // No award is taken in these rounds, so it is the start that uses up a fight. Each round ends
    // with both leaving the fight and going back to map 100 before the next room is opened.
    for (int fight = 0; fight < 3; ++fight) {
        const int room = openRoom();
        bea.ask(2208, {{"ID", room}});
        startFight(room, {&client, &bea});
        client.tell(2219);
        bea.tell(2219);
        client.ask(6, {{"to", 100}});
        bea.ask(6, {{"to", 100}});
    }
    // Here 2213 answers the lobby request and means that no fights are left; for 2208 the same
    // number refused a guild room.
    EXPECT_EQ(client.ask(2201, {{"IID", kSlimePits}})["RES"], 2213);
    others.clear();
    sandbox.restart();
    Client again(sandbox.ports().game);
    again.enterCity(uid);
    EXPECT_EQ(again.ask(2200)["L"][0]["count"], 0);
    sandbox->advanceClock(24h);
    EXPECT_EQ(again.ask(2200)["L"][0]["count"], 3);
}

}  // namespace
}  // namespace oblin::test
