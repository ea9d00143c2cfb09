// All that the game server keeps of the guild war, per area and per war: the bids and their messages, the bets, who
// entered and with how many lives, who was put out, the winner, and the guild that holds the area.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

struct WarBid {
    int guild = 0;
    std::string name;
    int amount = 0;
    std::int64_t at = 0;  ///< When it first bid: of two equal bids the earlier ranks higher.

    bool operator==(const WarBid&) const = default;
};

struct WarMessage {
    int key = 0;
    int guild = 0;
    int rank = 0;  ///< The bidder's in his guild.
    std::string name;
    int kind = 0;  ///< 1 from the guild's wealth, 2 from his yuanbao.
    int amount = 0;
    int accumulated = 0;  ///< The guild's bid after it.

    bool operator==(const WarMessage&) const = default;
};

struct WarBet {
    int uid = 0;
    int side = 0;
    bool freeChipSpent = false;
    int yuanbaoBets = 0;
    int yuanbaoSpent = 0;
    int chips = 0;  ///< On his side, counted in its total.

    bool operator==(const WarBet&) const = default;
};

inline constexpr int kWarLives = 3;

struct WarFighter {
    int uid = 0;
    int guild = 0;
    int side = 0;
    int lives = kWarLives;
    bool putOut = false;

    bool operator==(const WarFighter&) const = default;
};

struct WarArea {
    int id = 0;
    std::int64_t opens = 0;         ///< When the bidding of the war that these records are for began.
    std::int64_t shiftedOpens = 0;  ///< A test's own start of the bidding; 0: the table's.
    std::vector<WarBid> bids;
    std::vector<WarMessage> messages;  ///< Oldest first.
    std::vector<WarBet> bets;
    std::vector<WarFighter> fighters;
    std::array<int, 2> sides{};  ///< The guilds of sides 1 and 2, once the bidding is over; 0: none.
    int winner = 0;              ///< The side; 0 while undecided.
    int holder = 0;              ///< The guild that won the area last; 0: none.
    std::string holderName;

    WarFighter* fighter(int uid);
    const WarFighter* fighter(int uid) const;
    WarBet* bet(int uid);
    const WarBet* bet(int uid) const;
    int sideOf(int guild) const;
    int livesOf(int side) const;
    bool operator==(const WarArea&) const = default;
};

}  // namespace sandbox
