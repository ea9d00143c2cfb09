// The town-demon ladder: boss stages in chapters, each won once a day unless a reset is bought with yuanbao.
#include "sandbox/features/Goods.h"
#include "sandbox/features/Instances.h"
#include "sandbox/features/Today.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kResetsPerDay = 2;
constexpr int kAwardType = 1;
/// Where a stage's monsters wait: the boss in front of the hero, the others about him.
constexpr std::array<std::pair<int, int>, 4> kSpots{{{560, 110}, {430, 60}, {470, 170}, {650, 50}}};

enum ResetRefusal { kNoYuanbao = 1, kAtLimit = 2, kNotWaiting = 3 };

// The row is null for a stage that the table does not have; enter and reset rely on that to refuse
// it.
const Json& stageRow(World& world, int stage) {
    return world.row("SELECT * FROM tbl_town_demon_conf WHERE SID = ?", {stage});
}

/// The type-1 goods of a pass award: [{"type":1,"detail":[{"ID":..,"NUM":..}]}].
Goods passAward(const Json& row) {
    Goods goods;
    for (const Json& award : Json::parse(row.at("PASSAWARD").get<std::string>())) {
        // Entries of another type, or with none, are passed over. The same ID in several cells
        // adds up: 2 and 3 make 5.
        if (award.value("type", 0) != kAwardType) continue;
        for (const Json& cell : award.at("detail")) goods[cell.at("ID")] += cell.at("NUM").get<int>();
    }
    return goods;
}

/// The hero with the best time on the stage, among all that the server keeps.
const Hero* championOf(Server& server, int stage) {
    // A best time of 0 means that the hero has not won the stage, so he is skipped. On equal times
    // the hero met first stays champion.
    const Hero* champion = nullptr;
    int best = 0;
    for (const auto& [uid, hero] : server.accounts.all()) {
        const auto found = hero.elite.find(stage);
        if (found == hero.elite.end() || found->second.bestSeconds == 0) continue;
        if (!champion || found->second.bestSeconds < best) champion = &hero, best = found->second.bestSeconds;
    }
    return champion;
}

int clearedBy(Server& server, int stage) {
    return static_cast<int>(std::ranges::count_if(server.accounts.all(), [stage](const auto& entry) {
        const auto found = entry.second.elite.find(stage);
        return found != entry.second.elite.end() && found->second.bestSeconds != 0;
    }));
}

Json list(Session& session, const Json&) {
    Hero& hero = session.hero();
    std::map<int, Json> chapters;
    for (const Json& row : session.world.rows("SELECT CID, SID FROM tbl_town_demon_conf ORDER BY CID, SEQNO")) {
        const int id = row.at("SID");
        // Looking a stage up this way adds an entry for one he never fought, which is why
        // championOf and clearedBy test the best time and not just whether an entry exists.
        const EliteStage& mine = hero.elite[id];
        // championOf and clearedBy each go through all heroes, and they do so for every stage of
        // the list.
        const Hero* champion = championOf(session.server, id);
        chapters[row.at("CID")].push_back({{"id", id},
                                           {"status", mine.foughtToday ? 0 : 1},
                                           {"eva", mine.stars},
                                           {"rt", mine.resetsToday},
                                           {"max_reset", kResetsPerDay},
                                           {"ft", champion ? champion->elite.at(id).bestSeconds : 0},
                                           {"champion_name", champion ? champion->name : ""},
                                           {"fc", std::to_string(clearedBy(session.server, id))}});
    }
    Json list = Json::array();
    // The map puts the chapters in order of their number, while the stages within each keep the
    // SEQNO order of the query.
    for (auto& [chapter, stages] : chapters) list.push_back({{"id", chapter}, {"il", std::move(stages)}});
    return {{"res", 0}, {"cl", list}};
}

Json monstersOf(World& world, int stage, int level) {
    Json monsters = Json::array();
    std::size_t spot = 0;
    for (const std::string& piece : split(stageRow(world, stage).at("BID").get<std::string>(), '#')) {
        const int id = std::stoi(piece);
        const Json& row = world.row("SELECT * FROM tbl_monster_conf WHERE ID = ?", {id});
        if (row.is_null()) continue;
        Json& monster = monsters.emplace_back(monsterOf(world, row, level));
        // The spot moves on only for monsters that are placed, so an id without a row leaves no
        // gap. A fifth monster stands on the first spot again.
        const auto [x, y] = kSpots[spot++ % kSpots.size()];
        monster.update({{"INDEX", 1}, {"X", x}, {"Y", y}});
    }
    return monsters;
}

Json enter(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int id = request.at("id");
    const Json& level = session.world.row("SELECT LEVEL_NUM FROM tbl_level WHERE ID = ?", {id});
    if (stageRow(session.world, id).is_null() || level.is_null() || hero.elite[id].foughtToday) return {{"res", 1}};
    // Marks the stage under way; claim pays only for the stage noted here.
    hero.run = id;
    const Json monsters = monstersOf(session.world, id, level.at("LEVEL_NUM"));
    return {{"res", 0},
            {"TL", stageRow(session.world, id).at("TIME_LIMIT")},
            {"MC", std::max<int>(1, static_cast<int>(monsters.size()))},
            {"MONSTERS", monsters}};
}

Json claim(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int id = request.at("id");
    if (hero.run == 0 || hero.run != id) return {{"res", 1}};
    // Cleared before paying, so a second claim for the same fight is refused until he enters
    // again.
    hero.run = 0;
    EliteStage& stage = hero.elite[id];
    // Stars never fall: a win with 1 after one with 3 leaves 3. What the request says is first
    // held between 1 and kMostStars.
    stage.stars = std::max(stage.stars, std::clamp(request.at("eva").get<int>(), 1, kMostStars));
    const int seconds = request.at("t");
    // A time of 0 or less is not kept, since 0 stands for no win. With a best of 80, 95 changes
    // nothing and 70 replaces it.
    if (seconds > 0 && (stage.bestSeconds == 0 || seconds < stage.bestSeconds)) stage.bestSeconds = seconds;
    stage.foughtToday = true;
    const Goods award = passAward(stageRow(session.world, id));
    // Everything about the stage is written by now, because granting may replace the hero and
    // `stage` must not be used after it.
    grant(session.world, hero, award);
    countToday(session.world, session.hero(), Deed::TownDemonWon);
    return {{"res", 0}, {"AWARD", Json::array({{{"type", 0}, {"detail", goodsList(award)}}})}};
}

Json reset(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int id = request.at("iid");
    const Json& row = stageRow(session.world, id);
    if (row.is_null() || row.at("CID") != request.at("cid")) return {{"res", kNotWaiting}};
    // A copy, so that it still holds the values from before the charge.
    const EliteStage before = hero.elite[id];
    if (!before.foughtToday) return {{"res", kNotWaiting}};
    if (before.resetsToday >= kResetsPerDay) return {{"res", kAtLimit}};
    // Priced by the resets already had today, so the first looks up time 0 and the second time 1.
    // A missing price counts as the limit.
    const Json& cost =
        session.world.row("SELECT cost FROM tbl_town_demon_cost_conf WHERE time = ?", {before.resetsToday});
    if (cost.is_null()) return {{"res", kAtLimit}};
    // Charging replaces the whole hero, so the stage is looked up again after it.
    if (charge(hero, {{kYuanbao, cost.at("cost").get<int>()}}) != 0) return {{"res", kNoYuanbao}};
    EliteStage& stage = hero.elite[id];
    // Only the day's mark is lifted; stars and best time stay, and the count of resets runs until
    // the next day.
    ++stage.resetsToday;
    stage.foughtToday = false;
    return {{"res", 0}};
}

}  // namespace

Feature townDemonFeature() {
    return {.commands = {{700, list}, {702, enter}, {703, claim}, {706, leaveRun}, {707, reset}},
            .newDay = [](Hero& hero, Server&) {
                // Stars and best times outlast the day, so the champions stay as they are.
                for (auto& [id, stage] : hero.elite) stage.resetsToday = 0, stage.foughtToday = false;
            }};
}

}  // namespace sandbox
