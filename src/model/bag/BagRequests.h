// What the bag's requests in flight name, so that each answer acts on the grid that its request named, not on the
// one that was touched last. The server answers one request at a time, in order.
#pragma once

#include <deque>

#include "base/Singleton.h"

namespace oblin {

struct BagSale {
    int grid = -1;
    int coins = 0;  ///< What the sale fetches.
};

struct BagRequests {
    std::deque<int> pagesAsked;  ///< Pages 0..4 of the page and arrange requests, the oldest first.
    int unlockGrid = -1;
    BagSale sale;
    int equipGrid = -1;
    int giftGrid = -1;
    int takeOffSlot = -1;

    /// The page that the oldest request in flight asked for, -1 for none.
    int takePage() {
        if (pagesAsked.empty()) return -1;
        const int page = pagesAsked.front();
        pagesAsked.pop_front();
        return page;
    }
};

inline BagRequests& bagRequests() {
    return *Singleton<BagRequests>::getInstance();
}

}  // namespace oblin
