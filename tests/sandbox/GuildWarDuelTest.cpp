// The guild war's battlefield with bare clients: who of a guild stands there and is told of the others, who may put
// whom out and until when, and the duels of two who walk into each other, judged by the first word of a win, a lost
// line or the time running out, with the lives that they cost kept across a restart.
#include <thread>

#include "Client.h"
#include "sandbox/features/GuildWar.h"

namespace oblin::test {
namespace {

// Names both the war and the place where it is fought, so it serves as the id in war commands and
// as the target of command 6.
constexpr int kValley = 9101;
constexpr int kCity = 100;

// Sets up a war in its preparation, with Ann leading one side. Others join as clients with a guild
// and a rank, and come onto the field through enter. What one client does reaches the others as
// pushes, so each of them must ask something before a test looks at what he has heard.
class WarMembers : public InCity {
protected:
    WarMembers() {
        sandbox->setWarPhase(kValley, sandbox::kWarPreparation);
        sandbox->alterGuilds([](sandbox::GuildBook& book) {
            // Both guilds must already be in the book, since the sides are their ids.
            book.wars[kValley].sides = {book.named("Far Meadow")->id, book.named("Fox Tail")->id};
        });
        joinGuild("Ann", uid, "Far Meadow", sandbox::kLeader);
    }
    void joinGuild(const std::string& name, int id, const std::string& guild, int rank) {
        // Writes the member straight into the book, so no application or admission has to be
        // played through.
        sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            book.named(guild)->members.push_back({.uid = id, .name = name, .level = 10, .rank = rank});
        });
    }
    Client& join(const std::string& name, const std::string& guild, int rank) {
        Client& other = *others.emplace_back(std::make_unique<Client>(sandbox.ports().game));
        // The name serves as the account too, which is why the login below passes it again.
        const int id = sandbox->createHero(name, name, 2);
        other.enterCity(id, name);
        joinGuild(name, id, guild, rank);
        return other;
    }
    static int enter(Client& who) {
        // Two steps are needed: the war admits the hero, then he changes place. A refusal of the
        // first gives -1, so it cannot be mistaken for a result of the second.
        if (who.ask(3205, {{"ID", kValley}})["RES"] != 0) return -1;
        return who.ask(6, {{"to", kValley}})["res"];
    }
    int uidOf(const std::string& name) { return sandbox->hero(name).uid; }
    // Ask this only for someone who has been on the field, as the fighter's record is read
    // directly.
    int livesOf(const std::string& name) { return sandbox->guilds().wars[kValley].fighter(uidOf(name))->lives; }
    // Says something that has no reply, then waits for one, so that what the others hear has come.
    static void say(Client& who, int command, const Json& body) {
        who.tell(command, body);
        who.ask(3218);
    }
    // Tells the server that the fighter's scene is up. A loser's verdict is held back until this
    // has come.
    static void ready(Client& who) { say(who, 3213, {{"X", -9999}}); }

    std::vector<std::unique_ptr<Client>> others;
};

TEST_F(WarMembers, TheListHoldsTheGuildsMembersOnTheFieldWithTheirRanks) {
    Client& bea = join("Bea", "Far Meadow", sandbox::kMember);
    Client& cid = join("Cid", "Fox Tail", sandbox::kLeader);
    // Dan counts in TS, the size of the whole guild, but neither in CS nor in the list, which hold
    // those on the field.
    join("Dan", "Far Meadow", sandbox::kManager);  // stays in the city
    EXPECT_EQ(client.ask(3206, {{"ID", kValley}})["RES"], 1) << "not on the field";
    for (Client* each : {&client, &bea, &cid}) ASSERT_EQ(enter(*each), 0);

    const Json list = client.ask(3206, {{"ID", kValley}});
    EXPECT_EQ(list["RES"], 0);
    // OCC is the rank, 6 for a plain member and 1 for the leader. L is 1 and not the 10 that
    // joinGuild writes into the member's record.
    EXPECT_EQ(list["ML"][1], (Json{{"ID", uidOf("Bea")}, {"NAME", "Bea"}, {"L", 1}, {"OS", 1}, {"OCC", 6}}));
    EXPECT_EQ(column(list["ML"], "ID"), (std::vector{uid, uidOf("Bea")}));
    EXPECT_EQ(column(list["ML"], "OCC"), (std::vector{1, 6}));
    EXPECT_EQ(list["CS"], 2);
    EXPECT_EQ(list["TS"], sandbox->guilds().named("Far Meadow")->members.size());
    EXPECT_EQ(column(cid.ask(3206, {{"ID", kValley}})["ML"], "ID"), (std::vector{uidOf("Cid")})) << "his own guild";

    EXPECT_EQ(bea.ask(6, {{"to", kCity}})["res"], 0);
    EXPECT_EQ(client.ask(3206, {{"ID", kValley}})["CS"], 1);
}

TEST_F(WarMembers, OnlyLeadersAndManagersPutOutTheOthersOnTheFieldBeforeTheCountdown) {
    Client& manager = join("Bea", "Far Meadow", sandbox::kManager);
    Client& member = join("Cid", "Far Meadow", sandbox::kMember);
    Client& enemy = join("Dan", "Fox Tail", sandbox::kLeader);
    join("Eve", "Far Meadow", sandbox::kMember);  // stays in the city
    for (Client* each : {&client, &manager, &member, &enemy}) ASSERT_EQ(enter(*each), 0);
    const struct {
        Client* asker;
        std::string target;
        int code;
    } refusals[] = {
        {&member, "Bea", 1},                        // a plain member
        {&member, "Ann", 1}, {&manager, "Ann", 1},  // against the leader
        {&client, "Bea", 1},                        // against a manager
        {&enemy, "Cid", 1},                         // of another guild
        {&client, "Dan", 1}, {&client, "Eve", 3},   // not on the field
    };
    for (const auto& refusal : refusals) {
        // The rows share one check, so a failure has to name its target.
        SCOPED_TRACE(refusal.target);
        EXPECT_EQ(refusal.asker->ask(3208, {{"ID", uidOf(refusal.target)}, {"AID", kValley}})["RES"], refusal.code);
    }
    EXPECT_TRUE(member.pushes(3209).empty());
    // A refused order must leave no trace, neither a push to the target nor a mark in the war.
    EXPECT_FALSE(sandbox->guilds().wars[kValley].fighter(uidOf("Cid"))->putOut);

    for (Client* each : {&client, &manager}) {
        each->ask(3218);
        // Takes the 3207 pushes that came while the field filled, so that the ones read below
        // concern Cid's removal.
        each->pushes(3207);
    }
    EXPECT_EQ(manager.ask(3208, {{"ID", uidOf("Cid")}, {"AID", kValley}})["RES"], 0);
    const std::vector<Json> gone = manager.pushes(3207);
    ASSERT_EQ(gone.size(), 1u) << "the guild hears it before the reply";
    EXPECT_EQ(gone[0]["O"], 0);
    EXPECT_EQ(gone[0]["ID"], uidOf("Cid"));
    client.ask(3218);
    EXPECT_EQ(column(client.pushes(3207), "ID"), (std::vector{uidOf("Cid")}));
    member.ask(3218);
    EXPECT_EQ(member.pushes(3209).size(), 1u);
    EXPECT_EQ(member.ask(3205, {{"ID", kValley}})["RES"], 3204) << "put out for this war";
    // Skipping the admission and changing place directly does not help him either.
    EXPECT_EQ(member.ask(6, {{"to", kValley}})["res"], 1);
    EXPECT_EQ(client.ask(3206, {{"ID", kValley}})["CS"], 2);

    sandbox->setWarPhase(kValley, sandbox::kWarCountdown);
    // The rank is judged before the phase: Bea is a manager, so the answer is 1 although the
    // countdown has begun. Once she is a plain member, the same order gets as far as the phase and
    // is answered with 2.
    EXPECT_EQ(client.ask(3208, {{"ID", uidOf("Bea")}, {"AID", kValley}})["RES"], 1);
    const int bea = uidOf("Bea");
    sandbox->alterGuilds([&](sandbox::GuildBook& book) { book.named("Far Meadow")->member(bea)->rank = 6; });
    EXPECT_EQ(client.ask(3208, {{"ID", uidOf("Bea")}, {"AID", kValley}})["RES"], 2) << "the countdown has begun";
}

// Two fighters a side, Ann and Bea against Cid and Dan, all on the field when the fight begins. A
// challenge with 3211 leads to a 3212 push to both, 3213 is relayed between them, 3214 claims the
// win with the life left, and 3215 brings the loser his verdict.
class WarDuel : public WarMembers {
protected:
    WarDuel() {
        for (const auto& [name, guild] : {std::pair{"Bea", "Far Meadow"}, {"Cid", "Fox Tail"}, {"Dan", "Fox Tail"}})
            fighters[name] = &join(name, guild, sandbox::kMember);
        fighters["Ann"] = &client;
        for (auto& [name, each] : fighters) EXPECT_EQ(enter(*each), 0) << name;
        // Comes last, so that all four enter during the preparation.
        sandbox->setWarPhase(kValley, sandbox::kWarFight);
    }
    void challenge(const std::string& from, const std::string& to) {
        // Waits for the challenger's own reply only; the one challenged hears of it when pairing
        // asks on his behalf.
        say(*fighters[from], 3211, {{"ID", uidOf(to)}, {"AID", kValley}});
    }
    // The fighters of the pairing that he has been told of since he was last asked; null for none.
    Json pairing(const std::string& name) {
        fighters[name]->ask(3218);
        const std::vector<Json> pushes = fighters[name]->pushes(3212);
        // Two pushes give null as well, so a pairing announced twice fails the test instead of
        // passing unseen.
        return pushes.size() == 1 ? pushes[0]["USRS"] : Json{};
    }
    std::vector<int> paired(const std::string& name) {
        const Json fighters = pairing(name);
        return fighters.is_null() ? std::vector<int>{} : column(fighters, "ID");
    }
    // A push that follows something that another client did.
    static std::vector<Json> awaitPushes(Client& who, int command) {
        // Up to fifty tries 20 ms apart, about a second. A closed connection is noticed by the
        // server in its own time, so one question may come too early.
        for (int tries = 0; tries < 50; ++tries) {
            who.ask(3218);
            std::vector<Json> found = who.pushes(command);
            if (!found.empty()) return found;
            std::this_thread::sleep_for(20ms);
        }
        return {};
    }
    std::map<std::string, Client*> fighters;
};

TEST_F(WarDuel, TwoDuelsAtOncePairTheRightFightersAndTheFirstWinDecidesOnceTheLoserIsReady) {
    challenge("Ann", "Bea");
    EXPECT_TRUE(paired("Ann").empty()) << "of one side";
    challenge("Ann", "Cid");
    challenge("Dan", "Cid");  // Cid is taken, and of Dan's side
    challenge("Dan", "Bea");
    challenge("Bea", "Cid");  // both are taken
    const Json first = pairing("Ann");
    ASSERT_FALSE(first.is_null());
    // The challenger is named first and takes position 0, the challenged position 3.
    EXPECT_EQ(column(first, "ID"), (std::vector{uid, uidOf("Cid")}));
    EXPECT_EQ(column(first, "POS"), (std::vector{0, 3}));
    EXPECT_GT(first[1]["LF"], 0);
    EXPECT_EQ(paired("Cid"), (std::vector{uid, uidOf("Cid")}));
    EXPECT_EQ(paired("Dan"), (std::vector{uidOf("Dan"), uidOf("Bea")}));
    EXPECT_EQ(paired("Bea"), (std::vector{uidOf("Dan"), uidOf("Bea")}));

    ready(client);
    const Json blow{{"X", 300}, {"Y", 80}, {"ID", uid}};
    say(client, 3213, blow);
    Client& cid = *fighters["Cid"];
    cid.ask(3218);
    // Cid gets the ready sign and the blow, unchanged and in the order in which Ann sent them.
    EXPECT_EQ(cid.pushes(3213), (std::vector<Json>{{{"X", -9999}}, blow}));
    fighters["Dan"]->ask(3218);
    EXPECT_TRUE(fighters["Dan"]->pushes(3213).empty()) << "duels are apart";

    // BL is the life the winner has left; the rematch below starts Ann with these 120.
    EXPECT_EQ(client.ask(3214, {{"BL", 120}, {"ID", kValley}}), (Json{{"RES", 0}}));
    EXPECT_EQ(cid.ask(3214, {{"BL", 90}, {"ID", kValley}}), (Json{{"RES", 1}})) << "the first word decides";
    EXPECT_TRUE(cid.pushes(3215).empty()) << "his scene is not up yet";
    ready(cid);
    EXPECT_EQ(cid.pushes(3215).size(), 1u);
    EXPECT_EQ(livesOf("Cid"), 2);
    EXPECT_EQ(livesOf("Ann"), 3);
    Client& dan = *fighters["Dan"];
    dan.ask(3218);
    // Each fighter has three lives. Cid has lost one, so Dan's side has 2 + 3 = 5, and the other
    // still has 3 + 3 = 6.
    EXPECT_EQ(dan.pushes(3216).back(), (Json{{"OL", 5}, {"EL", 6}})) << "from his side, also in his own duel";

    // A loser is a ghost for twenty seconds; the winner is free at once.
    sandbox->advanceClock(std::chrono::seconds(19));
    challenge("Ann", "Cid");
    EXPECT_TRUE(paired("Ann").empty());
    // Dan never shows his scene: Bea's win waits for him, but not for ever.
    EXPECT_EQ(fighters["Bea"]->ask(3214, {{"BL", 50}, {"ID", kValley}})["RES"], 0);
    // Twenty seconds since Cid's defeat, so he can be challenged again.
    sandbox->advanceClock(std::chrono::seconds(1));
    challenge("Ann", "Cid");
    const Json rematch = pairing("Ann");
    ASSERT_EQ(column(rematch, "ID"), (std::vector{uid, uidOf("Cid")}));
    // Her full life must exceed 120, or the next check could not tell a life carried over from a
    // new one.
    ASSERT_GT(first[0]["LF"], 120);
    EXPECT_EQ(rematch[0]["LF"], 120) << "the winner fights on with the life he had left";
    EXPECT_EQ(rematch[1]["LF"], first[1]["LF"]) << "the loser has a new one";

    // Bea won one second before the rematch, so this makes 29 seconds. The next step makes thirty,
    // when Dan's unseen verdict is dropped and he can be challenged again.
    sandbox->advanceClock(std::chrono::seconds(28));
    challenge("Bea", "Dan");
    EXPECT_TRUE(paired("Bea").empty()) << "his verdict is still kept for him";
    sandbox->advanceClock(std::chrono::seconds(1));
    challenge("Bea", "Dan");
    const Json afterAbsence = pairing("Bea");
    EXPECT_EQ(column(afterAbsence, "ID"), (std::vector{uidOf("Bea"), uidOf("Dan")}));
    EXPECT_EQ(afterAbsence[0]["LF"], 50);
}

TEST_F(WarDuel, ALostLineLosesAndADuelThatOutlastsItsTimeIsLostByBoth) {
    challenge("Ann", "Cid");
    challenge("Dan", "Bea");
    // All four are ready, so what ends these duels is the lost line and the time, not a missing
    // scene.
    for (const std::string name : {"Ann", "Cid", "Dan", "Bea"}) ready(*fighters[name]);
    // Destroying the client closes its connection. The pointer in fighters is dead from here on,
    // so Cid is looked up by name in the sandbox alone.
    std::erase_if(others, [&](const auto& each) { return each.get() == fighters["Cid"]; });
    // Nobody asked for this 3214: it arrives unasked and tells Ann that she has won.
    EXPECT_EQ(awaitPushes(client, 3214), (std::vector<Json>{{{"RES", 0}}}));
    EXPECT_EQ(livesOf("Cid"), 2);
    EXPECT_EQ(livesOf("Ann"), 3);

    // The limit lies between 129 and 131 seconds. Passing it costs both fighters a life, from 3 to
    // 2.
    sandbox->advanceClock(std::chrono::seconds(129));
    fighters["Bea"]->ask(3218);
    EXPECT_TRUE(fighters["Bea"]->pushes(3215).empty());
    sandbox->advanceClock(std::chrono::seconds(2));
    for (const std::string name : {"Dan", "Bea"}) {
        fighters[name]->ask(3218);
        EXPECT_EQ(fighters[name]->pushes(3215).size(), 1u) << name;
        EXPECT_EQ(livesOf(name), 2) << name;
    }
    EXPECT_EQ(fighters["Bea"]->ask(3214, {{"BL", 1}, {"ID", kValley}})["RES"], 1) << "decided already";

    sandbox.restart();
    EXPECT_EQ(livesOf("Cid"), 2) << "lives outlive the server";
    Client again(sandbox.ports().game);
    // Ann was still on the field when the server stopped, yet her login places her in the city.
    EXPECT_EQ(again.enterCity(uid)["cjid"], kCity) << "one cut off on the field comes back to his city";
}

}  // namespace
}  // namespace oblin::test
