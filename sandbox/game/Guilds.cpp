/*
 * Keeps guilds, shop offers and war areas in memory and mirrors them to SQLite, one row per
 * record. The constructor creates the tables, fills the guilds from the world's rows on the first
 * run, and loads everything into the book. Callers then change the book directly and call save,
 * which compares it with a copy of what was last written and writes the differences. A change that
 * no save follows is lost when the server stops.
 */
#include "sandbox/game/Guilds.h"

#include <algorithm>

#include "sandbox/game/Saved.h"
#include "sandbox/game/World.h"

namespace sandbox {

// Other players' texts may hold any bytes, which JSON text cannot: the records are kept as BSON, in hexadecimal.
SANDBOX_SAVED(GuildMember, uid, name, level, rank, lifetime, credit, lastSeen, standIn, onlineStandIn, donationDay,
              donatedToday)
SANDBOX_SAVED(GuildApplication, uid, name, level, at)
SANDBOX_SAVED(GuildDonation, uid, name, contribution, at)
SANDBOX_SAVED(Guild, id, name, camp, level, experience, wealth, notice, founded, admitAfter, foundedByHero, courted,
              members, applications, donations)
SANDBOX_SAVED(ShopGoods, id, seq, bought)
SANDBOX_SAVED(ShopOffer, goods, renewAt)
SANDBOX_SAVED(WarBid, guild, name, amount, at)
SANDBOX_SAVED(WarMessage, key, guild, rank, name, kind, amount, accumulated)
SANDBOX_SAVED(WarBet, uid, side, freeChipSpent, yuanbaoBets, yuanbaoSpent, chips)
SANDBOX_SAVED(WarFighter, uid, guild, side, lives, putOut)
SANDBOX_SAVED(WarArea, id, opens, shiftedOpens, bids, messages, bets, fighters, sides, winner, holder, holderName)

GuildMember* Guild::member(int uid) {
    // The pointer leads into the guild's own list, so do not hold it across a change to that list.
    const auto found = std::ranges::find(members, uid, &GuildMember::uid);
    return found == members.end() ? nullptr : &*found;
}

const GuildMember* Guild::leader() const {
    // Leadership is not stored apart: the leader is the first member whose rank is kLeader, and
    // null comes back while nobody holds it.
    const auto found = std::ranges::find(members, static_cast<int>(kLeader), &GuildMember::rank);
    return found == members.end() ? nullptr : &*found;
}

Guild* GuildBook::guildOf(int uid) {
    // Members are not indexed by uid, so this looks through the guilds one after another and costs
    // more as they grow. It relies on a uid being in one guild at most; otherwise the first match
    // wins.
    for (auto& [id, guild] : guilds) {
        if (guild.member(uid)) return &guild;
    }
    return nullptr;
}

Guild* GuildBook::named(const std::string& name) {
    const auto found = std::ranges::find_if(guilds, [&](const auto& entry) { return entry.second.name == name; });
    return found == guilds.end() ? nullptr : &found->second;
}

Guild* GuildBook::find(int id) {
    const auto found = guilds.find(id);
    return found == guilds.end() ? nullptr : &found->second;
}

namespace {

std::string toHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        // The high half of the byte comes first, so 63 becomes "3f": 63 >> 4 is 3, and 63 & 0xF is
        // 15.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::vector<std::uint8_t> fromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    // Takes two digits at a time, so "3f" gives 63 again. The bound leaves out a single digit at
    // the end, and stoi throws on a pair that does not start with a hexadecimal digit.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

template <class Record>
std::string encode(const Record& record) {
    // BSON allows only an object at the top, and the wrapper provides one whatever the record
    // turns into. decode unwraps the same key, so renaming it makes the stored rows unreadable.
    return toHex(Json::to_bson(Json{{"r", record}}));
}

template <class Record>
Record decode(const Json& column) {
    return Json::from_bson(fromHex(column.get<std::string>())).at("r").template get<Record>();
}

}  // namespace

Guilds::Guilds(const std::filesystem::path& file, World& world, std::int64_t now)
    : database_(file, Database::Access::Write) {
    // SQLite then hands its writes to the operating system without waiting for the disk, which
    // keeps frequent saves quick.
    database_.run("PRAGMA synchronous = OFF");
    database_.run("CREATE TABLE IF NOT EXISTS guild (id INTEGER PRIMARY KEY, record TEXT NOT NULL)");
    database_.run("CREATE TABLE IF NOT EXISTS guild_shop (uid INTEGER PRIMARY KEY, record TEXT NOT NULL)");
    database_.run("CREATE TABLE IF NOT EXISTS guild_seeded (done INTEGER)");
    database_.run("CREATE TABLE IF NOT EXISTS guild_war (area INTEGER PRIMARY KEY, record TEXT NOT NULL)");
    if (database_.run("SELECT done FROM guild_seeded").empty()) {
        seed(world, now);
        database_.run("INSERT INTO guild_seeded VALUES (1)");
        save();
    }
    // After a first run this reads back what save has just written, so new and old files take the
    // same path into the book.
    for (const Json& row : database_.run("SELECT id, record FROM guild")) {
        book.guilds[row["id"]] = decode<Guild>(row["record"]);
    }
    for (const Json& row : database_.run("SELECT uid, record FROM guild_shop")) {
        book.offers[row["uid"]] = decode<ShopOffer>(row["record"]);
    }
    for (const Json& row : database_.run("SELECT area, record FROM guild_war")) {
        book.wars[row["area"]] = decode<WarArea>(row["record"]);
    }
    // The book now equals the file, so the first save after loading writes only what changes from
    // here on.
    saved_ = book;
}

void Guilds::seed(World& world, std::int64_t now) {
    // The world gives ages instead of dates, and subtracting them from now makes the guilds
    // equally old whenever the file is first created. Guilds must come before members and
    // applications, which look theirs up in the book.
    for (const Json& row : world.rows("SELECT * FROM srv_guild ORDER BY ID")) {
        Guild& guild = book.guilds[row["ID"]];
        guild = {.id = row["ID"],
                 .name = row["NAME"],
                 .camp = row["CAMP"],
                 .level = row["LEVEL"],
                 .experience = row["EXPERIENCE"],
                 .wealth = row["EXPERIENCE"],
                 .notice = row["NOTICE"],
                 .founded = now - row["AGE"].get<std::int64_t>(),
                 .admitAfter = row["ADMIT_AFTER"]};
    }
    for (const Json& row : world.rows("SELECT * FROM srv_guild_member ORDER BY GUILD_ID, UID")) {
        Guild* guild = book.find(row["GUILD_ID"]);
        // A member whose guild has no row is skipped, as is such an application below.
        if (!guild) continue;
        const std::int64_t away = row["AWAY"];
        guild->members.push_back({.uid = row["UID"],
                                  .name = row["NAME"],
                                  .level = row["LEVEL"],
                                  .rank = row["RANK"],
                                  .lifetime = row["CONTRIBUTION"],
                                  .credit = row["CONTRIBUTION"],
                                  .lastSeen = now - std::max<std::int64_t>(away, 0),
                                  .standIn = true,
                                  .onlineStandIn = away < 0});
    }
    for (const Json& row : world.rows("SELECT * FROM srv_guild_application ORDER BY GUILD_ID, UID")) {
        if (Guild* guild = book.find(row["GUILD_ID"])) {
            guild->applications.push_back(
                {row["UID"], row["NAME"], row["LEVEL"], now - row["AGE"].get<std::int64_t>()});
        }
    }
}

void Guilds::save() {
    for (const auto& [id, guild] : book.guilds) {
        const auto old = saved_.guilds.find(id);
        // Unchanged records are passed over, which spares both the encoding and the write. The
        // comparison must cover every saved member, or a change to one it ignores would not reach
        // the file.
        if (old != saved_.guilds.end() && old->second == guild) continue;
        database_.run("INSERT OR REPLACE INTO guild VALUES (?, ?)", Json::array({id, encode(guild)}));
    }
    // A dissolved guild is missing from the book, so only the last saved copy still knows which
    // row to delete.
    for (const auto& [id, guild] : saved_.guilds) {
        if (!book.guilds.contains(id)) database_.run("DELETE FROM guild WHERE id = ?", Json::array({id}));
    }
    for (const auto& [uid, offer] : book.offers) {
        const auto old = saved_.offers.find(uid);
        if (old != saved_.offers.end() && old->second == offer) continue;
        database_.run("INSERT OR REPLACE INTO guild_shop VALUES (?, ?)", Json::array({uid, encode(offer)}));
    }
    for (const auto& [id, area] : book.wars) {
        const auto old = saved_.wars.find(id);
        if (old != saved_.wars.end() && old->second == area) continue;
        database_.run("INSERT OR REPLACE INTO guild_war VALUES (?, ?)", Json::array({id, encode(area)}));
    }
    // This comes last: if a statement throws, the old copy stays and the next save tries the same
    // differences again, which replacing rows by key allows.
    saved_ = book;
}

}  // namespace sandbox
