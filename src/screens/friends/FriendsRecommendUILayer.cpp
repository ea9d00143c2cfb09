/*
 * Lists the recommended players and moves those who are added from the store's recommended map
 * into its friends map. Opening clears the old recommendations and asks for new ones; the answers
 * arrive in notifyCenterCallBack, which changes the store and then reloads the table. The table
 * has no list of its own: its row count and rows are read from the store, so a change there needs
 * a reload. Closing by the button, or after everybody was added, opens the friend list on the same
 * host.
 */
#include "screens/friends/FriendsRecommendUILayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/friends/Friends.h"
#include "net/NetworkManager.h"
#include "screens/common/Screens.h"
#include "screens/friends/FriendInfoCell.h"
#include "screens/friends/FriendMenu.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

void waitFor(int milliseconds) {
    Helper::showWaitting(milliseconds, text("TIP_ERROR_SERVER_TIMEOUT"));
}

// Row numbers follow the map's own order, so a row can stand for another player after an erase.
// Null outside the range.
const FriendInfo* recommendedAt(int row) {
    const auto& recommended = Friends::getInstance()->recommended;
    if (row < 0 || row >= std::ssize(recommended)) return nullptr;
    return &std::next(recommended.begin(), row)->second;
}

}  // namespace

bool FriendsRecommendUILayer::init() {
    createDialogWithCloseBtn(kSize, "9801011");
    constexpr std::pair<float, std::string_view> kCaptions[] = {
        {115, "9801015"}, {215, "9801016"}, {320, "9801017"}, {432, "9801018"}};
    for (const auto& [x, caption] : kCaptions) place(picture(caption), {x, 385});
    place(nineSlice("9905062", {575, 312}), {308, 214});
    table_ =
        place(engine::create<engine::TableView>(static_cast<TableSource*>(this), Size{564, 306}), {23, 56}, kTableTag)
            .z(2);
    table_->setDelegate(this);
    place(button(kDialogButton, "9801022"), {288, 41}, kAddAllTag);
    observe(kRecommendEvent, &FriendsRecommendUILayer::notifyCenterCallBack);
    return true;
}

// The store is emptied before the request, so players from an earlier visit are not offered while
// the answer is pending.
void FriendsRecommendUILayer::onOpened() {
    Friends::getInstance()->recommended.clear();
    waitFor(Helper::WAITING_NORMAL);
    network().postGetRecommendFriends();
}

// An open friend list sorts itself anew from the store.
void FriendsRecommendUILayer::onClosed() {
    // The 0 stands where a server answer has its result code; the friend list's handler needs such
    // a number before it reloads.
    post(kFriendEvent, NotifyData{FriendEvent::List, 0});
}

void FriendsRecommendUILayer::onButtondown(engine::Node* button) {
    if (!button || button->tag() != kAddAllTag) return;
    globals().pushOnNewComerGuide(kGuideWait);
    // Only the ids are sent. The players stay in the recommendations until the answer comes, as
    // the Requested branch copies them from there.
    std::set<int> uids;
    for (const auto& [uid, info] : Friends::getInstance()->recommended) uids.insert(uid);
    waitFor(Helper::WAITING_NORMAL);
    network().postAddRecommendFriends(uids);
}

// The host is read before the base closes the layer, because a layer off its parent could no
// longer tell where the friend list should open.
void FriendsRecommendUILayer::menuCloseCallback(engine::Node* sender) {
    Node* host = parent();
    BaseGameUILayer::menuCloseCallback(sender);
    if (host) openScreenOn(host, screen::kFriends);
}

void FriendsRecommendUILayer::backToFriends() {
    Node* host = parent();
    // From here on only the local host is used, as the removal may have ended this layer's life.
    removeFromParent();
    if (host) openScreenOn(host, screen::kFriends);
}

// Moves the guide on only if waiting was its last recorded step, so an ordinary visit doesn't push
// it.
void FriendsRecommendUILayer::advanceGuide() {
    if (CNewGuideIDList::getInstance()->lastProgress == kGuideWait) globals().pushOnNewComerGuide(kGuideAdvance);
}

// The waiting sign goes first, so it disappears on failures and empty events too.
void FriendsRecommendUILayer::notifyCenterCallBack(const NotifyData* event) {
    Helper::hideWaitting();
    if (!event) return;
    Friends& store = *Friends::getInstance();
    switch (event->type<RecommendEvent>()) {
        case RecommendEvent::Added:
            if (const auto* added = event->as<Friend_Add>()) {
                if (added->result != 0) {
                    const std::string key = formatText("FRIEND_ERROR_ADD_%d", added->result);
                    // A code without a text stays silent, and so do 2 and 5. Result 3, for
                    // example, looks for FRIEND_ERROR_ADD_3 and shows it only if it exists.
                    if (resources().hasText(key) && added->result != 2 && added->result != 5) showTipOf(key);
                    return;
                }
                // The reply's uid finds the row to drop, and insert_or_assign replaces a friend
                // already known instead of keeping the old data.
                store.recommended.erase(added->info.uid);
                store.friends.insert_or_assign(added->info.uid, added->info);
                table_->reload();
            }
            break;
        case RecommendEvent::List:
            advanceGuide();
            if (const int* result = event->as<int>()) {
                *result == 0 ? table_->reload() : showTipOf("FRIEND_ERROR_RECOMMEND_GETLIST");
            }
            break;
        case RecommendEvent::Requested:
            advanceGuide();
            if (const auto* request = event->as<Friend_RecommendAdd>()) {
                if (request->result != 0) return showTipOf("FRIEND_ERROR_RECOMMEND_ADDALL");
                showTipOf("FRIEND_SUCCESS_RECOMMEND_ADDALL");
                // The copy has to come before the clear, which empties its source. backToFriends
                // stands last because it removes this layer.
                for (const auto& [uid, info] : store.recommended) store.friends.insert_or_assign(uid, info);
                store.recommended.clear();
                table_->reload();
                backToFriends();
            }
            break;
        // Unlike backToFriends, this doesn't open the friend list: FriendMenu posts it when a
        // private chat takes over.
        case RecommendEvent::Closing: removeFromParent(); break;
    }
}

Size FriendsRecommendUILayer::cellSize() const {
    return FriendRecommendInfoCell::kSize;
}

int FriendsRecommendUILayer::rowCount() const {
    return static_cast<int>(Friends::getInstance()->recommended.size());
}

// This row type can't be refilled, so the spare cell is taken and let go, and a new row is made
// each time. A row number outside the store gives a blank row.
engine::Ref<engine::TableCell> FriendsRecommendUILayer::cellAt(engine::TableView& table, int row) {
    table.takeSpareCell();
    const FriendInfo* info = recommendedAt(row);
    return engine::create<FriendRecommendInfoCell>(info ? *info : FriendInfo{});
}

// The cast holds because cellAt makes no other type of row. The open menu is removed first, so at
// most one stands on the screen.
void FriendsRecommendUILayer::onCellTapped(engine::TableView&, engine::TableCell& tapped) {
    auto& cell = static_cast<FriendRecommendInfoCell&>(tapped);
    if (Node* open = childByTag(kMenuTag)) open->removeFromParent();
    auto menu = engine::create<FriendMenu>(cell.info(), false);
    if (!menu) return;
    // The row's origin goes through world coordinates into this layer's, which takes the scrolling
    // into account. The panel's x is 40 percent of the row's width: 564 * 0.4 = 225.6.
    const Vec2 row = toLocal(cell.toWorld({}));
    place(menu, {}, kMenuTag).z(3)->showAt({cell.width() * 0.4f, row.y});
}

}  // namespace oblin
