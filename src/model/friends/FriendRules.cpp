/*
 * Builds the friend list's order by placing friends one at a time at either end.
 */
#include "model/friends/FriendRules.h"

#include <algorithm>

namespace oblin::friends {

std::deque<int> displayOrder(const std::map<int, FriendInfo>& friends) {
    std::deque<int> order;
    // The map runs by ascending uid, and pushing to the front reverses that for online friends.
    for (const auto& [uid, info] : friends) placeAdded(order, info);
    return order;
}

void placeAdded(std::deque<int>& order, const FriendInfo& added) {
    // Drops an earlier place, so a friend placed again is not listed twice.
    std::erase(order, added.uid);
    added.online ? order.push_front(added.uid) : order.push_back(added.uid);
}

}  // namespace oblin::friends
