// The test's own game and further players, each the real client in a process of its own, on one sandbox.
//
//   class TeamPlayers : public PlayersTest<> { ... };
//   Peer bea(game, "Bea"), cid(game, "Cid", 2);
//   enterCity({&bea, &cid});
//   for (const auto& [peer, said] : together({&bea, &cid}, "win 300")) EXPECT_EQ(said, "won") << peer->name();
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "support/Game.h"
#include "support/Peer.h"
#include "support/TeamSteps.h"

namespace oblin::test {

template <class Base = GameTest>
class PlayersTest : public Base {
protected:
    // Each comes into the city on his own client; the test's own hero is to be there first.
    static void enterCity(std::initializer_list<Peer*> peers) {
        for (Peer* peer : peers) ASSERT_TRUE(peer->enterCity()) << peer->name();
    }
    // From the city, a peer finds the room that the test's own hero opened from the lobby's first slot, and goes in.
    static testing::AssertionResult joinRoom(Peer& peer) {
        if (peer.ask("lobby") != "ok" || peer.ask("slot 0") != "ok" || !peer.tapPicture(team::kMakeTeam))
            return testing::AssertionFailure() << peer.name() << " did not come to the lobby's list of rooms";
        if (!peer.awaitText(Game::kHeroName)) return testing::AssertionFailure() << "the room is not listed";
        if (!peer.tapText(Game::kHeroName) || !peer.tapPicture(team::kEnterRoom))
            return testing::AssertionFailure() << peer.name() << " could not go into the room";
        return testing::AssertionSuccess();
    }
    // Steps the test's own client at the others' pace until the condition holds.
    bool pacedUntil(const std::function<bool()>& condition, int seconds = 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            pacedStep(this->game);
        }
        return true;
    }
    // Every peer starts a long step at once, then each one's answer is taken; `meanwhile` runs the test's own client.
    static std::vector<std::pair<Peer*, std::string>> together(
        std::initializer_list<Peer*> peers, const std::string& line, const std::function<void()>& meanwhile = {},
        std::chrono::seconds patience = std::chrono::seconds(180)) {
        for (Peer* peer : peers) peer->send(line);
        if (meanwhile) meanwhile();
        std::vector<std::pair<Peer*, std::string>> answers;
        for (Peer* peer : peers) answers.emplace_back(peer, peer->answer(patience));
        return answers;
    }
};

}  // namespace oblin::test
