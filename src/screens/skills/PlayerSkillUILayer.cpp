/*
 * Builds the two-page skill panel and keeps it in step with the server. Opening it asks for the
 * skill list, and the answer fills activeSkills_ and passiveSkills_, from which the table, the
 * slot icons and the description are drawn. A tapped row sets selectedSkill_, which the buttons
 * then act on. A slot change alters the local list at once and keeps beforeEquip_ to fall back on,
 * while a level goes up only when the answer arrives. One page at most stands at a time, so
 * pointers to its widgets are reset whenever the page changes.
 */
#include "screens/skills/PlayerSkillUILayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/Ladder.h"
#include "core/SQLiteManager.h"
#include "engine/scene/Stage.h"
#include "model/goods/Decoders.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "net/commands/UserInfoReader.h"
#include "ui/Layout.h"
#include "ui/widgets/CFlyingText.h"
#include "ui/widgets/TabButton.h"
#include "world/skill/SkillTables.h"

namespace oblin {
namespace {

constexpr Size kFrameSize{619, 406};
constexpr ButtonLook kTabLook{"9901030", "9901031"};
// Indexed by slot number when the active page is built, so kSkillSlots must not exceed the number
// of places here.
constexpr Vec2 kSlotPlaces[] = {{79, 55}, {153, 55}, {227, 55}, {301, 55}};
constexpr Vec2 kBadgeAt{54, 12};
constexpr Color kCostTitleColour{255, 188, 81};
constexpr int kFlyingTag = 4096;
// The type sent along with a slot change: 0 puts the skill in, 1 takes it out.
constexpr int kPutIn = 0;
constexpr int kTakeOut = 1;

// Children of a skill's frame, both in the rows and in the four slots. showSlotIcons replaces
// kSlotIcon alone, so a slot keeps its numbered badge when its skill changes.
enum SlotPart { kSlotIcon = 1, kBadge = 2 };
// Children of a row, except kCellLock, which sits on the icon's frame. onCellTapped uses the
// kHighlight child without a null check, so every row must have one, selected or not.
enum CellPart { kCellIcon = 0, kCellBack = 3, kCellLock = 4, kHighlight = 5, kCellLevel = 6 };
// The icon frame and the two cost titles last as long as the page; the other parts are removed and
// made anew for each skill shown.
enum DescriptionPart {
    kIconFrame = 1,
    kIcon = 2,
    kName = 4,
    kLevel = 5,
    kText = 6,
    kCoins = 8,
    kYueli = 10,
    kCoinTitle = 12,
    kYueliTitle = 14
};
// onButtondown tells buttons apart by tag alone, so these must stay clear of the slot tags, which
// start at 115.
enum ButtonTag { kLevelUpTag = 1, kEquipTag = 2, kTakeOffTag = 3 };

// Wordings for answers other than 0, which onLevelUp handles itself. Codes 2 and 3 share one text.
constexpr ResultTip kLevelUpTips[] = {{2, "SKILL_TIP_ERROR_LEVELUP_ROLELEVEL"},
                                      {3, "SKILL_TIP_ERROR_LEVELUP_ROLELEVEL"},
                                      {4, "SPIRIT_COIN_NOT_ENOUGH"},
                                      {5, "XIANZHI_NOT_ENOUGH_YUELI"},
                                      {kAnyOtherCode, "SKILL_TIP_ERROR_LEVELUP"}};

TextStyle cellText(float size = 17) {
    return TextStyle{"ArialHebrew-Bold", size};
}

std::string skillIcon(const BasicSkillInfo& skill) {
    return Helper::getJpgPath("20000/skill_icon/", skill.icon);
}

// A number on the badge; none for -1.
engine::Ref<engine::Node> createTag(int number) {
    auto badge = picture("10702010");
    if (number >= 0) place(badge, label(number, regular(17)), middleOf(badge));
    return badge;
}

// The frame of a skill with its icon, a badge for its slot and a lock while it is closed.
engine::Ref<engine::Node> createSkillIcon(const BasicSkillInfo& skill) {
    auto frame = picture("9901003");
    place(frame, picture(skillIcon(skill)), middleOf(frame), kSlotIcon);
    // Slots count from 0 and badges from 1, so slot 2 shows a 3. A slot outside the range gets no
    // badge.
    if (skill.slot >= 0 && skill.slot < kSkillSlots) place(frame, createTag(skill.slot + 1), kBadgeAt, kBadge).z(1);
    // A closed skill gets an empty badge in the same corner, with the lock picture one step above
    // it.
    if (!skill.opened) {
        place(frame, createTag(-1), kBadgeAt, kCellLock).z(1);
        place(frame, picture("9905097"), kBadgeAt).z(2);
    }
    return frame;
}

void showMsg(std::string_view key) {
    showTipOf(key);
}

// Brings the player's own entry up to date with a skill from the server's list. recoveryReduction
// is carried over from the entry as it stood: the new value is built in full before the assignment
// overwrites the old one.
void updateSkillMap(const BasicSkillInfo& skill) {
    SkillInfoEx& entry = player().skills[skill.skillId];
    entry = withoutNegativeDamage({.skillId = skill.skillId,
                                   .slot = skill.slot,
                                   .opened = skill.opened,
                                   .damageFactor = skill.damageFactor,
                                   .extraDamage = skill.extraDamage,
                                   .recoveryReduction = entry.recoveryReduction});
}

}  // namespace

// The active page is built while both lists are still empty, so nothing is selected and the equip
// button stays hidden until onList has filled them.
bool PlayerSkillUILayer::init() {
    createDialogWithCloseBtn(kFrameSize, "9805232");
    tabs_ = place(TabButton::create(), {});
    tabs_->addButton({82, 388}, kTabLook.normal, kTabLook.selected, "9801006", "9801006");
    tabs_->addButton({181, 388}, kTabLook.normal, kTabLook.selected, "9801008", "9801008");
    tabs_->setDelegate(this);
    place(picture("9901033"), middleOf(this)).hidden();
    observe(kSkillEvent, &PlayerSkillUILayer::onEvent);
    initActiveSkillPage();
    return true;
}

// The flag raised here is lowered in onClosing; the two must stay a pair, or the rest of the game
// would take the panel for open after it has gone.
void PlayerSkillUILayer::onOpened() {
    globals().setSkillDlgOpended(true);
    initSkillsFromOutside();
}

void PlayerSkillUILayer::initSkillsFromOutside() {
    getSkillLlistFromServer();
}

void PlayerSkillUILayer::getSkillLlistFromServer() {
    waitThenSend([] { network().postGetSkillList(); });
}

void PlayerSkillUILayer::onClosing() {
    globals().setSkillDlgOpended(false);
}

// Null while no page is chosen, that is while pageIndex_ is -1, so callers check before they use
// it.
SkillList* PlayerSkillUILayer::currentSkills() {
    if (pageIndex_ == Active) return &activeSkills_;
    return pageIndex_ == Passive ? &passiveSkills_ : nullptr;
}

int PlayerSkillUILayer::getSkillIdxByID(const SkillList& list, int id) {
    const auto found = std::ranges::find(list, id, &BasicSkillInfo::skillId);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The pointer aims into one of the two member lists, so it must not be kept across an assignment
// to them, such as those in onList and restoreSlots.
BasicSkillInfo* PlayerSkillUILayer::skillById(int id) {
    for (SkillList* list : {currentSkills(), pageIndex_ == Active ? &passiveSkills_ : &activeSkills_}) {
        const int index = list ? getSkillIdxByID(*list, id) : -1;
        if (index >= 0) return &(*list)[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

int PlayerSkillUILayer::getCurrentSkillsIdxByID(int id) {
    const SkillList* list = currentSkills();
    return list ? getSkillIdxByID(*list, id) : -1;
}

// The tab already shown is left alone, because building its page again would throw the selection
// back to the first skill.
void PlayerSkillUILayer::onTabButtonDown(unsigned index) {
    if (static_cast<int>(index) == pageIndex_) return;
    index == Passive ? initPassiveSkillPage() : initActiveSkillPage();
}

// Takes down whichever page stands and forgets each pointer into it, as the widgets leave the
// screen with their page. The skill lists and slotSkills_ are data, not widgets, and stay for the
// next page.
void PlayerSkillUILayer::cleanPage() {
    for (Node** page : {&activePage_, &passivePage_}) {
        if (*page) (*page)->removeFromParent();
        *page = nullptr;
    }
    table_ = nullptr;
    levelUpButton_ = passiveLevelUpButton_ = equipButton_ = takeOffButton_ = nullptr;
    selectedSkill_ = -1;
    pageIndex_ = -1;
}

// Needs the page's group to be in place, since page() is the parent, and pageIndex_ to be set,
// since the table draws its rows from this object and rowCount goes by that index.
void PlayerSkillUILayer::addTable(Size size, Vec2 at) {
    table_ = place(page(), engine::create<engine::TableView>(this, size), at, Tag::Table);
    table_->setDelegate(this);
}

void PlayerSkillUILayer::initActiveSkillPage() {
    cleanPage();
    pageIndex_ = Active;
    // Settled before the table is built, because createCell reads it to decide which row is
    // highlighted.
    selectedSkill_ = activeSkills_.empty() ? -1 : activeSkills_.front().skillId;
    activePage_ = place(engine::create<Group>());
    levelUpButton_ = place(activePage_, button(kDialogButton, "98010010"), {534, 55}, kLevelUpTag);
    // Equip and take-off share one spot and start hidden; setupActiveSkillButtons and
    // showButtonsFor never show both together.
    equipButton_ = place(page(), button(kDialogButton, "9805013"), {434, 55}, kEquipTag).hidden();
    takeOffButton_ = place(page(), button(kDialogButton, "9805011"), {434, 55}, kTakeOffTag).hidden();
    place(page(), picture("10702012"), {189, 234}).z(-1);
    place(page(), picture("9901005"), {194, 360}, 113).hidden();
    place(page(), picture("9901005"), {194, 109}, 114).hidden().upsideDown();
    addTable({293, 229}, {43, 120});
    place(page(), picture("9901032"), {33, 54});
    place(page(), picture("9901032"), {346, 54}).flipped();
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        // The frame and the button on it carry the same tag: showSlotIcons finds the frame by it,
        // and onButtondown works the slot out of it. Slot 2 has tag 117.
        const int tag = static_cast<int>(Tag::FirstSlot) + slot;
        Node* frame = place(page(), picture("9901003"), kSlotPlaces[slot], tag);
        place(frame, Button::create({}, {"9901003"}), middleOf(frame), tag)
            .delegate(static_cast<ButtonDelegate*>(this));
        place(frame, createTag(slot + 1), kBadgeAt, kBadge).z(1);
    }
    // Comes after the loop and the buttons because it fills the slot frames and switches both
    // buttons. Likewise the description sheet must exist before showSkillInfo, which does nothing
    // without one.
    setupActiveSkillButtons();
    createDescribeSprite();
    showSkillInfo(selectedSkill_);
}

void PlayerSkillUILayer::initPassiveSkillPage() {
    cleanPage();
    pageIndex_ = Passive;
    selectedSkill_ = passiveSkills_.empty() ? -1 : passiveSkills_.front().skillId;
    passivePage_ = place(engine::create<Group>());
    passiveLevelUpButton_ = place(passivePage_, button(kDialogButton, "98010010"), {484, 55}, kLevelUpTag);
    place(page(), picture("10702013"), {189, 195}).z(-1);
    place(page(), picture("9901005"), {194, 360}, 113).hidden();
    place(page(), picture("9901005"), {194, 31}, 114).hidden().upsideDown();
    // Without slots below it the table can be taller. At 76 a row, 305 holds four rows, where the
    // 229 of the active page holds three.
    addTable({293, 305}, {43, 41});
    createDescribeSprite();
    showSkillInfo(selectedSkill_);
}

// Lays down the parts of the description that do not depend on the skill. The cost titles are
// tagged because showSkillInfo hides, moves and measures them later.
void PlayerSkillUILayer::createDescribeSprite() {
    Node* sheet = place(page(), picture("10702016"), {484, 231}, Tag::Description).z(-1);
    place(sheet, picture("9901003"), {42, 230}, kIconFrame);
    place(sheet, label(text("SKILL_DESC"), cellText()), {7, 186}).anchor(kLeftMiddle);
    place(sheet, label(text("SKILL_MONEY"), cellText().colored(kCostTitleColour)), {11, 58}, kCoinTitle)
        .anchor(kLeftMiddle);
    place(sheet, label(text("SKILL_EXPER"), cellText().colored(kCostTitleColour)), {11, 36}, kYueliTitle)
        .anchor(kLeftMiddle);
}

// Works slotSkills_ out of the active list again and puts the buttons in their plain state,
// without regard to the selection; updateSkillView follows up with showButtonsFor. The page check
// must come first, as both buttons are null on the passive page.
void PlayerSkillUILayer::setupActiveSkillButtons() {
    if (pageIndex_ != Active) return;
    equipButton_->setVisible(!activeSkills_.empty());
    takeOffButton_->setVisible(false);
    slotSkills_ = slotsOf(activeSkills_);
    showSlotIcons();
}

void PlayerSkillUILayer::showSlotIcons() {
    if (pageIndex_ != Active) return;
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        Node* frame = page()->childByTag(static_cast<int>(Tag::FirstSlot) + slot);
        if (!frame) continue;
        // Removed even when no new icon follows, so that a slot which has lost its skill shows a
        // bare frame.
        frame->removeChildByTag(kSlotIcon);
        if (const BasicSkillInfo* skill = skillById(slotSkills_[static_cast<std::size_t>(slot)]))
            place(frame, picture(skillIcon(*skill)), middleOf(frame), kSlotIcon).z(0);
    }
}

int PlayerSkillUILayer::rowCount() const {
    if (pageIndex_ == Active) return static_cast<int>(activeSkills_.size());
    return pageIndex_ == Passive ? static_cast<int>(passiveSkills_.size()) : 0;
}

engine::Ref<engine::TableCell> PlayerSkillUILayer::cellAt(engine::TableView&, int row) {
    return skillCellAtIndex(row);
}

engine::Ref<engine::TableCell> PlayerSkillUILayer::skillCellAtIndex(int row) {
    const SkillList* list = currentSkills();
    if (!list || row < 0 || row >= std::ssize(*list)) return nullptr;
    return createCell((*list)[static_cast<std::size_t>(row)]);
}

engine::Ref<engine::TableCell> PlayerSkillUILayer::createCell(const BasicSkillInfo& skill) {
    auto cell = engine::create<engine::TableCell>();
    cell->setSize(cellSize());
    // The row carries its skill's id, not its index, and onCellTapped takes the new selection from
    // it.
    cell->setTag(skill.skillId);
    place(cell, picture("10702014"), {146, 35}, kCellBack).z(-2);
    // Made for each row and merely hidden, so that a tap can move the highlight without reloading
    // the table. Its z puts it over the row's back and under the texts.
    place(cell, picture("10702017"), {146, 35}, kHighlight).z(-1).visible(skill.skillId == selectedSkill_);
    if (!skill.opened) {
        // Right-aligned, so that a longer wording stays inside the row.
        place(cell, label(text("SKILL_OPEN_LEVEL", skill.openLevel), cellText(16).colored(kYellow)), {286, 15})
            .anchor(kRightMiddle)
            .z(10);
    }
    place(cell, createSkillIcon(skill), {36, 36}, kCellIcon);
    Node* name = place(cell, label(text("SKILL_NAME"), cellText()), {76, 50}).anchor(kLeftMiddle);
    // The value starts where its title ends: a title 40 wide puts the name at 116.
    place(cell, label(skill.name, cellText()), {76 + name->width(), 50}).anchor(kLeftMiddle);
    Node* level = place(cell, label(text("SKILL_LEVEL"), cellText()), {76, 22}).anchor(kLeftMiddle);
    place(cell, label(formatText("%d", skill.level), cellText()), {76 + level->width(), 22}, kCellLevel)
        .anchor(kLeftMiddle);
    return cell;
}

void PlayerSkillUILayer::onCellTapped(engine::TableView& table, engine::TableCell& cell) {
    globals().pushOnNewComerGuide(1);
    // The old row is found through selectedSkill_, so this must run before the new id is stored.
    // The table may have no cell for that row; it then gets the right highlight when createCell
    // next makes it. Tapping the selected row again hides its highlight and shows it once more.
    if (const int previous = getCurrentSkillsIdxByID(selectedSkill_); previous >= 0) {
        if (engine::TableCell* old = table.cellAt(previous)) old->childByTag(kHighlight)->setVisible(false);
    }
    selectedSkill_ = cell.tag();
    cell.childByTag(kHighlight)->setVisible(true);
    showButtonsFor(selectedSkill_);
    showSkillInfo(selectedSkill_);
}

// Goes by slotSkills_ and not by the skill's own slot, so slotSkills_ must be up to date before
// the call.
void PlayerSkillUILayer::showButtonsFor(int id) {
    if (pageIndex_ != Active) return;
    const bool inSlot = std::ranges::find(slotSkills_, id) != slotSkills_.end();
    takeOffButton_->setVisible(inSlot);
    equipButton_->setVisible(!inSlot);
}

void PlayerSkillUILayer::showSkillInfo(int id) {
    Node* sheet = page() ? page()->childByTag(Tag::Description) : nullptr;
    // skillById also searches the other page's list, so the shown list is asked first; a skill
    // that is not on this page leaves the sheet blank.
    const BasicSkillInfo* skill = getCurrentSkillsIdxByID(id) >= 0 ? skillById(id) : nullptr;
    if (!sheet) return;
    // Cleared before the check for a missing skill, so that an empty selection does not leave the
    // last skill's texts standing.
    for (const int part : {kIcon, kName, kLevel, kText, kCoins, kYueli}) sheet->removeChildByTag(part);
    sheet->childByTag(kCoinTitle)->setVisible(false);
    sheet->childByTag(kYueliTitle)->setVisible(false);
    if (!skill) return;
    place(sheet, picture(skillIcon(*skill)), {42, 230}, kIcon);
    place(sheet, label(skill->name, cellText()), {80, 248}, kName).anchor(kLeftMiddle);
    place(sheet, label(formatText("%s %d", text("SKILL_LEVEL"), skill->level), cellText()), {80, 222}, kLevel)
        .anchor(kLeftMiddle);
    place(sheet, label(skill->description, cellText(15).boxed({199, 76})), {11, 162}, kText).anchor(kLeftTop);
    // The rows that cost something stack down from the first.
    float y = 61;
    const std::pair<int, std::pair<int, int>> costs[] = {{skill->coinCost, {kCoinTitle, kCoins}},
                                                         {skill->yueliCost, {kYueliTitle, kYueli}}};
    for (const auto& [cost, parts] : costs) {
        // A cost below 1 leaves its title hidden and takes no row. With both costs and titles 20
        // high, coins stand at 61 and yueli at 41; without a coin cost, yueli moves up to 61.
        if (cost < 1) continue;
        Node* title = sheet->childByTag(parts.first);
        title->setVisible(true);
        title->setPosition({11, y});
        place(sheet, label(formatText("%d", cost), cellText(15)), {11 + title->width(), y}, parts.second)
            .anchor(kLeftMiddle);
        y -= title->height();
    }
}

void PlayerSkillUILayer::updateSkillView() {
    if (table_) table_->reload();
    setupActiveSkillButtons();
    // An earlier selection is kept through a new list; only when there is none does the first
    // skill of the page take its place.
    if (selectedSkill_ < 0 && currentSkills() && !currentSkills()->empty())
        selectedSkill_ = currentSkills()->front().skillId;
    // The rows must be made after the selection is settled, since the highlight is decided in
    // createCell.
    if (table_) table_->reload();
    showButtonsFor(selectedSkill_);
    showSkillInfo(selectedSkill_);
}

void PlayerSkillUILayer::onButtondown(engine::Node* button) {
    const int tag = button->tag();
    // Handled ahead of the page check because both pages have this button; what follows belongs to
    // the active page alone.
    if (tag == kLevelUpTag) return levelUp();
    if (pageIndex_ != Active) return;
    if (selectedSkill_ < 0) return showMsg("SKILL_TIP_ERROR_SELECTED");
    if (tag == kEquipTag) {
        // Takes the lowest free slot; when all are taken the button does nothing, and the player
        // can touch a slot to choose it himself.
        if (const int slot = firstEmptySlot(slotSkills_); slot >= 0) onClickEquip(slot);
    } else if (tag == kTakeOffTag) {
        takeOff();
    } else if (tag >= static_cast<int>(Tag::FirstSlot) && tag < static_cast<int>(Tag::FirstSlot) + kSkillSlots) {
        // Touching a slot puts the selected skill there, whether or not the slot is taken: tag 116
        // means slot 1.
        onClickEquip(tag - static_cast<int>(Tag::FirstSlot));
    }
}

// Turns down what can be judged locally before the server is asked. A missing hero counts as level
// 0, and a missing skill goes to canRaise as null. The level itself does not change here but in
// onLevelUp.
void PlayerSkillUILayer::levelUp() {
    const BasicSkillInfo* skill = selectedSkill_ >= 0 ? skillById(selectedSkill_) : nullptr;
    const CRoleInfo* hero = player().mainHero();
    switch (canRaise(skill, hero ? hero->level : 0)) {
        case SkillRaise::NothingSelected: return showMsg("SKILL_TIP_ERROR_SELECTED");
        case SkillRaise::Closed: return showMsg("SKILL_TIP_ERROR_EQUIP_LOCKED");
        case SkillRaise::AtHeroLevel: return showMsg("SKILL_TIP_ERROR_LEVELUP_ROLELEVEL");
        case SkillRaise::Allowed: break;
    }
    levelUpSkill(selectedSkill_);
}

void PlayerSkillUILayer::levelUpSkill(int id) {
    globals().pushOnNewComerGuide(2);
    // The id is captured by value, so the request does not depend on what is selected later.
    waitThenSend([id] { network().postLevelSkill(id); });
}

void PlayerSkillUILayer::onClickEquip(int slot) {
    const BasicSkillInfo* skill = skillById(selectedSkill_);
    if (!skill) return;
    if (!skill->opened) return showMsg("SKILL_TIP_ERROR_EQUIP_LOCKED");
    // Copied before putIntoSlot touches the list. Keeping the whole list means that restoreSlots
    // need not know which entries were changed.
    beforeEquip_ = activeSkills_;
    putIntoSlot(activeSkills_, selectedSkill_, slot);
    equipSkillInView(selectedSkill_);
    equipSkill(selectedSkill_, slot, kPutIn);
}

void PlayerSkillUILayer::takeOff() {
    // Looked up before the change, because the request has to name the slot that is being left and
    // slotSkills_ is rebuilt by equipSkillInView.
    const auto slot = std::ranges::find(slotSkills_, selectedSkill_);
    if (slot == slotSkills_.end()) return;
    beforeEquip_ = activeSkills_;
    takeOutOfSlot(activeSkills_, selectedSkill_);
    const int emptied = static_cast<int>(slot - slotSkills_.begin());
    equipSkillInView(selectedSkill_);
    equipSkill(selectedSkill_, emptied, kTakeOut);
}

// The view shows the change at once; the answer keeps it or puts it back.
void PlayerSkillUILayer::equipSkillInView(int id) {
    slotSkills_ = slotsOf(activeSkills_);
    showSlotIcons();
    if (table_) table_->reload();
    showButtonsFor(id);
}

// Marks the change as pending before anything is sent. restoreSlots is handed to waitForServer as
// its callback, and equipPending_ decides between that callback and the answer: whichever settles
// the change first clears the flag.
void PlayerSkillUILayer::equipSkill(int id, int slot, int type) {
    equipPending_ = true;
    globals().pushOnNewComerGuide(2);
    waitForServer({this, &PlayerSkillUILayer::restoreSlots});
    network().postEquipSkill(id, slot, type);
}

void PlayerSkillUILayer::restoreSlots() {
    // Reads and clears the flag in one step, so a second call returns here instead of putting an
    // outdated list back.
    if (!std::exchange(equipPending_, false)) return;
    activeSkills_ = beforeEquip_;
    slotSkills_ = slotsOf(activeSkills_);
    showSlotIcons();
    if (table_) table_->reload();
    showButtonsFor(selectedSkill_);
}

void PlayerSkillUILayer::onEvent(const NotifyData* event) {
    if (!event) return;
    switch (event->type<SkillEvent>()) {
        case SkillEvent::List:
            stopWaiting();
            onList(event->as<SkillInfoList>());
            break;
        case SkillEvent::Equipped:
            stopWaiting();
            onEquipped(event->as<NetworkState>());
            break;
        case SkillEvent::LevelUp:
            if (const auto* result = event->as<Skill_LevelUp>()) onLevelUp(*result);
            break;
    }
}

void PlayerSkillUILayer::onList(const SkillInfoList* list) {
    // Works on a copy, because the event's list is const and getSkillsDetailByList writes into
    // what it is given. On failure the panel keeps the lists it had.
    SkillInfoList completed = list ? *list : SkillInfoList{};
    if (!list || !Skills::getSkillsDetailByList(&completed)) return showMsg("SKILL_TIP_ERROR_GETSKILLLIST");
    for (const auto& [id, skill] : completed.active) updateSkillMap(skill);
    activeSkills_ = activeSkillsOf(completed);
    passiveSkills_ = passiveSkillsOf(completed);
    updateSkillView();
}

void PlayerSkillUILayer::onEquipped(const NetworkState* state) {
    if (CNewGuideIDList::getInstance()->lastProgress == kGuideWait) globals().pushOnNewComerGuide(kGuideAdvance);
    // The change has already been put back, so a late answer must not touch the lists.
    if (!equipPending_) return;
    if (state && state->ok()) {
        equipPending_ = false;
        // The player's own map learns the new slots only once they are granted. A refused change
        // never reaches it, so restoreSlots has just the panel's data to mend.
        for (const BasicSkillInfo& skill : activeSkills_) player().skills[skill.skillId].slot = skill.slot;
        return;
    }
    restoreSlots();
    showMsg("SKILL_TIP_ERROR_EQUIP");
}

void PlayerSkillUILayer::onLevelUp(const Skill_LevelUp& result) {
    if (CNewGuideIDList::getInstance()->lastProgress == kGuideWait) globals().pushOnNewComerGuide(kGuideAdvance);
    stopWaiting();
    if (!page()) return;
    if (result.result != 0) return void(showResultTip(result.result, kLevelUpTips));
    BasicSkillInfo* skill = skillById(result.skillId);
    if (!skill) return;
    // Decided by the list that holds the skill, not by the page shown, since the player may have
    // changed tabs while waiting.
    const bool passive =
        std::ranges::find(passiveSkills_, result.skillId, &BasicSkillInfo::skillId) != passiveSkills_.end();
    // Raised before the costs are read, so that the lookup works with the new level.
    ++skill->level;
    SkillCommands::getLevelUpCostByDB(*skill, passive);
    if (!passive) {
        // A negative value leaves the damage as it was; otherwise the panel's skill and the
        // player's map get the same number.
        if (result.extraDamage >= 0)
            skill->extraDamage = player().skills[skill->skillId].extraDamage = result.extraDamage;
        showMsg("SKILL_TIP_SUCCEESS_LEVELUP");
    } else if (engine::Node* scene = engine::Stage::instance().runningScene()) {
        std::vector<std::string> gains;
        // OPER_TYPE is decoded into one text for each gain, and these fly up as green lines over
        // the running scene. Without any gain nothing is started.
        Helper::decodeAttDesc(
            db().first("select OPER_TYPE from tbl_passive_skill_level_up_conf where ID=@id", skill->skillId)
                .getText("OPER_TYPE"),
            gains);
        std::vector<CFlyingTextInfo> lines;
        for (const std::string& gain : gains) lines.push_back({gain, kGreen});
        if (!lines.empty()) {
            if (auto* flying = scene->addChild(CFlyingText::create(std::move(lines)), ladder::kFlyingGoods, kFlyingTag))
                flying->startToFly();
        }
    }
    // The row is redrawn only if the skill is on the page shown; the description follows the
    // selection, which may be another skill.
    if (const int row = getCurrentSkillsIdxByID(skill->skillId); row >= 0 && table_) table_->refreshRow(row);
    showSkillInfo(selectedSkill_);
}

}  // namespace oblin
