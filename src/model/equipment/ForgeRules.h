// The forge's rules, apart from its screen: when OK reinforces, what clearing the cool-down costs, the rules of
// rebuilding and upgrading a piece, what a piece becomes by them, and the lines that describe a piece.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/goods/GoodsRecords.h"
#include "model/player/CRoleInfo.h"

namespace oblin {

// A cool-down above this many seconds locks the forge.
inline constexpr int kReinforceLockAbove = 1799;

inline bool locksForge(int coolDownSeconds) {
    return coolDownSeconds > kReinforceLockAbove;
}

// Yuanbao for paying off a cool-down of that many whole minutes.
inline int clearingPrice(int minutesLeft) {
    return minutesLeft / 2 + 1;
}

enum class ReinforceStep {
    CannotBeyond,  ///< The piece stands at the hero's level.
    Reinforce,
    AskToClear,  ///< Locked: offer to pay the cool-down off.
    Wait,        ///< Locked, and a clearing is under way.
};

ReinforceStep decideReinforce(int pieceLevel, int heroLevel, bool locked, bool clearAllowed);

// The rules of the table for the piece and the tab, in row order.
std::vector<CEquipTransferInfo> loadTransferRules(int goodsId, enumUpgradeType tab);
// Fills every rule list of the pieces of every hero for the tab.
void loadTransferRules(std::vector<CRoleInfo>& heroes, enumUpgradeType tab);
// Null when the piece has no rule of that tab.
const CEquipTransferInfo* firstRule(const CEquipInfo& piece, enumUpgradeType tab);

struct RebuildPreview {
    int targetGoodsId = 0;  ///< 0: no rule.
    int newLevel = 0;       ///< The level that the piece will have, kept or lowered.
};

RebuildPreview previewRebuild(const CEquipInfo& piece, enumUpgradeType tab, bool keepLevel);
// The piece becomes the rule's target; without keeping its level it loses the rule's levels, down to 1.
void applyTransfer(CEquipInfo& piece, const CEquipTransferInfo& rule, bool keepLevel);

// The first two attributes that are not 0, in the forge's order, as "Attack +20"; empty when there are fewer.
std::array<std::string, 2> setEquipAttributeToString(const CEquipInfo& piece);

}  // namespace oblin
