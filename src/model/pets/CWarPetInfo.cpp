/*
 * Completes pet, training and strengthening records with rows from the configuration tables. The
 * keys of the lookups, such as config id, mode, level, stage and star, must be set in the records
 * before these methods run. Strengthening reads two bonuses, for the present star and for the one
 * after it, so that both are at hand together.
 */
#include "model/pets/CWarPetInfo.h"

#include <array>

#include "base/Saturate.h"
#include "base/Text.h"
#include "core/SQLiteManager.h"
#include "model/goods/Decoders.h"

namespace oblin {
namespace {

// Splits the skill list into ids and looks up an icon for each. An id that occurs twice keeps its
// first entry.
std::map<int, std::string> readSkillIcons(std::string_view skillIds) {
    std::vector<std::string> ids;
    Helper::getPetSkillInfo(skillIds, ids);
    std::map<int, std::string> icons;
    for (const std::string& id : ids) {
        const int skillId = toInt(id);
        icons.emplace(skillId, db().first("select ICON_ID from tbl_skill_conf where ID=@id", skillId).getText(0));
    }
    return icons;
}

// Each training mode has its own price column: mode 1 reads NORMAL, mode 3 ADVANCE. A mode outside
// 1 to 3 costs 0 instead of indexing past the array.
int lockCost(const sql::Row& row, int mode) {
    static constexpr std::array kColumnOfMode{"NORMAL", "IMPROVED", "ADVANCE"};
    return mode >= 1 && mode <= std::ssize(kColumnOfMode) ? row.getInt(kColumnOfMode[mode - 1]) : 0;
}

// One ATT text holds all five bonus values, which the helper writes straight into the fields.
void readBonus(int stage, int star, CWarPetStrengthen& bonus) {
    const auto row = db().first("select ATT from tbl_PET_STRENGTHEN_init where DENGJIE=@d and XINGJI=@x", stage, star);
    if (!row) return;
    Helper::decodeStrengthenInfo(row.getText(0), bonus.life, bonus.force, bonus.stunt, bonus.magic, bonus.petPercent);
}

}  // namespace

void CWarPetInfo::getWarPetInfoFromDB(std::map<int, CWarPetStruct>& petsToComplete) {
    // Rows are found by the pet's config id, not by the map key, so two pets of one kind read the
    // same row.
    for (auto& [key, pet] : petsToComplete) {
        const auto row = db().first("select * from tbl_pet_init where ID=@id", pet.configId);
        if (!row) continue;
        pet.forceGrowth = row.getFloat("FORCE_UP");
        pet.stuntGrowth = row.getFloat("STUNT_UP");
        pet.magicGrowth = row.getFloat("MAGIC_UP");
        pet.name = row.getText("NAME");
        pet.quality = row.getInt("QUALITY");
        pet.animation = row.getText("RID");
        pet.headIcon = row.getText("HEAD_ICON");
        pet.skills = readSkillIcons(row.getText("SKILL"));
        pet.price = row.getInt("PRICE");
        pet.scale = row.getFloat("SCALE");
    }
}

void CWarPetInfo::getWarPetPropFromDB() {
    for (auto& [mode, material] : materials) {
        // Runs from 0 to 4 locked elements, so there is no price for locking all five.
        for (int locked = 0; locked < kPetElementCount; ++locked) {
            // emplace keeps a price that is already there; a second call fills gaps but does not
            // refresh old prices.
            if (const auto row = db().first("select * from tbl_FIVE_ATT_LOCK_init where NUM=@id", locked))
                material.lockCosts.emplace(locked, lockCost(row, mode));
        }
        if (const auto row = db().first("Select RID from tbl_bag_material_conf where ID=@id", material.goodsId))
            material.pictureId = row.getText(0);
    }
}

void CWarPetInfo::getWarPetFiveAttFromDB() {
    for (auto& [type, element] : elements) {
        if (const auto row = db().first("select EXP from tbl_FIVE_ATT_EXP_init where LEVEL=@lv", element.level))
            element.experienceNeeded = row.getInt(0);
    }
}

void CWarPetInfo::getWarPetStrengthenFromDB() {
    readBonus(stage, star, bonus);
    // Past the top star the count starts again one stage up: stage 2 with star 10 previews stage 3
    // with star 0, while star 4 previews star 5 of the same stage.
    star == kPetTopStar ? readBonus(successor(stage), 0, nextBonus) : readBonus(stage, successor(star), nextBonus);

    const auto row =
        db().first("select EXP, COIN, YB from tbl_PET_STRENGTHEN_init where DENGJIE=@d and XINGJI=@x", stage, star);
    if (!row) return;
    experienceNeeded = row.getInt("EXP");
    coinCost = row.getInt("COIN");
    yuanbaoCost = row.getInt("YB");
}

void CWarPetInfo::getWarPetLevelUpFromDB() {
    // The price depends on the stage alone, not on the star.
    if (const auto row = db().first("select YB from tbl_PET_LEVEL_UP_init where DENGJIE=@d", stage))
        levelUpCost = row.getInt(0);
}

}  // namespace oblin
