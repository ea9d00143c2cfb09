// The way into the game, and what the wire tolerates.
#include "Client.h"

namespace oblin::test {
namespace {

// Talks to the login and game servers in single commands, from an account's first hero to frames
// that are cut up or broken. Command 12 lists an account's slots, and the PUID of an empty one is
// what a creation, command 3, has to name; the document built here derives SEX from the
// occupation, 1 for an odd number and 0 for an even one. The tests on InCity start with Ann
// already playing, while the others begin with a sandbox of their own and open connections
// themselves.
Json creation(int slot, const std::string& name, int occupation = 1) {
    return {{"PUID", slot}, {"IMEI", "a1"}, {"NAME", name}, {"SEX", occupation % 2}, {"OCCU", occupation}};
}

// Command 12 with T 0 lists the slots, while T 1 deletes a hero. A reply without a list throws
// here, which ends the test at once.
Json roles(Client& client, const char* account = "a1") {
    return client.ask(12, {{"AC", account}, {"T", 0}}).at("RL");
}

TEST(SandboxLogin, ANewAccountCreatesAHeroWhoSurvivesARestart) {
    Sandbox sandbox;
    Client login(sandbox.ports().login);
    const Json welcome = login.ask(1, {{"PID", "tavelin"}, {"IMEI", "a1"}, {"PUID", "a1"}, {"MI", ""}, {"V", "1.0"}});
    EXPECT_EQ(welcome, (Json{{"RES", 0}, {"ADDR", "127.0.0.1:" + std::to_string(sandbox.ports().game)}}));
    EXPECT_NE(login.askUserInformation(-1)["RES"], 1) << "the login server is no game server";

    Client client(sandbox.ports().game);
    const Json empty = roles(client);
    // RID -1 marks the empty slot. Its PUID becomes that of the hero created in it, as the list
    // after the restart shows.
    ASSERT_EQ(column(empty, "RID"), std::vector{-1});
    const int slot = empty[0]["PUID"];
    Json suggestion = client.askUserInformation(slot);
    EXPECT_EQ(suggestion["RES"], 1);
    EXPECT_EQ(suggestion["PUID"], slot);
    EXPECT_NE(suggestion["AUTO_NAME"]["BOY_NAME"], suggestion["AUTO_NAME"]["GIRL_NAME"]);

    const std::string name = client.ask(11, {{"ID", 1}})["NAME"];
    Json info = client.ask(3, creation(slot, name))["UINFO"];
    EXPECT_EQ(info["cjid"], 100);
    EXPECT_EQ(column(info["FUNCTIONS"], "id"), (std::vector{43, 44, 115, 310, 313}));
    EXPECT_EQ(column(info["SK"], "ID"), (std::vector{120001, 120002, 120003, 220001}));
    EXPECT_EQ(column(info["SK"], "POS"), (std::vector{-1, -1, -1, 0}));
    // The form of the number is checked, because a comparison by value would let 1 pass for 1.0.
    EXPECT_TRUE(info["SK"][0]["FAT"].is_number_float());
    EXPECT_TRUE(info["ROLELIST"][0]["HIT"].is_number_float());
    EXPECT_TRUE(info["ROLELIST"][0]["LIFE"].is_number_integer());
    Json line = client.ask(5);
    EXPECT_GE(line["lid"], 0);
    EXPECT_EQ(line["usrs"][1]["na"], "小龙");

    sandbox.restart();
    EXPECT_TRUE(client.isClosed());
    Client again(sandbox.ports().game);
    const Json kept = roles(again);
    // With the first slot taken, a new empty one follows it.
    ASSERT_EQ(column(kept, "RID"), (std::vector{111, -1}));
    EXPECT_EQ(kept[0], (Json{{"PUID", slot}, {"RID", 111}, {"NA", name}, {"LV", 1}}));
}

TEST(SandboxLogin, NobodyPlaysWithoutASignatureOrTouchesAnothersHero) {
    Sandbox sandbox;
    const int bob = sandbox->createHero("b2", "Bob");
    Client client(sandbox.ports().game);
    const int slot = roles(client)[0]["PUID"];

    EXPECT_EQ(client.ask(2, {{"AC", "b2"}, {"PUID", bob}, {"SIGN", std::string(32, '0')}})["RES"], 2);
    // The slot is the account's own, yet this is refused: unlike in the tests where a creation
    // succeeds, no askUserInformation came before it.
    EXPECT_EQ(client.ask(3, creation(slot, "Ann"))["RES"], 1);
    EXPECT_EQ(client.askUserInformation(bob)["RES"], 3);
    EXPECT_EQ(client.ask(3, creation(bob, "Ann"))["RES"], 1);
    EXPECT_EQ(client.ask(12, {{"AC", "a1"}, {"T", 1}, {"PUID", bob}})["RES"], 1);
    EXPECT_NE(client.ask(100)["res"], 0);
    // Reading Bob's account also proves that the deletion tried above did not remove him.
    EXPECT_EQ(sandbox->hero("Bob").account, "b2");
}

TEST(SandboxLogin, NamesAreCheckedAndADeletedHeroFreesHisSlotAndName) {
    Sandbox sandbox;
    const int first = sandbox->createHero("a1", "Ann");
    sandbox->createHero("a1", "Bea");
    Client client(sandbox.ports().game);
    // Asking with -1 lets the server pick the empty slot, which the reply names.
    const int slot = client.askUserInformation(-1)["PUID"];

    // The number is the expected RES: 2 for a name that is malformed, such as one of 25 letters or
    // with bytes that are not UTF-8, and 3 for one that is taken. A refusal uses nothing up, so
    // the same slot serves for the whole list and for the creation that succeeds.
    const std::pair<std::string, int> refused[] = {
        {"", 2}, {"a,b", 2}, {"a\nb", 2}, {"\xff\xfe", 2}, {std::string(25, 'a'), 2}, {"Ann", 3}, {"Marigold", 3}};
    for (const auto& [name, result] : refused) EXPECT_EQ(client.ask(3, creation(slot, name))["RES"], result) << name;
    EXPECT_EQ(client.ask(3, creation(slot, "Cai", 7))["RES"], 4);
    EXPECT_EQ(client.ask(3, creation(slot, "花木兰"))["RES"], 0);
    EXPECT_EQ(column(roles(client), "RID"), (std::vector{100, 100, 111})) << "a full account has no empty slot";

    EXPECT_EQ(client.ask(12, {{"AC", "a1"}, {"T", 1}, {"PUID", first}})["RES"], 0);
    EXPECT_EQ(client.askUserInformation(first)["PUID"], first);
    // Occupation 2 tells the new Ann from the deleted one.
    EXPECT_EQ(client.ask(3, creation(first, "Ann", 2))["UINFO"]["ROLELIST"][0]["OCCU"], 2);
}

TEST_F(InCity, ASecondLoginTakesTheHeroOver) {
    Client second(sandbox.ports().game);
    second.enterCity(uid);
    EXPECT_TRUE(client.isClosed());
    EXPECT_EQ(second.ask(175)["RES"], 0);
}

TEST_F(InCity, AMalformedFrameClosesThatConnectionOnly) {
    std::string badMark = Client::frame(5);
    badMark[4] = 8;
    std::string badDocument = Client::frame(12, {{"AC", "a1"}});
    badDocument[22] = 0x7e;
    // The first string needs its length spelled out, since a literal that begins with a zero byte
    // would otherwise become an empty string.
    for (const std::string& bytes :
         {std::string("\0\0\0\5x", 5), std::string("GET / HTTP/1.1"), badMark, badDocument}) {
        Client vandal(sandbox.ports().game);
        vandal.write(bytes);
        EXPECT_TRUE(vandal.isClosed());
    }
    // Two frames back to back, one byte per write: the server has to collect bytes until a frame
    // is complete and then find where the next begins. It also shows that Ann's connection
    // outlived the broken ones.
    for (const char byte : Client::frame(10) + Client::frame(22)) client.write({&byte, 1});
    EXPECT_EQ(client.pushes(10).size(), 1u);
    EXPECT_EQ(client.pushes(22).size(), 1u);
}

TEST_F(InCity, WhatAwaitsAReplyGetsOneAndNothingElseDoes) {
    for (const int command : {120, 201, 700, 1102, 2100, 2302, 2400, 2403, 2608, 2610, 3226, 3504, 3702, 3901, 5006}) {
        EXPECT_FALSE(client.ask(command).empty());
    }
    EXPECT_EQ(client.ask(201)["NUMBERS"], 1) << "a new hero may use the gold rune once a day";
    EXPECT_FALSE(client.ask(5005, {{"FLAG", 1}}).empty());
    EXPECT_NE(client.ask(112, {{"id", "one"}})["res"], 0) << "a wrong type is refused, not fatal";
    // 5005 is in this list too, because it is answered with a FLAG, as above, but not without one.
    for (const int command : {114, 706, 2217, 5005, 10000}) {
        client.tell(command, {{"id", 100}});
        EXPECT_TRUE(client.pushes(command).empty()) << command;
    }
}

// Levels past the growth table's last come from a test or a hand-edited save; such a hero plays with the last's
// strength.
TEST_F(InCity, AHeroSetPastTheHighestLevelIsListedRankedAndPlaysAtItsStrength) {
    constexpr int kHighest = 30;
    constexpr int kLevelList = 1;
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.level = kHighest; });
    // The yardstick, taken while she stands exactly at the table's last level.
    const Json atHighest = client.ask(3301)["IF"];
    const int bo = sandbox->createHero("b2", "Bo");
    // Both heroes end up past the table, so ranking 50 before 45 takes their real levels, not the
    // capped strength.
    sandbox->alterHero("Bo", [](Sandbox::Hero& hero) { hero.level = 45; });
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.level = 50; });

    EXPECT_EQ(roles(client).at(0)["LV"], 50);
    EXPECT_EQ(client.ask(3301)["IF"], atHighest);
    for (int list = 0; list <= 3; ++list) EXPECT_EQ(client.ask(28, {{"T", list}, {"F", 1}})["RES"], 0) << list;
    const Json levels = client.ask(28, {{"T", kLevelList}, {"F", 1}});
    EXPECT_EQ(column(levels["FS"], "ID").at(0), uid) << "above every stand-in";
    EXPECT_EQ(column(levels["FS"], "ID").at(1), bo);
    EXPECT_EQ(levels["ME"], 1);
    EXPECT_EQ(client.ask(3300, {{"UID", bo}})["IF"]["LV"], 45);
}

TEST_F(InCity, ATestCanAnswerListenAndCut) {
    // A prepared answer serves one request, in the order given, so the third request gets the
    // server's own reply again.
    sandbox->answerNext(175, R"({"RES":7})");
    sandbox->answerNext(175, "");
    EXPECT_EQ(client.ask(175, {{"b", 1}, {"a", "x"}})["RES"], 7);
    client.tell(175);
    EXPECT_TRUE(client.pushes(175).empty());
    EXPECT_EQ(client.ask(175)["ST_T"], 1);
    // Compared as text, so the members must also keep the order in which they were sent, b before
    // a.
    EXPECT_EQ(sandbox->requests(175).at(0).body, R"({"b":1,"a":"x"})");
    sandbox->cutConnections();
    EXPECT_TRUE(client.isClosed());
}

}  // namespace
}  // namespace oblin::test
