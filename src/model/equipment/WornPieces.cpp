/*
 * Looks up worn pieces in the main hero's own equipment, directly by slot or by a scan for the
 * instance id; the pointers lead to the stored pieces, so writing through them changes what the
 * hero wears.
 */
#include "model/equipment/WornPieces.h"

#include "model/player/CPersonalInfo.h"

namespace oblin {

CEquipInfo* wornPieceAt(int slot) {
    CRoleInfo* hero = player().mainHero();
    if (!hero) return nullptr;
    const auto found = hero->equipment.find(slot);
    return found == hero->equipment.end() ? nullptr : &found->second;
}

CEquipInfo* wornPieceById(int instanceId) {
    CRoleInfo* hero = player().mainHero();
    if (!hero) return nullptr;
    for (auto& [slot, piece] : hero->equipment) {
        if (piece.instanceId == instanceId) return &piece;
    }
    return nullptr;
}

}  // namespace oblin
