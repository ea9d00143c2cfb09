/*
 * Reads guild levels and rates from the world's tables, puts guilds and members in order, decides
 * by rank who may act, and checks texts and donations. It keeps no state of its own: callers pass
 * in the world, server, session or guild. The level lookups share levelRow(), whose null row
 * becomes a plain 0 or false, and both text checks step through the bytes with sequence().
 * handOnLead() alone changes a guild, and it leaves saving to its caller.
 */
#include "sandbox/features/GuildRules.h"

#include <algorithm>

#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr std::int64_t kCoinStep = 10000;

const Json& levelRow(World& world, int level) {
    return world.row("SELECT * FROM srv_guild_level WHERE LEVEL = ?", {level});
}

/// The length of a UTF-8 sequence and its code, or 0 for a malformed one.
std::size_t sequence(std::string_view text, char32_t& code) {
    // The text must not be empty; both callers loop only while something is left.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 0;
    if (length == 0 || length > text.size()) return 0;
    // The mask keeps the lead byte's payload bits, 0x0F for a length of 3. E4 BD A0 thus goes 0x4,
    // 0x13D, 0x4F60.
    code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // Indexed by length, this rejects overlong forms: C0 AF would decode to 0x2F, which is below
    // the 0x80 that two bytes must reach.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::int64_t dayOf(std::int64_t seconds) {
    return seconds / kSecondsPerDay;
}

GuildRules rulesOf(World& world) {
    const Json& row = world.row("SELECT * FROM srv_guild_rules");
    // The values fill the struct by position, so they must stay in the order of its fields.
    return {row["COIN_RATE"], row["YUANBAO_RATE"], row["DAILY_LIMIT"], row["IMPEACH_DAYS"], row["MANAGERS"]};
}

int capacityOf(World& world, int level) {
    const Json& row = levelRow(world, level);
    return row.is_null() ? 0 : row["CAPACITY"].get<int>();
}

int nextExperienceOf(World& world, int level) {
    const Json& row = levelRow(world, level);
    return row.is_null() ? 0 : row["NEXT_EXP"].get<int>();
}

bool hasLevel(World& world, int level) {
    return !levelRow(world, level).is_null();
}

std::vector<Guild*> inListOrder(Server& server) {
    std::vector<Guild*> ordered;
    for (auto& [id, guild] : server.guilds.book.guilds) ordered.push_back(&guild);
    // The pointers lead into the book itself, and full ties keep the book's order.
    std::ranges::stable_sort(ordered, [](const Guild* a, const Guild* b) {
        if (a->level != b->level) return a->level > b->level;
        if (a->experience != b->experience) return a->experience > b->experience;
        return a->founded < b->founded;
    });
    return ordered;
}

std::vector<const GuildMember*> inMemberOrder(const Guild& guild) {
    std::vector<const GuildMember*> ordered;
    for (const GuildMember& member : guild.members) ordered.push_back(&member);
    // Ranks other than leader and manager share one standing, so contribution alone orders them.
    const auto standing = [](int rank) { return rank == kLeader ? 0 : rank == kManager ? 1 : 2; };
    std::ranges::stable_sort(ordered, [&](const GuildMember* a, const GuildMember* b) {
        if (standing(a->rank) != standing(b->rank)) return standing(a->rank) < standing(b->rank);
        return a->lifetime > b->lifetime;
    });
    return ordered;
}

void handOnLead(Guild& guild) {
    if (guild.members.empty() || guild.leader()) return;
    const auto manager = std::ranges::find(guild.members, static_cast<int>(kManager), &GuildMember::rank);
    // With several managers the first in the member list wins; without one, equal contributions go
    // to the earlier member.
    GuildMember& heir = manager != guild.members.end()
                            ? *manager
                            : *std::ranges::max_element(guild.members, {}, &GuildMember::lifetime);
    heir.rank = kLeader;
}

Caller callerOf(Session& session) {
    Guild* guild = session.server.guilds.book.guildOf(session.hero().uid);
    return {guild, guild ? guild->member(session.hero().uid) : nullptr};
}

bool isOfficer(int rank) {
    return rank == kLeader || rank == kManager;
}

bool mayRemove(int rank, int targetRank) {
    constexpr int kLowestOfficerBelowManager = 3;
    if (rank == kLeader) return true;
    return rank == kManager && targetRank >= kLowestOfficerBelowManager;
}

bool isCleanText(std::string_view text, Breaks breaks) {
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = sequence(text, code);
        if (length == 0) return false;
        const bool control = code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F);
        // Even when breaks are kept, a tab or carriage return is refused.
        if (control && !(breaks == Breaks::Kept && code == '\n')) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    while (!text.empty()) {
        char32_t code = 0;
        // A malformed byte counts as one column and is stepped over, so the loop always moves on.
        const std::size_t length = std::max<std::size_t>(sequence(text, code), 1);
        width += length == 1 ? 1 : 2;
        text.remove_prefix(length);
    }
    return width;
}

std::optional<int> contributionOf(const GuildRules& rules, int kind, std::int64_t amount) {
    // The upper bound also keeps the product with the yuanbao rate within 64 bits.
    if (amount <= 0 || amount > INT32_MAX) return std::nullopt;
    std::int64_t points = 0;
    if (kind == kDonatedCoins && amount % kCoinStep == 0 && rules.coinRate > 0) {
        points = amount / rules.coinRate;
    } else if (kind == kDonatedYuanbao) {
        points = amount * rules.yuanbaoRate;
    } else {
        return std::nullopt;
    }
    // A rate of 30000 turns 10000 coins into 0 points, which is refused rather than accepted for
    // nothing.
    if (points <= 0 || points > INT32_MAX) return std::nullopt;
    return static_cast<int>(points);
}

}  // namespace sandbox
