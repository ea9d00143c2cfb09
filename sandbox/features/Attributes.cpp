/*
 * Works out a hero's strength from his level, class and passive skills, and tells clients about
 * it. roleOf computes the full set of attributes afresh whenever asked, and the replies and the
 * push are cut from it under the keys their readers expect. When a session settles, pushChanges
 * compares the new figures with those last sent, kept in session.view.figures, and sends the
 * difference. Nothing computed here is stored on the hero, so a changed level or skill shows at
 * the next settling without further steps.
 */
#include "sandbox/features/Attributes.h"

#include <algorithm>

#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kFiguresChanged = 4;
constexpr int kMorale = 100;
/// A rating's "value" is its chance in thousandths.
constexpr double kRatingScale = 1000;

// The percentage defaults to 100, so a column that `leaning` lacks leaves the usual figure. The
// division drops fractions: 255 at 90 percent gives 229.
int leaned(World& world, int level, const Json& leaning, const char* column) {
    const int usual = growthAt(world, level).at(column);
    return usual * leaning.value(column, 100) / 100;
}

int fightPower(const Json& role) {
    // A life of 1000 with three attacks of 100 and three defences of 50 gives 200 + 300 + 150 =
    // 650.
    int power = role.at("LIFE").get<int>() / 5;
    for (const char* key : {"NORMAL_A", "STUNT_A", "MAGIC_A", "NORMAL_D", "STUNT_D", "MAGIC_D"}) {
        power += role.at(key).get<int>();
    }
    return power;
}

Json roleOf(World& world, const Hero& hero) {
    const Json& kind = world.row("SELECT * FROM srv_class WHERE OCCUPATION = ?", {hero.occupation});
    // The names bind to the members of Strength by position, so the order of its declarations
    // matters here.
    const auto [life, attack, defence] = Strength(world, hero.level, kind);
    Json role{{"ID", world.row("SELECT ID FROM tbl_role_conf WHERE OCCUPATION = ?", {hero.occupation}).at("ID")},
              {"LEVEL", hero.level},
              {"EXPER", hero.experience},
              {"NEXT_EXPER", growthAt(world, hero.level).at("NEXT_EXPER")},
              {"MORALE", kMorale},
              {"LIFE", life}};
    for (const char* key : {"FORCE", "STUNT", "MAGIC"}) role[key] = attack / 2;
    for (const char* key : {"NORMAL_A", "STUNT_A", "MAGIC_A"}) role[key] = attack;
    for (const char* key : {"NORMAL_D", "STUNT_D", "MAGIC_D"}) role[key] = defence;
    for (const char* key : {"ADDHURT", "DECHURT"}) role[key] = 0.0;
    // A skill at level 3 with a gain of 20 adds 60 to its attribute. The attribute must be a whole
    // number already set above: at() throws on an unknown name, and the ratings, which are filled
    // in further down, count as unknown here.
    for (const auto& [id, level] : hero.passiveSkills) {
        const Json& skill = world.row("SELECT ATTRIBUTE, GAIN FROM tbl_passive_skill_conf WHERE ID = ?", {id});
        Json& attribute = role.at(skill.at("ATTRIBUTE").get<std::string>());
        attribute = attribute.get<int>() + level * skill.at("GAIN").get<int>();
    }
    // These two come after the passive skills so that they include what the skills add.
    role["CURR_LIFE"] = role.at("LIFE").get<int>();
    role["FORCE_POWER"] = fightPower(role);

    static constexpr std::pair<const char*, const char*> kRatings[] = {
        {"ANTI_OB", "AOBV"}, {"OUTBREAK", "OBV"}, {"TOUGH", "TOUV"},  {"HIT", "HITV"},
        {"DODGE", "DODV"},   {"RESIST", "RESV"},  {"PIERCE", "PIEV"}, {"BISHA", "BSV"}};
    // A class column of 0.05 gives a chance of 0.05 and a value of 50. A rating that the class
    // lacks is 0 in both forms.
    for (const auto& [chance, value] : kRatings) {
        role[chance] = kind.value(chance, 0.0);
        role[value] = kind.value(chance, 0.0) * kRatingScale;
    }
    return role;
}

/// Attack, defence and life under their short keys, with the `ratings` (short key, key in the role).
Json summary(const Json& role, std::initializer_list<std::pair<const char*, const char*>> ratings) {
    Json info{{"LF", role.at("LIFE")},    {"NA", role.at("NORMAL_A")}, {"SA", role.at("STUNT_A")},
              {"MA", role.at("MAGIC_A")}, {"ND", role.at("NORMAL_D")}, {"SD", role.at("STUNT_D")},
              {"MD", role.at("MAGIC_D")}};
    for (const auto& [key, source] : ratings) info[key] = role.at(source).get<double>();
    return info;
}

Json details(Session& session, const Json& request) {
    const Hero* hero = session.server.findAnyone(request.at("UID").get<int>());
    if (!hero) return {{"RES", 1}};
    // This view takes the ratings as values in thousandths, while fightValuesOf takes them as
    // chances.
    Json info = summary(roleOf(session.world, *hero), {{"LV", "LEVEL"},
                                                       {"ANOBV", "AOBV"},
                                                       {"OBV", "OBV"},
                                                       {"TOUV", "TOUV"},
                                                       {"HITV", "HITV"},
                                                       {"DODV", "DODV"},
                                                       {"RESIV", "RESV"},
                                                       {"PIEV", "PIEV"},
                                                       {"BSV", "BSV"}});
    info["TI"] = hero->title;
    return {{"RES", 0}, {"IF", info}};
}

Json fightAttributes(Session& session, const Json&) {
    Json info = fightValuesOf(session.world, session.hero());
    info["FH"] = session.hero().freeRevives;
    return {{"res", 0}, {"IF", info}};
}

/// Only what has changed: the client celebrates a level or a fight power whenever one is named.
void pushChanges(Session& session) {
    Json figures = figuresOf(session.world, session.hero());
    Json changes;
    for (const auto& [group, values] : figures.items()) {
        for (const auto& [key, value] : values.items()) {
            // A key not sent before reads as null and counts as changed, so the first push carries
            // everything. Later, coins going from 100 to 130 send {"UDATA": {"COIN": 130}} alone.
            if (session.view.figures[group][key] != value) changes[group][key] = value;
        }
    }
    session.view.figures = std::move(figures);
    // If nothing differed, `changes` was never written to and is still null, and the client is not
    // bothered.
    if (!changes.is_null()) session.push(kFiguresChanged, changes);
}

}  // namespace

int highestLevel(World& world) {
    return world.row("SELECT MAX(LEVEL) AS TOP FROM srv_growth").at("TOP");
}

const Json& growthAt(World& world, int level) {
    // Clamped at both ends: level 0 reads the row of level 1, and a level past the top reads the
    // top row.
    return world.row("SELECT * FROM srv_growth WHERE LEVEL = ?", {std::clamp(level, 1, highestLevel(world))});
}

Json fightValuesOf(World& world, const Hero& hero) {
    return summary(roleOf(world, hero), {{"OB", "OUTBREAK"},
                                         {"HIT", "HIT"},
                                         {"ANOB", "ANTI_OB"},
                                         {"DOD", "DODGE"},
                                         {"BS", "BISHA"},
                                         {"TOU", "TOUGH"},
                                         {"PIE", "PIERCE"},
                                         {"RESI", "RESIST"},
                                         {"AH", "ADDHURT"},
                                         {"DH", "DECHURT"}});
}

// Adds to the fight values the base attributes, which summary leaves out, and so computes the role
// twice, from the same hero.
Json fighterOf(World& world, const Hero& hero) {
    const Json role = roleOf(world, hero);
    Json fighter = fightValuesOf(world, hero);
    fighter.update({{"ID", hero.uid},
                    {"NM", hero.name},
                    {"SEX", 0},
                    {"LV", hero.level},
                    {"OCCU", hero.occupation},
                    {"MOR", role.at("MORALE")},
                    {"EXP", hero.experience},
                    {"FO", role.at("FORCE")},
                    {"ST", role.at("STUNT")},
                    {"MC", role.at("MAGIC")},
                    {"FP", role.at("FORCE_POWER")},
                    {"TT", hero.title}});
    return fighter;
}

Strength::Strength(World& world, int level, const Json& leaning)
    : life(leaned(world, level, leaning, "LIFE")),
      attack(leaned(world, level, leaning, "ATTACK")),
      defence(leaned(world, level, leaning, "DEFENCE")) {}

// Two levels deep, group and then key, which is the shape that pushChanges walks. The fight power
// appears twice, in the wallet and as "FORCE_POWER" in the role, and both come from one
// computation.
Json figuresOf(World& world, const Hero& hero) {
    const Json role = roleOf(world, hero);
    return {{"UDATA",
             {{"YUANBAO", hero.yuanbao},
              {"YUELI", hero.yueli},
              {"COIN", hero.coin},
              {"STRENGTH", hero.stamina},
              {"REPUTATION", hero.reputation},
              {"REPU_LEVEL", hero.rank},
              {"TOTAL_FIGHT_POWER", role.at("FORCE_POWER")}}},
            {"UPDATA", {{"LVIP", hero.vip}}},
            {"ROLE", role}};
}

Feature attributesFeature() {
    // Until it enters a scene, the client has not registered for the push and would drop it.
    return {.commands = {{3300, details}, {3301, fightAttributes}}, .settle = [](Session& session) {
                // While this holds back, view.figures is left alone too, so what changed in the
                // meantime goes out with the first push after he enters.
                if (session.view.hasEnteredGame) pushChanges(session);
            }};
}

}  // namespace sandbox
