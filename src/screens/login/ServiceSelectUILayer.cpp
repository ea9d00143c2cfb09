/*
 * Fetches the server list, shows it as tabs and lists, and takes the player from the chosen server
 * to the role screen or the city. The requests form a chain: update pauses and calls reConnect,
 * notifySelectInfo builds the lists, and LOGIN leads through onLoginCallback to
 * onOperRolesCompleted. selectedName_ ties the two lists together and is what LOGIN looks up;
 * choice_ holds the login under way until it succeeds. The pager exists only after the first good
 * answer, and hasList tells so.
 */
#include "screens/login/ServiceSelectUILayer.h"

#include "core/MusicManager.h"
#include "core/SceneManager.h"
#include "engine/draw/TextureCache.h"
#include "model/login/LoginTopics.h"
#include "model/login/RecentLogins.h"
#include "model/login/ServerGroups.h"
#include "net/NetworkManager.h"
#include "screens/login/LoginBackdrop.h"
#include "screens/login/ServerRows.h"
#include "screens/login/ServerTabs.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"
#include "ui/kit/UiSlidePage.h"
#include "ui/layout/LoginTips.h"

namespace oblin {
namespace {

constexpr int kFramesBeforeFirstRequest = 60;

const std::vector<ServiceInfo::Info>& servers() {
    return ServiceInfo::getInstance()->servers;
}

// Null when the list has no such name. The pointer leads into the shared list, which onDispose
// clears, so it is used at once and the name is what gets kept.
const ServiceInfo::Info* findServer(std::string_view name) {
    const auto found = std::ranges::find(servers(), name, &ServiceInfo::Info::name);
    return found == servers().end() ? nullptr : &*found;
}

// Builds other than the main one take an account that has a hero straight to the city.
bool skipsRoleScreen() {
    return resources().getIsMainVersion() == 0;
}

// Adds to the last row of a list or the last page of a pager, or to a new one when that is full.
template <class Holder>
void addToLast(auto& scroller, Holder*& last, const auto& item) {
    // Testing before adding leaves no empty holder at the end: five servers make rows of 2, 2 and
    // 1, and seven groups make pages of 5 and 2. `last` is the caller's own pointer, so the next
    // call goes on from it.
    if (!last || last->isFull()) {
        const auto fresh = engine::create<Holder>();
        scroller.addItem(fresh);
        last = fresh;
    }
    last->addItem(item);
}

}  // namespace

engine::Ref<ServiceSelectUILayer> ServiceSelectUILayer::createUI() {
    return engine::create<ServiceSelectUILayer>();
}

bool ServiceSelectUILayer::init() {
    buildFrame();
    engine::textures().remove("100/900109.jpg");
    music().playStartBGMusic();
    Helper::showWaittingOnLayer(this);
    scheduleUpdate();

    observe(kServerListAnswered, &ServiceSelectUILayer::notifySelectInfo);
    observe(kConnectionFailed, &ServiceSelectUILayer::closeWatting);
    observe(kLoginAnswered, &ServiceSelectUILayer::onLoginCallback);
    observe(kRoleOperationAnswered, &ServiceSelectUILayer::onOperRolesCompleted);
    // These two answers belong to the way straight to the city, which onOperRolesCompleted takes
    // under the same condition.
    if (skipsRoleScreen()) {
        observe(kUserInfoAnswered, &ServiceSelectUILayer::onGetUInfoCompleted);
        observe(kLineInfoAnswered, &ServiceSelectUILayer::onLineInfoCompleted);
    }
    return true;
}

void ServiceSelectUILayer::buildFrame() {
    placeLoginBackdrop(this);
    if (hasPicture("13301025")) place(picture("13301025"), {252, 437});
    place(picture("13301007"), {458, 437});
    place(picture("13301008"), {549, 437});
    place(picture("13301009"), {640, 437});

    place(nineSlice("13301028", serversTagContainer::kSize), {450, 382});
    place(button({"9905107", "9905108"}, "13301012"), {150, 382}, Tag::Recommend);
    // turnPage needs the pager, which uiSetup creates, so both arrows stay disabled until then.
    previousPage_ = place(darkButton("13301013"), {221, 382}, Tag::PreviousPage).enabled(false);
    nextPage_ = place(darkButton("13301014"), {680, 382}, Tag::NextPage).enabled(false);

    place(nineSlice("13301028", {588, 196}), {400, 255});
    place(picture("13301026"), {159, 337});
    place(nineSlice("13301028", {588, 84}), {400, 108});
    place(picture("13301027"), {151, 132});

    logIn_ = place(button(kWideButton, "13301017"), {400, 32}, Tag::LogIn);
    // Shares the log-in button's place; notifySelectInfo shows one of the two by the answer.
    reconnect_ = place(button(kWideButton, "13301032"), {400, 32}, Tag::Reconnect).hidden();
}

void ServiceSelectUILayer::onDispose() {
    ServiceInfo::getInstance()->servers.clear();
}

void ServiceSelectUILayer::onButtondown(Node* button) {
    switch (button->tagAs<Tag>()) {
        case Tag::Recommend: return onRecommendButtondown();
        case Tag::LogIn: return LOGIN();
        case Tag::Reconnect: return reConnect();
        case Tag::PreviousPage: return turnPage(-1);
        case Tag::NextPage: return turnPage(1);
    }
}

// ---- Getting the list

void ServiceSelectUILayer::update(float) {
    // Calls 1 to 59 return and the 60th goes on; on a later screen the count is past that at its
    // first frame.
    if (++framesWaited_ < kFramesBeforeFirstRequest) return;
    // Stopped first, so the request is started once and not on each following frame.
    unscheduleUpdate();
    Helper::hideWaittingOnLayer(this);
    reConnect();
}

void ServiceSelectUILayer::reConnect() {
    // Puts away the waiting layer of the last attempt, as its time-out also leads here.
    closeWatting();
    Helper::showWaitting(Helper::WAITING_TEN_S, {}, {this, &ServiceSelectUILayer::reConnect});
    network().postServiceInfo();
}

void ServiceSelectUILayer::notifySelectInfo(const NetworkState* state) {
    if (!state) return;
    logIn_->setVisible(state->ok());
    reconnect_->setVisible(!state->ok());
    // After a failure the waiting layer stays up: its time-out asks again.
    if (!state->ok()) return showTipOf("TIP_ERROR_SERVER_TIMEOUT");
    // On a later good answer this does nothing, as uiSetup leaves a list that stands, and the
    // player's choice with it.
    uiSetup();
    closeWatting();
}

// ---- Showing it

void ServiceSelectUILayer::uiSetup() {
    if (hasList()) return;
    pager_ = place(kit::UiSlidePage::create(serversTagContainer::kSize, kit::UiStyleEnum::Horizontal), {450, 382});
    pager_->getScissorLayer()->resetScissorRect();
    previousPage_->setEnable(true);
    nextPage_->setEnable(true);

    const std::vector<ServerGroup> groups = groupServers(servers());
    serversTagContainer* page = nullptr;
    for (const ServerGroup& group : groups) {
        const auto tab = serversTag::create(group.id, group.firstNumber, group.lastNumber);
        tab->setServiceSelectDelegate(this);
        tab->setSelected(group.id == groups.front().id);
        addToLast(*pager_, page, tab);
    }
    if (!groups.empty()) initServersListByIndex(groups.front().id);
    initOnceServersList();
}

void ServiceSelectUILayer::initServersListByIndex(int group, bool recommendedOnly) {
    listServers(
        [&](const Server& server) { return server.group == group && (!recommendedOnly || server.isRecommended()); });
}

// Looks through all groups, not just that of the lit tab.
void ServiceSelectUILayer::onRecommendButtondown() {
    listServers(&Server::isRecommended);
}

void ServiceSelectUILayer::listServers(const std::function<bool(const Server&)>& isWanted) {
    renew(group_, 158, {400, 242});
    for (const Server& server : servers()) {
        // New buttons start unselected, but selectedName_ is untouched: a choice outlives a change
        // of tab, and LOGIN still uses it.
        if (isWanted(server))
            append(group_, serverSelectButtion::create(server.kind, server.name, server.state, false));
    }
}

void ServiceSelectUILayer::initOnceServersList() {
    renew(recent_, 48, {400, 96});
    const std::vector<RecentLogin> logins = RecentLogins::load();
    for (const RecentLogin& login : logins) {
        // A remembered server that has left the list is passed over; if that is the latest one,
        // nothing is preselected.
        if (!findServer(login.name)) continue;
        // Compares addresses, so `login` has to stay a reference into `logins`.
        const bool isLatest = &login == &logins.front();
        if (isLatest) selectedName_ = login.name;
        append(recent_, serverSelectButtion::create(login.kind, login.name, login.state, isLatest));
    }
}

void ServiceSelectUILayer::renew(ServerList& list, float height, Vec2 at) {
    removeChild(list.box);
    // The box goes first, then the pointers to it, to its last row and to its buttons, which must
    // not outlive it. The empty lastRow makes the next append open a new row.
    list = {};
    const Size size{serversSelectListboxWg::kSize.width, height};
    list.box = place(kit::UiListBox::createWithSize(size, 0, kit::UiStyleEnum::Vertical), at);
    list.box->setItemAlignment(kit::UiListBox::Alignment::Center);
}

void ServiceSelectUILayer::append(ServerList& list, const engine::Ref<serverSelectButtion>& button) {
    button->setGreateParentDelegate(this);
    list.buttons.push_back(button);
    addToLast(*list.box, list.lastRow, button);
}

void ServiceSelectUILayer::turnPage(int by) {
    pager_->setCurrentPage(pager_->getCurrentPage() + by);
}

// The two lists share one choice, so a press in either clears the other names in both.
void ServiceSelectUILayer::selectServer(serverSelectButtion& pressed) {
    pressed.setSelected(true);
    selectedName_ = pressed.name();
    // The same server's button in the other list keeps its look, whichever it has.
    for (const ServerList* list : {&group_, &recent_}) {
        for (serverSelectButtion* button : list->buttons) {
            if (button->name() != selectedName_) button->setSelected(false);
        }
    }
}

// ---- Logging in

void ServiceSelectUILayer::LOGIN() {
    if (selectedName_.empty()) return showTipOf("PLEASE_SELECT_SERVICE");
    const Server* server = findServer(selectedName_);
    if (!server) return;
    if (server->state == ServiceInfo::kDown) return showTipOf("SERVICE_IS_DOWN");

    // Remembered once the login server has let the player in.
    choice_ = {server->kind, server->state, server->name};
    network().setLoginServerAddress(server->address);
    // Here a time-out only ends the waiting and the player presses again, whereas the list is
    // asked for anew by itself.
    Helper::showWaitting(Helper::WAITING_TEN_S, {}, {this, &ServiceSelectUILayer::closeWatting});
    network().postLoginProtocol();
}

void ServiceSelectUILayer::closeWatting() {
    stopWaiting();
}

void ServiceSelectUILayer::onLoginCallback(const NetworkState* state) {
    if (!finishRequest(state, kLoginTips)) return;
    // Emptied as it is stored, so a repeated answer does not add the login twice.
    if (!choice_.name.empty()) RecentLogins::append(std::exchange(choice_, {}));
    network().postGetRoleInfoProtocol();
}

void ServiceSelectUILayer::onOperRolesCompleted(const NetworkState* state) {
    if (!state || !state->ok()) return;
    const auto& roles = CCreateRoleInfos::getInstance()->roles;
    // Only the first role is looked at; its key is set as the role id before the user info is
    // asked for.
    if (skipsRoleScreen() && !roles.empty() && roles.begin()->second.hasHero()) {
        network().setRoleId(roles.begin()->first);
        network().postGetUInfoProtocol();
    } else {
        scenes().getLoginSceneAndSwitchLayer(LoginLayer::RoleCreation);
    }
}

void ServiceSelectUILayer::onGetUInfoCompleted(const NetworkState* state) {
    if (state && state->ok()) network().postLineInfoProtocol();
}

void ServiceSelectUILayer::onLineInfoCompleted(const NetworkState* state) {
    if (!finishRequest(state)) return;
    network().postSwitchCJProtocol();
    scenes().showScene(SceneType::MainCity);
}

}  // namespace oblin
