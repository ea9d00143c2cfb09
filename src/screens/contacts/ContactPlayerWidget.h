// The small menu that offers to contact another player: look at him, whisper to him, add him as a friend, or
// write him a mail. A touch outside it, or any of its choices, closes it through its delegate.
#pragma once

#include <string>

#include "screens/contacts/BaseTouchDelegate.h"
#include "ui/Screen.h"

namespace oblin {

class ContactPlayerWidget : public ScreenLayer {
public:
    static constexpr Size kSize{111, 165};
    static constexpr int kFriendsFunction = 12;
    static constexpr int kMailFunction = 115;

    bool init();

    void setUid(int uid) { uid_ = uid; }
    void setName(const std::string& name) { name_ = name; }
    void setBaseTouchDeleate(BaseTouchDelegate* delegate) { delegate_ = delegate; }
    int uid() const { return uid_; }
    const std::string& name() const { return name_; }

    void onButtondown(engine::Node* button) override;
    bool onTouchBegan(const engine::Touch& touch) override;

    // Each of the menu's actions, also the friend menu's.
    static void onLookInfo(int uid, engine::Node* host);
    static void onWhisper(int uid, const std::string& name);
    static void onAddToFriend(int uid);
    static void onSendEmail(const std::string& name, engine::Node* host);

private:
    // Where the windows it opens stand: beside the screen that holds the menu.
    engine::Node* windowHost() const;
    void done();

    int uid_ = -1;
    std::string name_;
    BaseTouchDelegate* delegate_ = nullptr;
};

}  // namespace oblin
