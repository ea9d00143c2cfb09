// One channel's lines in the chat room: a table of at most so many rows, oldest at the top, always scrolled to
// the newest. A touched line of another player tells the room.
#pragma once

#include <deque>

#include "engine/controls/TableView.h"
#include "model/chat/ChatMsg.h"
#include "ui/Screen.h"

namespace oblin {

class ChatMsgBlock;

class ChatMsgBlockDelegate {
public:
    virtual void onSelectMsgBlock(ChatMsgBlock* line) = 0;

protected:
    ~ChatMsgBlockDelegate() = default;
};

// A line: the channel's label and the words, 559 x 34.
class ChatMsgBlock : public engine::TableCell {
public:
    static constexpr Size kSize{559, 34};

    bool init(const ChatMsg& message, ChatMsgBlockDelegate* delegate);
    void resetMsg(const ChatMsg& message);
    void setHighLight(bool on);
    void onButtondown();

    const ChatMsg& message() const { return message_; }

private:
    void placeChannel();

    ChatMsg message_;
    engine::Node* channel_ = nullptr;
    engine::Label* words_ = nullptr;
    Color earlierColor_ = kWhite;
    ChatMsgBlockDelegate* delegate_ = nullptr;
};

class ChatMsgView : public Screen<engine::Layer>, engine::TableSource, engine::TableViewDelegate {
public:
    // Placed by its centre. The owner hides its channel menu when a touch on the view ends.
    bool init(std::function<void()> onTouchEnded, std::size_t rowLimit, Size size);

    void addMsgBlock(const ChatMsg& message, ChatMsgBlockDelegate* delegate);
    void updateView();
    void setVisible(bool visible) override;

    const std::deque<ChatMsg>& rows() const { return rows_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    Size cellSize() const override { return ChatMsgBlock::kSize; }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    engine::Ref<engine::TableCell> cellAt(engine::TableView& table, int row) override;
    void onCellTapped(engine::TableView& table, engine::TableCell& cell) override;

    std::function<void()> onTouchEnded_;
    std::size_t rowLimit_ = 0;
    engine::TableView* table_ = nullptr;
    std::deque<ChatMsg> rows_;
    ChatMsgBlockDelegate* delegate_ = nullptr;
};

}  // namespace oblin
