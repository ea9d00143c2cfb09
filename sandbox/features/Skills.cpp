#include "sandbox/features/Skills.h"

#include "sandbox/features/Goods.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kSkillOpened = 25;
constexpr int kActive = 0;
/// The fifth button is the pet's.
constexpr int kSlots = 4;
constexpr int kAnySlot = -2;
constexpr int kTakeOff = 1;
constexpr int kExtraDamagePerLevel = 15;

enum RaiseResult {
    kNotLearnt = 1,
    kHeroTooLow = 2,
    kAtItsBest = 3,
    kTooFewCoins = 4,
    kTooFewYueli = 5,
    kTooFewOthers = 6
};

/// `column` is "pugong" for the normal attack and "juegong" for the skills.
std::vector<int> ofClass(World& world, const Hero& hero, const char* column) {
    return idList(world.row("SELECT * FROM tbl_role_conf WHERE OCCUPATION = ?", {hero.occupation}).at(column));
}

const Json& rowOf(World& world, int id) {
    if (world.row("SELECT 1 FROM sqlite_schema WHERE name = 'tbl_skill_conf'").is_null()) {
        return world.row("SELECT 1.0 AS FACTOR, max(1, ? % 10 * 2 - 1) AS OPEN_LEVEL", {id});
    }
    return world.row("SELECT FACTOR, OPEN_LEVEL FROM tbl_skill_conf WHERE ID = ?", {id});
}

Json describe(World& world, int id, const Skill& skill, bool isOpen = true) {
    return {{"ID", id},
            {"LV", skill.level},
            {"POS", skill.slot},
            {"OPEN", isOpen ? 1 : 0},
            {"UP_LV", skill.level + 1},
            {"FAT", rowOf(world, id).at("FACTOR").get<double>()},
            {"EH", kExtraDamagePerLevel * (skill.level - 1)}};
}

int freeSlot(const Hero& hero) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (std::ranges::none_of(hero.skills, [&](const auto& entry) { return entry.second.slot == slot; }))
            return slot;
    }
    return Skill::kNoSlot;
}

Json succeeded(World& world, int id, const Skill& skill) {
    Json reply = describe(world, id, skill);
    reply["RES"] = 0;
    // In a reply the client reads the factor as a whole number, and would cut a weak blow down to nothing.
    reply["FAT"] = std::max(1L, std::lround(reply["FAT"].get<double>()));
    return reply;
}

Json list(Session& session, const Json&) {
    const Hero& hero = session.hero();
    Json active = Json::array();
    for (const int id : ofClass(session.world, hero, "juegong")) {
        const bool isLearnt = hero.skills.contains(id);
        active.push_back(describe(session.world, id, isLearnt ? hero.skills.at(id) : Skill{}, isLearnt));
    }
    return {{"RES", 0}, {"ASKS", active}, {"PSKS", Json::array()}};
}

Json equip(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int id = request.at("ID");
    const int slot = request.at("POS");
    if (!hero.skills.contains(id)) return {{"RES", 1}};
    Skill& skill = hero.skills.at(id);

    if (request.at("TYPE") == kTakeOff) {
        skill.slot = Skill::kNoSlot;
    } else if (slot == kAnySlot) {
        if (skill.slot == Skill::kNoSlot) skill.slot = freeSlot(hero);
    } else if (slot >= 0 && slot < kSlots) {
        for (auto& [otherId, other] : hero.skills) {
            if (other.slot == slot) other.slot = Skill::kNoSlot;
        }
        skill.slot = slot;
    } else {
        return {{"RES", 1}};
    }
    return succeeded(session.world, id, skill);
}

Json raise(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int id = request.at("ID");
    const auto refuse = [&](RaiseResult result) { return Json{{"RES", result}, {"ID", id}, {"EH", 0}}; };
    if (!hero.skills.contains(id)) return refuse(kNotLearnt);
    const int next = hero.skills.at(id).level + 1;
    if (next > hero.level) return refuse(kHeroTooLow);
    const Json& step =
        session.world.row("SELECT COST FROM tbl_skill_level_up_conf WHERE ID = ? AND LEVEL = ?", {id, next});
    if (step.is_null()) return refuse(kAtItsBest);
    if (const int lacking = charge(hero, goodsOf(step.at("COST")))) {
        return refuse(lacking == kCoin ? kTooFewCoins : lacking == kYueli ? kTooFewYueli : kTooFewOthers);
    }
    hero.skills.at(id).level = next;
    return succeeded(session.world, id, hero.skills.at(id));
}

void announce(Session& session) {
    if (!session.view.hasHud) return;
    learnSkills(session.world, session.hero());
    for (const auto& [id, skill] : session.hero().skills) {
        if (session.view.skills.insert(id).second) session.push(kSkillOpened, {{"TYPE", kActive}, {"ID", id}});
    }
}

}  // namespace

void learnSkills(World& world, Hero& hero) {
    for (const int id : ofClass(world, hero, "juegong")) {
        if (hero.level >= rowOf(world, id).at("OPEN_LEVEL")) hero.skills.emplace(id, Skill{.slot = freeSlot(hero)});
    }
}

Json skillsAtLogin(Session& session) {
    Hero& hero = session.hero();
    learnSkills(session.world, hero);
    Json skills = Json::array();
    for (const int id : ofClass(session.world, hero, "pugong")) skills.push_back(describe(session.world, id, {}));
    for (const auto& [id, skill] : hero.skills) {
        skills.push_back(describe(session.world, id, skill));
        session.view.skills.insert(id);
    }
    return skills;
}

Feature skillFeature() {
    return {.commands = {{22, list}, {23, equip}, {24, raise}}, .settle = announce};
}

}  // namespace sandbox
