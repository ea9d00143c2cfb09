/*
 * Searches the loaded pages in ascending order for an open grid with a count of 0.
 */
#include "model/bag/BagInfo.h"

namespace oblin {

int BagInfo::getEmptyGrid() const {
    for (const auto& [page, content] : pages) {
        for (const auto& [index, item] : content.items) {
            // Page 1, index 3 becomes grid 20.
            if (item.isOpen && item.count == 0) return BagPlace{page, index}.grid();
        }
    }
    return -1;
}

}  // namespace oblin
