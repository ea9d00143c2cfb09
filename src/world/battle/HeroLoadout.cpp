/*
 * Gets a hero's skills and their sounds ready before a fight, and adds to or removes from the
 * player's skill table for as long as a fight needs it. The preloaders read that same table when
 * they are called, so an entry that is added later is not covered by them. The list for an unknown
 * player is built from the database instead and leaves the table alone.
 */
#include "world/battle/HeroLoadout.h"

#include "base/Text.h"
#include "core/MusicManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/Decoders.h"
#include "model/pets/CWarPetInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/skill/SkillInfo.h"
#include "world/entity/HeroClass.h"
#include "world/entity/Player.h"
#include "world/skill/SkillManager.h"
#include "world/skill/SkillTables.h"

namespace oblin {
namespace {

constexpr int kLastNormalAttackId = 200000;

// A sound's name begins with that of the package it belongs to.
constexpr std::string_view kAttackSounds[] = {
    "10_102",      "10_102_10_1", "10_102_10_2", "10_105_10_1", "20_102_10_1",
    "20_102_10_2", "20_105_10_1", "30_102_10_1", "30_102_10_2", "30_105_10_1",
};
constexpr std::string_view kSkillSounds[] = {
    "10_111_10_1", "10_111_10_2", "10_112_10_1", "10_113_10_1", "10_113_10_2", "10_114",
    "10_114_10_1", "10_114_10_2", "10_114_10_3", "20_111_10_1", "20_111_10_2", "20_112_10_1",
    "20_113_10_1", "20_113_10_2", "20_114_10_1", "20_114_10_2", "30_111_10_1", "30_112_10_2",
    "30_112_10_3", "30_113_10_1", "30_113_10_2", "30_113_10_3", "30_114_10_1",
};
constexpr std::string_view kMonsterSounds[] = {
    "4000_105_10_1", "4002_105_10_1", "4004_105_10_1", "4007_105_10_1", "4008_105_10_1",
    "4009_105_10_1", "4012_105_10_1", "4013_105_10_1", "4014_105_10_1", "4016_105_10_1",
    "4029_105_10_1", "4030_105_10_1", "4031_105_10_1", "5015_105_10_1",
};

// The underscore in the stem keeps a package from matching a longer number: "10_11" does not load
// "10_111_10_1", while "10_114" loads both "10_114" itself and "10_114_10_1".
void preloadSoundsOf(std::string_view package, std::span<const std::string_view> sounds) {
    const std::string stem = std::string{package} + '_';
    for (const std::string_view sound : sounds) {
        if (sound == package || sound.starts_with(stem)) music().preloadEffects(sound);
    }
}

// Normal attacks, with ids up to 200000, never count as equipped here, whatever their slot, so
// callers that want them must ask for them separately.
bool isEquipped(int id, const SkillInfoEx& skill) {
    return id > kLastNormalAttackId && skill.slot >= 0;
}

}  // namespace

void preloadHeroSkills(Player& hero) {
    for (const auto& [id, skill] : player().skills) {
        if (id <= kLastNormalAttackId || isEquipped(id, skill)) skills().createSkillWithID(&hero, id);
    }
}

void preloadFightSounds(const Player& hero) {
    // A class that is not found costs the hero his attack sounds only; the skill and monster
    // sounds still load.
    if (const HeroClass* heroClass = heroClassOf(hero.getPlayerEntityType()))
        preloadSoundsOf(heroClass->body, kAttackSounds);
    for (const auto& [id, skill] : player().skills) {
        if (const SkillInfo* row = isEquipped(id, skill) ? skills().getDBSkillInfo(id) : nullptr)
            preloadSoundsOf(row->sourcePackage, kSkillSounds);
    }
    for (const std::string_view sound : kMonsterSounds) music().preloadEffects(sound);
}

void resetWarPetSkill(bool add) {
    if (player().fightingWarPet == 0) return;
    std::vector<std::string>& petSkills = CWarPetInfo::getInstance()->skillIds;
    Helper::getPetSkillInfo(
        db().first("select SKILL from tbl_pet_init where ID=@id", player().fightingWarPet).getText(0), petSkills);
    if (petSkills.empty()) return;

    // Only the pet's first skill is used. Removal works out the id again from the fighting pet, so
    // it must run while the same pet is still set.
    const int id = toInt(petSkills.front());
    if (!add) {
        player().skills.erase(id);
        return;
    }
    const float factor = db().first("select FACTOR from tbl_skill_conf where ID=@skillid", id).getFloat(0);
    // Assigning by id replaces an entry that is already there, so adding twice still leaves one.
    player().skills[id] = {.skillId = id, .slot = kWarPetSkillSlot, .damageFactor = factor};
}

void closeUnnecessarySkill() {
    // Slot 0 and the negative slots of unequipped skills stay: of the slots -1, 0, 1 and 2, the
    // last two go.
    std::erase_if(player().skills, [](const auto& entry) { return entry.second.slot > 0; });
}

// Only the ids are filled in; the other fields keep their defaults. The list is not emptied first.
void getPlayerSkillInfoByOccu(std::vector<SkillInfoEx>& list, int occupation) {
    for (const sql::Row& row : db().query("SELECT * FROM tbl_role_conf WHERE OCCUPATION=@occupation", occupation)) {
        for (const char* column : {"pugong", "juegong"}) {
            for (const int id : Skills::splitNumbers(row.getText(column))) list.push_back({.skillId = id});
        }
    }
}

}  // namespace oblin
