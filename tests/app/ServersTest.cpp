/*
 * Plays the game against its sandbox server and checks how answers, pushes and silence reach it.
 * Answers to requests have to be there after one step, a change made on the server's side is
 * waited for, and a missing answer has to end in a tip.
 */
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkDelegate.h"
#include "net/NetworkManager.h"
#include "support/Game.h"

namespace oblin::test {
namespace {

using Servers = GameTest;

constexpr int kRandomName = 11;

TEST_F(Servers, AnAnswerTakesNoGameTimeAndAPushIsAwaited) {
    game.startLoggedIn([](Sandbox::Hero& hero) { hero.coin = 1234; });
    EXPECT_EQ(player().coin, 1234);

    int answers = 0;
    Subscriptions subscriptions;
    subscriptions.observe(kServerListAnswered, [&](const NetworkState* state) { answers += state->ok(); });
    subscriptions.observe(kRandomNameAnswered, [&](const NetworkState* state) { answers += state->ok(); });
    network().postServiceInfo();
    network().postGetRandomNameProtocol();
    game.step();
    EXPECT_EQ(answers, 2);

    // The hero changes on the server without a request from the game, so the test waits for the
    // new value instead of counting steps.
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.coin = 5; });
    game.await([] { return player().coin == 5; });
}

TEST_F(Servers, ASilentServerEndsTheWaitWithATip) {
    game.startLoggedIn();
    // The timeout needs a clock that runs on while the answer is outstanding.
    game.holdsClock = false;
    game.sandbox->answerNext(kRandomName, "");
    NetworkDelegate::current().showWaiting();
    network().postGetRandomNameProtocol();

    // No tip after 9.5 seconds and a tip within 2 more put the timeout between 9.5 and 11.5
    // seconds.
    game.wait(9.5);
    EXPECT_FALSE(game.shows(text("TIP_ERROR_SERVER_TIMEOUT")));
    EXPECT_TRUE(game.waitUntil([&] { return game.shows(text("TIP_ERROR_SERVER_TIMEOUT")); }, 2));
}

}  // namespace
}  // namespace oblin::test
