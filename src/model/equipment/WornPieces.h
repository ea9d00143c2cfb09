// The pieces that the main hero wears, found by slot or by the server's instance id.
#pragma once

#include "model/goods/GoodsRecords.h"

namespace oblin {

// Null when the main hero wears none there.
CEquipInfo* wornPieceAt(int slot);
CEquipInfo* wornPieceById(int instanceId);

}  // namespace oblin
