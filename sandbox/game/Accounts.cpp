/*
 * Holds all heroes in memory and mirrors them into the table slot, where a row ties a uid to an
 * account and keeps the hero as JSON text. The constructor loads them; after that, lookups read
 * only memory, and a change to a hero reaches the file when save is called for him. A new hero
 * takes two steps: freeSlot provides the uid and its row, then add stores him under it.
 */
#include "sandbox/game/Accounts.h"

#include "sandbox/game/Saved.h"

namespace sandbox {

// Only the members named in these lists are written, so a new member that should outlast a restart
// must be added to its type's list.
SANDBOX_SAVED(Task, status, progress)
SANDBOX_SAVED(Skill, level, slot)
SANDBOX_SAVED(BagGrid, goods, count, piece, level, rocks)
SANDBOX_SAVED(RockStack, type, grade, count)
SANDBOX_SAVED(SoldLot, entry, goods, price)
SANDBOX_SAVED(Trade, sold, lastSold)
SANDBOX_SAVED(GemDraw, id, goods, count, rare)
SANDBOX_SAVED(Workshop, rocks, reinforceReadyAt, reinforceLocked, gemDraws)
SANDBOX_SAVED(Sweep, instance, mode, turns, turnsDone, startedAt)
SANDBOX_SAVED(EliteStage, stars, bestSeconds, resetsToday, foughtToday)
SANDBOX_SAVED(TowerClimb, bestScore, bestLevel, highestPalace, challengesLeft, bought, mode, palace, level, score,
              floorStartedAt, timeAdded)
SANDBOX_SAVED(DailyTask, uid, id, accepted, progress, finished)
SANDBOX_SAVED(Mail, id, correspondent, time, title, body, read, attachments)
SANDBOX_SAVED(Rewards, loginStreak, loginDay, loginAwardTaken, onlineAwardsTaken, onlineSeconds, redeemedCodes,
              vipAwards, firstRechargeClaimed, eventRows, spent, spentToday, exchanges, benefitClaims, dayBenefitClaims,
              fundPurchases, goldRuneUses)
SANDBOX_SAVED(DuelRecord, won, fought, bought)
SANDBOX_SAVED(Pet, uid, id, status, element, force, stunt, magic)
SANDBOX_SAVED(PetTraining, levels, experiences, stage, star, experience)
SANDBOX_SAVED(FateGrid, open, fate, grade, experience, locked)
SANDBOX_SAVED(HouseFate, gid, fate)
SANDBOX_SAVED(Spirits, bag, slots, house, hunters, lastGid, debris, summonsToday)
SANDBOX_SAVED(ArenaDuel, id, at, challenged, rival, rivalName, won, rank)
SANDBOX_SAVED(ArenaStanding, rank, challengesLeft, bought, pendingRival, pendingSince, log)
// The hero has more members than one list can name.
#define SANDBOX_HERO_MEMBERS                                                                                          \
    uid, account, name, occupation, level, experience, vip, camp, pet, title, titles, rank, salaryDay, coin, yuanbao, \
        yueli, honour, reputation, goods, bag, openGrids, worn, lastPiece, workshop, trade, stamina, restingSince,    \
        day, staminaPurchases, freeRevives, city, x, y, run, sweep, teamFights, elite, tower, tasks, stars, skills
#define SANDBOX_MORE_HERO_MEMBERS                                                                                  \
    passiveSkills, functions, guides, dailyTasks, dailyTaskUids, dailyTasksLeft, doneToday, magic, magicSince,     \
        stoneGrade, magicPurchases, lotteryDraws, lotteryWon, friends, inbox, sent, lastMail, welcomed, recharged, \
        rewards, pets, petUids, petTraining, spirits, duels, arena

static void to_json(Json& nlohmann_json_j, const Hero& nlohmann_json_t) {
    SANDBOX_SAVE_MEMBERS(SANDBOX_HERO_MEMBERS)
    SANDBOX_SAVE_MEMBERS(SANDBOX_MORE_HERO_MEMBERS)
}

static void from_json(const Json& nlohmann_json_j, Hero& nlohmann_json_t) {
    // nlohmann's macros for loading with defaults take a member whose key is absent from an object
    // of this name, so heroes stored before a member was added can still be read.
    const Hero nlohmann_json_default_obj;
    SANDBOX_LOAD_MEMBERS(SANDBOX_HERO_MEMBERS)
    SANDBOX_LOAD_MEMBERS(SANDBOX_MORE_HERO_MEMBERS)
}

namespace {

/// Far above the uids of the walkers.
constexpr int kFirstUid = 100001;

}  // namespace

Accounts::Accounts(const std::filesystem::path& file) : database_(file, Database::Access::Write) {
    // Safe against the end of the process, which is all that local play needs, and never waits for the disk.
    database_.run("PRAGMA synchronous = OFF");
    // A row whose hero is NULL is a free slot that still belongs to its account.
    database_.run("CREATE TABLE IF NOT EXISTS slot (uid INTEGER PRIMARY KEY, account TEXT NOT NULL, hero TEXT)");
    for (const Json& row : database_.run("SELECT uid, hero FROM slot WHERE hero NOT NULL")) {
        Json::parse(row["hero"].get<std::string>()).get_to(heroes_[row["uid"]]);
    }
    // Starts out equal to what the file holds, so save writes only heroes that have changed since.
    saved_ = heroes_;
}

Hero* Accounts::find(int uid) {
    const auto found = heroes_.find(uid);
    return found == heroes_.end() ? nullptr : &found->second;
}

Hero* Accounts::findByName(const std::string& name) {
    const auto found = std::ranges::find_if(heroes_, [&](const auto& entry) { return entry.second.name == name; });
    return found == heroes_.end() ? nullptr : &found->second;
}

// The pointers lead into heroes_ and are no longer valid for a hero once he is removed.
std::vector<const Hero*> Accounts::heroesOf(const std::string& account) const {
    std::vector<const Hero*> found;
    for (const auto& [uid, hero] : heroes_) {
        if (hero.account == account) found.push_back(&hero);
    }
    return found;
}

int Accounts::freeSlot(const std::string& account, int wanted) {
    // 0 means that the account has no slot left; uids given out here start at kFirstUid.
    if (heroesOf(account).size() >= kSlots) return 0;
    // `uid <> ?` is 0 for the wanted uid and 1 for the rest, so it comes first if it is free, and
    // otherwise the lowest free one does.
    Json slots = database_.run("SELECT uid FROM slot WHERE account = ? AND hero IS NULL ORDER BY uid <> ?, uid",
                               Json::array({account, wanted}));
    if (slots.empty()) {
        // In an empty table max(uid) is NULL, and coalesce falls back to kFirstUid. Later slots
        // take the highest uid plus one.
        slots = database_.run("INSERT INTO slot SELECT coalesce(max(uid) + 1, ?), ?, NULL FROM slot RETURNING uid",
                              Json::array({kFirstUid, account}));
    }
    return slots.front()["uid"];
}

Hero& Accounts::add(const Hero& hero) {
    // Saving only updates, so the row from freeSlot must exist already; without it nothing would
    // reach the file.
    save(hero);
    return heroes_[hero.uid] = hero;
}

void Accounts::save(const Hero& hero) {
    // A uid not seen before gets a default hero here, which then differs from the one to be saved.
    Hero& saved = saved_[hero.uid];
    if (saved == hero) return;
    database_.run("UPDATE slot SET hero = ? WHERE uid = ?", Json::array({Json(hero).dump(), hero.uid}));
    // Noted only after the write, so if that throws, the next save tries again.
    saved = hero;
}

void Accounts::remove(int uid) {
    // The row stays, so freeSlot can give the same uid to this account again.
    database_.run("UPDATE slot SET hero = NULL WHERE uid = ?", Json::array({uid}));
    heroes_.erase(uid);
    // A copy left here could equal a later hero of the same uid, and save would then skip writing
    // him.
    saved_.erase(uid);
}

}  // namespace sandbox
