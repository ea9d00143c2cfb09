// The friend list, friend requests, recommended players, and the look at another player.
#pragma once

#include <set>
#include <string>

#include "net/ReplyHandler.h"

namespace oblin {

class FriendCommands {
public:
    static void postGetFrindsList();
    static void postDeleteFriend(int uid);
    static void postAddFriend(int uid);
    static void postAddFriend(const std::string& name);
    static void postGetRecommendFriends();
    static void postAddRecommendFriends(const std::set<int>& uids);
    /// Everything about another player.
    static void postGetFriendInfo(int uid);

    // These two only listen: for being added by another player, and for being asked.
    static void setReceiveAddFriend();
    static void setReceiveAddRecommendFriend();

private:
    static void onGetFriendsList(const Reply& reply);
    static void onDeleteFriend(const Reply& reply);
    static void onAddFriend(const Reply& reply);
    static void onGetRecommendFriends(const Reply& reply);
    static void onAddRecommendFriends(const Reply& reply);
    static void onGetFriendInfo(const Reply& reply);
};

}  // namespace oblin
