/*
 * Shows one mail, or a letter to write, in a single window whose look and buttons depend on its
 * mode. init settles the mode from the box number and mail id, and the build steps read it to
 * choose fixed labels or edit boxes; sending and clearing then go by which boxes exist. Sending
 * and taking only post a request, and flags set at the press let the window tell its own answer
 * from another's. Removal ends in onDispose, whose event lets the mail box slide back.
 */
#include "screens/mail/EmailLookLayer.h"

#include "base/PlayerText.h"
#include "core/Ladder.h"
#include "core/MusicManager.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {
namespace {

using Mode = EmailLookLayer::Mode;
using enum Mode;

constexpr TextStyle kFieldStyle = rounded(17);
constexpr TextStyle kCountStyle = rounded(15).outlined();
constexpr Size kFieldSize{261, 25};
constexpr Size kBodySize{347, 184};
constexpr Vec2 kBodyCentre{189, 230};
constexpr std::size_t kLongestField = 12;
constexpr int kFieldFont = 17;
constexpr int kWindowTag = 30;

putAndSendEmailInfo& store() {
    return *putAndSendEmailInfo::getInstance();
}

// A number other than the two boxes' means writing: a mail id from 1 up makes it a reply, and -1,
// as the write tab passes, a new letter.
EmailLookLayer::Mode modeOf(int box, int id) {
    if (box == static_cast<int>(MailBox::Received)) return ReadReceived;
    if (box == static_cast<int>(MailBox::Sent)) return ReadSent;
    return id >= 1 ? Mode::Reply : New;
}

engine::Ref<com::tavelin::UiEditBox> fieldBox(Color ink) {
    auto box = com::tavelin::UiEditBox::create(nineSlice("9905086", kFieldSize), nineSlice("9905086", kFieldSize),
                                               static_cast<int>(kLongestField), kFieldFont);
    if (box) box->setColor(ink);
    return box;
}

// A plate: the button's picture with its caption, and no press.
void placePlate(EmailLookLayer& window, std::string_view caption, Vec2 at) {
    engine::Node* plate = place(&window, picture("9901010"), at);
    place(plate, picture(caption), middleOf(plate));
}

}  // namespace

engine::Ref<EmailLookLayer> EmailLookLayer::createLayer(int box, int id) {
    return engine::create<EmailLookLayer>(box, id, std::string());
}

engine::Ref<EmailLookLayer> EmailLookLayer::createLayerByUserName(int box, const std::string& recipient) {
    return engine::create<EmailLookLayer>(box, -1, recipient);
}

bool EmailLookLayer::init(int box, int id, const std::string& recipient) {
    box_ = box;
    id_ = id;
    // Set with the mode before the build steps, which read both; buildName then replaces it with
    // the name it shows.
    preset_ = recipient;
    mode_ = modeOf(box, id);
    createDialogWithCloseBtn(kSize, mode_ == ReadReceived || mode_ == ReadSent ? "9805351" : "9805350");
    buildName();
    buildTitle();
    buildBody();
    buildAttachments();
    buildButtons();
    observe(kMailSent, &EmailLookLayer::notifySendEmail);
    observe(kAttachmentTaken, &EmailLookLayer::notifyAttach);
    return true;
}

void EmailLookLayer::buildName() {
    placePlate(*this, mode_ == ReadReceived ? "9805338" : "9805348", {57, 382});
    Node* field = place(nineSlice("9905086", kFieldSize), {230, 382});
    std::string shown;
    if (mode_ == ReadReceived || mode_ == ReadSent) {
        if (const Email* mail = store().findEmailBySID(static_cast<MailBox>(box_), id_)) shown = mail->correspondent;
    } else if (mode_ == Mode::Reply) {
        // The id alone does not tell the box, so the received mail is tried first, and the sent
        // one is used when that is missing or has no name.
        const Email* received = store().findEmailBySID(MailBox::Received, id_);
        const Email* sent = store().findEmailBySID(MailBox::Sent, id_);
        shown = received && !received->correspondent.empty() ? received->correspondent
                : sent                                       ? sent->correspondent
                                                             : "";
    } else if (!preset_.empty()) {
        shown = preset_;
    } else {
        // The one case with an editable name; preset_ stays empty and recipient() reads the box.
        nameBox_ = place(fieldBox(kYellow), {230, 382});
        return;
    }
    // Kept as received: a reply goes back to the very bytes.
    preset_ = shown;
    nameLabel_ = place(field, playerLabel(shown, kFieldStyle, kFieldSize.width - 10), {5, 12}).anchor(kLeftMiddle);
}

void EmailLookLayer::buildTitle() {
    placePlate(*this, "9805340", {57, 343});
    Node* field = place(nineSlice("9905086", kFieldSize), {230, 343});
    const Email* mail =
        mode_ == ReadReceived || mode_ == ReadSent ? store().findEmailBySID(static_cast<MailBox>(box_), id_) : nullptr;
    if (mode_ == ReadReceived) {
        place(field, playerLabel(mail ? mail->title : "", kFieldStyle, kFieldSize.width - 10), {5, 12})
            .anchor(kLeftMiddle);
        return;
    }
    // A sent mail gets edit boxes filled with its text, as onSendEmail can send it again.
    titleBox_ = place(fieldBox(kWhite), {230, 343});
    if (mode_ == ReadSent && mail) titleBox_->setString(mail->title);
}

void EmailLookLayer::buildBody() {
    Node* panel = place(nineSlice("9905035", kBodySize), kBodyCentre);
    // std::min keeps a writing window's number within the two boxes; the mail found is then
    // unused, since only the reading modes take their text from it.
    const Email* mail = store().findEmailBySID(static_cast<MailBox>(std::min(box_, 1)), id_);
    if (mode_ == ReadReceived) {
        // A body keeps its line breaks; what does not fit the panel is cut.
        const std::string body = mail ? withoutControls(mail->body, Lines::Several) : "";
        // Two units of margin on each side: a 343 by 180 box whose top left corner stands at 2,
        // 182.
        place(panel, label(body, kFieldStyle.boxed({kBodySize.width - 4, kBodySize.height - 4})),
              {2, kBodySize.height - 2})
            .anchor(kLeftTop);
        return;
    }
    // A letter keeps its line breaks, as the reader's window shows them.
    auto box = com::tavelin::UiEditBox::createMultiEdit(nineSlice("9905035", kBodySize), 0, kFieldFont, 0,
                                                        com::tavelin::UiEditBox::Enter::BreaksLine);
    if (!box) return;
    bodyBox_ = place(box, kBodyCentre).z(1);
    bodyBox_->setString(mode_ == ReadSent && mail ? mail->body : " ");
}

void EmailLookLayer::buildAttachments() {
    const Put_Email_Info* mail = mode_ == ReadReceived ? store().findReceived(id_) : nullptr;
    float x = 53;
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node* cell = place(picture("9901003"), {x, 99}, slot).hidden();
        // Advanced for hidden cells too, so a slot's place does not depend on the mail: cells 50
        // wide stand at 53, 105 and 157.
        x += cell->width() + 2;
        if (!mail || mail->type != Put_Email_Info::kWithAttachments) continue;
        // Slots count from 1 and attachments from 0: with two attachments, slots 1 and 2 show and
        // the others stay hidden.
        if (slot > std::ssize(mail->attachments)) continue;
        const GoodsCount& goods = mail->attachments[static_cast<std::size_t>(slot - 1)];
        cell->setVisible(true);
        place(cell, goodsIcon(goods.goodsId), middleOf(cell), 2).z(1);
        place(cell, label(formatText("%d", goods.count), kCountStyle), {cell->width() - 1, cell->height()}, 1)
            .anchor(kRightTop)
            .z(2);
    }
}

void EmailLookLayer::buildButtons() {
    Button* left = nullptr;
    if (mode_ == ReadReceived || mode_ == ReadSent) {
        // Hidden, but its width still places the button to the right: 100 wide puts that one at
        // 279.
        left = place(button(kDialogButton, "9805334"), {122, 44}, kDeleteTag).hidden();
    } else {
        left = place(button(kDialogButton, "9805344"), {122, 44}, kClearTag);
    }
    const Vec2 right{left->getSize().width + 179, 44};
    if (mode_ != ReadReceived) {
        place(button(kDialogButton, "9805031"), right, kSendTag);
        return;
    }
    const Put_Email_Info* mail = store().findReceived(id_);
    if (mail && mail->type == Put_Email_Info::kWithAttachments) {
        // Decides whether notifyAttach listens at all. A mail of this type whose attachments are
        // gone gets no right button, neither take nor reply.
        holdsAttachments_ = !mail->attachments.empty();
        if (holdsAttachments_) place(button(kDialogButton, "9805110"), right, kTakeTag);
    } else {
        place(button(kDialogButton, "9805346"), right, kSendTag);
    }
}

// ---- What the player does.

void EmailLookLayer::onButtondown(engine::Node* button) {
    switch (button ? button->tag() : 0) {
        case kDeleteTag: onDeleteEmailBySID(id_); break;
        case kClearTag: onClearEmail(); break;
        case kTakeTag: onGetATTACH(); break;
        case kSendTag: onSendEmail(); break;
        default: break;
    }
}

// The delete button stands hidden: a mail is deleted from the mail box's list.
void EmailLookLayer::onDeleteEmailBySID(int id) {
    network().postDeleteEmail(static_cast<MailBox>(box_), MailDeletion::One, id);
}

void EmailLookLayer::onClearEmail() {
    if (nameBox_) nameBox_->setString("");
    if (titleBox_) titleBox_->setString("");
    if (bodyBox_) bodyBox_->setString("");
}

void EmailLookLayer::onGetATTACH() {
    taking_ = true;
    network().postGetAttach(id_);
}

// Without a box the name comes from preset_, the unaltered text, not from the label.
std::string EmailLookLayer::recipient() const {
    return nameBox_ ? nameBox_->getString() : preset_;
}

void EmailLookLayer::onSendEmail() {
    // In the three other modes this window holds the letter and sends it itself; a received mail
    // opens a reply window instead.
    if (mode_ != ReadReceived) {
        sending_ = true;
        return network().postSendEmail(recipient(), titleBox_ ? titleBox_->getString() : "",
                                       bodyBox_ ? bodyBox_->getString() : "");
    }
    // The mail box removes itself on this, which makes room for the reply.
    post(kMailReplyOpening);
    // One reply at a time: another press begins it anew rather than stacking a second window on the first.
    if (EmailLookLayer* earlier = reply_.get()) earlier->removeFromParent();
    auto reply = createLayer(kWriteBox, id_);
    if (!reply || !parent()) return;
    reply_ = reply.get();
    reply->readWindow_ = this;
    reply->setPosition(position());
    // Starts over this window and ends one width to its left, side by side with it.
    reply->run(act::moveBy(0.5f, {-width(), 0}));
    parent()->addChild(reply, ladder::onHost::kPage, kWindowTag);
}

void EmailLookLayer::menuCloseCallback(engine::Node*) {
    music().playSoundWithFile("click");
    removeFromParent();
}

// Only the window that sent answers the reply, and its read window goes with it.
void EmailLookLayer::notifySendEmail(const NetworkState* state) {
    // The flag is cleared before the result is read, so after a failed send the window stays open
    // and another press sets it again. A null state leaves it set.
    if (!state || !std::exchange(sending_, false)) return;
    if (state->code == 5) return showTipOf("SEND_DOWN");
    if (!state->ok()) return;
    showTipOf("SEND_UP");
    post(kMailSentFromWindow);
    if (EmailLookLayer* read = readWindow_.get()) read->removeFromParent();
    removeFromParent();
}

void flyTakenAttachments(Vec2 start) {
    takeHandedOutAttachments(store(), [start](const std::vector<GoodsCount>& goods) {
        std::vector<GoodsFly> flying;
        for (const GoodsCount& each : goods) flying.push_back({each.goodsId, each.count});
        Helper::flyText(flying, start);
    });
}

// Only the window that asked tells of a full bag; a read window goes once its own mail has been handed out, whoever
// asked for it (the mail box's take-all too).
void EmailLookLayer::notifyAttach(const NetworkState* state) {
    if (!state || !holdsAttachments_) return;
    // Cleared on failure as well, so one press accounts for one answer.
    const bool asked = std::exchange(taking_, false);
    if (state->code == 18) {
        if (asked) showTipOf("PAGE_FULL");
        return;
    }
    if (!state->ok()) return;
    flyTakenAttachments(Helper::center());
    // The state does not say which mail it was for, so the window looks up its own: it closes if
    // that is gone or empty, and stays if another mail was meant.
    const Put_Email_Info* mail = store().findReceived(id_);
    if (!mail || mail->attachments.empty()) removeFromParent();
}

void EmailLookLayer::onDispose() {
    // The address is there to be compared; by it the mail box knows a window that it opened.
    post(kMailWindowClosed, NotifyData{MailWindowEvent::Gone, MailWindowGone{this}});
}

}  // namespace oblin
