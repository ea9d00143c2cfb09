// The tests' own bad line between a client and the sandbox: late by its delay each way, named by the login server's
// answer, and cut once on command.
#include "Client.h"
#include "support/BadLine.h"

namespace oblin::test {
namespace {

using Clock = std::chrono::steady_clock;

TEST(BadLine, PassesLateBothWaysNamesItselfForTheGameServerAndDropsOnceWhenCut) {
    Sandbox sandbox;
    const int uid = sandbox->createHero("a1", "Ann");
    BadLine line(sandbox);
    line.delay(150ms);

    Client login(line.ports().login);
    const auto asked = Clock::now();
    const Json welcome = login.ask(1, {{"PID", "tavelin"}, {"IMEI", "a1"}, {"PUID", "a1"}, {"MI", ""}, {"V", "1.0"}});
    EXPECT_GE(Clock::now() - asked, 300ms) << "there and back";
    EXPECT_EQ(welcome, (Json{{"RES", 0}, {"ADDR", "127.0.0.1:" + std::to_string(line.ports().game)}}));

    Client game(line.ports().game);
    EXPECT_EQ(game.enterCity(uid)["UID"], uid);
    line.delay(0ms);
    line.cut();
    EXPECT_TRUE(game.isClosed());
    Client again(line.ports().game);
    EXPECT_EQ(again.askUserInformation(uid)["RES"], 0) << "a new connection passes";
    EXPECT_EQ(line.gameConnections(), 2);
}

}  // namespace
}  // namespace oblin::test
