/*
 * Decides what the forge may do with a piece and works out the result. The rebuild rules are read
 * from the database into each piece first; the preview then looks only at that loaded list, so it
 * finds nothing before loading. Applying a rule changes the piece in memory and leaves its rule
 * list as it was.
 */
#include "model/equipment/ForgeRules.h"

#include <algorithm>

#include "core/SQLiteManager.h"
#include "model/goods/Decoders.h"
#include "model/player/CRoleInfo.h"

namespace oblin {

// The level is tested before the lock: a piece of level 30 on a hero of level 30 gives
// CannotBeyond even while a cool-down runs.
ReinforceStep decideReinforce(int pieceLevel, int heroLevel, bool locked, bool clearAllowed) {
    if (pieceLevel == heroLevel) return ReinforceStep::CannotBeyond;
    if (!locked) return ReinforceStep::Reinforce;
    return clearAllowed ? ReinforceStep::AskToClear : ReinforceStep::Wait;
}

std::vector<CEquipTransferInfo> loadTransferRules(int goodsId, enumUpgradeType tab) {
    std::vector<CEquipTransferInfo> rules;
    for (const sql::Row& row : db().query("select * from tbl_equip_rebuild_conf where FROM_MID=@mid and TYPE=@type",
                                          goodsId, static_cast<int>(tab))) {
        CEquipTransferInfo& rule = rules.emplace_back();
        rule.targetGoodsId = row.getInt("TO_MID");
        rule.levelDecrease = row.getInt("DEC_LEVEL");
        rule.keepLevelPrice = row.getInt("KEEP_LEVEL_COST");
        Helper::decodeMaterial(row.getText("MATERIAL_CONF"), rule.materials);
        rule.type = tab;
    }
    return rules;
}

void loadTransferRules(std::vector<CRoleInfo>& heroes, enumUpgradeType tab) {
    for (CRoleInfo& hero : heroes) {
        // Replaces the piece's list, so rules of another tab are gone and pointers from firstRule
        // into the old list no longer hold.
        for (auto& [slot, piece] : hero.equipment) piece.transferRules = loadTransferRules(piece.goodsId, tab);
    }
}

const CEquipTransferInfo* firstRule(const CEquipInfo& piece, enumUpgradeType tab) {
    const auto found = std::ranges::find(piece.transferRules, tab, &CEquipTransferInfo::type);
    return found == piece.transferRules.end() ? nullptr : &*found;
}

RebuildPreview previewRebuild(const CEquipInfo& piece, enumUpgradeType tab, bool keepLevel) {
    const CEquipTransferInfo* rule = firstRule(piece, tab);
    if (!rule) return {};
    // Must reckon as applyTransfer does, or the screen promises a wrong level: 12 less 5 gives 7,
    // 3 less 5 gives 1.
    return {rule->targetGoodsId, keepLevel ? piece.level : std::max(1, piece.level - rule->levelDecrease)};
}

void applyTransfer(CEquipInfo& piece, const CEquipTransferInfo& rule, bool keepLevel) {
    piece.goodsId = rule.targetGoodsId;
    if (!keepLevel) piece.level = std::max(1, piece.level - rule.levelDecrease);
}

std::array<std::string, 2> setEquipAttributeToString(const CEquipInfo& piece) {
    std::array<std::string, 2> lines;
    std::size_t next = 0;
    for (const EquipAttributeColumns& attribute : kEquipAttributes) {
        const int value = (piece.*attribute.attribute).current;
        if (value == 0) continue;
        lines[next] = Helper::describeAttribute(attribute.base, value);
        // Stops once both lines are filled; a further write would run past the array.
        if (++next == lines.size()) break;
    }
    return lines;
}

}  // namespace oblin
