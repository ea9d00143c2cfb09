/*
 * Shows the guild's notice in a label and swaps it for an edit box while the player edits.
 * Confirming puts the text in pending_ and sends it; onRequestSet later takes the oldest entry and
 * writes it to the host's string only on result 0. Until then the label keeps the old notice. The
 * queue relies on answers arriving in the order of the requests.
 */
#include "screens/guild/FactionManagerAffichePage.h"

#include "base/Log.h"
#include "base/PlayerText.h"
#include "model/guild/FactionScreens.h"
#include "net/NetworkManager.h"
#include "screens/guild/FactionUILayerBase.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kEditInk{132, 130, 117};
constexpr Size kFrame{620, 316};
constexpr Vec2 kFrameAt{341, 233};
constexpr Vec2 kButtonAt{726, 82};
// The label is centred at y 361; only lines below the frame's top, at 391, are kept.
constexpr Size kLabelBox{600, 60};

constexpr ResultTip kNoticeTips[] = {{0, "FACTION_SUCCESS_MGR_AFFICHE"},
                                     {1, "FACTION_ERROR_MGR_AFFICHE_1"},
                                     {2, "FACTION_ERROR_MGR_AFFICHE_2"},
                                     {4, "FACTION_ERROR_MGR_ROLE"},
                                     {kAnyOtherCode, "FACTION_ERROR_MGR_AFFICHE"}};

}  // namespace

bool FactionManagerAffichePage::init(std::string* notice) {
    setSize({800, 480});
    place(picture("9905050"), {167, 414}).z(1);
    place(picture("9805230"), {341, 414}).z(1);
    place(picture("9905050"), {515, 414}).z(1);
    place(nineSlice("9905036", kFrame), kFrameAt).z(0);
    // label_ is still null here, so this only stores the pointer; onEnter puts the text on show.
    setAffiche(notice);
    // The text starts at x 45, 14 inside the frame's left edge (341 - 310 = 31), and its box ends
    // at 645, short of the right edge at 651.
    label_ = place(label("Please set affiche !", bold(16).boxed(kLabelBox, HAlign::Left, VAlign::Center)), {45, 361},
                   kLabelTag)
                 .anchor(kLeftMiddle)
                 .z(1);
    const auto box = com::tavelin::UiEditBox::createMultiEdit(nineSlice("9905036", kFrame), kLongestNotice, 20);
    if (!box) return false;
    box->setColor(kEditInk);
    box->setDelegator(this);
    box_ = place(box, kFrameAt, kBoxTag).z(1).hidden();
    showButton(false);
    observe(kFactionManagerEvent, &FactionManagerAffichePage::notifyCenterCallBack);
    return true;
}

void FactionManagerAffichePage::onEnter() {
    ScreenLayer::onEnter();
    if (!check(notice_, "the notice page has no notice to show")) return removeFromParent();
    showNotice(*notice_);
}

void FactionManagerAffichePage::setAffiche(std::string* notice) {
    notice_ = notice;
    if (notice_ && label_) showNotice(*notice_);
}

void FactionManagerAffichePage::showNotice(const std::string& text) {
    label_->setText(withoutControls(text, Lines::Several));
}

// Removes only the opposite button, so calls have to alternate: init passes false, onClickEdit
// true, onClickConfirm false. Two calls in a row with the same value would leave two buttons on
// one spot.
void FactionManagerAffichePage::showButton(bool confirm) {
    if (Node* old = childByTag(confirm ? kEditTag : kConfirmTag)) old->removeFromParent();
    place(button(kPanelButton, confirm ? "9805231" : "9805233"), kButtonAt, confirm ? kConfirmTag : kEditTag)
        .z(1)
        .onPress([this, confirm] { confirm ? onClickConfirm() : onClickEdit(); });
}

void FactionManagerAffichePage::onClickEdit() {
    label_->setVisible(false);
    // The box starts from the record each time, so a text that was refused or is still unanswered
    // does not reappear here.
    box_->setString(*notice_);
    box_->setVisible(true);
    showButton(true);
}

void FactionManagerAffichePage::onClickConfirm() {
    label_->setVisible(true);
    box_->setVisible(false);
    showButton(false);
    // A copy is kept because the box may hold another text by the time the answer comes.
    pending_.push_back(box_->getString());
    waitThenSend(Helper::WAITING_NORMAL, {}, [this] { network().postFactionSetAffiche(pending_.back()); });
}

void FactionManagerAffichePage::notifyCenterCallBack(const NotifyData* data) {
    if (!check(data && data->is(FactionEvent::NoticeSet), "the notice page takes no such notice")) return;
    readRecord<int>(*data, "the notice's answer is unreadable", [this](const int& record) { onRequestSet(record); });
}

// Each answer is for the text that its request sent.
void FactionManagerAffichePage::onRequestSet(int result) {
    if (!check(!pending_.empty(), "a notice was answered that was not sent")) return;
    // Copied before the pop, which destroys the entry. The pop comes before the result is looked
    // at, since a refused text must leave the queue too or the next answer would be paired with
    // it.
    const std::string sent = pending_.front();
    pending_.pop_front();
    showResultTip(result, kNoticeTips);
    // Result 4 shows the role tip, so the role held here may be out of date and is asked for
    // again.
    if (result == 4) return FactionUILayerBase::askRoleAgain();
    if (result != 0) return;
    *notice_ = sent;
    showNotice(sent);
}

}  // namespace oblin
