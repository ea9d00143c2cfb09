/*
 * Teaches a hero the skills his level allows, places them on the four fight buttons and raises
 * them for goods. Skills are added by learnSkills, which can be run again and again and is called
 * at login, before announcing and before listing a fighter. The view's set of skill ids holds what
 * the client has been told of, so announce pushes only the new ones. Active and passive skills
 * live in separate maps of the hero but share stepOf, whose null answer marks the end of the
 * levels.
 */
#include "sandbox/features/Skills.h"

#include "sandbox/features/Goods.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kSkillOpened = 25;
constexpr int kSkillPanel = 110;
/// The fifth button is the pet's.
constexpr int kSlots = 4;
// Sent as the button when the client leaves the choice to the server.
constexpr int kAnySlot = -2;
constexpr int kTakeOff = 1;

// The values go out as "TYPE" when a newly opened skill is announced.
enum SkillType { kActive, kPassive };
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
    return world.row("SELECT FACTOR, OPEN_LEVEL FROM tbl_skill_conf WHERE ID = ?", {id});
}

/// What reaching `level` costs and adds to each hit; null if the skill has no such level.
const Json& stepOf(World& world, int id, int level) {
    // The id is looked up among both active and passive skills, and the numbered parameters let
    // two values serve both halves. Passive steps add nothing to a hit, so they supply 0 and
    // callers can read EH either way.
    return world.row(
        "SELECT COST, EH FROM tbl_skill_level_up_conf WHERE ID = ?1 AND LEVEL = ?2 UNION ALL "
        "SELECT COST, 0 FROM tbl_passive_skill_level_up_conf WHERE ID = ?1 AND LEVEL = ?2",
        {id, level});
}

const Json& passiveSkills(World& world) {
    return world.rows("SELECT ID, OPEN_LEVEL FROM tbl_passive_skill_conf");
}

Json describe(World& world, int id, const Skill& skill, bool isOpen = true) {
    const Json& step = stepOf(world, id, skill.level);
    // "UP_LV" is simply the next number, even when no such level exists. "EH" is what the present
    // level adds, or 0 when that level has no step.
    return {{"ID", id},
            {"LV", skill.level},
            {"POS", skill.slot},
            {"OPEN", isOpen ? 1 : 0},
            {"UP_LV", skill.level + 1},
            {"FAT", rowOf(world, id).at("FACTOR").get<double>()},
            {"EH", step.is_null() ? 0 : step.at("EH").get<int>()}};
}

int freeSlot(const Hero& hero) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // Takes the lowest button no learnt skill holds: with 0, 1 and 3 in use it gives 2. With
        // all four in use the skill stays off the buttons.
        if (std::ranges::none_of(hero.skills, [&](const auto& entry) { return entry.second.slot == slot; }))
            return slot;
    }
    return Skill::kNoSlot;
}

Json describePassive(World& world, const Hero& hero, int id) {
    const bool isLearnt = hero.passiveSkills.contains(id);
    const int level = isLearnt ? hero.passiveSkills.at(id) : 0;
    // The price shown is that of the next level, so a skill not yet learnt shows the cost of level
    // 1. Past the last level there is no step, and the prices come from an empty set of goods.
    const Json& step = stepOf(world, id, level + 1);
    Goods price = step.is_null() ? Goods{} : goodsOf(step.at("COST"));
    return {{"ID", id},
            {"LV", level},
            {"OPEN", isLearnt ? 1 : 0},
            {"UP_LV", level + 1},
            {"COINS", price[kCoin]},
            {"SW", price[kHonour]},
            {"YUELI", price[kYueli]}};
}

Json list(Session& session, const Json&) {
    const Hero& hero = session.hero();
    Json active = Json::array();
    for (const int id : ofClass(session.world, hero, "juegong")) {
        const bool isLearnt = hero.skills.contains(id);
        // Skills not yet learnt are listed too, with a default Skill and "OPEN" 0.
        active.push_back(describe(session.world, id, isLearnt ? hero.skills.at(id) : Skill{}, isLearnt));
    }
    Json passive = Json::array();
    // The passive skills are the same for every class, unlike the active ones above.
    for (const Json& row : passiveSkills(session.world))
        passive.push_back(describePassive(session.world, hero, row.at("ID")));
    return {{"RES", 0}, {"ASKS", active}, {"PSKS", passive}};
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
        // A skill that already has a button keeps it. If none is free it stays without one; the
        // reply is still a success, and "POS" tells the client.
        if (skill.slot == Skill::kNoSlot) skill.slot = freeSlot(hero);
    } else if (slot >= 0 && slot < kSlots) {
        // Clears the button first so that no two skills share one. Moving a skill from button 2 to
        // button 0 takes the former holder of 0 off the buttons and leaves 2 empty; the two do not
        // trade places.
        for (auto& [otherId, other] : hero.skills) {
            if (other.slot == slot) other.slot = Skill::kNoSlot;
        }
        skill.slot = slot;
    } else {
        return {{"RES", 1}};
    }
    // Described after the change, so "POS" is the new button. A factor of 0.4 goes out as 1, and
    // 1.6 as 2.
    Json reply = describe(session.world, id, skill);
    // Here the client reads the factor as a whole number, and would cut a weak blow down to nothing.
    reply.update({{"RES", 0}, {"FAT", std::max(1L, std::lround(reply.at("FAT").get<double>()))}});
    return reply;
}

Json raise(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int id = request.at("ID");
    const auto answer = [&](int result, int extra = 0) { return Json{{"RES", result}, {"ID", id}, {"EH", extra}}; };
    const bool isPassive = hero.passiveSkills.contains(id);
    if (!isPassive && !hero.skills.contains(id)) return answer(kNotLearnt);

    const int next = (isPassive ? hero.passiveSkills.at(id) : hero.skills.at(id).level) + 1;
    // No skill may outgrow its hero: at hero level 10 a skill of level 10 has to wait.
    if (next > hero.level) return answer(kHeroTooLow);
    const Json& step = stepOf(session.world, id, next);
    // The price is asked for only after all other checks, so a refusal up to here costs nothing.
    if (step.is_null()) return answer(kAtItsBest);
    // charge answers 0 when paid, otherwise the goods he lacks, which choose the refusal. The
    // level rises only after payment.
    if (const int lacking = charge(hero, goodsOf(step.at("COST")))) {
        return answer(lacking == kCoin ? kTooFewCoins : lacking == kYueli ? kTooFewYueli : kTooFewOthers);
    }
    (isPassive ? hero.passiveSkills.at(id) : hero.skills.at(id).level) = next;
    return answer(0, step.at("EH"));
}

void announce(Session& session) {
    if (!session.view.hasHud) return;
    // Learning comes first, so a level or function gained since the last call is noticed here.
    learnSkills(session.world, session.hero());
    const auto tell = [&](SkillType type, int id) {
        // insert reports whether the id is new to this client, which keeps a skill from being
        // announced twice.
        if (session.view.skills.insert(id).second) session.push(kSkillOpened, {{"TYPE", type}, {"ID", id}});
    };
    for (const auto& [id, skill] : session.hero().skills) tell(kActive, id);
    for (const auto& [id, level] : session.hero().passiveSkills) tell(kPassive, id);
}

}  // namespace

void learnSkills(World& world, Hero& hero) {
    for (const int id : ofClass(world, hero, "juegong")) {
        // emplace leaves a known skill alone, so its level and button survive repeated calls. The
        // free button is looked up anew for each skill: the first four fill the buttons and a
        // fifth gets none.
        if (hero.level >= rowOf(world, id).at("OPEN_LEVEL")) hero.skills.emplace(id, Skill{.slot = freeSlot(hero)});
    }
    // A passive skill does nothing until it is raised, which takes the skill panel.
    if (!hero.functions.contains(kSkillPanel)) return;
    for (const Json& row : passiveSkills(world)) {
        if (hero.level >= row.at("OPEN_LEVEL")) hero.passiveSkills.emplace(row.at("ID").get<int>(), 0);
    }
}

Json skillsAtLogin(Session& session) {
    Hero& hero = session.hero();
    learnSkills(session.world, hero);
    Json skills = Json::array();
    // The normal attack's steps are not kept among the hero's skills, so they are described with a
    // default Skill.
    for (const int id : ofClass(session.world, hero, "pugong")) skills.push_back(describe(session.world, id, {}));
    for (const auto& [id, skill] : hero.skills) {
        skills.push_back(describe(session.world, id, skill));
        // Marks the skill as known to the client, so announce will not present it as new.
        session.view.skills.insert(id);
    }
    // Passive skills are not in this reply, yet they are marked too: those he already has at login
    // are not announced later.
    for (const auto& [id, level] : hero.passiveSkills) session.view.skills.insert(id);
    return skills;
}

Json learntSkillsOf(World& world, Hero& hero) {
    // Brings the hero up to date first. No view is touched, so his own client still gets its
    // announcement.
    learnSkills(world, hero);
    Json skills = Json::array();
    for (const auto& [id, skill] : hero.skills) skills.push_back(describe(world, id, skill));
    return skills;
}

Feature skillFeature() {
    return {.commands = {{22, list}, {23, equip}, {24, raise}}, .settle = announce};
}

}  // namespace sandbox
