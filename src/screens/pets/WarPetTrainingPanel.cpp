/*
 * Shows the five elements of the war pets and trains them in one of three modes, with chosen
 * elements locked. Opening the tab asks the server for the figures; the answer fills the labels
 * and adds the material buttons. Locks are set through an element's tip, live in the shared
 * CWarPetInfo and travel with the next training request, which needs a confirmation if there are
 * any. A successful training starts a flight of effects towards the trained element and refreshes
 * the numbers.
 */
#include "screens/pets/WarPetTrainingPanel.h"

#include "screens/pets/PetTips.h"

#include <array>

#include "core/Ladder.h"
#include "core/SQLiteManager.h"
#include "engine/scene/Stage.h"
#include "model/pets/CWarPetInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "ui/BaseGameUILayer.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

constexpr Color kLevelColour{253, 255, 191};
// One tag for both requests: each shows the waiting sign under it, and each answer takes it away.
constexpr enumWaitingTag kWaiting{10039};
constexpr int kModes = 3;
constexpr int kMostLocks = 4;
constexpr int kHelpLines = 12;
constexpr Vec2 kPanelCorner{11, 24};
constexpr Vec2 kLockOffset{25, -12};

struct Element {
    std::string_view picture;
    std::string_view nameKey;
    Vec2 at;
    Vec2 levelAt;
};
// Row order is the element type less one, as used by the store and the server's answers. Moving a
// row would put another element's picture and name on a type.
constexpr std::array<Element, kPetElementCount> kElements{{
    {"14601022", "WAR_PET_FIVE_ATT_JIN", {50, 151}, {50, 104}},
    {"14601023", "WAR_PET_FIVE_ATT_MU", {83, 246}, {83, 199}},
    {"14601020", "WAR_PET_FIVE_ATT_SHUI", {184, 288}, {184, 241}},
    {"14601019", "WAR_PET_FIVE_ATT_HUO", {285, 246}, {285, 199}},
    {"14601021", "WAR_PET_FIVE_ATT_TU", {318, 151}, {318, 104}},
}};
constexpr std::string_view kModeCaptions[kModes] = {"14601028", "14601029", "14601030"};
// Columns of the lock price table, indexed by mode less one.
constexpr std::string_view kLockColumns[kModes] = {"NORMAL", "IMPROVED", "ADVANCE"};
constexpr ResultTip kTrainTips[] = {{6, "WAR_PET_WAR_NOT_EXIST"},
                                    {7, "WAR_PET_WAR_ILL"},
                                    {8, "WAR_PET_WAR_ILL"},
                                    {26, "WAR_PET_MATERIAL_NOT_ENOUGH"},
                                    {27, "YB_NOT_ENOUGH"}};

CWarPetInfo& store() {
    return *CWarPetInfo::getInstance();
}

// Types count from 1, so this must hold before type - 1 is used as an index or added to a tag.
bool isElement(int type) {
    return type >= 1 && type <= kPetElementCount;
}

// Where the button of an element stands in the panel.
Vec2 getFiveAttBtnPos(int type) {
    return isElement(type) ? kElements[static_cast<std::size_t>(type - 1)].at : Vec2{};
}

constexpr std::string_view kFlightSheet = "tb_903000";
constexpr Vec2 kFlightStart{194, 189};

// The flight's nodes are children of the screen, among others that are not ours; the mark is what
// tells them apart.
void markAsFlight(engine::Node& node) {
    node.setUserData(WarPetTrainingPanel::kFlightMark);
}

// Rows go downwards from mode 1: y is 251, 170 and 89.
float modeY(int mode) {
    return 251 - 81.f * static_cast<float>(mode - 1);
}

// Entries stay in the map as false after unlocking, so its size would count too many.
int lockCount() {
    return static_cast<int>(std::ranges::count_if(store().locks, [](const auto& lock) { return lock.second; }));
}

/// The yuanbao that this many locks cost in the mode; 0 without a row.
int lockPrice(int mode, int locks) {
    // The row is chosen by the number of locks and the column by the mode: two locks in mode 3
    // read ADVANCE where NUM is 2. The mode must be 1 to 3.
    const auto row = db().first("select * from tbl_FIVE_ATT_LOCK_init where NUM=@n", locks);
    return row ? row.getInt(kLockColumns[mode - 1]) : 0;
}

}  // namespace

// Places what is known before any answer; levels and counts stay blank until then, and the
// material buttons come later because their pictures depend on the store.
bool WarPetTrainingPanel::init(BaseGameUILayer* screen) {
    auto background = picture(Helper::getJpgPath("20000/jpg_bg/", "14601031"));
    setSize(background->size());
    place(this, background, middleOf(this)).z(-1);
    screen_ = screen;
    auto* self = static_cast<ButtonDelegate*>(this);
    for (int type = 1; type <= kPetElementCount; ++type) {
        const Element& element = kElements[static_cast<std::size_t>(type - 1)];
        place(this, Button::create({}, {element.picture}), element.at, kFirstElement + type - 1).delegate(self);
        place(this, label("", regular(15, kLevelColour)), element.levelAt, kFirstLevel + type - 1);
        // The mark starts from the stored lock, so a panel built anew shows the locks already
        // chosen.
        place(this, picture("14601017"), element.at + kLockOffset, kFirstLockMark + type - 1)
            .z(2)
            .visible(store().locks[type]);
    }
    for (int mode = 1; mode <= kModes; ++mode) {
        place(this, Button::create({}, {"14601025"}), {489, modeY(mode)}, kFirstTraining + mode - 1).delegate(self);
        place(this, picture(kModeCaptions[mode - 1]), {520, modeY(mode)});
        place(this, picture("14601024"), {489, modeY(mode)}).z(2);
        place(this, label("", regular(17)), {459, modeY(mode) - 23}, kFirstCount + mode - 1).anchor(kRightMiddle).z(3);
    }
    place(this, label("", regular(15, kGreen)), {236, 117}, kNoneElement).anchor(kLeftMiddle);
    place(this, label("", regular(15, kGreen)), {478, 29}, kYuanbao);
    place(this, Button::create({}, {"9905121", "9905122"}), {30, 30}, kHelp).delegate(self);
    observe(kPetTrainInfoAnswered, &WarPetTrainingPanel::onGetPetTrainInfoCompleted);
    observe(kPetTrained, &WarPetTrainingPanel::onTrainPetCompleted);
    return true;
}

void WarPetTrainingPanel::exchangeTrain() {
    Helper::showWaitingByTag(kWaiting);
    network().postGetPetTrainInfo();
}

void WarPetTrainingPanel::showYuanbao() {
    pets::setLabel(this, kYuanbao, formatText("%d", player().yuanbao));
}

// The waiting sign goes first, whatever the result, or a failed request would leave it up. A
// failure leaves the panel as it was.
void WarPetTrainingPanel::onGetPetTrainInfoCompleted(const NetworkState* state) {
    Helper::hideWaitingByTag(kWaiting);
    if (state && state->ok()) setWarPetTrainInfo();
}

// Takes the first pet with a status above 3 and shows its element; with no such pet the label
// keeps the text for none.
void WarPetTrainingPanel::setWarPetTrainInfo() {
    const auto fighter = std::ranges::find_if(store().pets, [](const auto& pet) { return pet.second.status > 3; });
    std::string element = text("WAR_PET_NONE_PET");
    if (fighter != store().pets.end()) Helper::getFiveAttByID(fighter->second.element, element);
    pets::setLabel(this, kNoneElement, element);
    showYuanbao();
    refreshWarPetTrain();
    // The info can be answered more than once. When the button of mode 1 already stands, the
    // material buttons are not placed again; the labels above have been refreshed by then.
    if (childByTag(kFirstMaterial)) return;
    for (const auto& [mode, item] : store().materials) {
        // Other modes have no row here, and their tags would fall outside the material range.
        if (mode < 1 || mode > kModes) continue;
        place(this, Button::create({}, {Helper::getJpgPath("20000/daoju_icon/", item.pictureId)}), {437, modeY(mode)},
              kFirstMaterial + mode - 1)
            .z(1)
            .delegate(static_cast<ButtonDelegate*>(this));
    }
}

// Entries out of range are passed over, since their computed tags could belong to other nodes.
// Labels with no entry in the store keep their text.
void WarPetTrainingPanel::refreshWarPetTrain() {
    for (const auto& [type, element] : store().elements) {
        if (isElement(type)) pets::setLabel(this, kFirstLevel + type - 1, formatText("Lv.%d", element.level));
    }
    for (const auto& [mode, item] : store().materials) {
        if (mode >= 1 && mode <= kModes) pets::setLabel(this, kFirstCount + mode - 1, formatText("%d", item.count));
    }
}

// Tags are grouped in ranges, and the offset in a range gives the element, mode or kind. The
// position is turned into world coordinates because tips are placed on the scene, not in this
// panel.
void WarPetTrainingPanel::onButtondown(engine::Node* button) {
    pets::removeTip();
    const int tag = button->tag();
    const Vec2 at = button->parent() ? button->parent()->toWorld(button->position()) : Vec2{};
    if (tag >= kFirstElement && tag < kFirstElement + kPetElementCount)
        return showFiveAttTips(tag - kFirstElement + 1, at);
    if (tag == kLock || tag == kUnlock) return setLock(tag == kLock);
    if (tag >= kFirstTraining && tag < kFirstTraining + kModes) return askToTrain(tag - kFirstTraining);
    // Materials are keyed by mode from 1, so the second button looks up key 2. With no entry
    // nothing opens.
    if (tag >= kFirstMaterial && tag < kFirstMaterial + kModes) {
        const auto item = store().materials.find(tag - kFirstMaterial + 1);
        if (item != store().materials.end()) ItemTips::show(item->second.goodsId, at, {}, this);
        return;
    }
    if (tag == kHelp) pets::showHelpTip("WAR_PET_TRAIN_TIP_HELP_LINE", kHelpLines, {527, 220});
}

// The element is remembered because the tip's lock button carries only kLock or kUnlock; setLock
// reads the type from tipElement_.
void WarPetTrainingPanel::showFiveAttTips(int type, Vec2 at) {
    tipElement_ = type;
    const auto found = store().elements.find(type);
    if (found == store().elements.end()) return;
    const CWarPetFiveAtt& element = found->second;
    const bool locked = store().locks[type];
    auto tip = GameTipsWidget::create();
    tip->addString(
        formatText(text("WAR_PET_FIVE_ATT_TITLE"), text(kElements[static_cast<std::size_t>(type - 1)].nameKey)));
    tip->addString(formatText(text("WAR_PET_FIVE_ATT_LEVEL"), element.level));
    tip->addString(formatText(text("WAR_PET_FIVE_ATT_EXP"), element.experience, element.experienceNeeded));
    tip->addString(text(locked ? "WAR_PET_FIVE_ATT_UNLOCK" : "WAR_PET_FIVE_ATT_LOCK"));
    // At most four of the five may be locked; a locked one can always be unlocked.
    if (locked || lockCount() < kMostLocks) {
        // With four locked, the fifth element's tip has no button, so at least one element stays
        // open to training. The tag chosen here decides what the press does in onButtondown.
        auto lock = darkButton("9901010", locked ? "9805415" : "9805413");
        lock->setTag(locked ? kUnlock : kLock);
        lock->setDelegate(static_cast<ButtonDelegate*>(this));
        tip->addButton(lock);
    }
    tip->setDelegate(this);
    pets::showTip(tip, at);
}

// Changes only the store and the mark; the server learns of the lock when the next training is
// posted.
void WarPetTrainingPanel::setLock(bool locked) {
    if (!isElement(tipElement_)) return;
    store().locks[tipElement_] = locked;
    if (Node* mark = childByTag(kFirstLockMark + tipElement_ - 1)) mark->setVisible(locked);
}

// The kind counts from 0 and the mode from 1. Kind 1 with two locks asks with the IMPROVED price
// for two and the name under WAR_PET_TRAIN_2. Without locks there is no yuanbao to agree to, so
// the request goes out at once.
void WarPetTrainingPanel::askToTrain(int kind) {
    const int locks = lockCount();
    if (locks == 0) return postTrainPetProtocol(kind);
    const int mode = kind + 1;
    const std::string modeName = text(formatText("WAR_PET_TRAIN_%d", mode));
    screen_->confirmSpending(formatText(text("CONSUMER_TIPS_WAR_PET_FIVE_ATT"), lockPrice(mode, locks), modeName),
                             kind);
}

// Locks are read at the moment of sending, and only those switched on are listed. The server gets
// the mode, one above the index.
void WarPetTrainingPanel::postTrainPetProtocol(int kindIndex) {
    std::vector<int> lockedTypes;
    for (const auto& [type, on] : store().locks) {
        if (on) lockedTypes.push_back(type);
    }
    Helper::showWaitingByTag(kWaiting);
    network().postTrainPet(kindIndex + 1, lockedTypes);
}

// A null state ends the wait silently, a refusal shows its tip, and only success moves on. The new
// numbers appear at once, while the effects are still running.
void WarPetTrainingPanel::onTrainPetCompleted(const NetworkState* state) {
    Helper::hideWaitingByTag(kWaiting);
    if (!state) return;
    if (!state->ok()) {
        showResultTip(state->code, kTrainTips);
        return;
    }
    // Button places are relative to this panel but the flight runs in its parent, so the corner is
    // added: element 3 at 184, 288 becomes 195, 312.
    target_ = getFiveAttBtnPos(store().lastTrainedElement) + kPanelCorner;
    fly();
    refreshWarPetTrain();
}

// Without a parent there is nowhere to draw, and the training result stands without its effects.
void WarPetTrainingPanel::fly() {
    engine::Node* owner = parent();
    if (!owner) return;
    showFirstAni(*owner);
    showSecondAni(*owner, target_);
}

// The three run in the screen, so that they go with the tab and not with this panel.
void WarPetTrainingPanel::showFirstAni(engine::Node& owner) {
    place(&owner, effect({kFlightSheet, "903001", 1, 10}), kFlightStart).z(3).with(markAsFlight);
}

// The sprite waits 1.5 seconds, curves to the target in one more, then starts the burst there and
// removes itself. The callback holds the owner weakly and the target by value, and nothing of the
// panel, so it still works if the panel has gone by then.
void WarPetTrainingPanel::showSecondAni(engine::Node& owner, Vec2 target) {
    engine::Weak<Node> weakOwner{&owner};
    auto travel = engine::create<engine::Sprite>();
    markAsFlight(*travel);
    place(&owner, travel, kFlightStart)
        .z(3)
        .run(act::parallel({act::repeat(playFrames({kFlightSheet, "903002", 1, 6}), 4),
                            act::sequence({act::delay(1.5f), act::bezierTo(1, {194, 200}, {194, -200}, target),
                                           act::call([weakOwner, target] {
                                               if (Node* stillThere = weakOwner.get())
                                                   showThirdAni(*stillThere, target);
                                           }),
                                           act::removeSelf()})}));
}

void WarPetTrainingPanel::showThirdAni(engine::Node& owner, Vec2 target) {
    place(&owner, effect({kFlightSheet, "903003", 1, 5}), target).z(3).with(markAsFlight);
}

}  // namespace oblin
