/*
 * Shows the player's friends in a sorted table and lets him add one by name or open a menu on one.
 * The friends themselves are in the shared store, while order_ holds the uids in display order, so
 * a change to the store must be followed by a new order_ and a table reload. Requests go out from
 * the buttons and the menu, and their results return through notifyCenterCallBack. The add dialog
 * is made once, hidden, and while it is open the table takes no touches.
 */
#include "screens/friends/FriendsUILayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/friends/FriendRules.h"
#include "net/NetworkManager.h"
#include "screens/common/Screens.h"
#include "screens/friends/FriendInfoCell.h"
#include "screens/friends/FriendMenu.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {
namespace {

constexpr std::string_view kBoxPicture = "9905086";
constexpr Size kBoxSize{180, 30};
constexpr TextStyle kTipStyle{"Verdana", 16, {255, 90, 60}};
enum DialogTag { kOkTag = 1, kCancelTag = 2 };

// Code 1 has its own text; other failures share the general one.
constexpr ResultTip kListTips[] = {{1, "FRIEND_ERROR_GETLIST_1"}, {kAnyOtherCode, "FRIEND_ERROR_GETLIST"}};

void waitFor(int milliseconds) {
    Helper::showWaitting(milliseconds, text("TIP_ERROR_SERVER_TIMEOUT"));
}

}  // namespace

// ---- Adding by name.

bool FriendAddDlg::init(FriendsUILayer* owner) {
    owner_ = owner;
    setSize(kSize);
    setIgnoresAnchor(false);
    setAnchor(kMiddle);
    place(nineSlice("9905001", kSize), middleOf(this));
    // A light field inside the dialog's rim: the red plate of that name is a title's, wider than the dialog.
    auto box = com::tavelin::UiEditBox::create(nineSlice(kBoxPicture, kBoxSize), nineSlice(kBoxPicture, kBoxSize),
                                               static_cast<int>(kLongestName), 20);
    if (!box) return false;
    box->setColor(kWhite);
    name_ = place(this, box, {108, 115});
    tip_ = place(this, label("", kTipStyle.wrapped(kSize.width - 16, HAlign::Center)), {108, 84});
    place(button(kDialogButton, "9801019"), {58, 36}, kOkTag);
    place(button(kDialogButton, kCancelCaption), {159, 36}, kCancelTag);
    return true;
}

void FriendAddDlg::setTip(const std::string& words) {
    tip_->setText(words);
}

// OK leaves the dialog open until the answer: onAdded then hides it or puts the reason in its tip.
// The name is read before the field is cleared, which happens on both buttons.
void FriendAddDlg::onButtondown(engine::Node* button) {
    if (!button) return;
    if (button->tag() == kOkTag) {
        waitFor(Helper::WAITING_SOON);
        network().postAddFriend(name_->getString());
    } else {
        hide();
    }
    name_->setString("");
}

// The counterpart of opening the dialog. Hiding it in another way would leave the table without
// touches and the old tip in place for the next time.
void FriendAddDlg::hide() {
    setVisible(false);
    setTip("");
    owner_->setTableTouch(true);
}

// ---- The list.

bool FriendsUILayer::init() {
    createDialogWithCloseBtn(kSize, "9801010");
    constexpr std::pair<float, std::string_view> kCaptions[] = {
        {81, "9801015"}, {186, "9801016"}, {290, "9801017"}, {401, "9801018"}};
    for (const auto& [x, caption] : kCaptions) place(picture(caption), {x, 382});
    place(nineSlice("9905062", {456, 300}), {249, 213});
    table_ =
        place(engine::create<engine::TableView>(static_cast<TableSource*>(this), Size{444, 272}), {27, 83}, kTableTag)
            .z(2);
    table_->setDelegate(this);
    place(button(kPanelButton, "9801012"), {114, 45}, kRecommendTag);
    place(button(kPanelButton, "9801014"), {381, 45}, kAddTag);
    // At z 5 the dialog stands above the table at 2 and a player's menu at 3.
    addDialog_ = place(engine::create<FriendAddDlg>(this), middleOf(this), kDialogTag).z(5).hidden();
    observe(kFriendEvent, &FriendsUILayer::notifyCenterCallBack);
    // Later code uses addDialog_ without a check, so the screen is not usable without it.
    return addDialog_ != nullptr;
}

// The table gets its rows when the List event answers this request.
void FriendsUILayer::onOpened() {
    waitFor(Helper::WAITING_NORMAL);
    network().postGetFrindsList();
}

void FriendsUILayer::onButtondown(engine::Node* button) {
    if (!button) return;
    if (button->tag() == kRecommendTag) {
        globals().pushOnNewComerGuide(kGuideWait);
        // It takes this screen's place.
        openScreenOn(parent(), screen::kFriendRecommendations);
    } else if (button->tag() == kAddTag && !addDialog_->isVisible()) {
        // The table is locked together with showing the dialog, so a touch can't select a friend
        // behind it. FriendAddDlg::hide unlocks it.
        addDialog_->setVisible(true);
        setTableTouch(false);
    }
}

void FriendsUILayer::setTableTouch(bool enabled) {
    table_->setTouchEnabled(enabled);
}

// The order is renewed before the table reloads, because cellAt looks up its rows in order_.
void FriendsUILayer::reload() {
    order_ = friends::displayOrder(Friends::getInstance()->friends);
    table_->reload();
}

void FriendsUILayer::notifyCenterCallBack(const NotifyData* event) {
    Helper::hideWaitting();
    if (!event) return;
    switch (event->type<FriendEvent>()) {
        case FriendEvent::List:
            // This event comes from the recommendations too, which post it with a 0 when they
            // close, so friends added there appear without a new request.
            if (const int* result = event->as<int>(); result && finishRequest(*result, kListTips)) reload();
            break;
        case FriendEvent::Deleted:
            if (const auto* deleted = event->as<Friend_Delete>()) {
                // The store is touched only after the server agreed, so a refused delete leaves
                // the list as it was.
                if (deleted->result != 0) return showTipOf("FRIEND_ERROR_DELETE");
                Friends::getInstance()->friends.erase(deleted->uid);
                reload();
                showTipOf("FRIEND_SUCCESS_DELETE");
            }
            break;
        case FriendEvent::Added:
            if (const auto* added = event->as<Friend_Add>()) onAdded(*added);
            break;
        case FriendEvent::Closing: removeFromParent(); break;
    }
}

// The handler already toasts success and the codes 2 and 5; a wrong name stays in the dialog.
void FriendsUILayer::onAdded(const Friend_Add& added) {
    if (added.result != 0) {
        const std::string key = formatText("FRIEND_ERROR_ADD_%d", added.result);
        // A code without a text ends here silently. Code 1 goes to the dialog, which stays open so
        // that the player can try another name.
        if (!resources().hasText(key)) return;
        if (added.result == 1) return addDialog_->setTip(text(key));
        if (added.result != 2 && added.result != 5) showTipOf(key);
        return;
    }
    // The store comes first, then the order, then the table, since cellAt takes a uid from order_
    // and looks it up in the store. placeAdded works on the existing order_ instead of having the
    // whole order made anew.
    Friends::getInstance()->friends.insert_or_assign(added.info.uid, added.info);
    friends::placeAdded(order_, added.info);
    table_->reload();
    addDialog_->hide();
}

Size FriendsUILayer::cellSize() const {
    return FriendInfoCell::kSize;
}

// The row must be within order_, which is not checked here. A uid that has left the store gives a
// blank row rather than a failure.
engine::Ref<engine::TableCell> FriendsUILayer::cellAt(engine::TableView& table, int row) {
    const auto& known = Friends::getInstance()->friends;
    const auto found = known.find(order_[static_cast<std::size_t>(row)]);
    const FriendInfo info = found == known.end() ? FriendInfo{} : found->second;
    engine::Ref<engine::TableCell> spare = table.takeSpareCell();
    // The cast gives null both when there is no spare cell and when it is of another type, so
    // either case leads to a new row.
    auto* cell = dynamic_cast<FriendInfoCell*>(spare.get());
    if (cell) {
        cell->resetData(info);
    } else {
        spare = engine::create<FriendInfoCell>(info);
        cell = static_cast<FriendInfoCell*>(spare.get());
    }
    // Selection is kept by uid and not by row, so it follows the player when the order changes. It
    // has to come after resetData, which sets the resting colour.
    if (cell->uid() == selectedUid_) cell->setColor(FriendInfoCell::kSelected);
    return spare;
}

void FriendsUILayer::onCellTapped(engine::TableView& table, engine::TableCell& tapped) {
    auto& cell = static_cast<FriendInfoCell&>(tapped);
    if (Node* open = childByTag(kMenuTag)) open->removeFromParent();
    // The earlier selection may be on any row, so the rows are all set back to their resting
    // colours before the tapped one is marked. The table may have no cell for a row, hence the
    // check.
    for (int row = 0; row < rowCount(); ++row) {
        if (auto* shown = static_cast<FriendInfoCell*>(table.cellAt(row))) shown->setColor(shown->restingColor());
    }
    selectedUid_ = cell.uid();
    cell.setColor(FriendInfoCell::kSelected);
    auto menu = engine::create<FriendMenu>(cell.info(), true);
    if (!menu) return;
    const Vec2 row = toLocal(cell.toWorld({}));
    // The height is scaled by 0.8, so the panel sits lower than its row, and more so for high
    // rows: 300 becomes 240, 100 becomes 80.
    place(menu, {}, kMenuTag).z(3)->showAt({cell.width() * 0.4f, row.y * 0.8f});
}

}  // namespace oblin
