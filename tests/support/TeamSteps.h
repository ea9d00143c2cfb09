// Where a player touches on the team screens.
#pragma once

#include <string_view>
#include <thread>

#include "screens/team/PVE_Touch_Image.h"
#include "support/Game.h"

namespace oblin::test {

// The captions of the team screens' buttons that players press.
namespace team {
inline constexpr std::string_view kMakeTeam = "9805228";
inline constexpr std::string_view kCreateRoom = "9805235";
inline constexpr std::string_view kEnterRoom = "9805216";
inline constexpr std::string_view kStartFight = "9805222";
inline constexpr std::string_view kInvite = "9805218";
// The city's blinking button of an invitation.
inline constexpr std::string_view kInvitation = "13401040";
}  // namespace team

// The middle of a slot of the lobby's page, row by row.
inline Vec2 lobbySlot(const PVE_Touch_Image& page, int slot) {
    constexpr Size kSlot{130, 112};
    constexpr Vec2 kGap{10, 5};
    constexpr float kInset = 5;
    const float row = static_cast<float>(slot / 4), column = static_cast<float>(slot % 4);
    return page.worldBox().origin() + Vec2{(column + 0.5f) * kSlot.width + column * kGap.x + kInset,
                                           page.height() - (row + 0.5f) * kSlot.height - row * kGap.y - kInset};
}

// From the team lobby into a room of the player's own, which the server has opened a second later.
inline void makeRoom(GameClient& client) {
    client.tapPicture(team::kMakeTeam);
    client.tapPicture(team::kCreateRoom);
    client.wait(1.1);
}

// The invite button on a player's row of a room's invite panel.
inline Vec2 inviteButtonOf(const engine::Node& row) {
    return row.worldBox().center() + Vec2{138, 0};
}

// A frame of a fight between several clients. Each runs as fast as it can, but not much faster than the others and
// the sandbox's monsters, which go at the pace of real time.
inline void pacedStep(GameClient& client) {
    using namespace std::chrono_literals;
    client.step();
    std::this_thread::sleep_for(4ms);
}

// A duel's award panel closes at the second touch, two seconds after the first.
inline void closeAwardPanel(GameClient& client) {
    client.tap({400, 240});
    client.wait(2.1);
    client.tap({400, 240});
}

}  // namespace oblin::test
