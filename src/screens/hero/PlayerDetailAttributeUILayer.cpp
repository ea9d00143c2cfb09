/*
 * Builds the details panel from a copy of the attributes taken in init, with tabs that choose a
 * page by index. The numbers page is made once and afterwards shown or hidden, while the other two
 * pages only give a tip. Opening and closing set a flag in globals() that the hero's sheet reads,
 * and closing tells an open sheet to return to the centre.
 */
#include "screens/hero/PlayerDetailAttributeUILayer.h"

#include "core/GlobalManager.h"
#include "model/city/HudTopics.h"
#include "model/player/PlayerTopics.h"
#include "screens/bag/Slides.h"
#include "ui/Layout.h"
#include "ui/widgets/TabButton.h"

namespace oblin {
namespace {

constexpr Size kFrameSize{307, 401};
// A page's tag is this plus its PageID, so the three pages have the tags 2, 3 and 4.
constexpr int kFirstPageTag = 2;
constexpr int kTitleButton = 0;
constexpr int kTitleLabel = 1;

// A figure of the panel: the label's tag, its column and row, and what it shows.
struct Figure {
    int tag;
    bool right;
    float y;
    // A lambda converts to this pointer only if it returns exactly double, so one that reads a
    // figure of another type has to name the return type.
    double (*value)(const DynamicEntityInfo&);
};

// The order within a column chooses the caption, because init numbers the pictures as it goes. The
// seven left entries take 98010042 to 98010048 and the right ones go on from 98010049, so an
// eighth on the left would show a caption of the right column. Rows are 35 apart; the left column
// starts one row lower, since the level stands at 295.
constexpr Figure kFigures[] = {
    {4, false, 260, [](const DynamicEntityInfo& e) -> double { return e.attack.normal; }},
    {6, false, 225, [](const DynamicEntityInfo& e) -> double { return e.attack.magic; }},
    {8, false, 190, [](const DynamicEntityInfo& e) -> double { return e.attack.stunt; }},
    {10, false, 155, [](const DynamicEntityInfo& e) { return e.ratingValues.crit; }},
    {12, false, 120, [](const DynamicEntityInfo& e) { return e.ratingValues.pierce; }},
    {14, false, 85, [](const DynamicEntityInfo& e) { return e.ratingValues.hit; }},
    {16, false, 50, [](const DynamicEntityInfo& e) { return e.ratingValues.critDamage; }},
    {3, true, 295, [](const DynamicEntityInfo& e) -> double { return e.life; }},
    {5, true, 260, [](const DynamicEntityInfo& e) -> double { return e.defence.normal; }},
    {7, true, 225, [](const DynamicEntityInfo& e) -> double { return e.defence.magic; }},
    {9, true, 190, [](const DynamicEntityInfo& e) -> double { return e.defence.stunt; }},
    {11, true, 155, [](const DynamicEntityInfo& e) { return e.ratingValues.antiCrit; }},
    {13, true, 120, [](const DynamicEntityInfo& e) { return e.ratingValues.resist; }},
    {15, true, 85, [](const DynamicEntityInfo& e) { return e.ratingValues.dodge; }},
    {17, true, 50, [](const DynamicEntityInfo& e) { return e.ratingValues.toughness; }},
};
constexpr int kLevelTag = 2;
constexpr int kFirstLeftPicture = 98010042;
constexpr int kFirstRightPicture = 98010049;

// The numbers page.
class DetailInfoPanel : public Screen<engine::Layer> {
public:
    bool init(const PlayerAttributeInfo& info) {
        info_ = info;
        const auto* back = place(picture("10301001"), {153, 194}).get();
        setSize(back->size());
        place(picture("98010059"), {41, 333}).z(1);
        place(label(info.designation, regular(16).boxed({150, 20}, HAlign::Left, VAlign::Center)), {67, 333},
              kTitleLabel)
            .anchor(kLeftMiddle)
            .z(1);
        if (info.isMe) place(button(kDialogButton, "98010057"), {241, 333}, kTitleButton).z(1);

        // Half the width of the level's caption serves all rows, so the figures of a column begin
        // at the same x whatever their own captions measure. The level's 44 is the left column's
        // 41 plus the same gap of 3.
        const float labelOffset = place(picture("98010066"), {41, 295}).z(1)->width() / 2;
        addFigure(kLevelTag, {labelOffset + 44, 295}, info.entity.level);
        int left = kFirstLeftPicture;
        int right = kFirstRightPicture;
        for (const Figure& figure : kFigures) {
            const float x = figure.right ? 185 : 41;
            place(picture(std::to_string(figure.right ? right++ : left++)), {x, figure.y}).z(1);
            addFigure(figure.tag, {labelOffset + x + 3, figure.y},
                      static_cast<int>(figure.value(info.entity)) + PlayerDetailAttributeUILayer::kShownBonus);
        }
        return true;
    }

    void onButtondown(engine::Node* pressed) override {
        if (pressed->tag() != kTitleButton) return;
        globals().pushOnNewComerGuide(1);
        post(kTitlesWanted);
    }

private:
    void addFigure(int tag, Vec2 at, int value) {
        place(label(std::to_string(value), regular(16)), at, tag).anchor(kLeftMiddle).z(1);
    }

    PlayerAttributeInfo info_;
};

}  // namespace

bool PlayerDetailAttributeUILayer::init(const PlayerAttributeInfo& info) {
    info_ = info;
    createDialogWithCloseBtn(kFrameSize, "9805299");
    setSize(kFrameSize);
    tabs_ = place(TabButton::create(), {});
    // The order of adding has to match PageID, because onTabButtonDown passes the tab's index
    // straight to showPage. Another player's panel has the first tab only.
    tabs_->addButton({50, 382}, "9901034", "9901035", "98010064", "98010064");
    if (info_.isMe) {
        tabs_->addButton({117, 382}, "9901034", "9901035", "98010062", "98010062");
        tabs_->addButton({184, 382}, "9901034", "9901035", "98010060", "98010060");
    }
    tabs_->setDelegate(this);
    observe(kAttributeDetailEvent, &PlayerDetailAttributeUILayer::onEvent);
    return true;
}

void PlayerDetailAttributeUILayer::onOpened() {
    globals().setPlayerAttributeDetailDlgOpended(true);
    showPage(Detail);
}

void PlayerDetailAttributeUILayer::onClosing() {
    // Cleared before the event is posted, because the sheet goes back to the centre only when it
    // finds this panel closed.
    globals().setPlayerAttributeDetailDlgOpended(false);
    if (globals().getPlayerAttributeDialogOpened())
        post(kAttributeScreenEvent, NotifyData{AttributeScreenEvent::BackToCentre});
}

void PlayerDetailAttributeUILayer::showPage(int page) {
    for (int tag = kFirstPageTag; tag <= kFirstPageTag + Culture; ++tag) {
        // The numbers page is kept and only hidden below, so the loop removes just the tags 3 and
        // 4.
        if (tag != kFirstPageTag) removeChildByTag(tag);
    }
    if (Node* detail = childByTag(kFirstPageTag)) detail->setVisible(page == Detail);
    switch (page) {
        case Detail: return showPageDetail();
        case Medicine: return showPageMedicine();
        default: return showPageCulture();
    }
}

// The pills and the training have no page yet.
void PlayerDetailAttributeUILayer::showPageMedicine() {
    Helper::showTip(text("TIP_FUNC_NOT_OPEN"));
}

void PlayerDetailAttributeUILayer::showPageCulture() {
    Helper::showTip(text("TIP_FUNC_NOT_OPEN"));
}

void PlayerDetailAttributeUILayer::showPageDetail() {
    // The page is built on the first call, made from onOpened, and later calls only show it again.
    // It therefore keeps the figures of info_ as they stood then.
    if (Node* detail = childByTag(kFirstPageTag)) return detail->setVisible(true);
    place(engine::create<DetailInfoPanel>(info_), {}, kFirstPageTag).z(1);
}

void PlayerDetailAttributeUILayer::onEvent(const NotifyData* event) {
    if (!event) return;
    if (event->is(AttributeDetailEvent::Close)) return removeFromParent();
    // Any event but Close is taken as a call back to the centre. It is followed only once the
    // sheet is gone; while the sheet is open the panel keeps its place beside it.
    if (!globals().getPlayerAttributeDialogOpened()) slideTo(*this, com::tavelin::DialogActionType::Center);
}

}  // namespace oblin
