/*
 * Takes a guide out of the waiting list; an absent ID changes nothing.
 */
#include "core/CNewGuideIDList.h"

#include <algorithm>

namespace oblin {

void CNewGuideIDList::removeListByID(int id) {
    if (const auto found = std::ranges::find(pendingIds, id); found != pendingIds.end()) pendingIds.erase(found);
}

}  // namespace oblin
