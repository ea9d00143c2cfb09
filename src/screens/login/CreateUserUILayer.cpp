/*
 * Runs the role screen as a chain of requests, where each answer arrives through an observer and
 * decides the next step. Entering asks for the user info of a slot and then for the line info,
 * which leads to the city, or to the prologue if the hero was just created. An empty slot answers
 * with a code of its own and opens the creation view instead. At most one view is current, and it
 * slides away before some requests, so handlers must cope with having none.
 */
#include "screens/login/CreateUserUILayer.h"

#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "engine/draw/ColorLayer.h"
#include "model/instance/CurInstInfo.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/login/LoginBackdrop.h"
#include "screens/login/PrologueChapter.h"
#include "screens/login/PrologueFight.h"
#include "screens/login/RoleCreationView.h"
#include "screens/login/RoleSelectionView.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {
namespace {

constexpr int kSlotIsEmpty = 6;
constexpr ResultTip kCreationTips[] = {{13, "TIP_ILLGAL_NAME"}, {14, "TIP_SAME_NAME"}};

constexpr int kFirstChosenClass = 1;
// A map whose id is a multiple of this counts as a city: 300 % 100 is 0 and passes, 10004 % 100 is
// 4 and does not.
constexpr int kCityIdStep = 100;

constexpr PrologueChapter::Script kChapters[] = {
    {"20000/new_packaging/1.jpg", "20000/new_packaging/2.png", 8},
    {"20000/new_packaging/3.jpg", "20000/new_packaging/4.png", 10},
};

CCreateRoleInfos& account() {
    return *CCreateRoleInfos::getInstance();
}

// Turns a button's tag into its card's index, 0 to 2. It relies on the tags of a row being
// consecutive, in the order in which RoleView deals the cards.
int cardOf(const engine::Node* button, RoleTag firstCard) {
    return button->tag() - static_cast<int>(firstCard);
}

}  // namespace

bool CreateUserUILayer::init() {
    placeLoginBackdrop(this);
    place(picture("13101001"), {423, 449});

    // The observers stand before the first request goes out below, so its answer finds a handler.
    observe(kRoleOperationAnswered, &CreateUserUILayer::onOperRolesCompleted);
    observe(kUserInfoAnswered, &CreateUserUILayer::onGetUInfoCompleted);
    observe(kLineInfoAnswered, &CreateUserUILayer::onLineInfoCompleted);
    observe(kRoleCreationAnswered, &CreateUserUILayer::onRegUserCompleted);
    observe(kRandomNameAnswered, &CreateUserUILayer::onRandomNameCompleted);
    observe(kConnectionLost, &CreateUserUILayer::backToServerList);

    // An account without a hero skips the selection. The request for an empty slot is answered
    // with kSlotIsEmpty, and that opens the creation.
    account().hasAnyHero() ? showSelection() : requestRole(account().lastEmptyUid());
    return true;
}

void CreateUserUILayer::onExit() {
    account().roles.clear();
}

// Null when no view is up or when the current one is of the other kind; a late answer can meet
// either case.
template <class View>
View* CreateUserUILayer::view() const {
    return dynamic_cast<View*>(view_.get());
}

void CreateUserUILayer::show(const engine::Ref<RoleView>& view) {
    removeChild(view_.get());
    view_ = addChild(view);
    // The flag belongs to one creation attempt. Left set, it would make Create in a new view skip
    // the registration.
    hasCreatedHero_ = false;
}

void CreateUserUILayer::onButtondown(Node* button) {
    switch (button->tagAs<RoleTag>()) {
        case RoleTag::LeftSlot:
        case RoleTag::MiddleSlot:
        case RoleTag::RightSlot: return onSlotPressed(cardOf(button, RoleTag::LeftSlot));
        case RoleTag::Enter:
            if (account().hero(selectedUid_)) requestRole(selectedUid_);
            return;
        case RoleTag::Delete: return askToDelete();

        case RoleTag::LeftClass:
        case RoleTag::MiddleClass:
        case RoleTag::RightClass: return chooseClass(cardOf(button, RoleTag::LeftClass));
        case RoleTag::Die: return rollName();
        case RoleTag::Create: return createHero();
        case RoleTag::Back: return view_->slideOut([this] { showSelection(); });
        default: return;
    }
}

// ---- Choosing a hero

void CreateUserUILayer::showSelection() {
    show(engine::create<RoleSelectionView>(this));
    select(account().lastHero(RoleView::kCardCount));
}

void CreateUserUILayer::select(const CCreateRoleInfo* hero) {
    // Without a hero the mark becomes -1, which matches no card, so the ring disappears from all
    // of them.
    selectedUid_ = hero ? hero->uid : CCreateRoleInfos::kNoUid;
    view_->mark(hero ? hero->slot : -1);
}

void CreateUserUILayer::onSlotPressed(int slot) {
    const CCreateRoleInfo* role = account().inSlot(slot);
    // A press on a hero only selects him; entering takes the Enter button. A press on an empty
    // slot goes on at once to the request that opens the creation.
    if (role && role->hasHero()) return select(role);
    // The slot of a hero who was just deleted is not in the list.
    view_->slideOut([this, uid = role ? role->uid : account().lastEmptyUid()] { requestRole(uid); });
}

void CreateUserUILayer::askToDelete() {
    const CCreateRoleInfo* hero = account().hero(selectedUid_);
    if (!hero) return;
    // The uid is captured by value, so the question stays tied to this hero even if the selection
    // changes before the player confirms.
    confirm(formatText("%s:%s?", text("TIP_DEL_MY_ROLE"), hero->name), [this, uid = hero->uid] {
        deletedUid_ = uid;
        ask([uid] { network().postOperRoles(RoleOperation::Delete, uid); });
    });
}

void CreateUserUILayer::onOperRolesCompleted(const NetworkState* state) {
    // finishRequest() comes first so that the wait ends whatever the operation was; only a
    // deletion goes on to change the list.
    if (!finishRequest(state) || account().lastOperation != RoleOperation::Delete) return;
    account().roles.erase(deletedUid_);
    if (auto* selection = view<RoleSelectionView>()) {
        // Selecting before the redeal matters: the view remembers the mark and puts it on the new
        // cards once they are dealt.
        select(account().lastHero(RoleView::kCardCount));
        selection->redeal();
    }
}

// ---- Asking for a slot's hero

void CreateUserUILayer::requestRole(int uid) {
    // The id outlives this request: createHero() reads it back as the slot in which the new hero
    // is registered.
    network().setRoleId(uid);
    ask([] { network().postGetUInfoProtocol(); });
}

void CreateUserUILayer::onGetUInfoCompleted(const NetworkState* state) {
    // The wait is deliberately not finished here, so it also spans the line info request that
    // follows.
    if (state && state->ok()) return network().postLineInfoProtocol();
    stopWaiting();
    // An empty slot is an expected answer and not a failure. A null state or any other code goes
    // to recover().
    state && state->code == kSlotIsEmpty ? showCreation() : recover();
}

void CreateUserUILayer::onLineInfoCompleted(const NetworkState* state) {
    if (!finishRequest(state)) return recover();
    // Tested before the map id, so a newly created hero goes to the prologue wherever the server
    // has placed him.
    if (hasCreatedHero_) {
        PrologueFight::lendClassSkills(player());
        fadeToBlack([this] { showChapter(0); });
    } else if (player().currentMapId % kCityIdStep == 0) {
        network().postSwitchCJProtocol();
        fadeToBlack([] { scenes().showScene(SceneType::MainCity); });
    } else {
        showTipOf("TIP_ERROR_SERVER_TIMEOUT");
        recover();
    }
}

// A request that fails between two views must not leave the player with nothing to press.
void CreateUserUILayer::recover() {
    // If a view is still up, the player can simply press again. If the view has slid out and is
    // gone, the weak pointer is null and the selection is built anew.
    if (!view_) showSelection();
}

template <class Send>
void CreateUserUILayer::ask(Send send) {
    waitThenSend(Helper::WAITING_TEN_S,
                 {this,
                  [this] {
                      backToServerList();
                      // The switch of screens has taken the wait's own tip away.
                      showTipOf("TIP_ERROR_SERVER_TIMEOUT");
                  }},
                 std::move(send));
}

// An answer that never comes, like a lost line, leaves a connection that no request can use: a new login makes a new
// one.
void CreateUserUILayer::backToServerList() {
    stopWaiting();
    scenes().getLoginSceneAndSwitchLayer(LoginLayer::ServerListAgain);
}

// ---- Creating a hero

void CreateUserUILayer::showCreation() {
    // The way back exists only if the account has a hero to go back to.
    show(engine::create<RoleCreationView>(this, account().hasAnyHero()));
    chooseClass(kFirstChosenClass);
    // chooseClass() replaces only a name that was suggested, so the box of a new view needs this
    // forced call.
    showRandomName(true);
}

void CreateUserUILayer::chooseClass(int occupation) {
    chosenClass_ = occupation;
    // Odd classes take the girl's name, even ones the boy's: class 1 sets true, classes 0 and 2
    // set false. It must be set before showRandomName(), which reads it.
    player().sex = occupation % 2 == 1;
    view_->mark(occupation);
    showRandomName(false);
}

void CreateUserUILayer::showRandomName(bool forced) {
    const auto* creation = view<RoleCreationView>();
    if (!creation) return;
    kit::UiEditBox& box = creation->nameBox();
    const CPersonalInfo& me = player();
    // A text equal to either suggestion counts as not typed, so changing the class swaps it for
    // the other name. Any other text stays.
    if (forced || box.getString() == me.suggestedBoyName || box.getString() == me.suggestedGirlName) {
        box.setString(me.sex ? me.suggestedGirlName : me.suggestedBoyName);
    }
}

void CreateUserUILayer::rollName() {
    // The view needs no null check: the die's button exists only in the creation view.
    view<RoleCreationView>()->rollDie();
    ask([] { network().postGetRandomNameProtocol(); });
}

void CreateUserUILayer::onRandomNameCompleted(const NetworkState* state) {
    // Forced, because the box may still hold an earlier suggestion, which would now look like a
    // typed name.
    if (finishRequest(state)) showRandomName(true);
}

void CreateUserUILayer::createHero() {
    // The hero exists and only the step after that failed: creating him again would be refused.
    if (hasCreatedHero_) return ask([] { network().postLineInfoProtocol(); });

    kit::UiEditBox& box = view<RoleCreationView>()->nameBox();
    box.detachWithIME();
    player().roleName = box.getString();
    // A name with a quote mark, such as a'b, is refused here and no request is sent.
    if (player().roleName.find_first_of("'\"") != std::string::npos) return showTipOf("TIP_ILLGAL_NAME");
    ask([this] { network().postRegUserProtocol(chosenClass_, network().roleId()); });
}

void CreateUserUILayer::onRegUserCompleted(const NetworkState* state) {
    if (!finishRequest(state, kCreationTips)) return;
    // Set before the next request: if that one fails, Create repeats only the line info, and its
    // answer leads to the prologue.
    hasCreatedHero_ = true;
    ask([] { network().postLineInfoProtocol(); });
}

// ---- Leaving

void CreateUserUILayer::fadeToBlack(std::function<void()> next) {
    // A request that was repeated after a time-out may yet be answered twice.
    stopObserving(kUserInfoAnswered);
    stopObserving(kLineInfoAnswered);
    stopObserving(kRoleCreationAnswered);
    if (view_) view_->slideOut();
    // The curtain starts transparent and lies above the view. Only when it is fully black does the
    // next step run, so the change behind it stays hidden.
    place(engine::create<engine::ColorLayer>(kBlack))
        .z(PrologueChapter::kCurtainZ)
        .opacity(0)
        .run(act::sequence({act::fadeIn(PrologueChapter::kFadeSeconds), act::call(std::move(next))}));
}

void CreateUserUILayer::showChapter(std::size_t index) {
    // Takes away the black curtain or the page before. Indexes 0 and 1 show a page; 2 equals the
    // number of chapters and starts the fight.
    removeAllChildren();
    if (index == std::size(kChapters)) return startPrologueFight();
    place(engine::create<PrologueChapter>(kChapters[index], [this, index] { showChapter(index + 1); }));
}

void CreateUserUILayer::getMonsterInfo() {
    PrologueFight::loadMonsters(*CurInstInfo::getInstance());
}

void CreateUserUILayer::startPrologueFight() {
    getMonsterInfo();
    CPersonalInfo& me = player();
    me.currentInstanceId = PrologueFight::kMapId;
    // std::exchange hands the old map id to previousMapId while the prologue's map takes its
    // place.
    me.previousMapId = std::exchange(me.currentMapId, PrologueFight::kMapId);
    globals().fightMode = FightMode::Prologue;
    scenes().showScene(SceneType::Prologue);
}

}  // namespace oblin
