/*
 * Returns the visit to its defaults by assigning a freshly built value.
 */
#include "model/guildwar/CurFacFightingInfo.h"

#include "model/player/CPersonalInfo.h"

namespace oblin {

void CurFacFightingInfo::clear() {
    *this = {};
    player().moveState = 0;
    player().moveFlag = 0;
}

}  // namespace oblin
