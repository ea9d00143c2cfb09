// A war area's battlefield on the sandbox, with clients that write their frames by hand: who may step onto it, what
// its players see of each other and nobody else sees, its lives, the news that falls due on the clock, and what is left
// of it after a restart.
#include "Client.h"
#include "sandbox/GuildWar.h"
#include "sandbox/features/GuildWar.h"

#include <functional>
#include <thread>

namespace oblin::test {
namespace {

// Plays one war area with several clients connected to the same sandbox at once. The fixture
// creates the heroes, writes some of them into the two guilds and logs each one in. A test then
// gives the area a phase and its sides with startWar, sends members onto the field with stepOn,
// and compares replies and pushes with the state that the sandbox holds. Pushes are read through
// heard, which empties what it reads, so the order of those calls decides what a later count
// covers.
constexpr int kValley = 9101;
constexpr int kCity = 100;
// From here to kFightEndsIn these are command numbers. kPresence, kMove, kMemberChanged,
// kWallsFall and kWarEnded are read as pushes that nobody asked for; kMove and kLeave are also
// sent, without awaiting a reply.
constexpr int kSwitch = 6;
constexpr int kPresence = 8;
constexpr int kMove = 9;
constexpr int kWorldMap = 10;
constexpr int kEnter = 3205;
constexpr int kMemberChanged = 3207;
constexpr int kWallsFall = 3210;
constexpr int kWarEnded = 3217;
constexpr int kLeave = 3221;
constexpr int kEnemies = 3222;
constexpr int kLives = 3223;
constexpr int kOwnLives = 3224;
constexpr int kFightEndsIn = 3225;
// Both lengths, in seconds, have to agree with the server's own, since the tests advance the clock
// by exactly these amounts and check the second before and after.
constexpr int kCountdownSeconds = 120;
constexpr int kFightSeconds = 600;

struct Member {
    std::string name;
    std::string guild;  ///< Empty for one without.
};

// Ann and Dee share a guild, Bo is alone in the other, and Cy has none: he is the bystander in the
// city who must hear nothing from the field.
class WarField : public testing::Test {
protected:
    WarField() {
        for (const Member& member : std::initializer_list<Member>{
                 {"Ann", "Dawnwatch"}, {"Dee", "Dawnwatch"}, {"Bo", "Iron Vanguard"}, {"Cy", ""}}) {
            // The restart test logs in again with an account name built by this same pattern.
            const std::string account = "acc-" + member.name;
            const int uid = sandbox->createHero(account, member.name);
            uids[member.name] = uid;
            if (!member.guild.empty()) {
                sandbox->alterGuilds([&](sandbox::GuildBook& book) {
                    // The news about a member is compared with the hero's own level, not with the
                    // 10 written here.
                    book.named(member.guild)->members.push_back({.uid = uid, .name = member.name, .level = 10});
                });
            }
            clients[member.name] = std::make_unique<Client>(sandbox.ports().game);
            clients[member.name]->enterCity(uid, account);
        }
    }
    /// The area in that phase, Dawnwatch its side 1 and Iron Vanguard its side 2.
    void startWar(int phase) {
        sandbox->setWarPhase(kValley, phase);
        sandbox->alterGuilds([](sandbox::GuildBook& book) {
            book.wars[kValley].sides = {book.named("Dawnwatch")->id, book.named("Iron Vanguard")->id};
        });
    }
    // Throws for a name without a client, which includes one whose client a test has erased.
    Client& client(const std::string& name) { return *clients.at(name); }
    // In these tests 0 means that he has switched and 1 that he was refused.
    int switchTo(const std::string& name, int map) { return client(name).ask(kSwitch, {{"to", map}})["res"]; }
    /// Enters for his side and steps onto the field; gives the players he finds there.
    Json stepOn(const std::string& name) {
        // EXPECT and not ASSERT, because gtest allows ASSERT only in functions that return void; a
        // refusal is recorded and the helper goes on.
        EXPECT_EQ(client(name).ask(kEnter, {{"ID", kValley}})["RES"], 0) << name;
        const Json reply = client(name).ask(kSwitch, {{"to", kValley}});
        EXPECT_EQ(reply["res"], 0) << name;
        return reply["usrs"];
    }
    /// The pushes of `command` that have reached him by now.
    std::vector<Json> heard(const std::string& name, int command) {
        // The world map is asked for its round trip alone: once its reply is in, pushes sent
        // before it have arrived too. The tests rely on each push being handed out once, so a bare
        // call to heard serves to discard old news.
        client(name).ask(kWorldMap);
        return client(name).pushes(command);
    }
    Json ask(const std::string& name, int command) { return client(name).ask(command, {{"ID", kValley}}); }
    // Returns a copy, so changing it does not reach the server; changes go through alterGuilds.
    sandbox::WarArea war() { return sandbox->guilds().wars[kValley]; }

    // Declared before the clients, so that it is destroyed after them.
    Sandbox sandbox;
    std::map<std::string, int> uids;
    std::map<std::string, std::unique_ptr<Client>> clients;
};

TEST_F(WarField, OnlyTheSidesEnteredMembersStepOnTheAreaWhichBecomesNobodysCity) {
    startWar(sandbox::kWarPreparation);
    EXPECT_EQ(switchTo("Ann", kValley), 1) << "not entered yet";
    EXPECT_EQ(client("Cy").ask(kEnter, {{"ID", kValley}})["RES"], 3204);
    EXPECT_EQ(switchTo("Cy", kValley), 1) << "no side's member";

    EXPECT_EQ(stepOn("Ann"), Json::array());
    EXPECT_EQ(sandbox->hero("Ann").city, kCity);
    const Json cities = client("Ann").ask(kWorldMap)["worldinfo"];
    EXPECT_EQ(column(cities, "cid"), (std::vector{100, 200}));

    // Discards earlier news, so that the one arrival counted below is Bo's.
    heard("Ann", kPresence);
    const Json found = stepOn("Bo");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["id"], uids["Ann"]);
    EXPECT_EQ(found[0]["sta"], 0);
    const std::vector<Json> arrivals = heard("Ann", kPresence);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0]["type"], 0);
    EXPECT_EQ(arrivals[0]["userinfo"]["id"], uids["Bo"]);
    EXPECT_EQ(arrivals[0]["userinfo"]["x"], 1100) << "side 2 starts right of the walls";

    std::vector<int> leftCity;
    // Cy may also have heard of arrivals, which are type 0, so only departures are picked. They
    // come in the order in which the two stepped onto the field.
    for (const Json& news : heard("Cy", kPresence)) {
        if (news["type"] == 1) leftCity.push_back(news["userinfo"]["id"]);
    }
    EXPECT_EQ(leftCity, (std::vector{uids["Ann"], uids["Bo"]}));

    // Moves stay on the field, and the city's stay in the city.
    const int cityX = sandbox->hero("Ann").x;
    client("Ann").tell(kMove, {{"tx", 740}, {"ty", 90}, {"sta", 0}, {"ig", 0}});
    client("Cy").tell(kMove, {{"tx", 300}, {"ty", 90}, {"sta", 0}, {"ig", 0}});
    // Exactly one move is right: Cy's, made in the city, would be a second.
    const std::vector<Json> moves = heard("Bo", kMove);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (Json{{"userid", uids["Ann"]}, {"tx", 740}, {"ty", 90}, {"sta", 0}, {"ig", 0}}));
    EXPECT_TRUE(heard("Cy", kMove).empty());
    EXPECT_EQ(sandbox->hero("Ann").x, cityX) << "his place in the city is kept";
    EXPECT_TRUE(heard("Cy", kPresence).empty());
}

// An entry once made does not open the field for good: whoever is put out, has no lives left, or comes once the war is
// over is refused the switch, stays in his city and is on no field.
TEST_F(WarField, AnEnteredMemberIsRefusedTheFieldOncePutOutLifelessOrLate) {
    struct Case {
        std::string_view why;
        std::function<void(sandbox::WarFighter&)> change;
        int phase;
    };
    const Case cases[] = {
        {"put out", [](sandbox::WarFighter& fighter) { fighter.putOut = true; }, sandbox::kWarPreparation},
        {"no lives", [](sandbox::WarFighter& fighter) { fighter.lives = 0; }, sandbox::kWarFight},
        {"the war is over", [](sandbox::WarFighter&) {}, sandbox::kWarEnded},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.why);
        sandbox->setWarPhase(kValley, sandbox::kWarBidding);  // a new war, which forgets the last one's entries
        startWar(sandbox::kWarPreparation);
        stepOn("Bo");
        ASSERT_EQ(client("Ann").ask(kEnter, {{"ID", kValley}})["RES"], 0);
        const int ann = uids["Ann"];
        // The fighter exists only because the entry above succeeded, which is why that line is an
        // ASSERT: without it this would dereference nothing.
        sandbox->alterGuilds([&](sandbox::GuildBook& book) { refusal.change(*book.wars[kValley].fighter(ann)); });
        if (refusal.phase != sandbox::kWarPreparation) sandbox->setWarPhase(kValley, refusal.phase);

        EXPECT_EQ(switchTo("Ann", kValley), 1);
        EXPECT_EQ(sandbox->hero("Ann").city, kCity);
        // Bo is the observer: had Ann got onto the field, she would be in his list of enemies.
        EXPECT_TRUE(ask("Bo", kEnemies)["EL"].empty()) << "Ann is on no field";
        // Takes Bo off the field, so that the next round starts with nobody on it.
        EXPECT_EQ(switchTo("Bo", kCity), 0);
    }
}

TEST_F(WarField, TheGuildHearsWhoComesAndGoesAndEachSideCountsItsLives) {
    startWar(sandbox::kWarPreparation);
    stepOn("Ann");
    stepOn("Bo");
    stepOn("Dee");
    const std::vector<Json> joined = heard("Ann", kMemberChanged);
    // The one is Dee's; Ann is not told of her own entry either.
    ASSERT_EQ(joined.size(), 1u) << "Bo is of the other guild";
    EXPECT_EQ(joined[0], (Json{{"O", 1},
                               {"ID", uids["Dee"]},
                               {"NAME", "Dee"},
                               {"L", sandbox->hero("Dee").level},
                               {"OS", 1},
                               {"OCC", sandbox::kMember}}));

    EXPECT_EQ(column(ask("Ann", kEnemies)["EL"], "ID"), (std::vector{uids["Bo"]}));
    EXPECT_EQ(column(ask("Bo", kEnemies)["EL"], "ID"), (std::vector{uids["Ann"], uids["Dee"]}));
    // OT and OL count the asker's side, ET and EL the other. With three lives each, Ann and Dee
    // make 2 * 3 = 6 against Bo's 3, and Bo's reply has the pairs swapped.
    EXPECT_EQ(ask("Ann", kLives)["LI"], (Json{{"OT", 6}, {"OL", 6}, {"ET", 3}, {"EL", 3}}));
    EXPECT_EQ(ask("Bo", kLives)["LI"], (Json{{"OT", 3}, {"OL", 3}, {"ET", 6}, {"EL", 6}}));
    EXPECT_EQ(ask("Ann", kOwnLives)["LN"], 3);
    EXPECT_EQ(ask("Cy", kOwnLives)["RES"], 1) << "no fighter";
    // Both later phases still lie ahead: 180 + 120 + 600 = 900.
    EXPECT_EQ(ask("Ann", kFightEndsIn)["T"], 180 + kCountdownSeconds + kFightSeconds);

    // One leaves through the dialog, one loses his line: both are gone for the rest, the lives stay.
    heard("Ann", kPresence);
    client("Dee").tell(kLeave, {{"ID", kValley}});
    EXPECT_EQ(switchTo("Dee", kCity), 0);
    const std::vector<Json> left = heard("Ann", kMemberChanged);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["O"], 0);
    clients.erase("Bo");
    std::vector<int> gone;
    // The server notices a lost connection in its own time, so this polls for up to 100 * 20 ms,
    // about two seconds, and gathers news across the rounds. If it never comes, the comparison
    // below fails instead of the test hanging.
    for (int tries = 0; tries < 100 && gone.size() < 2; ++tries) {
        for (const Json& news : heard("Ann", kPresence)) {
            if (news["type"] == 1) gone.push_back(news["userinfo"]["id"]);
        }
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(gone, (std::vector{uids["Dee"], uids["Bo"]}));
    EXPECT_TRUE(ask("Ann", kEnemies)["EL"].empty());
    EXPECT_EQ(ask("Ann", kLives)["LI"]["EL"], 3);
    EXPECT_EQ(switchTo("Dee", kValley), 0) << "he may come back";
}

TEST_F(WarField, TheWallsFallExactlyAtTheFightsStartAndTheEndIsToldOnce) {
    startWar(sandbox::kWarCountdown);
    stepOn("Ann");
    stepOn("Bo");
    sandbox->advanceClock(std::chrono::seconds(kCountdownSeconds - 1));
    EXPECT_TRUE(heard("Ann", kWallsFall).empty());
    sandbox->advanceClock(1s);
    // One second past the fall, to show that it is not announced again.
    sandbox->advanceClock(1s);
    EXPECT_EQ(heard("Ann", kWallsFall).size(), 1u);
    EXPECT_EQ(heard("Bo", kWallsFall).size(), 1u);
    EXPECT_TRUE(heard("Cy", kWallsFall).empty());

    // The clock stands at 121 s, so this reaches 721 s, one past the fight's end at 120 + 600 =
    // 720. The extra second after it would bring out a repeated announcement.
    sandbox->advanceClock(std::chrono::seconds(kFightSeconds));
    sandbox->advanceClock(1s);
    EXPECT_EQ(heard("Ann", kWarEnded).size(), 1u);
    EXPECT_EQ(heard("Bo", kWarEnded).size(), 1u);
    EXPECT_EQ(war().winner, 1) << "a tie goes to side 1";
}

TEST_F(WarField, AWarThatASideWithoutLivesLosesAsItsFightBeginsStillLetsTheWallsFall) {
    startWar(sandbox::kWarCountdown);
    stepOn("Ann");
    sandbox->advanceClock(std::chrono::seconds(kCountdownSeconds));
    sandbox->advanceClock(1s);
    EXPECT_EQ(war().winner, 1) << "nobody of side 2 came";
    EXPECT_EQ(heard("Ann", kWallsFall).size(), 1u);
    EXPECT_EQ(heard("Ann", kWarEnded).size(), 1u);
    sandbox->advanceClock(1s);
    EXPECT_TRUE(heard("Ann", kWallsFall).empty()) << "once";
}

TEST_F(WarField, ARestartKeepsTheLivesButNotTheFieldAndTheHeroWakesInHisCity) {
    startWar(sandbox::kWarFight);
    stepOn("Ann");
    stepOn("Bo");
    const int ann = uids["Ann"];
    // Two differs from the three that a fighter starts with, so lives that were reset instead of
    // kept would show.
    sandbox->alterGuilds([&](sandbox::GuildBook& book) { book.wars[kValley].fighter(ann)->lives = 2; });

    sandbox.restart();
    clients.clear();
    // Only Ann returns. The old connections did not survive the restart.
    clients["Ann"] = std::make_unique<Client>(sandbox.ports().game);
    const Json info = client("Ann").enterCity(ann, "acc-Ann");
    EXPECT_EQ(info["cjid"], kCity);
    EXPECT_EQ(ask("Ann", kOwnLives)["LN"], 2);
    EXPECT_TRUE(ask("Ann", kEnemies)["EL"].empty()) << "Bo is on no field";
    // No new kEnter is sent: the entry made before the restart still counts, and coming back does
    // not refill the lives.
    EXPECT_EQ(switchTo("Ann", kValley), 0) << "the war goes on, and he may come back";
    EXPECT_EQ(war().fighter(ann)->lives, 2);
}

}  // namespace
}  // namespace oblin::test
