/*
 * Shows one row of a ranking list and offers a contact menu when it is tapped. init makes an empty
 * label for each entry of kColumns, and setColumns fills them later; the kind of list decides what
 * the third, fourth and sixth of them hold. The place where a touch begins is kept until it ends,
 * and there the menu is positioned and handed to the delegate.
 */
#include "screens/ranking/RankListBoxWidget.h"

#include <algorithm>

#include "model/ranking/RankingRules.h"
#include "screens/contacts/ContactPlayerWidget.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

// x places the label, and widest is the width that setColumn fits the words into.
struct Column {
    float x;
    float widest;
};
// Rank, name, value, occupation or floor, guild, camp or fight power.
constexpr Column kColumns[ranking::kColumns] = {{50, 90}, {150, 140}, {300, 110}, {421, 120}, {552, 130}, {674, 110}};
constexpr TextStyle kRowStyle = rounded(17);
// Names and guild names are typed by players: read whole, over two lines and smaller where they must.
constexpr bool kTypedColumn[ranking::kColumns] = {false, true, false, false, true, false};
// The menu stands this far below the touch, and inside the window.
constexpr float kMenuDrop = 100;
constexpr Size kWindow{800, 480};

// Keeps the whole menu visible: one 200 wide with its corner at x 700 is moved to 600. The size
// must not exceed the window, because std::clamp needs a lower bound no greater than the upper
// one.
Vec2 insideWindow(Vec2 corner, Size size) {
    return {std::clamp(corner.x, 0.0f, kWindow.width - size.width),
            std::clamp(corner.y, 0.0f, kWindow.height - size.height)};
}

}  // namespace

engine::Ref<RankListBoxWidget> RankListBoxWidget::createList(Size size, int rank, RankingList list) {
    return engine::create<RankListBoxWidget>(size, rank, list);
}

bool RankListBoxWidget::init(Size size, int rank, RankingList list) {
    list_ = list;
    if (!TeamRow::init(size, rank == 1)) return false;
    // Added in column order, since setColumn finds a label by its column's index.
    for (const Column& column : kColumns) addLabel("", column.x);
    return true;
}

void RankListBoxWidget::setColumns(const PlayerRankingInfo& row) {
    const ranking::RowTexts texts = ranking::rowTexts(row, list_);
    setTTF_Rank(texts[0]);
    setTTF_Name(texts[1]);
    setTTF_Facton(texts[4]);
    if (list_ == RankingList::Tower) {
        setTTF_ClimbingScore(texts[2]);
        setTTF_ClimbingLayer(texts[3]);
        setTTF_Fighting(texts[5]);
    } else {
        setTTF_OptionalRank(texts[2]);
        setTTF_Ocuupation(texts[3]);
        setTTF_Camp(texts[5]);
    }
}

void RankListBoxWidget::setColumn(int column, const std::string& words) {
    const Column& place = kColumns[column];
    engine::Label* shown = labelAt(static_cast<std::size_t>(column));
    if (!kTypedColumn[column]) {
        shown->setText(fitToPlace(words, kRowStyle, place.widest));
        return;
    }
    // The row's own height is the limit, so a second line does not run into the neighbouring rows.
    setFittedPlayerText(*shown, words, kRowStyle, {place.widest, height()});
}

bool RankListBoxWidget::onTouchBegan(const engine::Touch& touch) {
    if (!TeamRow::onTouchBegan(touch)) return false;
    // Kept in the row's coordinates and converted back at the end, so the menu still belongs to
    // the row if the list has moved in between.
    touchedAt_ = toLocal(touch.location);
    if (delegate_) delegate_->onChildTouchBegan();
    return true;
}

void RankListBoxWidget::onTouchEnded(const engine::Touch&) {
    // A row without contact_ takes the touch and tells the delegate that it began, but opens no
    // menu.
    if (!contact_) return;
    auto menu = engine::create<ContactPlayerWidget>();
    if (!menu) return;
    menu->setUid(uid_);
    menu->setName(name_);
    // A touch at height 250 puts the menu's corner at 150; one at 60 would give -40 and is raised
    // to 0.
    menu->setPosition(insideWindow(toWorld(touchedAt_ - Vec2(0, kMenuDrop)), menu->size()));
    if (delegate_) delegate_->onChildTouchEnd(menu);
}

}  // namespace oblin
