/*
 * Shows the mail box's tabs and lists and drives the requests to read, delete and take. Changing
 * the tab and refreshing go the same way: onTabButtonDown drops the old list and builds a new one
 * from the shared store. Opening a mail or the write tab sends the box aside and a window out from
 * its place; the window's closing event brings the box back. The handlers of delete and take
 * answers see only a result, so deletions_ and takesAsked_ keep what was asked.
 */
#include "screens/mail/EmailLaer.h"

#include "core/Ladder.h"
#include "net/NetworkManager.h"
#include "screens/mail/EmailLookLayer.h"
#include "screens/mail/MailRow.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"
#include "ui/widgets/TabButton.h"

namespace oblin {
namespace {

constexpr Size kListSize{345, 260};
constexpr Vec2 kListCentre{189, 219};
constexpr float kSlideSeconds = 0.5f;
constexpr float kButtonGap = 25;

putAndSendEmailInfo& store() {
    return *putAndSendEmailInfo::getInstance();
}

constexpr ResultTip kDeleteTips[] = {{0, "DELETE_UP"}, {5, "DELETE_DOWN"}};

// Which buttons each tab shows: delete all, take all, read.
struct TabButtons {
    bool deleteAll, takeAll, read;
};
// Indexed by Tab, so the rows keep the order inbox, sent box, write.
constexpr TabButtons kButtonsOf[] = {{true, true, true}, {true, false, false}, {false, false, false}};

}  // namespace

bool EmailLaer::init() {
    createDialogWithCloseBtn(kSize, "9805352");
    const Node* panel = place(nineSlice("9905035", {347, 289}), kListCentre);
    auto strip = TabButton::create();
    strip->addTab({71, 16}, "9805328");
    strip->addTab({168, 16}, "9805326");
    strip->addTab({265, 16}, "9805330");
    strip->setDelegate(this);
    tabs_ = place(strip, {22.5f, panel->y() + panel->height() / 2}).z(1);
    deleteAll_ = place(button(kDialogButton, "9805336"), {83, 46}, kDeleteAllTag);
    // With buttons 100 wide the three stand at 83, 208 and 333.
    const float step = deleteAll_->getSize().width + kButtonGap;
    takeAll_ = place(button(kDialogButton, "9805491"), {83 + step, 46}, kTakeAllTag);
    read_ = place(button(kDialogButton, "9805332"), {83 + 2 * step, 46}, kReadTag);
    observe(kMailboxLoaded, &EmailLaer::notifyEmailInfo_putAndsend);
    observe(kMailDeleted, &EmailLaer::notifyEmailDelete);
    observe(kAttachmentTaken, &EmailLaer::notifyAttach);
    observe(kMailWindowClosed, &EmailLaer::chickClose);
    observe(kMailReplyOpening, [this] { removeFromParent(); });
    return true;
}

void EmailLaer::onOpened() {
    // The resting place that slide and openWindow reckon from, so it is read before either has
    // moved the box.
    centre_ = position();
    network().postGetEmailInfo();
}

com::tavelin::UiListBox* EmailLaer::list() const {
    return childByTag<com::tavelin::UiListBox>(kListTag);
}

// ---- The tabs.

void EmailLaer::onTabButtonDown(unsigned tab) {
    if (tab > kWrite) return;
    const TabButtons& shown = kButtonsOf[tab];
    deleteAll_->setVisible(shown.deleteAll);
    takeAll_->setVisible(shown.takeAll);
    read_->setVisible(shown.read);
    if (Node* old = list()) old->removeFromParent();
    // The rows went with the old list, so the pointers to them and the selection are dropped
    // before the new list is filled.
    rows_.clear();
    tab_ = static_cast<int>(tab);
    selected_ = -1;
    if (tab == kWrite) return onWriteEmailBox();
    tab == kInbox ? onPutEmailBox() : onSendEmailBox();
}

void EmailLaer::notifyEmailInfo_putAndsend() {
    onTabButtonDown(kInbox);
}

void EmailLaer::onPutEmailBox() {
    fillList(MailBox::Received);
}

void EmailLaer::onSendEmailBox() {
    fillList(MailBox::Sent);
}

void EmailLaer::fillList(MailBox box) {
    auto* shown =
        place(kit::UiListBox::createWithSize(kListSize, 0, kit::UiStyleEnum::Vertical), kListCentre, kListTag).get();
    const std::size_t count = box == MailBox::Received ? store().received.size() : store().sent.size();
    for (std::size_t index = 0; index < count; ++index) {
        auto row = mailRow(store(), box, index);
        row->setOnTap([this](MailRow& tapped) { select(tapped); });
        row->setOnDelete([this](MailRow& pressed) { onDeleteEmail(pressed); });
        if (index + 1 == count) row->hideSeparator();
        rows_.push_back(row.get());
        shown->addItem(row);
    }
}

void EmailLaer::select(MailRow& row) {
    for (MailRow* each : rows_) each->setHighlighted(each == &row);
    selected_ = row.mailId();
}

// ---- Reading and writing.

void EmailLaer::onLookEmail() {
    if (tab_ == kWrite || selected_ < 0) return;
    // Marked in the store without waiting for an answer, so the list rebuilt after the slide is
    // made from the new value. A sent mail is only reported.
    if (Put_Email_Info* mail = tab_ == kInbox ? store().findReceived(selected_) : nullptr) mail->isRead = 1;
    network().postNotifyEmailOnRead(selected_);
    openWindow(EmailLookLayer::createLayer(tab_, selected_), Helper::visibleSize().width / 2);
}

void EmailLaer::onWriteEmailBox() {
    openWindow(EmailLookLayer::createLayer(EmailLookLayer::kWriteBox, -1), Helper::visibleSize().width / 2 + 10);
}

void EmailLaer::openWindow(engine::Ref<EmailLookLayer> window, float windowX) {
    Node* host = parent();
    if (!window || !host) return;
    // The window that stood here goes without moving the box back.
    if (Node* old = host->childByTag(kWindowTag)) {
        // Struck off before it is removed: its closing event then matches nothing in chickClose
        // and cannot slide the box back.
        std::erase(windows_, static_cast<const void*>(old));
        old->removeFromParent();
    }
    // Starts where the box rests and slides to windowX while the box moves left.
    window->setPosition(centre_);
    window->run(act::moveTo(kSlideSeconds, {windowX, centre_.y}));
    windows_.push_back(window.get());
    host->addChild(window, ladder::onHost::kPage, kWindowTag);
    slide(true);
}

void EmailLaer::slide(bool aside) {
    // A slide cut short must not call actionEnd or pull against the new one. Targets are reckoned
    // from centre_, not from the current position, so repeated openings do not drift: the box, 379
    // wide, stops 189.5 to the left of it.
    stopAllActions();
    const Vec2 to = aside ? centre_ - Vec2(width() / 2, 0) : centre_;
    run(act::sequence({act::moveTo(kSlideSeconds, to), act::call([this] { actionEnd(); })}));
}

void EmailLaer::actionEnd() {
    // Refreshes the list after a slide; on the write tab the same call would open another window.
    if (tab_ != kWrite) onTabButtonDown(static_cast<unsigned>(tab_));
}

// Only the windows that this box opened bring it back.
void EmailLaer::chickClose(const NotifyData* event) {
    const auto* gone = event ? event->as<MailWindowGone>() : nullptr;
    // The address only identifies the window and is not followed, as the window is already going.
    if (!gone || std::erase(windows_, gone->window) == 0) return;
    if (windows_.empty()) slide(false);
}

// ---- Deleting and taking.

void EmailLaer::onButtondown(engine::Node* button) {
    switch (button ? button->tag() : -1) {
        case kDeleteAllTag: return onAllDelete();
        case kTakeAllTag: return onGetAllAward();
        case kReadTag: return onLookEmail();
        default: return;
    }
}

void EmailLaer::onAllDelete() {
    if (tab_ == kWrite) return;
    askDelete({static_cast<MailBox>(tab_), MailDeletion::All, selected_});
}

void EmailLaer::onDeleteEmail(const MailRow& row) {
    if (tab_ == kWrite) return;
    askDelete({static_cast<MailBox>(tab_), MailDeletion::One, row.mailId()});
}

void EmailLaer::askDelete(const Deletion& deletion) {
    // Answers are taken in the order of asking: a delete in the inbox followed by one in the sent
    // box is applied to the inbox first, whichever tab shows.
    deletions_.push_back(deletion);
    network().postDeleteEmail(deletion.box, deletion.mode, deletion.mailId);
}

void EmailLaer::notifyEmailDelete(const NetworkState* state) {
    if (deletions_.empty()) return;
    const Deletion asked = deletions_.front();
    // Taken off for a failed answer too, or the next answer would be matched to the wrong delete.
    deletions_.pop_front();
    if (!state) return;
    showResultTip(state->code, kDeleteTips);
    if (!state->ok()) return;
    if (asked.mode == MailDeletion::All) {
        asked.box == MailBox::Received ? store().received.clear() : store().sent.clear();
    } else {
        store().deleteEmailBySID(asked.box, asked.mailId);
    }
    if (tab_ != kWrite) onTabButtonDown(static_cast<unsigned>(tab_));
}

void EmailLaer::onGetAllAward() {
    int asked = 0;
    for (const MailRow* row : rows_) {
        const Put_Email_Info* mail = store().findReceived(row->mailId());
        if (!mail || mail->type != Put_Email_Info::kWithAttachments || mail->attachments.empty()) continue;
        network().postGetAttach(mail->id);
        ++asked;
    }
    if (asked == 0) return showTipOf("EMAIL_EMPTY_AWARD");
    // Added, not set, as earlier takes may still be unanswered: three mails asked for on top of
    // one make four.
    takesAsked_ += asked;
}

void EmailLaer::notifyAttach(const NetworkState* state) {
    // A window's own request is the window's to answer; the attachments fly once, from whoever comes first.
    const bool mine = takesAsked_ > 0;
    // Counted down before the result is looked at, so failed answers are used up too.
    if (mine) --takesAsked_;
    if (!state) return;
    if (state->code == 18 && mine) return showTipOf("PAGE_FULL");
    if (!state->ok()) return;
    flyTakenAttachments(Helper::getFlyingTextPos());
}

}  // namespace oblin
