// The order in which the friend list shows the player's friends.
#pragma once

#include <deque>
#include <map>

#include "model/friends/Friends.h"

namespace oblin::friends {

// Online friends first, by descending uid, then offline ones by ascending uid.
std::deque<int> displayOrder(const std::map<int, FriendInfo>& friends);
// A friend added later goes to the front when online, to the back when not.
void placeAdded(std::deque<int>& order, const FriendInfo& added);

}  // namespace oblin::friends
