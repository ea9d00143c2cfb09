/*
 * Lays out a player's row once and then only changes its texts and colour. initRow makes the
 * separator and four empty labels, and must run before fill, which needs the labels and the column
 * positions. The friend list's row can be refilled for another player, while the recommendations'
 * row is filled once and sends its own add request.
 */
#include "screens/friends/FriendInfoCell.h"

#include "model/goods/GoodsNames.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr TextStyle kRowStyle{"Verdana", 16};
constexpr float kMiddleY = 17;
// The name and the guild take most of their column; the others are short.
constexpr float kColumnRoom = 0.9f;
enum LabelTag { kNameTag = 333, kLevelTag = 334, kClassTag = 335, kGuildTag = 336 };
constexpr int kTags[FriendRow::kColumns] = {kNameTag, kLevelTag, kClassTag, kGuildTag};

}  // namespace

bool FriendRow::initRow(Size size, const Columns& xs) {
    setSize(size);
    xs_ = xs;
    place(this, nineSlice("9901042", {size.width, 2}), {size.width / 2, 2});
    for (int column = 0; column < kColumns; ++column) {
        labels_[column] = place(this, label("", kRowStyle), {xs[column], kMiddleY}, kTags[column]);
    }
    return true;
}

// A text may reach as far to each side of its column as the nearer neighbour's x or the row's
// edge, less a tenth. With columns at 60 and 161, the name has 60 on the left and 101 on the
// right, so its room is 2 * 60 * 0.9 = 108.
void FriendRow::fill(const FriendInfo& info, const std::string& fourth) {
    info_ = info;
    const std::string texts[kColumns] = {info.name, formatText("%d", info.level),
                                         common_utils::getOccuNameByID(info.occupation), fourth};
    for (int column = 0; column < kColumns; ++column) {
        const float left = column == 0 ? 0 : xs_[column - 1];
        const float right = column + 1 == kColumns ? width() : xs_[column + 1];
        const float room = 2 * std::min(xs_[column] - left, right - xs_[column]) * kColumnRoom;
        labels_[column]->setText(fitToPlace(texts[column], kRowStyle, room));
    }
}

void FriendRow::setColor(Color color) {
    for (engine::Label* shown : labels_) shown->setTint(color);
}

// ---- The friend list's row.

bool FriendInfoCell::init(const FriendInfo& info) {
    initRow(kSize, {60, 161, 262, 378});
    resetData(info);
    return true;
}

// Also puts the resting colour back, so a reused row loses the selection's colour and the list
// must set it again afterwards.
void FriendInfoCell::resetData(const FriendInfo& info) {
    fill(info, info.guildName.empty() ? text("FRIEND_FACTION_NONE") : info.guildName);
    setColor(restingColor());
}

// ---- The recommendations' row.

bool FriendRecommendInfoCell::init(const FriendInfo& info) {
    initRow(kSize, {89, 189, 297, 412});
    fill(info, info.guildName);
    place(this, button(kDialogButton, "9801021"), {523, 20}, 0);
    return true;
}

// The row has a single button, so the sender needs no check. The uid is that of the player stored
// by fill.
void FriendRecommendInfoCell::onButtondown(engine::Node*) {
    Helper::showWaitting(Helper::WAITING_SOON, text("TIP_ERROR_SERVER_TIMEOUT"));
    network().postAddFriend(info().uid);
}

}  // namespace oblin
