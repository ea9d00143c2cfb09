// The chat room: a list of lines for each channel, four tabs and a channel menu to switch them, a line to type in,
// and on the private channel a dialog that names the partner. Touching another player's line offers to contact him.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "screens/chat/ChatMsgHandlerDelegate.h"
#include "screens/chat/ChatMsgView.h"
#include "screens/contacts/BaseTouchDelegate.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class Button;
class ChatCenter;
struct Friend_Add;

namespace com::tavelin {
class UiEditBox;
}

class ChatRoomUILayer : public BaseGameUILayer, public ChatRoomScreen, ChatMsgBlockDelegate, public BaseTouchDelegate {
public:
    static constexpr Size kSize{620, 408};
    static constexpr int kContactMenuTag = 10086;
    static constexpr std::size_t kRowLimit = 50;
    static constexpr std::size_t kLongestLine = 100;
    static constexpr std::size_t kLongestName = 20;

    bool init(ChatCenter* hub);

    void addNewMsg(const ChatMsg& message) override;
    void addMsgs(const std::deque<ChatMsg>& history) override;
    void setPrivateChat(int uid, const std::string& name) override;
    void switchMsgView(ChatMsg::ChatType channel) override;

    void showChatTypeMenu(bool visible);
    void showSearchDlg(bool visible);
    void onSend();
    void onSearchFriend();
    void isPlayerOnLine(const std::string& name);
    void onAddFriend(const Friend_Add* result);

    void onButtondown(engine::Node* button) override;
    void onSelectMsgBlock(ChatMsgBlock* line) override;
    void doSomething_1() override;
    void menuCloseCallback(engine::Node* sender = nullptr) override;

    ChatMsg::ChatType channel() const { return channel_; }
    const ChatMsgView* view(ChatMsg::ChatType channel) const;
    int partnerUid() const { return partnerUid_; }
    const std::string& partnerName() const { return partnerName_; }

    // The channel's word, for its button and its menu; null for a channel without one.
    static engine::Ref<engine::Sprite> getItemWordSprite(ChatMsg::ChatType channel);

private:
    // What each of the room's own 1405 requests was, oldest first: their answers come in that order.
    enum class Asked { Search, Whisper };

    void buildTabs();
    void buildInput();
    void buildChannelMenu();
    void buildSearchDialog();
    void setChannelTitle(engine::Ref<engine::Node> title);
    void addMsgToView(const ChatMsg& message);
    void notifyCenterCallBack(const NotifyData* event);
    void onPrivateAnswered(const PrivateMsgResult& answer);

    std::map<ChatMsg::ChatType, ChatMsgView*> views_;
    std::map<ChatMsg::ChatType, Button*> tabs_;
    std::map<ChatMsg::ChatType, Button*> menuButtons_;
    ChatMsg::ChatType channel_ = ChatMsg::ChatType::None;
    com::tavelin::UiEditBox* input_ = nullptr;
    com::tavelin::UiEditBox* searchInput_ = nullptr;
    Button* channelButton_ = nullptr;
    engine::Node* channelMenu_ = nullptr;
    engine::Node* searchDialog_ = nullptr;
    int partnerUid_ = ChatPerson::INVALID_UID;
    std::string partnerName_;
    int lastCheckResult_ = 0;
    bool pickedFromMenu_ = false;
    std::deque<Asked> asked_;
};

}  // namespace oblin
