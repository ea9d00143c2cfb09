/*
 * Fills the guide tab: a column of categories on the left and the entries of the chosen one on the
 * right. The table is read once in init, and each category button takes a copy of its category
 * with all entries. A press hands the button back to the layer, which moves the highlight, swaps
 * the title and rebuilds the entry list from that copy. An entry's button jumps to its function
 * and, on success, posts the event that closes the window around the tabs.
 */
#include "screens/activity/GuideEverydayLayer.h"

#include "core/SQLiteManager.h"
#include "model/activity/ActivitySchedule.h"
#include "model/player/CPersonalInfo.h"
#include "screens/common/GoTo.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr Color kLocked{100, 100, 100};
constexpr Vec2 kTitleAt{509, 400};
constexpr int kMostStars = 5;
constexpr float kStarScale = 0.6f;
// These two lead anywhere at all; the second only from level 20.
constexpr int kVipViewer = 314;
constexpr int kErrands = 315;
constexpr int kErrandsLevel = 20;

// The title picture of each category that has one.
constexpr std::pair<int, std::string_view> kTitles[] = {
    {1, "14301031"}, {2, "14301024"}, {3, "14301025"}, {4, "14301026"},
    {5, "14301046"}, {6, "14301043"}, {7, "14301044"}, {8, "14301045"},
};

// Decides whether an entry gets a live button. Ordinary ids must be among the player's functions;
// the two special ids need just one function of any kind. For 315, level 19 fails and level 20
// passes on to that test, while 314 has no level test.
bool leadsSomewhere(int functionId) {
    const auto& functions = player().functions;
    if (functionId == kErrands) {
        const CRoleInfo* hero = player().mainHero();
        // A missing main hero counts as too low a level.
        if (!hero || hero->level < kErrandsLevel) return false;
    }
    if (functionId == kVipViewer || functionId == kErrands) return !functions.empty();
    return functions.contains(functionId);
}

}  // namespace

bool GuideButtonImage::init(const GuideEverydayConfig& category, bool enabled, GuideEverydayLayer* guide) {
    category_ = category;
    // The guide is held as a plain pointer, so it must outlive the button. It does so as long as
    // the button stays in the guide's own list.
    buildTile([this, guide] { guide->selectImageBtnDelegate(this); });
    // An icon that is not a known picture is looked for by path in the item icon folder instead.
    auto* icon = place(hasPicture(category.icon) ? picture(category.icon)
                                                 : picture(Helper::getJpgPath("20000/daoju_icon/", category.icon)),
                       kIconAt)
                     .z(kAboveFrame)
                     .get();
    place(picture("13201012"), kIconAt).z(kAboveFrame);
    place(label(category.name, regular(20)), {124, 45}).z(kAboveFrame);
    // Locking dims the icon alone; the press handler is set either way.
    if (!enabled) icon->setTint(kLocked);
    return true;
}

bool GuideDetailWidget::init(const GuideDetailConfig& entry) {
    // Kept for the press handler, which needs the function id after init has returned.
    entry_ = entry;
    setSize({534, 108});
    setAnchor(kMiddle);
    place(picture("14301021"), {267, 59});
    place(picture("14301020"), {52, 54});
    place(picture(entry.icon), {52, 54});
    place(label(entry.description, rounded(17)), {104, 79}).anchor(kLeftMiddle);
    for (int star = 0; star < kMostStars; ++star) {
        // The stars stand 30 apart, from x 114 for the first to 234 for the fifth.
        const Vec2 at{114.0f + 30 * star, 34};
        auto* empty = place(picture("10501030"), at).scale(kStarScale).get();
        // The filled star is a child of the empty one and so takes on its scale. With 3 stars,
        // indexes 0 to 2 are filled; a count above five fills five, and zero or less none.
        if (star < entry.stars) place(empty, picture("10501029"), middleOf(empty));
    }
    if (leadsSomewhere(entry.functionId)) {
        place(button(kDialogButton, "98010073"), {457, 36}).onPress([this] {
            if (goTo(shortcuts::kGuideEntries, entry_.functionId))
                post(kScheduleEvent, NotifyData{ScheduleEvent::Close});
        });
    } else {
        place(darkButton("9901010", "14301033"), {457, 36}).enabled(false);
    }
    return true;
}

bool GuideEverydayLayer::init() {
    // Has to come first, because each button copies its category when it is made and would miss
    // entries loaded later.
    getConfigFromDB();
    place(nineSlice("9905035", {762, 415}), {400, 225}).anchor(kMiddle);
    place(nineSlice("9905036", {206, 401}), {129, 225}).anchor(kMiddle);
    place(nineSlice("9905036", {530, 401}), {500, 225}).anchor(kMiddle);
    auto* list = place(kit::UiListBox::createWithSize({182, 341}, 0, kit::UiStyleEnum::Vertical), {129, 225})
                     .anchor(kMiddle)
                     .get();
    list->setItemAlignment(kit::UiListBox::Alignment::Center);
    for (const auto& [id, category] : categories_) {
        auto button = GuideButtonImage::create(category, true, this);
        // Plain pointers in the order of the list, so the front one is the topmost category,
        // chosen at the end of init.
        buttons_.push_back(button.get());
        list->addItem(button);
    }
    entries_ = place(kit::UiListBox::createWithSize({535, 346}, 0, kit::UiStyleEnum::Vertical), {500, 200})
                   .anchor(kMiddle)
                   .get();
    entries_->setItemAlignment(kit::UiListBox::Alignment::Center);
    place(picture("9901005"), {129, 403});
    place(picture("9901005"), {129, 49}).with([](engine::Sprite& hint) { hint.setFlipY(true); });
    // An empty table has nothing to choose.
    if (!buttons_.empty()) selectImageBtnDelegate(buttons_.front());
    return true;
}

// Works in two passes: the first collects the categories, the second queries the entries of each.
// Starting from an empty container keeps a repeated call from doubling the entries.
void GuideEverydayLayer::getConfigFromDB() {
    categories_.clear();
    for (const sql::Row& row : db().query("SELECT * FROM tbl_guide_everyday_conf")) {
        const int id = row.getInt("mainId");
        // The first row of a mainId supplies the icon and the name, and later rows with that id
        // change nothing here. Rows with mainId 1, 1 and 2 make two categories.
        if (!categories_.contains(id)) {
            categories_[id] = {.id = id, .icon = row.getText("mainIconRes"), .name = row.getText("mainName")};
        }
    }
    for (auto& [id, category] : categories_) {
        for (const sql::Row& row : db().query("SELECT * FROM tbl_guide_everyday_conf where mainId = @id", id)) {
            category.entries.push_back({.id = row.getInt("Id"),
                                        .category = id,
                                        .icon = row.getText("iconRes"),
                                        .stars = row.getInt("starCount"),
                                        .description = row.getText("desc"),
                                        .functionId = row.getInt("funcID")});
        }
    }
}

// Also called from init, so the first choice takes the same path as a press. The highlight is
// cleared on all buttons, which saves remembering the previous one.
void GuideEverydayLayer::selectImageBtnDelegate(GuideButtonImage* chosen) {
    for (GuideButtonImage* button : buttons_) button->setSelectEffect(false);
    for (const auto& title : titles_) {
        if (title) title->removeFromParent();
    }
    // The removed pictures must not stay in the list, or the next choice would remove them again.
    titles_.clear();
    const int id = chosen->category().id;
    const auto title = std::ranges::find(kTitles, id, &std::pair<int, std::string_view>::first);
    // A category outside the table, such as id 9, gets neither the title nor its backing picture.
    if (title != std::end(kTitles)) {
        titles_.push_back(place(picture("14301015"), kTitleAt).get());
        titles_.push_back(place(picture(title->second), kTitleAt).get());
    }
    chosen->setSelectEffect(true);
    // Without this the new entries would be added below those of the previous category. A category
    // without entries leaves the list empty.
    entries_->removeAllItem();
    for (const GuideDetailConfig& entry : chosen->category().entries)
        entries_->addItem(GuideDetailWidget::create(entry));
}

}  // namespace oblin
