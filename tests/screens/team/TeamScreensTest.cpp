// The lobby, the room screen and the invite panel, by touch against the sandbox.
#include "base/Sql.h"
#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "sandbox/Json.h"
#include "screens/activity/ActivityUILayer.h"
#include "screens/common/Screens.h"
#include "screens/team/EnsureSwitchRoom.h"
#include "screens/team/MaterialTouchWidget.h"
#include "screens/team/OnlineFriendsWidget.h"
#include "screens/team/PVEUILayer.h"
#include "screens/team/PVE_MakeTeam_UILayer.h"
#include "screens/team/PVE_Middle_Widget.h"
#include "screens/team/PVE_Right_Widget.h"
#include "screens/team/PVE_Touch_Image.h"
#include "screens/team/TeamRow.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "support/TeamSteps.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

using sandbox::Json;

// Climbs the parent links from the node itself, so a node counts as lying within itself. A null
// node gives false at once, and a null owner is never met on the way up.
bool isWithin(const engine::Node* node, const engine::Node* owner) {
    for (; node; node = node->parent()) {
        if (node == owner) return true;
    }
    return false;
}

// These are the ids selectedFunctionId() reports: touching slot 0 gives 12101, and 12102 is what a
// hero of level 2 finds already chosen.
constexpr int kSlimePits = 12101;
constexpr int kRaiderCamp = 12102;

// Fixture for the lobby and room tests. The finders look the screens up afresh on each call, so
// they give null while a screen is closed and never hold on to a screen that has gone. Server
// behaviour is steered by queueing an answer for the next request of a command, or by pushing a
// message unasked.
class TeamScreens : public GameTest {
protected:
    void startAt(int level) {
        game.startInCity([level](Sandbox::Hero& hero) { hero.level = level; });
        openScreen(screen::kTeamLobby);
        // openScreen brings the lobby up directly, so the flag is set by hand. The Events panel
        // test gets there by touch and finds it set, while the lost line test expects it cleared.
        CurPveInstInfo::getInstance()->lobbyOpen = true;
        game.settle();
    }
    PVEUILayer* lobby() { return game.find<PVEUILayer>(); }
    Vec2 slot(int index) { return lobbySlot(*game.find<PVE_Touch_Image>(), index); }
    PVE_MakeTeam_UILayer* room() { return game.find<PVE_MakeTeam_UILayer>(); }
    // The owner is needed because tags repeat: 100 is a button of both the room's right and middle
    // widgets. Gives null when the owner holds no button with the tag.
    Button* button(engine::Node* owner, int tag) {
        return dynamic_cast<Button*>(game.findLast([&](engine::Node& node) {
            return node.tag() == tag && dynamic_cast<Button*>(&node) && isWithin(&node, owner);
        }));
    }
    // The assertion leaves only this helper when the button is missing; the calling test is marked
    // as failed but runs on. Callers that need the outcome check it themselves.
    void press(engine::Node* owner, int tag) {
        Button* found = button(owner, tag);
        ASSERT_TRUE(found) << "button " << tag;
        game.tap(&found->item());
    }
    // Into the room screen of the pits, in the create state.
    void openRoom(int level = 2) {
        // Slot 0 is touched first because the lobby preselects another instance, the last one open
        // to the hero. At level 2 that would be the Raider Camp.
        startAt(level);
        game.tap(slot(0));
        press(lobby(), 101);
        ASSERT_TRUE(room());
    }
    // Needs the room screen open in the create state. With no answer queued the sandbox replies
    // itself, and the Host state is asserted after the pause, so later steps can rely on owning a
    // room.
    void createRoom() {
        press(&room()->right(), 100);
        game.wait(1.1);
        ASSERT_EQ(room()->right().state(), PVE_Right_Widget::State::Host);
    }
    // Requests without an answer may still be on their way.
    void awaitSent(int command, std::size_t count = 1) {
        // Returns as soon as at least this many have arrived and reports nothing if they never do.
        // The size checks that follow in the tests catch both a missing request and a doubled one.
        game.await([&] { return sent(command).size() >= count; });
    }
    // Holds the requests of this command since the test began, oldest first, parsed anew on each
    // call. A kept result does not grow when more are sent.
    std::vector<Json> sent(int command) {
        std::vector<Json> bodies;
        for (const auto& request : game.sandbox->requests(command)) bodies.push_back(Json::parse(request.body));
        return bodies;
    }
    // Sends one room's entry, with the same number under ID and RID: pushRoom(0, 41, "Ann")
    // announces room 41 with one of its places taken by default. Op 0 waits until the row stands
    // in the list, so the caller can tap it straight away; any other op gets no more than the
    // settling. The room screen must be open.
    void pushRoom(int op, int roomId, const std::string& host, int count = 1) {
        game.sandbox->push(
            2203,
            Json{{"O", op}, {"L", {{"ID", roomId}, {"RID", roomId}, {"NAME", host}, {"LIMIT", 1}, {"NUM", count}}}}
                .dump());
        // A push may come a while later than it was sent.
        if (op == 0) game.await([&] { return roomRow(roomId) != nullptr; });
        game.settle();
    }
    // Searches below the middle widget by room id, not by position. Gives null while no such row
    // exists, which is what pushRoom waits on.
    TeamRow* roomRow(int roomId) {
        return dynamic_cast<TeamRow*>(game.findLast([&](engine::Node& node) {
            auto* row = dynamic_cast<TeamRow*>(&node);
            return row && row->id() == roomId && isWithin(row, &room()->middle());
        }));
    }
};

TEST_F(TeamScreens, TheLobbyPreselectsTheLastOpenInstanceAndLockedSlotsCannotBeChosen) {
    startAt(2);
    const PVE_Touch_Image* page = game.find<PVE_Touch_Image>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->selectableCount(), 2) << "the third needs level 4";
    // Eight to a page: the tenth fixed id is the second place of page 2, and nothing lies before or past them.
    constexpr std::array<std::array<int, 3>, 4> kFixedIds{{{1, 1, 10001}, {2, 2, 10010}, {2, 3, 0}, {1, 0, 0}}};
    // Pages and places count from one. Page 2, place 2 is (2 - 1) * 8 + 2 = 10, hence 10010; place
    // 3 would be the eleventh and place 0 lies before the first, so both give 0.
    for (const auto& [onPage, place, id] : kFixedIds) EXPECT_EQ(page->getFuncIdbyPageAndCount(onPage, place), id);
    EXPECT_EQ(lobby()->selectedFunctionId(), kRaiderCamp);
    EXPECT_TRUE(game.shows("Raider Camp"));
    EXPECT_TRUE(game.shows("3")) << "fights left";
    game.screenshot("team-lobby");

    // Slots count from zero, so this is the third, which is closed to a hero of level 2. The
    // choice has to stay where it was.
    game.tap(slot(2));
    EXPECT_EQ(lobby()->selectedFunctionId(), kRaiderCamp);
    game.tap(slot(0));
    EXPECT_EQ(lobby()->selectedFunctionId(), kSlimePits);
    EXPECT_TRUE(game.shows(text("PVE_AWARD")));
    EXPECT_TRUE(button(lobby(), 101)->isEnable());
}

// The team keep's tile in the Events panel shows the level from which it opens: a hero of that level has the panel
// too, and goes from it into the lobby.
TEST_F(TeamScreens, TheEventsPanelLeadsIntoTheLobbyFromTheLevelOnTheKeepsTile) {
    constexpr int kEvents = 42, kTeamKeep = 305;
    // The level is read from the client's own table, so the test follows the data if the opening
    // level changes. Read-only access keeps the packaged database as it was.
    const auto pack = sql::Database::open(game.sandbox.packageFolder() / "assets/client.db", sql::Access::ReadOnly);
    const int level = pack->first("SELECT OPEN_PARA FROM tbl_openfunc WHERE ID=@id", kTeamKeep).getInt(0);
    game.startInCity([level](Sandbox::Hero& hero) { hero.level = level; });
    tapFunction(game, kEvents);
    ASSERT_TRUE(game.find<ActivityUILayer>());
    constexpr std::string_view kKeepName = "13204305";
    // The tile may exist and still lie too low to be tapped, so its height is tested as well as
    // its presence.
    const auto inView = [&] {
        const engine::Node* tile = game.findPicture(kKeepName);
        return tile && tile->toWorld({}).y >= 90;
    };
    // Each drag moves the list by 330 - 150 = 180, and the tile is looked for before each one.
    // After four drags the loop gives up, and the assertion below reports it.
    for (int drags = 0; drags < 4 && !inView(); ++drags) game.drag({200, 150}, {200, 330});
    ASSERT_TRUE(inView());
    game.tapPicture(kKeepName);
    EXPECT_TRUE(game.shows("Lv " + std::to_string(level)));
    game.tapPicture("9805274");  // enter
    ASSERT_TRUE(game.await([this] { return lobby() != nullptr; }));
    EXPECT_TRUE(CurPveInstInfo::getInstance()->lobbyOpen);
    // The lobby replaces the panel it was entered from; the two do not stay open together.
    EXPECT_FALSE(game.find<ActivityUILayer>());
}

TEST_F(TeamScreens, WithNothingLockedSevenSlotsCanBeChosenAndAnEmptyOneEmptiesTheLabels) {
    startAt(20);
    EXPECT_EQ(game.find<PVE_Touch_Image>()->selectableCount(), 7);
    // Slot 7 is the eighth place. The choice remains on the sixth instance, 12106, which also
    // shows that the preselection passed over the seventh place, selectable but empty.
    game.tap(slot(7));
    EXPECT_EQ(lobby()->selectedFunctionId(), 12106) << "the eighth is never chosen";
    game.tap(slot(6));
    EXPECT_EQ(lobby()->selectedFunctionId(), PVE_Touch_Image::kNoInstance);
    // With no instance chosen there is nothing to make a team for, so the button is disabled,
    // whereas a chosen open instance leaves it enabled.
    EXPECT_FALSE(button(lobby(), 101)->isEnable());
}

TEST_F(TeamScreens, MakingATeamIsRefusedWithTheServersReason) {
    startAt(2);
    const std::pair<int, std::string_view> refusals[] = {{2, "PVE_CHO0SE_INST_INVAILD_REQUEST"},
                                                         {3, "PVE_CHO0SE_INST_NO_OPEN"},
                                                         {2211, "PVE_CHO0SE_INST_EXIST_ALREADY"},
                                                         {2213, "PVE_CHO0SE_INST_FIGHT_COUNT_FILL"}};
    for (const auto& [code, key] : refusals) {
        SCOPED_TRACE(code);
        // Doubled braces are literal ones to fmt, so code 2 gives the body {"RES":2}. It must be
        // queued before the press, as it replaces the reply to the next 2201.
        game.sandbox->answerNext(2201, fmt::format(R"({{"RES":{}}})", code));
        press(lobby(), 101);
        EXPECT_TRUE(game.shows(text(key)));
        EXPECT_FALSE(room());
        // Leaves time between the cases, so that a text is looked for well after the one before it
        // was raised.
        game.wait(3);
    }
}

TEST_F(TeamScreens, ARoomIsCreatedJoinedByOthersAndTheHostKicks) {
    openRoom();
    EXPECT_FALSE(lobby()) << "the room takes the lobby's place";
    EXPECT_TRUE(CurPveInstInfo::getInstance()->roomScreenOpen);
    createRoom();
    EXPECT_EQ(sent(2205).at(0)["RL"], 0);
    EXPECT_TRUE(game.shows("LV2"));
    EXPECT_FALSE(game.shows(text("PVE_WAITTING_CREATTING_ROOM"))) << "the answer came, so the waiting does not run out";

    // Pushes one player's arrival without waiting. The caller waits on the member count instead,
    // so several arrivals can be sent in a row.
    const auto join = [&](int id, const char* name) {
        game.sandbox->push(
            2204,
            Json{{"O", 0}, {"ID", id}, {"J", 1}, {"L", 3}, {"NAME", name}, {"F", 99}, {"T", 0}, {"SK", Json::array()}}
                .dump());
    };
    // The host is counted too: one host and three arrivals make the four awaited below.
    const auto count = [&] { return room()->right().getMembersInfo().count(); };
    join(777, "Bea");
    join(778, "Cid");
    join(779, "Dan");
    ASSERT_TRUE(game.await([&] { return count() == 4; }));
    game.screenshot("team-room-host");
    // Sent while the room is full and before a member goes. Had she been let in, the count would
    // go to 5 and then 4; reaching 3 needs her to be turned away and Cid to leave.
    join(780, "Eve");
    game.sandbox->push(2204, R"({"O":1,"ID":778})");
    ASSERT_TRUE(game.await([&] { return count() == 3; }));
    EXPECT_FALSE(game.shows("Eve")) << "a room holds four";
    const engine::Node* dan = game.findText("Dan");
    ASSERT_TRUE(dan);
    // Dan held the last row until Cid, above him, left. The height is that of the row he moves up
    // to, with half a unit allowed for rounding.
    EXPECT_NEAR(dan->parent()->y(), 173, 0.5) << "the rows close up";

    // The button is looked for within Dan's own row, so the id in the request proves that the row
    // kicks its own player even after it has moved.
    press(dan->parent(), 100001);
    awaitSent(2211);
    ASSERT_EQ(sent(2211).size(), 1u);
    EXPECT_EQ(sent(2211)[0]["ID"], 779);
}

TEST_F(TeamScreens, AMemberIsKickedLeavesAndSwitchesRoomsOnlyWhenHeConfirms) {
    openRoom();
    pushRoom(0, 41, "Ann");
    pushRoom(0, 42, "Bea");
    // No row has been touched yet, though two rooms are listed: the press must bring the notice
    // and send no join request.
    press(&room()->middle(), 100);
    EXPECT_TRUE(game.shows(text("PVE_NOT_SELECT_ANY_TEAM")));
    EXPECT_TRUE(sent(2208).empty());

    const Json members =
        Json::array({{{"ID", 5}, {"L", 4}, {"F", 50}, {"J", 0}, {"NAME", "Ann"}, {"T", 0}, {"SK", Json::array()}}});
    // The answer admits the hero to room 41, where Ann is the one member named. The row has to be
    // touched before the button, since the join goes to the chosen row.
    game.sandbox->answerNext(2208, Json{{"RES", 0}, {"RID", 41}, {"ML", members}}.dump());
    game.tap(roomRow(41));
    press(&room()->middle(), 100);
    EXPECT_EQ(room()->right().state(), PVE_Right_Widget::State::Member);
    game.screenshot("team-room-member");

    game.sandbox->push(2212, R"({"RES":0})");
    // The outcome of the wait is not looked at here; if the kick never arrives, the state check
    // two lines on fails.
    game.await([&] { return room()->right().state() == PVE_Right_Widget::State::Create; });
    EXPECT_TRUE(game.shows(text("PVE_BE_KICKOUT")));
    EXPECT_EQ(room()->right().state(), PVE_Right_Widget::State::Create);

    // Being kicked put the screen back into the create state, so the hero joins once more to have
    // a room from which he can switch.
    game.sandbox->answerNext(2208, Json{{"RES", 0}, {"RID", 41}, {"ML", members}}.dump());
    game.tap(roomRow(41));
    press(&room()->middle(), 100);
    // Room 41 is the one he is in, so choosing it again is refused with a text and opens no
    // question.
    game.tap(roomRow(41));
    press(&room()->middle(), 100);
    EXPECT_TRUE(game.shows(text("PVE_CANNOT_SWITCH_TO_OWN_TEAM")));

    game.tap(roomRow(42));
    press(&room()->middle(), 100);
    ASSERT_TRUE(game.shows(text("PVE_SWITCH_TO_NEW_ROOM")));
    game.screenshot("team-room-switch");
    // The question is a child of the room screen, which is why the room is the owner searched.
    // Cancelling must send nothing.
    press(room(), DialogWidget::kCancelTag);
    EXPECT_TRUE(sent(2209).empty());
    EXPECT_EQ(room()->middle().selectedRoom(), 42) << "cancelling keeps the choice";
    // Room 42 is still chosen, so the button raises the question again without a new touch on the
    // row.
    press(&room()->middle(), 100);
    press(room(), DialogWidget::kConfirmTag);
    awaitSent(2209);
    ASSERT_EQ(sent(2209).size(), 1u);
    // OID carries the room he is in and NID the one he chose; exchanging them would ask for the
    // opposite move.
    EXPECT_EQ(sent(2209)[0], (Json{{"OID", 41}, {"NID", 42}}));

    press(&room()->right(), 103);
    EXPECT_EQ(room()->right().state(), PVE_Right_Widget::State::Create);
}

// Nothing in the room screen opens the switch question's own panel; it asks for the two rooms it was made with.
TEST_F(TeamScreens, TheSwitchPanelAsksForItsTwoRoomsOnlyOnOk) {
    openRoom();
    // Puts the panel into the room screen by hand and settles before it is touched. The room's
    // tree keeps it alive once the local handle is gone, so the returned pointer is good only
    // until the panel closes.
    const auto ask = [&] {
        auto panel = EnsureSwitchRoom::create(41, 42);
        panel->setPositionToCenterAnchorZero();
        room()->addChild(panel, 100);
        game.settle();
        return panel.get();
    };
    // The cancelled panel must be gone before the second one is made; otherwise the last check
    // could not tell which of them had closed.
    press(ask(), int(EnsureSwitchRoom::Tag::Cancel));
    EXPECT_FALSE(game.find<EnsureSwitchRoom>());
    EXPECT_TRUE(sent(2209).empty());

    EnsureSwitchRoom* panel = ask();
    EXPECT_TRUE(game.shows(text("PVE_SWITCH_TO_NEW_ROOM")));
    game.screenshot("team-switch-panel");
    press(panel, int(EnsureSwitchRoom::Tag::Confirm));
    awaitSent(2209);
    // The ids are those given to create(), although the hero is in no room here: the panel does
    // not take them from the room screen.
    EXPECT_EQ(sent(2209).back(), (Json{{"OID", 41}, {"NID", 42}}));
    EXPECT_FALSE(game.find<EnsureSwitchRoom>());
}

TEST_F(TeamScreens, TheCodesOfTheRoomRepliesShowTheirTexts) {
    openRoom();
    // The 2208 cases need a row to touch. One push serves them all, as a refused join leaves the
    // list as it was.
    pushRoom(0, 41, "Ann");
    // Each case names the request to refuse, the code to answer with and the key of the text
    // expected. Code 2203 to a 2205, for instance, must show PVE_ALREADY_IN_ROOM.
    const std::tuple<int, int, std::string_view> cases[] = {
        {2205, 2203, "PVE_ALREADY_IN_ROOM"}, {2205, 2209, "PVE_MEMBERS_FULL"}, {2208, 2210, "PVE_ALREADY_START"},
        {2208, 2212, "PVE_ERROR_2212"},      {2208, 2213, "PVE_ERROR_2213"},
    };
    for (const auto& [command, code, key] : cases) {
        SCOPED_TRACE(code);
        game.sandbox->answerNext(command, fmt::format(R"({{"RES":{}}})", code));
        // A 2205 is sent by the right widget's button, and its result is read after the same pause
        // as in createRoom(). A 2208 needs a chosen row and the middle widget's button.
        if (command == 2205) {
            press(&room()->right(), 100);
            game.wait(1.1);
        } else {
            game.tap(roomRow(41));
            press(&room()->middle(), 100);
        }
        EXPECT_TRUE(game.shows(text(key)));
        // A refusal leaves the create state in place, which is also what lets the next case start
        // from the same point.
        EXPECT_EQ(room()->right().state(), PVE_Right_Widget::State::Create);
        game.wait(3);
    }
}

TEST_F(TeamScreens, ClosingOutsideARoomLeavesRoomMinusOneAndBringsTheLobbyBack) {
    openRoom();
    // The hero has made and joined no room, so there is no room id to give up, and the request
    // carries -1 in its place.
    press(room(), 0);
    EXPECT_FALSE(room());
    awaitSent(2210);
    awaitSent(2202);
    ASSERT_EQ(sent(2210).size(), 1u);
    EXPECT_EQ(sent(2210)[0]["ID"], -1);
    // The counts run from the start of the test, so this also shows that opening the lobby and the
    // room sent no 2202 of their own.
    EXPECT_EQ(sent(2202).size(), 1u);
    EXPECT_TRUE(lobby());
    EXPECT_TRUE(CurPveInstInfo::getInstance()->lobbyOpen);
    EXPECT_FALSE(CurPveInstInfo::getInstance()->roomScreenOpen);
}

TEST_F(TeamScreens, TheInvitePanelListsThePlayersAndInvitesOne) {
    openRoom();
    createRoom();
    // Queued before the button is pressed, because opening the panel is what sends the 1408.
    game.sandbox->answerNext(
        1408, R"({"RES":0,"FL":[{"UID":501,"N":"Bea","L":3,"FV":120},{"UID":502,"N":"Cid","L":5,"FV":260}]})");
    press(&room()->right(), 102);
    game.wait(1.1);
    auto* panel = game.find<OnlineFriendsWidget>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->rowCount(), 2);
    EXPECT_FALSE(game.shows(text("PVE_WAITTING_INVITTING_FRIENDS")));
    game.screenshot("team-invite-panel");

    const engine::Node* cid = game.findText("Cid");
    ASSERT_TRUE(cid);
    // Aims 138 to the right of the row's centre, where the row takes the invitation, and not at
    // the name.
    game.tap(cid->parent()->worldBox().center() + Vec2{138, 0});
    awaitSent(2206);
    ASSERT_EQ(sent(2206).size(), 1u);
    // Cid is the second of the two, so a touch credited to the first row would show up as 501.
    EXPECT_EQ(sent(2206)[0]["ID"], 502);
    EXPECT_EQ(sent(2206)[0]["RID"], room()->right().getRoomId());
    EXPECT_TRUE(game.shows(text("PVE_INVITE_ERROR_2204"))) << "nobody of that id plays";
}

TEST_F(TeamScreens, ARefusedMapSwitchKeepsTheRoomAndPutsTheMapIdsBack) {
    openRoom();
    createRoom();
    // Both ids are noted before the push, for it sets off a map switch that must be undone in full
    // when it is refused.
    const int city = player().currentMapId;
    const int before = player().previousMapId;
    // The client answers the push below with a request 6 of its own accord, so the refusal has to
    // be waiting before the push goes out.
    game.sandbox->answerNext(6, R"({"res":1})");
    game.sandbox->push(2214, R"({"UIID":9,"ML":[]})");
    awaitSent(6);
    // awaitSent() only shows that the request has left. Settling lets the refusal be read, so that
    // the checks see the state after it.
    game.settle();
    EXPECT_TRUE(room());
    EXPECT_EQ(player().currentMapId, city);
    EXPECT_EQ(player().previousMapId, before);
    EXPECT_TRUE(game.isIn(SceneType::MainCity));
}

TEST_F(TeamScreens, ALostLineTakesTheRoomAwaySoThatTheCitysQuestionCanBeAnswered) {
    openRoom();
    createRoom();
    // Raises a tip first, to show that whatever the room opened goes with it and does not stay
    // over the city's question.
    game.tap(game.find<MaterialTouchWidget>());
    ASSERT_TRUE(game.shows("Wolf Fang")) << "the tip of the second award";
    game.sandbox->cutConnections();
    ASSERT_TRUE(game.await([&] { return !room(); }));
    EXPECT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
    EXPECT_FALSE(game.shows("Wolf Fang")) << "the tip went with the room";
    EXPECT_FALSE(CurPveInstInfo::getInstance()->roomScreenOpen);
    EXPECT_FALSE(CurPveInstInfo::getInstance()->lobbyOpen) << "no lobby reopens behind it";
}

}  // namespace
}  // namespace oblin::test
