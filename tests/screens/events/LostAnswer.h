// A claim whose request gets no answer: the server swallows it, and the network and the button give it up.
#pragma once

#include <chrono>

#include "net/socket/SocketClient.h"
#include "support/Game.h"

namespace oblin::test {

// Taps `taps` times while the request is out, and returns once the button is back and the network idle. The clock
// holds again afterwards.
inline void loseTheAnswer(Game& game, int command, const std::function<engine::Node*()>& button, int taps = 1) {
    game.holdsClock = false;
    tvel::SocketClient::getInstance()->setReplyPatience(std::chrono::milliseconds{300});
    game.sandbox->answerNext(command, "");
    for (int tap = 0; tap < taps; ++tap) game.Driver::tap(button());
    EXPECT_TRUE(game.await([&] { return game.sandbox->requests(command).size() == 1; }));
    game.wait(5);
    EXPECT_EQ(game.sandbox->requests(command).size(), 1u) << "a second tap sent nothing";
    game.wait(6);
    game.await([] { return !tvel::SocketClient::getInstance()->requestInFlight(); });
    game.holdsClock = true;
}

}  // namespace oblin::test
