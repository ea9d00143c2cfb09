/*
 * Builds the forge's board and keeps its selection, tab and tick, while the business is left to
 * virtual callbacks. initBoard sets up the nodes, and initEquips then draws the heroes' pieces
 * over the empty slots. Touches on slots, tabs and buttons end in menuEquipSelCallback,
 * exchangeTab, menuOKCallback and menuAssCallback, which a derived screen can extend.
 * slotPictures_ holds the picture id for each filled slot, and slotSprites_ holds the node drawn
 * for it, if there is one.
 */
#include "screens/forge/CUpGradeBaseUILayer.h"

#include <array>

#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/GoodsNames.h"
#include "model/player/CPersonalInfo.h"
#include "ui/Helper.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kFrameSize{619, 406};
constexpr Vec2 kOkPlace{549, 45};
constexpr Vec2 kTickPlace{40, 45};
constexpr std::uint8_t kShown = 255;
constexpr std::uint8_t kGone = 0;

struct EquipSlot {
    int slot;
    std::string_view emptyPicture;
    Vec2 at;
};

constexpr auto kSlotLayout = std::to_array<EquipSlot>({{1, "9905130", {260, 306}},
                                                       {2, "9905131", {283, 226}},
                                                       {3, "9905127", {260, 146}},
                                                       {4, "9905126", {89, 306}},
                                                       {5, "9905129", {67, 226}},
                                                       {6, "9905128", {89, 146}}});

struct TabLook {
    enumUpgradeType tab;
    float x;
    std::string_view caption;
    std::string_view okCaption;
};

constexpr auto kTabs = std::to_array<TabLook>({{enumUpgradeType::Reinforce, 75, "98010110", "98010116"},
                                               {enumUpgradeType::Rebuild, 174, "98010112", "98010118"},
                                               {enumUpgradeType::Upgrade, 273, "98010114", "98010120"}});
constexpr float kTabY = 388;
constexpr float kTabCaptionY = 384;
// Below the first slot's tag.
constexpr int kSelectedTabOffset = 3;

// Null for a number outside 1 to 6; callers use that to turn away unknown slots. The pointer leads
// into a constant table and stays valid.
const EquipSlot* slotOf(int slot) {
    const auto found = std::ranges::find(kSlotLayout, slot, &EquipSlot::slot);
    return found == kSlotLayout.end() ? nullptr : &*found;
}

// Each tab owns two tags, one for its button and one, 3 higher, for its selected picture. The two
// groups stay apart as long as the three tab values are consecutive.
int tabTag(enumUpgradeType tab, int offset = 0) {
    return static_cast<int>(CUpGradeBaseUILayer::Tag::FirstTab) + static_cast<int>(tab) + offset;
}

}  // namespace

bool CUpGradeBaseUILayer::initBoard() {
    createDialogWithCloseBtn(kFrameSize, "9805236");
    place(picture("11401007"), {175, 220});
    place(nineSlice("9905012", {257, 194}), {468, 275});
    place(nineSlice("9905012", {479, 38}), {262, 46});
    // Without a main hero the board is still built, only without the portrait.
    if (const CRoleInfo* hero = player().mainHero()) {
        place(picture(Helper::getPngPath("20000/lead_icon/", common_utils::getPersonRes(hero->occupation))), {185, 230})
            .scale(0.7f, 0.66f);
    }
    for (const EquipSlot& slot : kSlotLayout) initIconBG(slot.emptyPicture, slot.slot, slot.at);
    place(button(kDialogButton), kOkPlace, Tag::Ok).onPress([this] { menuOKCallback(); });
    place(button({"9901019"}), kTickPlace, Tag::Assistance).onPress([this] { menuAssCallback(); });
    assText_ = place(label("", bold(17)), {55, 45}).anchor(kLeftMiddle).z(1);
    // The tick is there from the start at opacity 0, so switching it on or off changes only the
    // opacity.
    tick_ = place(picture("9901020"), kTickPlace).opacity(kGone).z(1);
    // The first entry of kTabs is Reinforce, which matches the initial value of tab_. The caption
    // is a node of its own over the button, so that a tab change can swap it alone.
    okCaption_ = place(picture(kTabs[0].okCaption), kOkPlace).z(1);
    initTab();
    return true;
}

void CUpGradeBaseUILayer::initTab() {
    // Three nodes share a tab's x: the button at the bottom, the selected picture at z 1 and the
    // caption at z 2, which stays readable over either.
    for (const TabLook& look : kTabs) {
        place(button({"9901030"}), {look.x, kTabY}, tabTag(look.tab)).onPress([this, tab = look.tab] {
            menuTabCallback(tab);
        });
        place(picture("9901031"), {look.x, kTabY}, tabTag(look.tab, kSelectedTabOffset)).z(1);
        place(picture(look.caption), {look.x, kTabCaptionY}).z(2);
    }
    showTabLook(enumUpgradeType::Reinforce);
}

// Exactly one of a tab's two pictures is opaque at a time. The button of the selected tab is only
// faded, not removed, and menuTabCallback ignores a press on the current tab.
void CUpGradeBaseUILayer::showTabLook(enumUpgradeType current) {
    for (const TabLook& look : kTabs) {
        const bool selected = look.tab == current;
        if (Node* clickable = childByTag(tabTag(look.tab))) clickable->setOpacity(selected ? kGone : kShown);
        if (Node* chosen = childByTag(tabTag(look.tab, kSelectedTabOffset)))
            chosen->setOpacity(selected ? kShown : kGone);
    }
}

// Both refusals come before any change, so a tab that isn't open yet leaves the look, the caption
// and tab_ as they were. tab_ is set before exchangeTab runs, so an override that asks
// currentTab() gets the new tab.
void CUpGradeBaseUILayer::menuTabCallback(enumUpgradeType tab) {
    if (tab == tab_) return;
    if (tab == enumUpgradeType::Upgrade && !player().isFunctionOpen(kUpgradeFunction)) {
        std::string warning;
        Helper::getWarningByOpenFuncID(warning, kUpgradeFunction);
        return Helper::showTip(warning);
    }
    showTabLook(tab);
    if (okCaption_) okCaption_->removeFromParent();
    // The search can't miss: initTab makes the tab buttons from this same table, and they are the
    // callers.
    const auto look = std::ranges::find(kTabs, tab, &TabLook::tab);
    okCaption_ = place(picture(look->okCaption), kOkPlace).z(1);
    tab_ = tab;
    exchangeTab(tab);
}

// Goes through the heroes in their stored order, which decides whose piece is recorded when two
// share a slot.
void CUpGradeBaseUILayer::initEquips() {
    slotPictures_.clear();
    for (const CRoleInfo& hero : player().heroes) {
        for (const auto& [slot, piece] : hero.equipment) initEquip(slot, piece);
    }
}

void CUpGradeBaseUILayer::initEquip(int slot, const CEquipInfo& piece) {
    // A piece without a row is recorded with picture id -1, so its slot still counts as filled in
    // slotPictures_ although nothing is drawn.
    const auto row = db().first("Select * from tbl_bag_equipmaterial_conf where ID=@id", piece.goodsId);
    const int pictureId = row ? row.getInt("RID") : -1;
    // Of two heroes with a piece in one slot, the first keeps the slot; the picture is the last drawn.
    slotPictures_.try_emplace(slot, pictureId);
    drawSlot(slot, pictureId);
}

// Overwrites the recorded id, unlike initEquip, which keeps the first one.
void CUpGradeBaseUILayer::setSlotPicture(int slot, int pictureId) {
    slotPictures_[slot] = pictureId;
    drawSlot(slot, pictureId);
}

// The old sprite goes before the new picture is checked, so a piece without a picture uncovers the
// empty slot instead of leaving the previous piece on show. Erasing the map entry as well keeps no
// pointer to the removed node.
void CUpGradeBaseUILayer::drawSlot(int slot, int pictureId) {
    const EquipSlot* layout = slotOf(slot);
    if (!layout) return;
    if (const auto shown = slotSprites_.find(slot); shown != slotSprites_.end()) shown->second->removeFromParent();
    slotSprites_.erase(slot);
    const std::string name = goodsPictureName(std::to_string(pictureId));
    // A piece without a row has no picture of its own.
    if (pictureId < 0 || !hasPicture(name)) return;
    slotSprites_[slot] = place(picture(name), layout->at).z(1);
}

void CUpGradeBaseUILayer::setAssText(std::string_view words) {
    if (assText_) assText_->setText(words);
}

// An empty slot, which selects itself when touched.
void CUpGradeBaseUILayer::initIconBG(std::string_view picture, int slot, Vec2 at) {
    place(button({picture}), at, static_cast<int>(Tag::FirstSlot) + slot).onPress([this, slot] {
        menuEquipSelCallback(slot);
    });
}

// An unknown slot is turned away before selectedSlot_ changes. The marker is made at the first
// selection and afterwards only moved.
void CUpGradeBaseUILayer::menuEquipSelCallback(int slot) {
    if (slot == selectedSlot_) return;
    const EquipSlot* layout = slotOf(slot);
    if (!layout) return;
    selectedSlot_ = slot;
    if (!marker_) marker_ = place(picture("9901036"), layout->at).z(2);
    marker_->setPosition(layout->at);
}

void CUpGradeBaseUILayer::menuAssCallback() {
    assistance_ = !assistance_;
    if (tick_) tick_->setOpacity(assistance_ ? kShown : kGone);
}

// Sets the state outright rather than flipping it, so a second call changes nothing.
void CUpGradeBaseUILayer::clearAssistance() {
    assistance_ = false;
    if (tick_) tick_->setOpacity(kGone);
}

// Slot numbers start at 1, so 0 means no selection, and the slot that was selected can be picked
// again on the new tab. The marker pointer is cleared so that the next selection makes a new one.
void CUpGradeBaseUILayer::exchangeTab(enumUpgradeType /*tab*/) {
    selectedSlot_ = 0;
    if (marker_) marker_->removeFromParent();
    marker_ = nullptr;
}

// The global flag is raised here and lowered in onClosing, so other code can tell whether the
// board is open.
void CUpGradeBaseUILayer::onOpened() {
    globals().setReinforceDlgOpended(true);
}

void CUpGradeBaseUILayer::onClosing() {
    globals().setReinforceDlgOpended(false);
}

}  // namespace oblin
