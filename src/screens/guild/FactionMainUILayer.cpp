/*
 * Lays out the player's own guild and fills it from the server's record. init builds the empty
 * fields, the member table and a pager; onOpened asks for the record, and the answer comes through
 * notifyCenterCallBack to onDetail, which copies it into the inherited detail_ and refreshes the
 * fields. Buttons are told apart by tag and either switch to another guild screen or start a
 * request whose answer takes the same notice route. onOpened closes the screen when there is no
 * detail_, because the later handlers read it without a test.
 */
#include "screens/guild/FactionMainUILayer.h"

#include "base/PlayerText.h"
#include "model/guild/FactionRules.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"
#include "ui/kit/UiSlidePage.h"
#include "ui/widgets/Progress.h"

namespace oblin {
namespace {

constexpr Color kTitleInk{255, 180, 0};
constexpr TextStyle kTitleStyle = bold(16, kTitleInk).outlined();
constexpr Size kPage{201, 330};
constexpr Vec2 kPagerAt{683, 183};
constexpr float kArrowSwing = 20;
constexpr float kArrowSeconds = 0.4f;
constexpr float kBarSeconds = 0.5f;

// One row of the operations page: the tag that onButtondown switches on, the picture of the button
// and the icon beside it.
struct Operation {
    int tag;
    std::string_view picture;
    std::string_view icon;
};

// The sign of outward sets the direction: placePages passes 20 for the arrow at x 170 and -20 for
// the one at x 33, so each swings towards its own side of the 201-wide page.
engine::Node* placeArrow(engine::Node* page, std::string_view name, Vec2 at, float outward) {
    return place(page, picture(name), at).run(bob({outward, 0}, kArrowSeconds));
}

}  // namespace

bool FactionMainUILayer::init() {
    if (!FactionUILayerBase::init()) return false;
    showTitle(text("FACTION_MAIN_TITLE"));
    place(nineSlice("9905035", {762, 78}), {400, 394});
    createInfoLabel("9805167", {50, 411}, kLevelTag);
    createInfoLabel("9805168", {293, 411}, kMembersTag);
    createInfoLabel("9805171", {592, 411}, kWealthTag);
    createInfoLabel("9805169", {50, 377}, kRankTag);

    place(picture("9805170"), {293, 377});
    // The text and the bar share a centre, so the label takes z 2 to stay readable above the bar
    // at z 1.
    place(label("0/0", bold(16)), {451, 377}, kExperienceTag).z(2);
    bar_ = place(Progress::create(100, 100, "9905014", {}, "9901011", {}), {451, 377}, kBarTag).z(1);
    // onDetail uses bar_ untested, so init has to fail here rather than leave it null.
    if (!bar_) return false;
    bar_->fillFromLeft();

    place(nineSlice("9905036", {554, 330}), {297, 183});
    constexpr std::pair<float, std::string_view> kHeads[] = {
        {63, "9805162"}, {164, "9805163"}, {257, "9805164"}, {363, "9805165"}, {476, "9805166"}};
    for (const auto& [x, caption] : kHeads) place(picture(caption), {x, 310});
    table_ = place(Table::create({297, 160}, {550, 288}, this, true), {297, 160}, kTableTag).z(2);
    if (!table_) return false;

    place(nineSlice("9905036", kPage), kPagerAt);
    placePages();
    // Observed last, when the table, the bar and the labels that onDetail fills are in place.
    observe(kFactionMainEvent, &FactionMainUILayer::notifyCenterCallBack);
    return true;
}

// Puts the field 2 to the right of its caption, whatever the caption's width. For a caption 60
// wide at x 50, the caption ends at 80, the field's centre is 50 + 195 / 2 + 2 = 149.5, its left
// edge is 82, and the text starts 4 further in at 86. The tag goes on the empty label so that
// setNumber can find it later.
void FactionMainUILayer::createInfoLabel(std::string_view caption, Vec2 at, int tag) {
    constexpr Size kField{135, 29};
    constexpr float kInset = 4;
    const float captionWidth = place(picture(caption), at)->width();
    const float fieldX = at.x + (captionWidth + kField.width) / 2 + 2;
    place(nineSlice("9905040", kField), {fieldX, at.y});
    place(label("", bold(16)), {fieldX - kField.width / 2 + kInset, at.y}, tag).anchor(kLeftMiddle).z(2);
}

// Adds the pages in the order in which they are turned. The first has no left arrow and the last
// no right one, since nothing lies beyond them.
void FactionMainUILayer::placePages() {
    pager_ = place(com::tavelin::UiSlidePage::create(kPage, com::tavelin::UiStyleEnum::Horizontal), kPagerAt, kPagerTag)
                 .z(2);
    const auto newPage = [] {
        auto page = com::tavelin::UiObject::createWithClaim(false);
        page->setSize(kPage);
        page->setAnchor(kMiddle);
        return page;
    };

    auto notice = newPage();
    place(notice, picture("9805121"), {101, 301});
    placeArrow(notice, "9905042", {170, 301}, kArrowSwing);
    notice_ = place(notice, label("", bold(16).boxed({173, 264})), {19, 269}).anchor(kLeftTop);
    pager_->addItem(notice);

    auto operations = newPage();
    placeArrow(operations, "9905041", {33, 301}, -kArrowSwing);
    placeArrow(operations, "9905042", {170, 301}, kArrowSwing);
    place(operations, picture("9805119"), {101, 301});
    constexpr Operation kOperations[] = {{kDonateTag, "9805200", "901201"},
                                         {kManageTag, "9805201", "901202"},
                                         {kImpeachTag, "9805202", "901203"},
                                         {kOtherGuildsTag, "9805203", "901204"},
                                         {kQuitTag, "9805204", "901205"}};
    constexpr float kStep = 57;
    for (std::size_t i = 0; i < std::size(kOperations); ++i) {
        // Five rows land at y 241, 184, 127, 70 and 13. A sixth would come to -44, off the page,
        // so another operation needs a smaller step.
        const float y = 241 - kStep * static_cast<float>(i);
        const Operation& each = kOperations[i];
        place(operations, button({each.picture, each.picture}), {101, y}, each.tag).z(0);
        place(operations, picture(each.icon), {41, y + 15}).z(1);
    }
    pager_->addItem(operations);

    auto activity = newPage();
    placeArrow(activity, "9905041", {33, 301}, -kArrowSwing);
    place(activity, picture("9805120"), {101, 301});
    place(activity, button({"9805205", "9805205"}), {101, 241}, kShopTag).z(0);
    place(activity, picture("901206"), {41, 256}).z(1);
    pager_->addItem(activity);
}

void FactionMainUILayer::onButtondown(engine::Node* button) {
    // A null button becomes tag -1, which matches no case and ends in the check below.
    switch (button ? button->tag() : -1) {
        case kDonateTag: return onClickDonate();
        case kManageTag: return onClickManager();
        case kImpeachTag: return onClickDelate();
        case kOtherGuildsTag: return onClickOtherFaction();
        case kQuitTag: return onClickQuit();
        case kShopTag: return onClickShop();
        default: check(false, "the main guild screen has no such button");
    }
}

// The screen opens with blank fields; they are filled when the Detail notice answers this request.
void FactionMainUILayer::onOpened() {
    if (!check(detail_, "the main guild screen has no record to fill")) return onClickClose();
    waitThenSend(Helper::WAITING_NORMAL, {}, [] { network().postFactionGetDetail(); });
}

// Runs in init with a general heading and again in onDetail with the guild's name, so the earlier
// label is removed first or the two would overlap. The name is fitted with the same style it is
// drawn in, to keep within kWidestTitle.
void FactionMainUILayer::showTitle(std::string_view name) {
    if (Node* old = childByTag(kTitleTag)) old->removeFromParent();
    place(label(fitToPlace(name, kTitleStyle, kWidestTitle), kTitleStyle), {400, 453}, kTitleTag).z(1);
}

void FactionMainUILayer::setNumber(int tag, std::string_view words) {
    if (auto* shown = childByTag<engine::Label>(tag); check(shown, "a number of the guild has no label")) {
        shown->setText(words);
    }
}

// Each event type carries its own record: Detail a whole FactionDetail, Quit and Impeached a bare
// result code. Reading the wrong type for an event would misread its data, so a new event needs
// its own case.
void FactionMainUILayer::notifyCenterCallBack(const NotifyData* data) {
    if (!check(data, "a guild notice came without its data")) return;
    switch (data->type<FactionEvent>()) {
        case FactionEvent::Detail:
            return readRecord<FactionDetail>(*data, "the guild's record is unreadable",
                                             [this](const FactionDetail& record) { onDetail(record); });
        case FactionEvent::Quit:
            return readRecord<int>(*data, "the answer to quitting is unreadable",
                                   [this](const int& record) { onQuit(record); });
        case FactionEvent::Impeached:
            return readRecord<int>(*data, "the impeachment's answer is unreadable",
                                   [this](const int& record) { onImpeached(record); });
        default: check(false, "the main guild screen takes no such notice");
    }
}

void FactionMainUILayer::onDetail(const FactionDetail& detail) {
    *detail_ = detail;
    // Rows are keyed as in the member map, and the view is updated once after the loop instead of
    // for each member.
    for (const auto& [key, member] : detail_->members) table_->insertCellAtIndex(member, key, false);
    table_->updateView();
    showTitle(detail_->name);
    setNumber(kLevelTag, formatText("%d", detail_->level));
    setNumber(kMembersTag, formatText("%d/%d", detail_->memberCount, detail_->memberLimit));
    setNumber(kWealthTag, formatText("%d", detail_->wealth));
    setNumber(kRankTag, formatText("%d", detail_->index));
    setNumber(kExperienceTag, formatText("%d/%d", detail_->experience, detail_->nextLevelExperience));
    // The full value is set before the bar moves, so that the experience is measured against this
    // level's limit. With 300 of 1200 the bar starts at 0 and grows to a quarter in half a second.
    bar_->setFullValue(static_cast<float>(detail_->nextLevelExperience));
    bar_->setNowValue(0);
    bar_->updateValue(kBarSeconds, static_cast<float>(detail_->experience));
    notice_->setText(withoutControls(detail_->notice, Lines::Several));
}

// Does not switch screens itself: the role may have changed since it was last read, so the switch
// waits for confirmMyRole.
void FactionMainUILayer::onClickManager() {
    askRoleAgain(kConfirmRoleForManager);
}

// The role is stored even when it does not allow managing, so that onClickDelate judges by the
// fresh value too.
void FactionMainUILayer::confirmMyRole(FactionRole role) {
    myRole_ = role;
    if (!mayManage(role)) return showTipOf("FACTION_TIP_ROLE");
    switchTo(FactionScreen::Manager);
}

void FactionMainUILayer::onClickDelate() {
    // An empty refusal means the action is allowed; otherwise it is the key of the tip to show.
    if (const std::string_view refusal = factionRefusal(myRole_, FactionAction::Impeach, nullptr, 0);
        !refusal.empty()) {
        return showTipOf(refusal);
    }
    int leader = -1;
    for (const auto& [key, member] : detail_->members) {
        if (member.role == kFactionLeader) {
            leader = member.uid;
            break;
        }
    }
    check(leader != -1, "the guild has no leader to impeach");
    // leader is captured by value because the local may be gone by the time the request is sent.
    waitThenSend(Helper::WAITING_NORMAL, {}, [leader] { network().postFactionDelate(leader); });
}

// Code 0 makes this player the leader, so myRole_ is changed at once and the server is then asked
// to confirm it. Any other code leaves the role as it was.
void FactionMainUILayer::onImpeached(int code) {
    if (code != 0) return showTipOf("FACTION_ERROR_DELATE");
    myRole_ = kFactionLeader;
    showTipOf("FACTION_SUCCESS_DELATE");
    askRoleAgain();
}

// The sole remaining member is warned with the dismissal text, others with the one about time.
// Both confirmations send the same request.
void FactionMainUILayer::onClickQuit() {
    const bool isLast = detail_->members.size() == 1;
    confirm(text(isLast ? "FACTION_TIP_QUIT_DISMISS" : "FACTION_TIP_QUIT_TIME"), [] { onClickOK(); });
}

// The quit is confirmed.
void FactionMainUILayer::onClickOK() {
    waitThenSend(Helper::WAITING_NORMAL, {}, [] { network().postFactionQuit(); });
}

// A refused quit leaves the screen open; only code 0 closes it.
void FactionMainUILayer::onQuit(int code) {
    if (code != 0) return showTipOf("FACTION_ERROR_QUIT");
    showTipOf("FACTION_SUCCESS_QUIT");
    onClickClose();
}

}  // namespace oblin
