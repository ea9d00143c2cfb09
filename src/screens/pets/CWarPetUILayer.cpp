/*
 * Runs the war-pet window: an information page with the pet list, a training panel and a strength
 * panel, one per tab. Opening asks the server for the pets, the answer rebuilds the list, and the
 * list's choice comes back as a notification that fills the page. The chosen pet is kept as a copy
 * in pet_, on which the buttons act. A status request stores its wanted status there, and the
 * answer applies it to the shared store, the player and the other views. Closing empties the
 * store.
 */
#include "screens/pets/CWarPetUILayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/Ladder.h"
#include "core/ResourcePaths.h"
#include "core/SQLiteManager.h"
#include "engine/scene/Stage.h"
#include "model/city/HudTopics.h"
#include "model/goods/GoodsId.h"
#include "model/pets/PetStatusRule.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/pets/CWarPetListWidget.h"
#include "screens/pets/PetTips.h"
#include "screens/pets/WarPetStrengthPanel.h"
#include "screens/pets/WarPetTrainingPanel.h"
#include "ui/Layout.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "ui/widgets/DialogWidget.h"
#include "ui/widgets/GameTipsWidget.h"
#include "ui/widgets/TabButton.h"

namespace oblin {
namespace {

constexpr Size kFrameSize{646, 394};
constexpr Color kCaptionColour{253, 255, 191};
constexpr Color kDetailColour{229, 92, 0};
constexpr Vec2 kAnimationAt{142, 119};
constexpr Vec2 kNameTitleAt{11, 308};
constexpr Vec2 kNameAt{53, 308};
constexpr float kValueGap = 4;
constexpr int kGuideStep = 2;
constexpr int kGuideDone = 1;
constexpr int kHelpLines = 10;
// The pet list request and the status request share this waiting tag; onPetList and
// onStatusChanged take it down.
constexpr enumWaitingTag kWaiting{10039};

struct Caption {
    std::string_view key;
    Vec2 at;
    Color colour;
};
constexpr Caption kCaptions[] = {
    {"WAR_PET_FORCE_UP", {305, 289}, kCaptionColour}, {"WAR_PET_STUNT_UP", {305, 266}, kCaptionColour},
    {"WAR_PET_MAGIC_UP", {305, 243}, kCaptionColour}, {"WAR_PET_ATT_DETAIL", {305, 190}, kDetailColour},
    {"WAR_PET_FORCE", {305, 168}, kCaptionColour},    {"WAR_PET_STUNT", {305, 145}, kCaptionColour},
    {"WAR_PET_MAGIC", {305, 122}, kCaptionColour},    {"WAR_PET_QUALITY", {11, 68}, kCaptionColour},
    {"WAR_PET_FIVE", {166, 68}, kCaptionColour}};

// These values serve as label tags in the information panel and also index kValuePlaces, whose
// order must match. kForce is 11, so its place is entry 11 - 8 = 3, {347, 168}.
enum Value { kForceGrowth = 8, kStuntGrowth, kMagicGrowth, kForce, kStunt, kMagic, kQuality, kElement };
constexpr Vec2 kValuePlaces[] = {{380, 289}, {380, 266}, {380, 243}, {347, 168},
                                 {347, 145}, {347, 122}, {53, 68},   {208, 68}};

struct StatusButton {
    int tag;
    Vec2 at;
    std::string_view picture;
    std::string_view caption;
};
// Follow and stop following share one place, as do the two battle buttons; showStatusButtons makes
// one of each pair visible. An empty caption selects the button made from a picture alone.
constexpr StatusButton kStatusButtons[] = {{CWarPetUILayer::kStopFollowing, {52, 32}, "9901010", "14601009"},
                                           {CWarPetUILayer::kFollow, {52, 32}, "9901010", "14601041"},
                                           {CWarPetUILayer::kRelease, {231, 32}, "9901010", "14601010"},
                                           {CWarPetUILayer::kGoToBattle, {142, 39}, "14601011", {}},
                                           {CWarPetUILayer::kLeaveBattle, {142, 39}, "14601014", {}}};

/// Which of stop following, follow, go to battle and leave battle a status shows.
struct StatusButtons {
    int status;
    bool stop, follow, toBattle, leave;
};
// A fighting pet that does not follow, for example, gets the follow and leave battle buttons.
constexpr StatusButtons kButtonsOfStatus[] = {{kPetResting, false, true, true, false},
                                              {kPetFollowing, true, false, true, false},
                                              {kPetFighting, false, true, false, true},
                                              {kPetFollowingAndFighting, true, false, false, true}};

constexpr ResultTip kStatusTips[] = {{6, "WAR_PET_WAR_NOT_EXIST"}, {7, "WAR_PET_WAR_ILL"}, {8, "WAR_PET_WAR_ILL"}};

CWarPetInfo& store() {
    return *CWarPetInfo::getInstance();
}

TextStyle infoText(Color colour) {
    return bold(15, colour);
}

void reportGuideDone() {
    // Reports only while the last progress is the step that askStatus pushes for following or
    // going to battle.
    if (CNewGuideIDList::getInstance()->lastProgress == kGuideStep) globals().pushOnNewComerGuide(kGuideDone);
}

}  // namespace

bool CWarPetUILayer::init() {
    createDialogWithCloseBtn(kFrameSize, "14601001");
    place(this, picture("14601002"), {88, 342});
    // The tags 4, 3 and 2 of these backgrounds are what showTab uses to hide them on the other
    // tabs.
    place(this, nineSlice("9905035", {443, 336}), {236, 189}, 4);
    place(this, nineSlice("9905035", {172, 336}), {547, 189}, 3);
    place(this, nineSlice("14601015", {160, 324}), {547, 189}, 2);
    auto tabs = place(this, TabButton::create(), {});
    tabs->addButton({71, 369}, "9901030", "9901031", "14601012", "14601012");
    tabs->addButton({169, 369}, "9901030", "9901031", "14601013", "14601013");
    tabs->addButton({267, 369}, "9901030", "9901031", "14601050", "14601050");
    tabs->setDelegate(this);
    buildInfoPanel();
    training_ = place(this, engine::create<WarPetTrainingPanel>(this), {}, WarPetTrainingPanel::kTag).z(1).hidden();
    strength_ = place(this, engine::create<WarPetStrengthPanel>(this), {}, WarPetStrengthPanel::kTag).z(1).hidden();
    // Both are centred on the same point.
    for (Node* panel : {static_cast<Node*>(training_), static_cast<Node*>(strength_)}) {
        // The position is the centre less half the size: a panel of 600 by 300 would go to {23,
        // 39}.
        if (panel) panel->setPosition({323 - panel->width() / 2, 189 - panel->height() / 2});
    }
    observe(kPetChosenInList, &CWarPetUILayer::setPetInfo);
    observe(kPetListAnswered, &CWarPetUILayer::onPetList);
    observe(kPetStatusChanged, &CWarPetUILayer::onStatusChanged);
    return true;
}

// Fills the panel with its fixed pictures, captions and empty value labels. The labels and buttons
// get tags, by which setPetInfo, showStatusButtons and rebuildList find them later.
void CWarPetUILayer::buildInfoPanel() {
    info_ = place(this, picture("14601008"), {311, 72}, kInfoPanel).z(1);
    place(info_, picture("9901015"), {140, 194}).z(-1);
    place(info_, picture("14601003"), {339, 311});
    place(info_, picture("14601004"), {339, 210});
    place(info_, picture("14601005"), {339, 89});
    place(info_, picture("9905123"), {378, 226});
    place(info_, picture("9905123"), {378, 105});
    place(info_, picture("9905123"), {-3, 168}).rotated(90).scale(2);
    // The captions are collected so that valueAt can measure them once their text is set.
    std::vector<Node*> captions;
    for (const Caption& caption : kCaptions) {
        captions.push_back(
            place(info_, label(text(caption.key), infoText(caption.colour)), caption.at).anchor(kLeftMiddle));
    }
    // A value starts where its caption ends, should the wording be longer than its place allows.
    const auto valueAt = [&](Vec2 at) {
        for (const Node* caption : captions) {
            const float end = caption->position().x + caption->width() + kValueGap;
            // Only captions on the same line and left of the value count, since the line at 68
            // holds two pairs. For the value at 380, a caption at 305 that is 60 wide ends at 369
            // with the gap and changes nothing; one 90 wide pushes the value to 399.
            if (caption->position().y == at.y && caption->position().x < at.x) at.x = std::max(at.x, end);
        }
        return at;
    };
    for (int value = kForceGrowth; value <= kElement; ++value) {
        place(info_, label("", infoText(kGreen)), valueAt(kValuePlaces[value - kForceGrowth]), value)
            .anchor(kLeftMiddle);
    }
    // Kept in a member because setPetInfo measures its width to place the name.
    name_ = place(info_, label("", infoText(kCaptionColour)), kNameTitleAt, kNameTitle).anchor(kLeftMiddle);
    place(info_, label("", infoText(kWhite)), kNameAt, kName).anchor(kLeftMiddle);

    place(info_, Button::create({}, {"9905121", "9905122"}), {432, 131}, kHelp)
        .delegate(static_cast<ButtonDelegate*>(this));
    for (const StatusButton& status : kStatusButtons) {
        auto made = status.caption.empty() ? darkButton(status.picture) : darkButton(status.picture, status.caption);
        place(info_, made, status.at, status.tag).delegate(static_cast<ButtonDelegate*>(this));
    }
}

void CWarPetUILayer::onOpened() {
    Helper::showWaitingByTag(kWaiting);
    network().postGetPetInfo();
}

// The store is a shared instance, so its contents would otherwise outlast this window; onOpened
// asks for the pets again.
void CWarPetUILayer::onClosing() {
    pets::removeTip();
    store().pets.clear();
    store().materials.clear();
    store().elements.clear();
}

void CWarPetUILayer::refreshYBAndCoin() {
    if (training_) training_->showYuanbao();
    if (strength_) strength_->showWallet();
}

void CWarPetUILayer::onTabButtonDown(unsigned index) {
    pets::removeTip();
    // The training flights are children of this window, not of the training panel, so hiding the
    // panel would leave them on screen.
    if (index != 1) releaseAllAni();
    showTab(index);
    // Returning to the first tab asks for the pets again, and the rebuilt list starts from its top
    // cell.
    if (index == 0) {
        Helper::showWaitingByTag(kWaiting);
        network().postGetPetInfo();
    } else if (index == 1) {
        training_->exchangeTrain();
    } else {
        strength_->exchangeLevelUp();
    }
}

void CWarPetUILayer::showTab(unsigned index) {
    for (int tag : {1, 2, 3, 4, static_cast<int>(kList)}) {
        if (Node* part = childByTag(tag)) part->setVisible(index == 0);
    }
    training_->setVisible(index == 1);
    strength_->setVisible(index == 2);
}

void CWarPetUILayer::releaseAllAni() {
    // The flights are gathered first, because removing a child while walking over children() would
    // change the list under the loop.
    std::vector<Node*> flights;
    for (const auto& child : children()) {
        if (child->userData() == WarPetTrainingPanel::kFlightMark) flights.push_back(child.get());
    }
    for (Node* flight : flights) flight->removeFromParent();
}

void CWarPetUILayer::onWarningOpation(int kind) {
    // These two kinds belong to the strength panel; any other kind is passed to training.
    if (kind == WarPetStrengthPanel::kLevelUpKind || kind == WarPetStrengthPanel::kYuanbaoKind) {
        strength_->spend(kind);
    } else {
        training_->postTrainPetProtocol(kind);
    }
}

void CWarPetUILayer::onPetList(const NetworkState* state) {
    // Taken down before the checks, so that a failed answer ends the waiting as well. The list
    // then stays as it was.
    Helper::hideWaitingByTag(kWaiting);
    if (!state || !state->ok()) return;
    rebuildList();
}

void CWarPetUILayer::rebuildList() {
    // Without pets no choice arrives to refill the page, so the last pet's figure, buttons and
    // name are cleared here.
    if (store().pets.empty()) {
        if (auto* animation = dynamic_cast<FrameAnimationUnit*>(info_->childByTag(kAnimation)))
            animation->removeMySelf();
        // The loop needs the status button tags, release included, to be consecutive from
        // kStopFollowing to kLeaveBattle.
        for (int tag = kStopFollowing; tag <= kLeaveBattle; ++tag) {
            if (auto* each = dynamic_cast<Button*>(info_->childByTag(tag))) each->setEnable(false);
        }
        for (int tag : {kNameTitle, kName}) {
            if (auto* words = dynamic_cast<engine::Label*>(info_->childByTag(tag))) words->setText("");
        }
        pet_ = {};
    }
    // The old list goes first, as the new one takes the same tag. initView then chooses the top
    // pet, or says that there are none.
    removeChildByTag(kList);
    list_ = place(this, engine::create<CWarPetListWidget>(), {22, 24}, kList);
    if (list_) list_->initView();
}

void CWarPetUILayer::setPetInfo(const int* chosen) {
    if (!chosen) return;
    const int uniqueId = *chosen;
    const auto found = store().pets.find(uniqueId);
    if (found == store().pets.end()) return;
    // A copy, so the name, price and id stay usable after a release erases the pet from the store.
    pet_ = found->second;
    // Undoes the disabling that rebuildList does for an empty store.
    for (int tag = kStopFollowing; tag <= kLeaveBattle; ++tag) {
        if (auto* each = dynamic_cast<Button*>(info_->childByTag(tag))) each->setEnable(true);
    }
    auto* shown = dynamic_cast<FrameAnimationUnit*>(info_->childByTag(kAnimation));
    // The figure carries its pet's id as user data; choosing the same pet again lets its animation
    // run on instead of starting anew.
    if (!shown || shown->userData() != uniqueId) {
        if (shown) shown->removeMySelf();
        if (auto figure = engine::create<FrameAnimationUnit>(kFigureFolder, pet_.animation)) {
            figure->setUserData(uniqueId);
            figure->playAnimation("115", false);
            place(info_, figure, kAnimationAt, kAnimation).z(2);
        }
    }
    // Finds the label by tag and does nothing if there is none.
    const auto setText = [&](int tag, std::string_view words, Color colour) {
        if (auto* shownLabel = dynamic_cast<engine::Label*>(info_->childByTag(tag))) {
            shownLabel->setText(words);
            shownLabel->setTint(colour);
        }
    };
    std::string alias;
    Helper::getAliasByQuality(pet_.quality, alias);
    std::string element;
    Helper::getFiveAttByID(pet_.element, element);
    const Color quality = Helper::getColorByQuality(pet_.quality);
    setText(kQuality, alias, quality);
    setText(kElement, element, kGreen);
    showStatusButtons(pet_.status);
    setText(kForceGrowth, formatText("%.1f", pet_.forceGrowth), kGreen);
    setText(kStuntGrowth, formatText("%.1f", pet_.stuntGrowth), kGreen);
    setText(kMagicGrowth, formatText("%.1f", pet_.magicGrowth), kGreen);
    setText(kForce, formatText("%d", pet_.force), kGreen);
    setText(kStunt, formatText("%d", pet_.stunt), kGreen);
    setText(kMagic, formatText("%d", pet_.magic), kGreen);
    showSkills();
    setText(kNameTitle, text("WAR_PET_TIP_NAME_TITLE"), kCaptionColour);
    setText(kName, pet_.name, quality);
    // Runs after the title has its text, for the label is built empty and its width would be wrong
    // before. A title 30 wide ends at 45 with the gap, so the name stays at 53; one 50 wide moves
    // it to 65.
    if (Node* shownName = info_->childByTag(kName))
        shownName->setPosition({std::max(kNameAt.x, kNameTitleAt.x + name_->width() + kValueGap), kNameAt.y});
}

void CWarPetUILayer::showStatusButtons(int status) {
    const auto row = std::ranges::find(kButtonsOfStatus, status, &StatusButtons::status);
    // A status outside the table leaves the buttons as they are.
    if (row == std::end(kButtonsOfStatus)) return;
    const auto show = [&](int tag, bool shown) {
        if (Node* each = info_->childByTag(tag)) each->setVisible(shown);
    };
    show(kStopFollowing, row->stop);
    show(kFollow, row->follow);
    show(kGoToBattle, row->toBattle);
    show(kLeaveBattle, row->leave);
}

void CWarPetUILayer::showSkills() {
    constexpr int kShownSkills = 2;
    // Clears the previous pet's frames, even if the new pet has fewer skills.
    for (int n = 0; n < kShownSkills; ++n) info_->removeChildByTag(kFirstSkill + n);
    int n = 0;
    for (const auto& [skillId, icon] : pet_.skills) {
        if (n == kShownSkills) break;
        // The frame and its button share the tag under different parents: removal from info_ finds
        // the frame and takes the button with it, while onButtondown reads the tag from the
        // button. The frames stand at x 335 and 405.
        const int tag = kFirstSkill + n;
        Node* frame = place(info_, picture(Helper::getJpgPath("20000/skill_icon/", icon)),
                            {335 + 70.f * static_cast<float>(n), 43}, tag)
                          .z(1);
        // The frame goes behind the icon that it holds.
        Button* tipButton = place(frame, Button::create({}, {"9901003"}), {30, 30}, tag)
                                .z(-1)
                                .delegate(static_cast<ButtonDelegate*>(this));
        // showSkillTip looks the skill up by this id.
        if (tipButton) tipButton->setUserData(skillId);
        ++n;
    }
}

void CWarPetUILayer::onButtondown(engine::Node* pressed) {
    // A press on any of these buttons first closes the tip that is open.
    pets::removeTip();
    auto* asButton = dynamic_cast<Button*>(pressed);
    switch (pressed->tag()) {
        case kHelp: showHelp(); break;
        // These two cases match the two frames that showSkills places.
        case kFirstSkill:
        case kFirstSkill + 1:
            if (asButton) showSkillTip(*asButton);
            break;
        case kStopFollowing: askStatus(PetAction::StopFollowing); break;
        case kFollow: askStatus(PetAction::Follow); break;
        case kGoToBattle: askStatus(PetAction::GoToBattle); break;
        case kLeaveBattle: askStatus(PetAction::LeaveBattle); break;
        case kRelease: askRelease(); break;
        default: break;
    }
}

void CWarPetUILayer::showHelp() {
    pets::showHelpTip("WAR_PET_TIP_HELP_LINE", kHelpLines, {527, 240});
}

void CWarPetUILayer::showSkillTip(const Button& pressed) {
    const auto row = db().first("select NAME,TIPS from tbl_skill_conf where ID=@id", pressed.userData());
    if (!row) return;
    auto tip = GameTipsWidget::create();
    tip->addString(row.getText(0), kGreen);
    tip->addString(row.getText(1));
    // The button's position is relative to its frame, so the frame converts it to world
    // coordinates.
    pets::showTip(tip, pressed.parent() ? pressed.parent()->toWorld(pressed.position()) : Vec2{});
}

void CWarPetUILayer::askStatus(PetAction action) {
    // Stops the request when no pet is chosen or the chosen one has left the store.
    if (!store().pets.contains(pet_.uniqueId)) return;
    // Remembered until onStatusChanged, which reads the wanted status from here and not from the
    // answer.
    pet_.requestedStatus = requestedPetStatus(action, pet_.status);
    if (action == PetAction::Follow || action == PetAction::GoToBattle) globals().pushOnNewComerGuide(kGuideStep);
    Helper::showWaitingByTag(kWaiting);
    network().postChangePetStatus(action, pet_.uniqueId);
}

void CWarPetUILayer::askRelease() {
    if (!store().pets.contains(pet_.uniqueId)) return;
    const std::string question = formatText(text("WAR_PET_LEAVE_WARNING"), pet_.name, pet_.price);
    // The request goes out from the dialog's callback, where askStatus checks again that the pet
    // is still in the store.
    DialogWidget::ask(this, question, ButtonType::Two, {this, [this] { askStatus(PetAction::Release); }});
}

void CWarPetUILayer::onStatusChanged(const NetworkState* state) {
    Helper::hideWaitingByTag(kWaiting);
    reportGuideDone();
    // Taken and reset to -1 at once, so a failed answer clears it too and one request is not
    // applied twice.
    const int requested = std::exchange(pet_.requestedStatus, -1);
    if (!state) return;
    if (!state->ok()) {
        showResultTip(state->code, kStatusTips);
        return;
    }
    // Without a remembered request there is nothing to apply.
    if (requested < 0) return;
    if (requested == kPetFollowingAndFighting) reportGuideDone();

    // Works on all the pets, as a change to one may alter others. The optional results below are
    // passed on only where they are set.
    const PetStatusChange change = changePetStatus(store().pets, pet_.uniqueId, requested);
    if (requested == kPetReleased) Helper::flyText(currency::kCoin, pet_.price);
    if (change.walkingPet) post(kTownPetChosen, *change.walkingPet);
    if (change.fightingWarPet) player().fightingWarPet = *change.fightingWarPet;
    // The list cells compare this id with their own and move the battle mark.
    if (change.battlePet) post(kBattlePetChanged, *change.battlePet);

    setWarPetStatus(change, requested);
}

// The store takes the statuses that the change gave every pet; a released pet leaves the list.
void CWarPetUILayer::setWarPetStatus(const PetStatusChange& change, int requested) {
    // Pets without an entry in the change are dropped before the rest take their new status.
    std::erase_if(store().pets, [&](const auto& entry) { return !change.statuses.contains(entry.first); });
    for (const auto& [uid, status] : change.statuses) store().pets[uid].status = status;
    // The released pet can no longer be shown, so the new list chooses another one or reports that
    // none are left.
    if (requested == kPetReleased) return rebuildList();
    // pet_ is a copy and does not follow the store, so it is updated too; the next request is
    // worked out from its status.
    pet_.status = requested;
    showStatusButtons(requested);
}

}  // namespace oblin
