/*
 * Shows one chat line at a time on a strip that folds to the left and opens again. When the hub
 * delivers a message, the old line is removed and a badge and the words are built afresh. A tap
 * goes back to the hub, which is asked to open the room.
 */
#include "screens/chat/ChatWidgetLayer.h"

#include "screens/chat/ChatCenter.h"
#include "screens/chat/ChatLine.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kSize{420, 30};
constexpr Vec2 kOpenPosition{59, 16};
// 59 + 30 - 420 puts the folded strip at x = -331.
constexpr Vec2 kFoldedPosition{kOpenPosition.x + 30 - kSize.width, kOpenPosition.y};
constexpr float kFoldSeconds = 0.3f;
constexpr TextStyle kLineStyle = bold(14);
enum PartTag { kLineTag = 0, kStripTag = 1, kChannelTag = 2, kWordsTag = 4 };

}  // namespace

bool ChatWidgetLayer::init(ChatCenter* hub) {
    setSize(kSize);
    setPosition(kOpenPosition);
    strip_ = place(button({"11001011"}), {213, 0}, kStripTag).z(-1);
    line_ = place(strip_, engine::create<Node>(), {}, kLineTag);
    setChatCenter(hub);
    return true;
}

void ChatWidgetLayer::addNewMsg(const ChatMsg& message) {
    strip_->stopAllActions();
    line_->removeAllChildren();
    const std::string_view channel = channelPicture(message.channel);
    // The old line is gone by now, so a message of an unknown channel leaves the strip blank.
    if (channel.empty()) return;

    // Positions run from -end to end: on a strip 400 wide, a badge 40 wide starts at -198 and the
    // words at -155, with 355 left for them.
    const float end = strip_->getSize().width / 2;
    const Node* badge = place(line_, picture(channel), {2 - end, 0}, kChannelTag).anchor(kLeftMiddle);
    const float left = badge->x() + badge->width() + 3;
    // One line, cut at the strip's end: a line break typed by another player shows as a blank.
    place(line_, playerLabel(chatLine(message, ""), kLineStyle, end - left), {left, 0}, kWordsTag).anchor(kLeftMiddle);
}

void ChatWidgetLayer::ruckUp() {
    slideTo(kFoldedPosition, 0.1f);
}

void ChatWidgetLayer::openOut() {
    slideTo(kOpenPosition, 1);
}

void ChatWidgetLayer::slideTo(Vec2 position, float widthScale) {
    stopAllActions();  // two moves at once would add up
    run(act::parallel({act::scaleTo(kFoldSeconds, widthScale, 1), act::moveTo(kFoldSeconds, position)}));
}

void ChatWidgetLayer::onButtondown(Node*) {
    if (ChatCenter* hub = getChatCenter()) hub->showChatRoom(true);
}

}  // namespace oblin
