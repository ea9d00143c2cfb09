// All that the game server keeps of the guilds: their people, applications and donations, and each hero's offer in
// the guild's shop.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/GuildWar.h"

namespace sandbox {

/// The ranks as the wire has them.
enum GuildRank { kNoGuild = 0, kLeader = 1, kManager = 2, kMember = 6 };

struct GuildMember {
    int uid = 0;
    std::string name;
    int level = 1;
    int rank = kMember;
    int lifetime = 0;  ///< All the contribution he ever donated.
    int credit = 0;    ///< What he may spend in the shop.
    std::int64_t lastSeen = 0;
    bool standIn = false;  ///< Played by the server.
    bool onlineStandIn = false;
    std::int64_t donationDay = 0;  ///< The day that `donatedToday` counts for.
    int donatedToday = 0;

    bool operator==(const GuildMember&) const = default;
};

struct GuildApplication {
    int uid = 0;
    std::string name;
    int level = 1;
    std::int64_t at = 0;

    bool operator==(const GuildApplication&) const = default;
};

struct GuildDonation {
    int uid = 0;
    std::string name;
    int contribution = 0;
    std::int64_t at = 0;

    bool operator==(const GuildDonation&) const = default;
};

struct Guild {
    int id = 0;
    std::string name;
    int camp = 0;
    int level = 1;
    int experience = 0;  ///< Raised by donations; also the treasure.
    int wealth = 0;      ///< Raised with it, for the guild war to spend.
    std::string notice;
    std::int64_t founded = 0;
    int admitAfter = 0;  ///< Seconds after which the server admits an applicant by itself; 0: never.
    bool foundedByHero = false;
    bool courted = false;  ///< A stand-in has applied to this guild that a hero founded.
    std::vector<GuildMember> members;
    std::vector<GuildApplication> applications;
    std::vector<GuildDonation> donations;  ///< Oldest first.

    GuildMember* member(int uid);
    const GuildMember* leader() const;
    bool operator==(const Guild&) const = default;
};

struct ShopGoods {
    int id = 0;  ///< The row of the shop's table.
    int seq = 0;
    bool bought = false;

    bool operator==(const ShopGoods&) const = default;
};

struct ShopOffer {
    std::vector<ShopGoods> goods;
    std::int64_t renewAt = 0;  ///< When the next offer is drawn; 0: at the next look.

    bool operator==(const ShopOffer&) const = default;
};

struct GuildBook {
    std::map<int, Guild> guilds;
    std::map<int, ShopOffer> offers;  ///< By hero.
    std::map<int, WarArea> wars;      ///< By area.

    /// The guild that the hero or stand-in belongs to.
    Guild* guildOf(int uid);
    Guild* named(const std::string& name);
    Guild* find(int id);
    int nextId() const { return guilds.empty() ? 1 : guilds.rbegin()->first + 1; }
};

}  // namespace sandbox
