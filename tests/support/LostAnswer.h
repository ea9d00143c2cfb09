// A request whose answer never comes: the server swallows the one that `send` makes, and `send` is tried again before
// and after the time-out. A screen that holds one request at a time sends nothing more.
#pragma once

#include <chrono>
#include <functional>

#include "net/socket/SocketClient.h"
#include "support/Game.h"

namespace oblin::test {

inline void loseTheAnswer(Game& game, int command, const std::function<void()>& send) {
    const std::size_t before = game.sandbox->requests(command).size();
    game.holdsClock = false;
    tvel::SocketClient::getInstance()->setReplyPatience(std::chrono::milliseconds{300});
    game.sandbox->answerNext(command, "");
    send();
    EXPECT_TRUE(game.await([&] { return game.sandbox->requests(command).size() == before + 1; }));
    game.wait(11);
    game.await([] { return !tvel::SocketClient::getInstance()->requestInFlight(); });
    send();
    game.wait(1);
    EXPECT_EQ(game.sandbox->requests(command).size(), before + 1) << "nothing more while one is unanswered";
    game.holdsClock = true;
}

}  // namespace oblin::test
