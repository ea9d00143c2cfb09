/*
 * Shows one of five ranking lists at a time and fills it page by page from the server's replies.
 * Setup builds the captions of all the lists hidden, and selectTab then shows the set that belongs
 * to shown_. Switching lists replaces the list box, moves the selection and asks for a first page
 * again. Replies come in through the ranking event, are checked against shown_ and become rows;
 * the first one accepted also fills the player's own line. That first reply sets replyList_ too,
 * which later page requests outside the tower list depend on.
 */
#include "screens/ranking/RankingListUILayer.h"

#include <cmath>

#include "model/player/CPersonalInfo.h"
#include "model/ranking/RankingRules.h"
#include "net/NetworkManager.h"
#include "screens/contacts/ContactPlayerWidget.h"
#include "screens/ranking/RankListBoxWidget.h"
#include "ui/Layout.h"
#include "ui/UiTopics.h"

namespace oblin {
namespace {

using enum RankingList;

constexpr Size kSize{800, 440};
// Eight rows of 37.25 fill the height of 298 exactly, so a page of ten leaves two rows to drag to.
constexpr Size kListSize{733, 298};
constexpr Vec2 kListCentre{399, 210};
constexpr ButtonLook kTab{"9901030", "9901031"};
constexpr float kTabY = 412;
constexpr float kFirstTabX = 90;
constexpr float kCaptionY = 376;
constexpr TextStyle kOwnStyle = rounded(18, kYellow);
constexpr Color kOutOfRankColor{255, 120, 90};
constexpr int kMenuTag = 10086;
// Between a caption and the words after it.
constexpr float kCaptionGap = 6;
// The first two heads belong to the tower list, the last two to the other four. The pairs share
// their places, so selectTab must keep one of them hidden.
enum HeaderTag { kTowerFloorHead = 8181, kTowerPowerHead = 8182, kOccupationHead = 8183, kCampHead = 8184 };

// The player's own value in a list, as the first page shows it; empty where it is his rank's text instead.
int ownValueOf(RankingList list, const AllPlayerRankingInfo& page) {
    // The tournament and tower values come from the reply; the rest are read from the player's own
    // data, and the level counts as 0 while he has no main hero.
    switch (list) {
        case FightPower: return player().fightPower;
        case Level: return player().mainHero() ? player().mainHero()->level : 0;
        case Arena: return page.ownRank;
        case Reputation: return player().reputation;
        case Tower: return ranking::ownTowerScore(page);
        default: return 0;
    }
}

struct ListRow {
    RankingList list;
    int tabTag;
    std::string_view tabCaption;
    std::string_view ownCaption;
    std::string_view valueCaption;
};
// The order here is the order of the tabs from left to right. The tab tags must stay clear of
// kListTag, 99, and kCloseTag, 105: onButtondown tests for the close button first, so a further
// tab numbered 105 would close the screen.
constexpr ListRow kLists[] = {
    {FightPower, 100, "9805296", "12101001", "9805278"}, {Level, 101, "9805298", "12101002", "9805164"},
    {Arena, 102, "9805300", "12101005", "9805283"},      {Reputation, 103, "9805302", "12101004", "9805284"},
    {Tower, 104, "9805499", "12101006", "9805501"},
};

// A list without a row here falls back to the first one, fight power.
const ListRow& rowOf(RankingList list) {
    const auto* found = std::ranges::find(kLists, list, &ListRow::list);
    return found == std::end(kLists) ? kLists[0] : *found;
}

// Both captions of a list stand under tags of their own, kept apart from the tabs'.
int ownCaptionTag(RankingList list) {
    return 200 + static_cast<int>(list);
}
int valueCaptionTag(RankingList list) {
    return 300 + static_cast<int>(list);
}

// The level column's head is the word the guild screens letter larger and paler: a head of another height is
// brought to the height and the yellow of the others, so that the row reads as one set.
constexpr Color kHeadInk{255, 232, 96};
// Does nothing for a missing head or one without height, which could not be divided by, nor where
// the heights differ by less than 1. For example, a head 30 high beside a model of 24 is scaled by
// 0.8.
void matchHead(engine::Node* head, const engine::Node& model) {
    if (!head || head->height() <= 0 || std::abs(head->height() - model.height()) < 1) return;
    head->setScale(model.height() / head->height());
    head->setTint(kHeadInk);
}

}  // namespace

RankingListUILayer::RankingListUILayer(RankingList list) : shown_(list) {}

bool RankingListUILayer::init() {
    setSize(kSize);
    // The callback writes to the list box and the labels, so they are built before it is
    // registered.
    uiSetup();
    observe(kRankingEvent, &RankingListUILayer::notifyCenterCallBack);
    return true;
}

void RankingListUILayer::uiSetup() {
    place(nineSlice("9905028", {756, 453}), {399, 226});
    place(picture("9905071"), {209, 423});
    place(picture("9905071"), {589, 423}).flipped();
    place(picture("9905050"), {213, 437});
    place(picture("9905050"), {591, 437});
    place(picture("9905070"), {399, 459});
    place(picture("9805304"), {399, 456});

    // The step follows the width of the tab just placed: with tabs 120 wide they stand at 90, 212,
    // 334 and so on. The tag given here is what onButtondown later looks up to find the list.
    float x = kFirstTabX;
    for (const ListRow& row : kLists) {
        Button* tab = place(button(kTab, row.tabCaption), {x, kTabY}, row.tabTag).z(1);
        x += tab->getSize().width + 2;
    }
    place(button(kCloseButton), {778, 450}, kCloseTag).z(1);

    place(nineSlice("9905035", {737, 375}), {399, 209});
    // The words begin where their caption ends: "Not ranked" centred at its point would run over the caption.
    const engine::Node* rankCaption = place(picture("12101003"), {462, 41});
    // Half the caption's width and the gap are added to its middle: a caption 80 wide gives 462 +
    // 40 + 6 = 508.
    const float rankX = rankCaption->x() + rankCaption->width() / 2 + kCaptionGap;
    // The rank number and the words for an unranked player share one place; showOwnLine shows one
    // and hides the other.
    ownRank_ = place(label("", kOwnStyle), {rankX, 41}).anchor(kLeftMiddle);
    outOfRank_ = place(label(text("RANKING_OUT_RANK"), kOwnStyle), {rankX, 41}).anchor(kLeftMiddle).hidden();
    // This x is provisional, since selectTab moves the label behind the caption of the list on
    // show.
    ownValue_ = place(label("", kOwnStyle), {310, 41}).anchor(kLeftMiddle);
    const engine::Node* rankHead = place(picture("9805282"), {83, kCaptionY});
    // Both captions of a list start hidden, because those of all five lists lie on the same two
    // points.
    for (const ListRow& row : kLists) {
        place(picture(row.ownCaption), {252, 41}, ownCaptionTag(row.list)).hidden();
        matchHead(place(picture(row.valueCaption), {332, kCaptionY}, valueCaptionTag(row.list)).hidden(), *rankHead);
    }
    place(picture("9805277"), {188, kCaptionY});
    place(picture("9805280"), {585, kCaptionY});
    place(picture("9805500"), {454, kCaptionY}, kTowerFloorHead);
    place(picture("9805278"), {707, kCaptionY}, kTowerPowerHead);
    place(picture("9805279"), {454, kCaptionY}, kOccupationHead);
    place(picture("9805281"), {707, kCaptionY}, kCampHead);

    // The list box has to exist before a page can add rows to it, and askFirstPage chooses its
    // request by the same shown_ that selectTab has just put on show.
    reInitListBox();
    selectTab(true);
    askFirstPage();
}

// Replaces the box instead of emptying it, so the rows and the scroll position of the former list
// go together. The page count returns to 1 because askFirstPage asks for that page itself; a count
// left from a longer list would make the new list's next pages look already asked.
void RankingListUILayer::reInitListBox() {
    if (list_) list_->removeFromParent();
    list_ =
        place(kit::UiListBox::createWithSize(kListSize, RankListBoxWidget::kSize.height, kit::UiStyleEnum::Vertical),
              kListCentre, kListTag)
            .z(1);
    list_->setItemAlignment(kit::UiListBox::Alignment::Center);
    list_->setTouchMoveDelegate(this, RankListBoxWidget::kSize.height, kRanksPerPage, kListSize.height, 0, 1);
    pagesAsked_ = 1;
}

// The tab, its captions and the column heads of the list on show.
void RankingListUILayer::selectTab(bool selected) {
    // Works on shown_, so a list must be deselected before shown_ changes and selected after it.
    const ListRow& row = rowOf(shown_);
    if (auto* tab = childByTag<Button>(row.tabTag)) selected ? tab->setSelect() : tab->setUnselect();
    engine::Node* ownCaption = childByTag(ownCaptionTag(shown_));
    ownCaption->setVisible(selected);
    // The value starts where the caption ends: one 80 wide gives 252 + 40 + 6 = 298. Deselecting
    // leaves the label where it is.
    if (selected) ownValue_->setPosition({ownCaption->x() + ownCaption->width() / 2 + kCaptionGap, ownValue_->y()});
    childByTag(valueCaptionTag(shown_))->setVisible(selected);
    // The column heads depend on the list alone, not on selected, so the deselecting call leaves
    // them as they were and the selecting call that follows sets them for the new list.
    const bool tower = shown_ == Tower;
    for (const int head : {kTowerFloorHead, kTowerPowerHead}) childByTag(head)->setVisible(tower);
    for (const int head : {kOccupationHead, kCampHead}) childByTag(head)->setVisible(!tower);
}

// The old tab is released while shown_ still names it. firstPage_ is raised again so that the
// first reply for the new list refills the own line, and a contact menu opened from a removed row
// is taken away. Pressing the tab already on show runs the same steps and reloads its list.
void RankingListUILayer::switchTo(RankingList list) {
    selectTab(false);
    reInitListBox();
    shown_ = list;
    firstPage_ = true;
    selectTab(true);
    doSomething_1();
    askFirstPage();
}

void RankingListUILayer::askFirstPage() {
    const auto wait = [] { Helper::showWaitting(Helper::WAITING_SOON, text("TIP_SERVER_GET_DATA_WAITTING")); };
    switch (shown_) {
        // The tournament's first request carries no starting rank, unlike the other two.
        case Arena: wait(); return network().postGetRankList_Arena();
        // Its request brings a waiting layer of its own.
        case Tower: return network().postClimbingGetRankingListInfo(firstRankOfPage(1));
        default: wait(); return network().postGetRankList(shown_, firstRankOfPage(1));
    }
}

// A fast drag may pass a page by: each one on the way is asked, in order.
void RankingListUILayer::onTouchMoveDelegate(int page) {
    // pagesAsked_ is the highest page asked so far. It never falls while the box stands: with 3
    // asked, a drag back to page 2 leaves it at 3, so dragging down again does not start over from
    // 2.
    for (const int next : ranking::pagesToAsk(pagesAsked_, page)) askPage(next);
    pagesAsked_ = std::max(pagesAsked_, page);
}

// Outside the tower, later pages name the list that the first reply carried, as showOwnLine stored
// it, while the first request names shown_. The tournament's later pages therefore go through
// postGetRankList too.
void RankingListUILayer::askPage(int page) {
    if (shown_ == Tower) return network().postClimbingGetRankingListInfo(firstRankOfPage(page));
    network().postGetRankList(replyList_, firstRankOfPage(page));
}

void RankingListUILayer::onButtondown(engine::Node* button) {
    if (!button) return;
    if (button->tag() == kCloseTag) {
        // The event goes out before close takes the layer off its parent.
        post(kPanelCloseButtonPressed);
        return close();
    }
    // A tag that belongs to no tab is ignored.
    const auto* row = std::ranges::find(kLists, button->tag(), &ListRow::tabTag);
    if (row != std::end(kLists)) switchTo(row->list);
}

// Raising firstPage_ makes the next page accepted count as a first one again.
void RankingListUILayer::close() {
    firstPage_ = true;
    stopAllActions();
    removeFromParent();
}

// ---- The pages.

void RankingListUILayer::notifyCenterCallBack(const NotifyData* event) {
    if (!event) return;
    // This way out removes the layer directly, so an override of close does not run here.
    if (event->is(RankingEvent::Close)) {
        post(kPanelCloseButtonPressed);
        return removeFromParent();
    }
    // page stays null for an event of another kind. A page refused for shown_, such as a late
    // reply after a switch, returns before the waiting layer and firstPage_ are touched, so the
    // awaited reply still finds both as they were.
    const auto* page = event->is(RankingEvent::Page) ? event->as<AllPlayerRankingInfo>() : nullptr;
    if (!page || !ranking::belongsTo(*page, shown_)) return;
    Helper::hideWaitting();
    // A page with a non-zero result adds no rows, yet if it is the first it still fills the own
    // line and uses up the flag.
    if (page->result == 0) addWidgetToListBox(*page);
    if (std::exchange(firstPage_, false)) showOwnLine(*page);
}

// Appends to the rows already there, so pages appear in the order their replies arrive. The
// contact setting is read as a row is made; changing it later leaves existing rows as they are.
void RankingListUILayer::addWidgetToListBox(const AllPlayerRankingInfo& page) {
    for (const PlayerRankingInfo& row : page.rows) {
        auto widget = RankListBoxWidget::createList(RankListBoxWidget::kSize, row.rank, shown_);
        widget->setUID(row.playerId);
        widget->setName(row.name);
        // In the tournament list a row makes no menu at all.
        widget->setContact(contact_ && shown_ != Arena);
        widget->setColumns(row);
        widget->setBaseTouchDelegate(this);
        list_->addItem(widget);
    }
}

void RankingListUILayer::showOwnLine(const AllPlayerRankingInfo& page) {
    // An own rank of 0 means the player is not in the list.
    const bool ranked = page.ownRank != 0;
    ownRank_->setVisible(ranked);
    outOfRank_->setVisible(!ranked);
    if (ranked) ownRank_->setText(formatText("%d", page.ownRank));
    replyList_ = page.list;
    // In these two lists the value depends on the ranking, so an unranked player gets words in
    // place of a number. In the level list an own rank of 0 still shows his level beside the words
    // for unranked.
    const bool rankIsValue = page.list == Arena || page.list == Tower;
    if (rankIsValue && !ranked) {
        ownValue_->setText(text("RANKING_OUT_RANK"));
        ownValue_->setTint(kOutOfRankColor);
    } else {
        ownValue_->setText(formatText("%d", ownValueOf(page.list, page)));
        // The label is shared by all the lists, so the colour of an earlier unranked line has to
        // be undone.
        ownValue_->setTint(kOwnStyle.color);
    }
}

// ---- The contact menu.

void RankingListUILayer::onChildTouchEnd(ContactPlayerWidget* menu) {
    // The menu already open goes first, so at most one stands at a time; a null menu just closes
    // it.
    doSomething_1();
    if (!menu) return;
    // The position is converted before the menu is placed, since the call to place reads it back
    // as a point in this layer.
    menu->setPosition(toLocal(menu->position()));
    menu->setBaseTouchDeleate(this);
    place(engine::Ref<ContactPlayerWidget>(menu), menu->position(), kMenuTag).z(5);
}

// Does nothing when no menu is open, so callers need not check.
void RankingListUILayer::doSomething_1() {
    if (Node* menu = childByTag(kMenuTag)) menu->removeFromParent();
}

}  // namespace oblin
