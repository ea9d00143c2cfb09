/*
 * Keeps one channel's messages in a bounded queue and shows them through a table that builds its
 * lines on demand. A new message goes into the queue and the table reloads; for a row it asks for,
 * a spare line is refilled or a new one is made. A tap travels back from the table through the
 * line to the delegate given with the messages, while the end of a touch on the layer calls the
 * owner's function.
 */
#include "screens/chat/ChatMsgView.h"

#include "screens/chat/ChatLine.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr TextStyle kWordsStyle{"ArialHebrew-Bold", 14};
constexpr Color kHighlight{0, 255, 0};
constexpr float kMiddleY = ChatMsgBlock::kSize.height / 2;
constexpr float kGapAfterChannel = 3;
enum PartTag { kBackgroundTag = 1, kChannelTag = 2, kWordsTag = 4 };

}  // namespace

// ---- A line.

bool ChatMsgBlock::init(const ChatMsg& message, ChatMsgBlockDelegate* delegate) {
    setSize(kSize);
    delegate_ = delegate;
    // Stored before placeChannel, which reads the channel from here; resetMsg then finds the same
    // channel and keeps a label already placed.
    message_ = message;
    place(this, picture("10901002"), {kSize.width / 2, 0}, kBackgroundTag).anchor(kMiddleBottom).z(-1);
    placeChannel();
    words_ = place(this, label("", kWordsStyle), {}, kWordsTag).anchor(kLeftMiddle);
    resetMsg(message);
    return true;
}

// The label stands half its width in from the line's left edge.
void ChatMsgBlock::placeChannel() {
    if (channel_) channel_->removeFromParent();
    channel_ = nullptr;
    const std::string_view name = channelPicture(message_.channel);
    if (name.empty()) return;
    channel_ = place(this, picture(name), {}, kChannelTag).anchor(kLeftMiddle);
    channel_->setPosition({channel_->width() / 2, kMiddleY});
}

void ChatMsgBlock::resetMsg(const ChatMsg& message) {
    const bool otherChannel = message.channel != message_.channel;
    message_ = message;
    if (otherChannel || !channel_) placeChannel();
    // A label 40 wide stands at 20 and ends at 60, so the words start at 63 and have 496 of the
    // 559 left; without a label they start at 3.
    const float left = channel_ ? channel_->x() + channel_->width() + kGapAfterChannel : kGapAfterChannel;
    words_->setPosition({left, kMiddleY});
    words_->setText(fitToPlace(chatLine(message_, " "), kWordsStyle, kSize.width - left));
}

void ChatMsgBlock::setHighLight(bool on) {
    if (on) earlierColor_ = words_->tint();
    words_->setTint(on ? kHighlight : earlierColor_);
}

void ChatMsgBlock::onButtondown() {
    if (delegate_) delegate_->onSelectMsgBlock(this);
}

// ---- A channel's list.

bool ChatMsgView::init(std::function<void()> onTouchEnded, std::size_t rowLimit, Size size) {
    setSize(size);
    setIgnoresAnchor(false);
    setAnchor(kMiddle);
    onTouchEnded_ = std::move(onTouchEnded);
    rowLimit_ = rowLimit;
    table_ = place(this, engine::create<engine::TableView>(static_cast<TableSource*>(this), size));
    table_->setDelegate(this);
    setTouchPriority(1);
    setTouchEnabled(true);
    return true;
}

void ChatMsgView::addMsgBlock(const ChatMsg& message, ChatMsgBlockDelegate* delegate) {
    // The oldest row leaves first: at a limit of 50, the 51st message finds 50 rows, drops one and
    // leaves 50 again.
    if (rows_.size() >= rowLimit_) rows_.pop_front();
    rows_.push_back(message);
    delegate_ = delegate;
    updateView();
}

// The newest line stands at the bottom, or a short list at the top.
void ChatMsgView::updateView() {
    table_->reload();
    table_->setOffset({0, std::max(0.0f, table_->minOffset().y)});
}

void ChatMsgView::setVisible(bool visible) {
    Layer::setVisible(visible);
    table_->setVisible(visible);
}

engine::Ref<engine::TableCell> ChatMsgView::cellAt(engine::TableView& table, int row) {
    const ChatMsg& message = rows_[static_cast<std::size_t>(row)];
    engine::Ref<engine::TableCell> spare = table.takeSpareCell();
    // With no spare, or one of another type, the cast gives null and a new line is made. A reused
    // line keeps the delegate it was made with.
    if (auto* line = dynamic_cast<ChatMsgBlock*>(spare.get())) {
        line->resetMsg(message);
        return spare;
    }
    return engine::create<ChatMsgBlock>(message, delegate_);
}

void ChatMsgView::onCellTapped(engine::TableView&, engine::TableCell& cell) {
    auto* line = dynamic_cast<ChatMsgBlock*>(&cell);
    // The lists of several channels share one place in the room, so a tap counts only for a list
    // that is shown.
    if (line && isVisible() && line->isVisible()) line->onButtondown();
}

bool ChatMsgView::onTouchBegan(const engine::Touch& touch) {
    return isVisible() && containsWorldPoint(touch.location);
}

void ChatMsgView::onTouchEnded(const engine::Touch&) {
    if (onTouchEnded_) onTouchEnded_();
}

}  // namespace oblin
