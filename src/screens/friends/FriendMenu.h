// What can be done with one player of the friend screens: look at him, whisper to him, add him, or remove him.
#pragma once

#include "model/friends/Friends.h"
#include "ui/Screen.h"

namespace oblin {

class GameTipsWidget;

class FriendMenu : public Screen<engine::Node>, public GameTipDelegate {
public:
    enum ItemTag { kInfo = 0, kChat = 1, kAdd = 2, kDelete = 3 };

    // `fromFriendList`: opened on the friend list, and not on the recommendations.
    bool init(const FriendInfo& info, bool fromFriendList);
    // The menu's panel stands beside this point of the screen.
    void showAt(Vec2 point);
    bool isFriend() const;

    void onClickShowInfo();
    void onClickChat();
    void onClickAddFriend();
    void onClickDeleteFriend();

    // A touch outside the panel closed it.
    void onTipTouchBegan(const engine::Touch&) override { removeFromParent(); }

private:
    void choose(ItemTag tag);

    FriendInfo info_;
    bool fromFriendList_ = true;
    GameTipsWidget* panel_ = nullptr;
};

}  // namespace oblin
