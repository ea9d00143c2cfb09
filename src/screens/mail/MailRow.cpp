/*
 * Lays out one mail's row, then decides by itself what a touch on it means. The row is built from
 * the top down: the highlight's height gives the top edge, and title and time hang from the line
 * before them. Touches come to the row rather than to its button, so the place where the finger
 * lifts chooses between the delete and the tap handler. The factory at the end picks the row's
 * class from the box.
 */
#include "screens/mail/MailRow.h"

#include "screens/mail/OutEmailListBoxView.h"
#include "screens/mail/PutEmailListBoxView.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr TextStyle kNameStyle = rounded(17.5f);
constexpr TextStyle kRecipientStyle = rounded(17, kYellow);
constexpr TextStyle kLineStyle = rounded(15);
constexpr float kTop = 5;
// Room for the words left of the delete button.
constexpr float kWordsEnd = 280;

std::string_view readPicture(int readState) {
    switch (readState) {
        case 0: return "9905084";
        case 1: return "9905083";
        // An empty name makes init leave the envelope without a state picture.
        default: return {};
    }
}

}  // namespace

bool MailRow::init(const Email& mail, MailBox box, int readState) {
    const bool received = box == MailBox::Received;
    const Size size = received ? kReceivedSize : kSentSize;
    setSize(size);
    setAnchor(kLeftMiddle);
    mailId_ = mail.id;
    highlight_ = place(this, picture("12201001"), {0, size.height / 2}).anchor(kLeftMiddle).z(1).hidden();
    // The words hang from the highlight's top edge, which is lower than the row's.
    const float top = highlight_->height() - kTop;
    float left = 8;
    if (received) {
        const Node* envelope = place(this, picture("9905082"), {26, top}).anchor(kMiddleTop);
        if (const std::string_view state = readPicture(readState); !state.empty()) {
            place(this, picture(state), {26, top - envelope->height() / 2});
        }
        // The envelope is anchored at its middle, so half its width is added to reach its right
        // edge. The words' width shrinks as left grows; a sent row keeps left at 8 and has 280 - 8
        // = 272.
        left = envelope->x() + envelope->width() / 2 + 5;
    }
    const TextStyle& nameStyle = received ? kNameStyle : kRecipientStyle;
    const Node* name =
        place(this, playerLabel(mail.correspondent, nameStyle, kWordsEnd - left), {left, top}).anchor(kLeftTop).z(2);
    const Node* title = place(this, playerLabel(mail.title, kLineStyle, kWordsEnd - left), {left, top - name->height()})
                            .anchor(kLeftTop)
                            .z(2);
    place(this, label(mail.time, kLineStyle), {left, title->y() - title->height()}).anchor(kLeftTop).z(2);
    separator_ =
        place(this, nineSlice("9905080", {335, 4}), {size.width / 2, highlight_->y() - highlight_->height() / 2 - 2})
            .z(1);
    delete_ = place(this, Button::createWithScaleButton({}, "9905119", 0.8f), {300, 40}, kDeleteTag).z(3);
    // The button gets no touches of its own; onTouchEnded tests its area instead.
    setTouchEnabledBelow(delete_, false);
    return true;
}

void MailRow::setHighlighted(bool shown) {
    highlight_->setVisible(shown);
}

void MailRow::hideSeparator() {
    separator_->setVisible(false);
}

bool MailRow::onTouchBegan(const engine::Touch& touch) {
    return isUiVisible() && containsWorldPoint(touch.location);
}

void MailRow::onTouchEnded(const engine::Touch& touch) {
    // The button lies inside the row, so it is tested first, and the return keeps a deletion from
    // also counting as a tap.
    if (delete_->item().containsWorldPoint(touch.location)) {
        if (onDelete_) onDelete_(*this);
        return;
    }
    if (onTap_) onTap_(*this);
}

engine::Ref<MailRow> mailRow(const putAndSendEmailInfo& store, MailBox box, std::size_t index) {
    // An index past the end throws from at().
    if (box == MailBox::Received) return PutEmailListBoxView::createItem(store.received.at(index));
    return OutEmailListBoxView::createItem(store.sent.at(index));
}

}  // namespace oblin
