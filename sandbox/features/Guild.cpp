// Guilds: the list and its search, founding, applying and admission, running a guild by rank, and donations. Every
// right is checked here from the server's own records, whatever the client claims.
#include <algorithm>

#include "sandbox/features/GuildRules.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

// All but the last are requests with a handler below; kJoinedOrRemoved is only pushed, by tell.
enum Command {
    kMyRole = 1100,
    kList = 1102,
    kSearch = 1103,
    kCreate = 1104,
    kApply = 1105,
    kDetail = 1106,
    kTransfer = 1108,
    kQuit = 1109,
    kRemove = 1111,
    kNotice = 1112,
    kAudit = 1113,
    kChangeRole = 1116,
    kDonateInfo = 1118,
    kDonate = 1119,
    kImpeach = 1120,
    kJoinedOrRemoved = 1127,
};
enum News { kJoined = 1, kRemoved = 2 };

// Counted in bytes, so a name in a multi-byte script reaches it with fewer characters. The notice
// limit below is in display width instead.
constexpr std::size_t kLongestName = 23;
constexpr std::size_t kPage = 10;
constexpr std::size_t kMostPending = 3;
constexpr std::size_t kLongestNotice = 100;
// In seconds, like server.now().
constexpr std::int64_t kCourtingDelay = 10;

GuildBook& bookOf(Session& session) {
    return session.server.guilds.book;
}

// The viewer's uid decides ALY, whether he has an application open here. The key for the camp is a
// parameter because the list answer and the search answer name it differently.
Json brief(Server& server, const Guild& guild, int index, int viewer, std::string_view campKey) {
    const GuildMember* leader = guild.leader();
    const bool applied =
        std::ranges::find(guild.applications, viewer, &GuildApplication::uid) != guild.applications.end();
    return {{"FA_ID", guild.id},
            {"NAME", guild.name},
            {"INX", index},
            {campKey, guild.camp},
            {"LV", guild.level},
            {"NUM", guild.members.size()},
            {"TNUM", capacityOf(server.world, guild.level)},
            {"LDER", leader ? leader->name : ""},
            {"ALY", applied ? 1 : 0}};
}

// A player without a session gets nothing, and the news is not kept for him.
void tell(Server& server, int uid, News news) {
    if (Session* player = server.player(uid)) player->push(kJoinedOrRemoved, {{"OPEN", news}});
}

/// The applicant joins, and his other applications end.
void admit(Server& server, Guild& guild, const GuildApplication& application) {
    guild.members.push_back({.uid = application.uid,
                             .name = application.name,
                             .level = application.level,
                             .lastSeen = server.now(),
                             .standIn = !server.accounts.find(application.uid)});
    // The sweep includes the guild he joins, so an application that still lay in one of these
    // lists would be destroyed here while tell below needs its uid. Callers must therefore pass a
    // copy.
    for (auto& [id, each] : server.guilds.book.guilds) {
        std::erase_if(each.applications, [&](const GuildApplication& a) { return a.uid == application.uid; });
    }
    tell(server, application.uid, kJoined);
}

Json myRole(Session& session, const Json&) {
    Guild* guild = bookOf(session).guildOf(session.hero().uid);
    return {{"POS", guild ? guild->member(session.hero().uid)->rank : kNoGuild}};
}

Json list(Session& session, const Json& request) {
    const std::vector<Guild*> ordered = inListOrder(session.server);
    // ROW counts from 1, and anything lower is taken as 1. ROW 11 gives first = 10 and so the
    // guilds numbered 11 to 20; a ROW past the end gives an empty list.
    const auto first = static_cast<std::size_t>(std::max(request.at("ROW").get<int>(), 1) - 1);
    Json rows = Json::array();
    for (std::size_t i = first; i < ordered.size() && i < first + kPage; ++i) {
        rows.push_back(brief(session.server, *ordered[i], static_cast<int>(i) + 1, session.hero().uid, "CA_ID"));
    }
    return {{"FA_LS", rows}};
}

Json search(Session& session, const Json& request) {
    const std::string name = request.at("NAME");
    const std::vector<Guild*> ordered = inListOrder(session.server);
    // Only the exact name matches. The search runs over the ordered list and not the book, so that
    // INX is the same place that the list shows.
    const auto found = std::ranges::find(ordered, name, &Guild::name);
    if (found == ordered.end()) return {{"RES", 1}};
    Json reply =
        brief(session.server, **found, static_cast<int>(found - ordered.begin()) + 1, session.hero().uid, "CPID");
    reply["RES"] = 0;
    return reply;
}

Json create(Session& session, const Json& request) {
    GuildBook& book = bookOf(session);
    const Hero& hero = session.hero();
    const std::string name = request.at("NAME");
    // The checks run from the hero to the name, and the first that fails picks the code; nothing
    // is stored until all have passed.
    if (book.guildOf(hero.uid)) return {{"RES", 1}};
    if (name.empty() || name.size() > kLongestName) return {{"RES", 3}};
    if (!isCleanText(name, Breaks::Refused)) return {{"RES", 4}};
    if (book.named(name)) return {{"RES", 2}};
    const int id = book.nextId();
    Guild& guild = book.guilds[id];
    guild = {.id = id, .name = name, .camp = hero.camp, .founded = session.server.now(), .foundedByHero = true};
    guild.members.push_back(
        {.uid = hero.uid, .name = hero.name, .level = hero.level, .rank = kLeader, .lastSeen = session.server.now()});
    // As in admit, whoever belongs to a guild has no application left open elsewhere.
    for (auto& [id, each] : book.guilds) {
        std::erase_if(each.applications, [&](const GuildApplication& a) { return a.uid == hero.uid; });
    }
    return {{"RES", 0}};
}

Json apply(Session& session, const Json& request) {
    GuildBook& book = bookOf(session);
    const Hero& hero = session.hero();
    // FA_ID is -1 where no guild can be named in the answer; the later refusals carry the guild's
    // id.
    if (book.guildOf(hero.uid)) return {{"RES", 2}, {"FA_ID", -1}};
    Guild* guild = book.find(request.at("FA_ID"));
    if (!guild) return {{"RES", 10}, {"FA_ID", -1}};
    if (guild->members.size() >= static_cast<std::size_t>(capacityOf(session.world, guild->level))) {
        return {{"RES", 7}, {"FA_ID", guild->id}};
    }
    // Tested before the limit, so that a repeated application is answered with 1 even when he
    // already has three open.
    if (std::ranges::find(guild->applications, hero.uid, &GuildApplication::uid) != guild->applications.end()) {
        return {{"RES", 1}, {"FA_ID", guild->id}};
    }
    // The limit covers all guilds together: with three applications open, a fourth is refused with
    // 12 until one of them ends.
    std::size_t pending = 0;
    for (const auto& [id, each] : book.guilds) {
        pending += std::ranges::count(each.applications, hero.uid, &GuildApplication::uid);
    }
    if (pending >= kMostPending) return {{"RES", 12}, {"FA_ID", guild->id}};
    guild->applications.push_back({hero.uid, hero.name, hero.level, session.server.now()});
    return {{"RES", 0}, {"FA_ID", guild->id}};
}

Json detail(Session& session, const Json&) {
    Server& server = session.server;
    Guild* guild = server.guilds.book.guildOf(session.hero().uid);
    if (!guild) return {{"RES", 1}};
    const std::vector<Guild*> ordered = inListOrder(server);
    // Found by pointer, since the ordered list holds pointers into the same book; the + 1 makes it
    // count from 1 as in list.
    const auto index = std::ranges::find(ordered, guild) - ordered.begin() + 1;
    Json members = Json::array();
    for (const GuildMember* member : inMemberOrder(*guild)) {
        const bool online = member->standIn ? member->onlineStandIn : server.player(member->uid) != nullptr;
        members.push_back({{"UID", member->uid},
                           {"NAME", member->name},
                           {"LV", member->level},
                           {"POS", member->rank},
                           {"TGRY", member->lifetime},
                           {"OFFL", online ? -1 : server.now() - member->lastSeen}});
    }
    Json applications = Json::array();
    for (const GuildApplication& application : guild->applications) {
        // CTIME is the age of the application in seconds, not the moment it was made.
        applications.push_back({{"UID", application.uid},
                                {"NAME", application.name},
                                {"LV", application.level},
                                {"CTIME", server.now() - application.at}});
    }
    return {{"FAID", guild->id},
            {"NAME", guild->name},
            {"LV", guild->level},
            {"WE", guild->wealth},
            {"NUM", guild->members.size()},
            {"TNUM", capacityOf(server.world, guild->level)},
            {"EXP", guild->experience},
            {"UE", nextExperienceOf(server.world, guild->level)},
            {"NIC", guild->notice},
            {"INX", index},
            {"MEMLS", members},
            {"REQLS", applications}};
}

Json transfer(Session& session, const Json& request) {
    const auto [guild, self] = callerOf(session);
    // self is read only after guild has been tested, here and in the handlers below.
    if (!guild || self->rank != kLeader) return {{"RES", 4}};
    GuildMember* heir = guild->member(request.at("UID"));
    if (!heir || heir == self) return {{"RES", 6}};
    // Both ranks change together, which keeps exactly one leader; the old one becomes a plain
    // member, not a manager.
    self->rank = kMember;
    heir->rank = kLeader;
    return {{"RES", 0}};
}

Json quit(Session& session, const Json&) {
    const auto [guild, self] = callerOf(session);
    if (!guild) return {{"RES", 1}};
    // Read before the erase, which shifts or destroys the element that self points to.
    const bool wasLeader = self->rank == kLeader;
    std::erase_if(guild->members, [&](const GuildMember& m) { return m.uid == session.hero().uid; });
    // The last member takes the guild with him. Otherwise a departing leader must be replaced,
    // since transfer, changeRole and impeach all rely on there being one.
    if (guild->members.empty()) {
        bookOf(session).guilds.erase(guild->id);
    } else if (wasLeader) {
        handOnLead(*guild);
    }
    return {{"RES", 0}};
}

Json remove(Session& session, const Json& request) {
    const int uid = request.at("UID");
    const auto [guild, self] = callerOf(session);
    if (!guild) return {{"RES", 4}, {"UID", uid}};
    const GuildMember* target = guild->member(uid);
    if (!target) return {{"RES", 1}, {"UID", uid}};
    // Nobody removes himself here, whatever his rank: leaving goes through quit, which also sees
    // to the succession.
    if (!mayRemove(self->rank, target->rank) || target == self) return {{"RES", 4}, {"UID", uid}};
    // target and self may dangle after this line, so the rest uses the copied uid.
    std::erase_if(guild->members, [&](const GuildMember& m) { return m.uid == uid; });
    tell(session.server, uid, kRemoved);
    return {{"RES", 0}, {"UID", uid}};
}

Json notice(Session& session, const Json& request) {
    const std::string text = request.at("NIC");
    const auto [guild, self] = callerOf(session);
    if (!guild || !isOfficer(self->rank)) return {{"RES", 4}};
    if (!isCleanText(text, Breaks::Kept)) return {{"RES", 2}};
    // Measured as shown and not in bytes; a notice of exactly 100 still passes.
    if (displayWidth(text) > kLongestNotice) return {{"RES", 1}};
    guild->notice = text;
    return {{"RES", 0}};
}

Json audit(Session& session, const Json& request) {
    const int uid = request.at("UID");
    const int answer = request.at("TYPE");
    const auto reply = [&](int code) { return Json{{"RES", code}, {"UID", uid}, {"TYPE", answer}}; };
    const auto [guild, self] = callerOf(session);
    if (!guild) return reply(1);
    if (!isOfficer(self->rank)) return reply(4);
    const auto application = std::ranges::find(guild->applications, uid, &GuildApplication::uid);
    if (application == guild->applications.end() || answer != 1) return reply(11);
    // An applicant who already belongs to a guild cannot be admitted, so his leftover application
    // is cleared away.
    if (bookOf(session).guildOf(uid)) {
        guild->applications.erase(application);
        return reply(6);
    }
    // A full guild keeps the application, which can be accepted once there is room.
    if (guild->members.size() >= static_cast<std::size_t>(capacityOf(session.world, guild->level))) return reply(2);
    admit(session.server, *guild, GuildApplication(*application));
    return reply(0);
}

Json changeRole(Session& session, const Json& request) {
    const int uid = request.at("UID");
    const int rank = request.at("TYPE");
    const auto reply = [&](int code) { return Json{{"RES", code}, {"UID", uid}, {"TYPE", rank}}; };
    const auto [guild, self] = callerOf(session);
    // Only these two ranks can be given here. Leadership moves through transfer, impeach or the
    // leader's quitting, so that this handler cannot make a second leader.
    if (!guild || self->rank != kLeader || (rank != kManager && rank != kMember)) return reply(4);
    GuildMember* target = guild->member(uid);
    if (!target || target == self) return reply(24);
    // Comes before the count, so that naming a manager again answers 25 even when all the places
    // are taken.
    if (target->rank == rank) return reply(25);
    const auto managers = std::ranges::count(guild->members, static_cast<int>(kManager), &GuildMember::rank);
    // The limit holds for promotion only. With two places and two managers, a third is refused
    // with 23, while a demotion goes through.
    if (rank == kManager && managers >= rulesOf(session.world).managers) return reply(23);
    target->rank = rank;
    return reply(0);
}

Json donateInfo(Session& session, const Json&) {
    const auto [guild, self] = callerOf(session);
    const GuildRules rules = rulesOf(session.world);
    // Without a guild the rates are still sent, but none of the fields that need a member.
    if (!guild) return {{"CO_RT", rules.coinRate}, {"YB_RT", rules.yuanbaoRate}, {"DV_TOD_LS", Json::array()}};
    const std::int64_t today = dayOf(session.server.now());
    Json donors = Json::array();
    // donate appends, so walking backwards puts the newest donation first.
    for (const GuildDonation& donation : guild->donations | std::views::reverse) {
        if (dayOf(donation.at) != today) continue;
        donors.push_back({{"UID", donation.uid}, {"NAME", donation.name}, {"DEVOTE", donation.contribution}});
    }
    // donatedToday belongs to donationDay and is not cleared at midnight. A total from an earlier
    // day is therefore shown as 0 here, and donate resets it at the next attempt.
    return {{"CO_RT", rules.coinRate}, {"YB_RT", rules.yuanbaoRate},
            {"POP", self->credit},     {"W_C", self->donationDay == today ? self->donatedToday : 0},
            {"W_M", rules.dailyLimit}, {"EXP", guild->experience},
            {"DV_TOD_LS", donors}};
}

Json donate(Session& session, const Json& request) {
    const auto [guild, self] = callerOf(session);
    if (!guild) return {{"RES", 3}, {"SW", -1}};
    Hero& hero = session.hero();
    const GuildRules rules = rulesOf(session.world);
    const int kind = request.at("DV_TY");
    const std::int64_t amount = request.at("DV_NUM");
    // No value means that this kind and amount cannot be donated. The test must come before the
    // value is used below.
    const std::optional<int> contribution = contributionOf(rules, kind, amount);
    if (!contribution) return {{"RES", 3}, {"SW", self->credit}};
    if ((kind == kDonatedCoins ? hero.coin : hero.yuanbao) < amount) return {{"RES", 1}, {"SW", self->credit}};
    const std::int64_t today = dayOf(session.server.now());
    // The first attempt of a new day starts the count again; this has to precede the limit check,
    // or yesterday's total would count against today.
    if (self->donationDay != today) {
        self->donationDay = today;
        self->donatedToday = 0;
    }
    // Counts contribution, not coins or yuanbao, and the limit itself may be reached: with a limit
    // of 100 and 80 given, 20 passes and 21 is refused. Nothing has been paid yet at this point.
    if (self->donatedToday + *contribution > rules.dailyLimit) return {{"RES", 2}, {"SW", self->credit}};
    (kind == kDonatedCoins ? hero.coin : hero.yuanbao) -= static_cast<int>(amount);
    // One contribution feeds five totals: the daily one that is limited, the lifetime one shown in
    // the member list, the member's credit, and the guild's wealth and experience.
    self->donatedToday += *contribution;
    self->lifetime += *contribution;
    self->credit += *contribution;
    guild->wealth += *contribution;
    guild->experience += *contribution;
    // Experience is compared as a running total and never reduced, unlike a hero's. With
    // thresholds of 100 and 300, a guild that reaches 320 rises twice in one donation. hasLevel
    // ends the loop at the highest level.
    while (guild->experience >= nextExperienceOf(session.world, guild->level) &&
           hasLevel(session.world, guild->level + 1)) {
        ++guild->level;
    }
    guild->donations.push_back({hero.uid, hero.name, *contribution, session.server.now()});
    return {{"RES", 0}, {"SW", self->credit}};
}

Json impeach(Session& session, const Json& request) {
    const auto [guild, self] = callerOf(session);
    if (!guild || self->rank == kLeader) return {{"RES", 1}};
    GuildMember* leader = guild->member(request.at("UID"));
    // The request must name the present leader, so one based on an outdated member list fails
    // instead of deposing someone else.
    if (!leader || leader->rank != kLeader) return {{"RES", 1}};
    const bool online = leader->standIn ? leader->onlineStandIn : session.server.player(leader->uid) != nullptr;
    const std::int64_t away = session.server.now() - leader->lastSeen;
    // Being online protects a leader however old his lastSeen is. Being away for exactly the limit
    // is enough: at three days, 259200 seconds succeed and 259199 do not.
    if (online || away < rulesOf(session.world).impeachDays * kSecondsPerDay) return {{"RES", 1}};
    leader->rank = kMember;
    self->rank = kLeader;
    return {{"RES", 0}};
}

/// Guilds that take applicants by themselves, and a stand-in who courts each guild that a hero founded.
void admitAndCourt(Server& server) {
    const std::int64_t now = server.now();
    for (auto& [id, guild] : server.guilds.book.guilds) {
        // With admitAfter at zero, applications wait for an officer's audit.
        if (guild.admitAfter > 0) {
            // A copy, because admit erases from guild.applications while this loop runs.
            const std::vector<GuildApplication> due = guild.applications;
            for (const GuildApplication& application : due) {
                // Worked out anew for each applicant, since every admission takes a place. Those
                // who find the guild full stay on the list for a later tick.
                const bool full =
                    guild.members.size() >= static_cast<std::size_t>(capacityOf(server.world, guild.level));
                // Only applicants with an account are admitted automatically.
                const bool isHero = server.accounts.find(application.uid) != nullptr;
                if (!isHero || now - application.at < guild.admitAfter || full ||
                    server.guilds.book.guildOf(application.uid)) {
                    continue;
                }
                admit(server, guild, application);
            }
        }
        if (guild.foundedByHero && !guild.courted && now - guild.founded >= kCourtingDelay) {
            guild.courted = true;
            for (const Json& row :
                 server.world.rows("SELECT * FROM srv_guild_member WHERE GUILD_ID = 0 ORDER BY UID")) {
                // Rows with GUILD_ID 0 may have joined a guild during play, so the book is asked
                // as well; the free one with the lowest UID applies.
                if (server.guilds.book.guildOf(row["UID"])) continue;
                guild.applications.push_back({row["UID"], row["NAME"], row["LEVEL"], now});
                break;
            }
        }
    }
    server.guilds.save();
}

void rememberLeaving(Session& session) {
    Guild* guild = bookOf(session).guildOf(session.hero().uid);
    // Absence is counted from this moment, both for OFFL in the member list and for impeachment.
    if (guild) guild->member(session.hero().uid)->lastSeen = session.server.now();
    session.server.guilds.save();
}

}  // namespace

// The handlers change the book in memory only; it is saved by settle, by each tick and when a
// player leaves.
Feature guildFeature() {
    return {.commands = {{kMyRole, myRole},
                         {kList, list},
                         {kSearch, search},
                         {kCreate, create},
                         {kApply, apply},
                         {kDetail, detail},
                         {kTransfer, transfer},
                         {kQuit, quit},
                         {kRemove, remove},
                         {kNotice, notice},
                         {kAudit, audit},
                         {kChangeRole, changeRole},
                         {kDonateInfo, donateInfo},
                         {kDonate, donate},
                         {kImpeach, impeach}},
            .settle = [](Session& session) { session.server.guilds.save(); },
            .tick = admitAndCourt,
            .leave = rememberLeaving};
}

}  // namespace sandbox
