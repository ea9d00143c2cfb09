/*
 * Runs the player's own room as three states, the form, the host's room and a member's room, and
 * rebuilds the member rows from the roster whenever it changes. Requests go out from the buttons,
 * and the server's answers come back as team events that set the room id and the roster first,
 * then the state, then the rows. That order is needed, because showState passes the room id to the
 * middle widget and layOutRows reads both state and id. Leaving is the exception: it returns to
 * the form without an answer.
 */
#include "screens/team/PVE_Right_Widget.h"

#include "core/notify/Only.h"
#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "net/commands/TeamFightCommands.h"
#include "net/commands/TeamRoomCommands.h"
#include "screens/team/MaterialTouchWidget.h"
#include "screens/team/PVE_MakeTeam_UILayer.h"
#include "screens/team/PVE_Middle_Widget.h"
#include "screens/team/PVE_RoomInfo_Widget.h"
#include "ui/Layout.h"
#include "ui/kit/UiButton.h"

namespace oblin {
namespace {

constexpr ButtonLook kRuleTick{"9905017", "9905018"};
constexpr Size kMemberRowSize{241, 42};
constexpr float kFirstRowY = 275;
// The four rows stand at 275, 224, 173 and 122, with 9 between one plate and the next, and clear
// of the count at 72.
constexpr float kRowStep = 51;
constexpr int kJoinRules = 3;
constexpr float kFirstRuleY = 285;
constexpr float kRuleStep = 41;

constexpr ResultTip kRoomTips[] = {
    {2203, "PVE_ALREADY_IN_ROOM"},
    {2209, "PVE_MEMBERS_FULL"},
    {2210, "PVE_ALREADY_START"},
};
constexpr ResultTip kEnterTips[] = {
    {2203, "PVE_ALREADY_IN_ROOM"}, {2209, "PVE_MEMBERS_FULL"}, {2210, "PVE_ALREADY_START"},
    {2212, "PVE_ERROR_2212"},      {2213, "PVE_ERROR_2213"},
};

PVEteamMembersInfo ownRow() {
    // Without a main hero the row still comes out, with level 0, no name and occupation 0.
    const CRoleInfo* hero = player().mainHero();
    return {.id = player().uid,
            .level = hero ? hero->level : 0,
            .name = hero ? hero->name : std::string{},
            .fightPower = player().fightPower,
            .occupation = hero ? hero->occupation : 0,
            .title = player().titleId};
}

}  // namespace

engine::Ref<PVE_Right_Widget> PVE_Right_Widget::createWithContentSize(Size size, int functionId) {
    return engine::create<PVE_Right_Widget>(size, functionId);
}

bool PVE_Right_Widget::init(Size size, int functionId) {
    setSize(size);
    functionId_ = functionId;
    buildCreateForm();
    buildRoomWidgets();
    // The middle widget is not set yet at this point, which is why showState tests it for null.
    // Nothing is lost, as its old room starts out as kNoRoom.
    showState(State::Create);
    TeamFightCommands::postPVE_Get_MonstersInfo();

    observe(kTeamEvent, only(TeamEvent::RoomCreated, this, &PVE_Right_Widget::onRoomCreated));
    observe(kTeamEvent, only(TeamEvent::RoomEntered, this, &PVE_Right_Widget::onRoomEntered));
    observe(kTeamEvent, only(TeamEvent::RoomSwitched, this, &PVE_Right_Widget::onRoomSwitched));
    observe(kTeamEvent, only(TeamEvent::MemberChanged, this, &PVE_Right_Widget::onMemberChanged));
    observe(kTeamEvent, only(TeamEvent::KickedOut, [this](const int&) { onKickedOut(); }));
    return true;
}

void PVE_Right_Widget::buildCreateForm() {
    createForm_.push_back(
        place(label(text("PVE_OPEN_ROOM_LIMIT"), kTeamCaption), {8, kFirstRuleY}).anchor(kLeftMiddle));
    std::vector<engine::Ref<engine::MenuItem>> ticks;
    for (int rule = 0; rule < kJoinRules; ++rule) {
        // The rules stand at 285, 244 and 203, the first beside the caption. The loop index is
        // also the rule's number, so the ticks must keep this order.
        const float y = kFirstRuleY - kRuleStep * static_cast<float>(rule);
        const auto tick = pictureItem(kRuleTick);
        tick->setPosition({105, y});
        ticks.push_back(tick);
        createForm_.push_back(place(label(joinRuleText(rule), rounded(17)), {123, y}).anchor(kLeftMiddle));
    }
    // The ticks are not put into createForm_ one by one; the radio button that holds them is, and
    // showState hides that.
    rules_ = place(kit::UiRadioButton::radioWithItems(ticks));
    rules_->setSelectIndex(0);
    createForm_.push_back(rules_);
    createForm_.push_back(place(button(kDialogButton, "9805235"), {123, 27}, Tag::Create));
}

void PVE_Right_Widget::buildRoomWidgets() {
    count_ = place(label("", rounded(17)), {123, 72});
    invite_ = place(button(kDialogButton, "9805218"), {58, 27}, Tag::Invite);
    // Start and leave share one place. This works because showState shows start to the host and
    // leave to a member, and neither of them with the form.
    start_ = place(button(kDialogButton, "9805222"), {190, 27}, Tag::Start);
    leave_ = place(button(kDialogButton, "9805220"), {190, 27}, Tag::Leave);
}

void PVE_Right_Widget::showState(State state) {
    state_ = state;
    const bool creating = state == State::Create;
    for (Node* part : createForm_) part->setVisible(creating);
    count_->setVisible(!creating);
    invite_->setVisible(!creating);
    start_->setVisible(state == State::Host);
    leave_->setVisible(state == State::Member);
    // roomId_ must be up to date before showState is called, as it is handed on here. The middle
    // widget decides by it whether its button enters a room or switches.
    if (middle_) middle_->setOldRoomId(creating ? kNoRoom : roomId_);
}

// The rows in the order of the roster, the host's with a kick button on each but his own.
void PVE_Right_Widget::layOutRows() {
    // All rows are thrown away and made anew, since the kick buttons and the room id are fixed
    // when a row is created. Clearing the pointers also keeps the slots of departed members from
    // being removed twice.
    for (PVE_RoomInfo_Widget*& row : rows_) {
        if (row) removeChild(row);
        row = nullptr;
    }
    for (int slot = 0; const PVEteamMembersInfo& member : roster_.members()) {
        // For a host with id 10 and a roster of 10 and 12, only the row of 12 gets the button.
        const bool withKickButton = state_ == State::Host && member.id != player().uid;
        const auto row = PVE_RoomInfo_Widget::createList(kMemberRowSize, member.id, withKickButton, roomId_);
        row->setLabLevel(member.level);
        row->setLabName(member.name);
        row->setLabFighting(member.fightPower);
        // The roster's order gives the index, so the roster must not list more members than rows_
        // has slots.
        rows_[static_cast<std::size_t>(slot)] =
            place(row, {124, kFirstRowY - kRowStep * static_cast<float>(slot)}).get();
        ++slot;
    }
    count_->setText(text("PVE_NUM_LIMIT") + memberCountText(roster_.count()));
}

// With the roster empty, layOutRows just takes the old rows away. The room id is reset before
// showState, and from then on member changes are ignored.
void PVE_Right_Widget::returnToCreateState() {
    roster_.clear();
    roomId_ = kNoRoom;
    showState(State::Create);
    layOutRows();
}

// ---- The server's answers.

void PVE_Right_Widget::onRoomCreated(const PVEcreateRoomInfo& room) {
    // The answer has come: the waiting would otherwise run out and show its text over the new room.
    Helper::hideWaitting();
    // A refusal leaves the roster, the room id and the form as they were, so the player can try
    // again.
    if (room.result != 0) {
        showResultTip(room.result, kRoomTips);
        return;
    }
    roomId_ = room.roomId;
    roster_.clear();
    // The host's own row is made from local data, and it must be in the roster before the rows are
    // laid out.
    roster_.join(ownRow());
    showState(State::Host);
    layOutRows();
    TeamRoomCommands::postUpdateRoomInfo();
}

void PVE_Right_Widget::onRoomEntered(const PVEallTeamMembersInfo& room) {
    if (room.result != 0) {
        showResultTip(room.result, kEnterTips);
        return;
    }
    enterRoom(room, State::Member);
    TeamRoomCommands::postUpdateRoomInfo();
}

void PVE_Right_Widget::onRoomSwitched(const PVEallTeamMembersInfo& room) {
    // After a refused switch the player is still in his old room, so that room stays on show.
    if (room.result != 0) {
        showResultTip(room.result, kRoomTips);
        return;
    }
    enterRoom(room, State::Member);
}

// Shared by entering and switching: the server's full list replaces the roster, so nobody from a
// former room is left over.
void PVE_Right_Widget::enterRoom(const PVEallTeamMembersInfo& room, State state) {
    roomId_ = room.roomId;
    roster_.clear();
    roster_.fill(room.members);
    showState(state);
    layOutRows();
    TeamRoomCommands::postBeKickouted();
}

// A join while four are listed has no slot to go to.
void PVE_Right_Widget::onMemberChanged(const PVEupdateMemberInfo& change) {
    // Changes may still arrive after the player has left; without a room they must not fill the
    // roster again.
    if (roomId_ == kNoRoom) return;
    // The roster says whether it has really changed. A leave of someone not listed, or an unknown
    // operation, gives false and spares the rebuild.
    const bool changed = change.operation == MemberChange::Joined ? roster_.join(change.member)
                         : change.operation == MemberChange::Left ? roster_.leave(change.member.id).has_value()
                                                                  : false;
    if (changed) layOutRows();
}

void PVE_Right_Widget::onKickedOut() {
    returnToCreateState();
    showTipOf("PVE_BE_KICKOUT");
}

// ---- The player's requests.

void PVE_Right_Widget::onButtondown(Node* button) {
    MaterialTouchWidget::removeTip();
    switch (button->tag()) {
        case static_cast<int>(Tag::Create): return createRoom();
        case static_cast<int>(Tag::Invite): return invite();
        case static_cast<int>(Tag::Start): return start();
        case static_cast<int>(Tag::Leave): return leave();
        default: break;
    }
}

void PVE_Right_Widget::createRoom() {
    // A negative index, meaning no tick is chosen, is sent as rule 0. The waiting text below is
    // taken down in onRoomCreated, on success and refusal alike.
    TeamRoomCommands::postCreateNewRoom(functionId_, std::max(rules_->getSelectIndex(), 0));
    Helper::showWaitting(Helper::WAITING_SOON, text("PVE_WAITTING_CREATTING_ROOM"));
}

void PVE_Right_Widget::invite() {
    // The panel is opened before the friends are requested, so it is already up when the answer
    // comes.
    if (screen_) screen_->rightWidgetDelegate();
    TeamRoomCommands::postGetOnlineFriends();
    Helper::showWaitting(Helper::WAITING_SOON, text("PVE_WAITTING_INVITTING_FRIENDS"));
}

void PVE_Right_Widget::start() {
    // The state stays as it is; the answer is handled by the screen, which observes the start
    // event itself.
    TeamFightCommands::postPVE_Start(roomId_);
}

// No answer is awaited.
void PVE_Right_Widget::leave() {
    // Must go out first, because returnToCreateState resets the room id that is sent here.
    TeamRoomCommands::postLeaveRoom(roomId_);
    returnToCreateState();
}

void PVE_Right_Widget::saveAllMembersInfo() const {
    CurPveInstInfo& team = *CurPveInstInfo::getInstance();
    // Emptied first, so that saving twice does not list the members twice. The roster's order is
    // kept; the fight power is not carried over.
    team.members.clear();
    for (const PVEteamMembersInfo& member : roster_.members()) {
        team.members.push_back(
            {member.id, member.level, member.name, member.occupation, member.title, member.skillIds});
    }
}

}  // namespace oblin
