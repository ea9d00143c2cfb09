/*
 * Builds the room screen from the level's database row and the room list handed to it, then links
 * its panels: the right widget gets the middle one, to tell it the player's room, and this screen,
 * to ask for the invite panel. The way into the fight runs through events: an accepted start shows
 * a waiting text, the arrival of the monsters saves the team and asks for the map switch, and the
 * answer to that either puts the map ids back or closes the screen and shows the fight scene.
 * CurPveInstInfo carries the team and the open-screen flags to the other screens.
 */
#include "screens/team/PVE_MakeTeam_UILayer.h"

#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "core/notify/Only.h"
#include "model/goods/BagView.h"
#include "model/goods/CommonInfo.h"
#include "model/goods/GoodsRecords.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "net/commands/TeamFightCommands.h"
#include "net/commands/TeamRoomCommands.h"
#include "screens/common/Screens.h"
#include "screens/team/MaterialTouchWidget.h"
#include "screens/team/OnlineFriendsWidget.h"
#include "screens/team/PVE_Middle_Widget.h"
#include "screens/team/PVE_Right_Widget.h"
#include "screens/team/TeamRow.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kPanelSize{247, 343};
constexpr float kPanelY = 201;
constexpr float kHeaderY = 350;
constexpr Color kCaptionColour{243, 229, 152};
constexpr int kTeamFightMap = 12001;
constexpr int kMostIcons = 3;
constexpr int kMostCurrencyLines = 2;
constexpr float kIconGap = 6;
constexpr float kFirstLineY = 171;
constexpr float kLineStep = 28;

// Goods ids by kind, as the award box shows them.
constexpr int kLastCurrency = 8;
// The ranges are half open: 1000000 to 1099999 is a material, 1100000 to 1199999 an equipment. The
// bounds must stay in rising order, since priceOf tells the two kinds apart by kFirstEquipment
// alone.
constexpr int kFirstMaterial = 1000000;
constexpr int kFirstEquipment = 1100000;
constexpr int kPastEquipment = 1200000;

// What a goods' tip says of its price: a material's selling price, or an equipment's base price.
int priceOf(int goodsId) {
    // There is no lower bound here: an id below 1100000 is looked up as a material, so callers
    // must have sorted out currencies first, as addAwards does. Id 1000005 gives a selling price,
    // id 1100000 an equipment's price.
    if (goodsId < kFirstEquipment) {
        CMaterialInfo material{.goodsId = goodsId};
        BagView::getPlainMaterialInfo(material);
        return material.sellPrice;
    }
    CEquipInfo equipment;
    BagView::getEquipBaseInfo(equipment, goodsId);
    return equipment.price;
}

}  // namespace

engine::Ref<PVE_MakeTeam_UILayer> PVE_MakeTeam_UILayer::createWithFunctonId(int functionId, int /*fightsHint*/,
                                                                            const PVE_AllTeamInfo& rooms) {
    return engine::create<PVE_MakeTeam_UILayer>(functionId, rooms);
}

bool PVE_MakeTeam_UILayer::init(int functionId, const PVE_AllTeamInfo& rooms) {
    functionId_ = functionId;
    rooms_ = rooms;
    // Without a row the name and the award stay empty and the level 0, and the screen is still
    // built.
    if (const auto row = db().first(
            "SELECT LEVEL_DESC,AWARD,LEVEL_NAME,LEVEL_NUM FROM tbl_PVEscenes_conf WHERE ID=@FUNCID", functionId)) {
        name_ = row.getText("LEVEL_NAME");
        level_ = row.getInt("LEVEL_NUM");
        award_ = row.getText("AWARD");
    }

    Button* close = createDialogWithCloseBtn({776, 382});
    close->setTag(Tag::Close);
    place(picture("9805210"), {388, 398});
    buildLeftPanel(*addPanel(138, "PVE_FUNCTION_INFO"));
    Node* middle = addPanel(388, "PVE_TEAM_LIST");
    middle_ = place(middle, PVE_Middle_Widget::createWithContentSize(kPanelSize, functionId, rooms_));
    Node* right = addPanel(638, "PVE_TEAM_INFO");
    right_ = place(right, PVE_Right_Widget::createWithContentSize(kPanelSize, functionId));
    // Set after creation, so the right widget's init has already run without these pointers, and
    // it tests both for null before use. Both stay null if these two lines are dropped, and then
    // the middle list would not learn which room the player is in.
    right_->setMiddleWidget(middle_);
    right_->setMakeTeamWidget(this);

    observe(kTeamEvent, only(TeamEvent::StartAnswered, this, &PVE_MakeTeam_UILayer::onStartAnswered));
    observe(kTeamEvent, [this](const NotifyData* event) {
        if (event && event->is(TeamEvent::MonstersArrived)) onMonstersArrived();
    });
    observe(kTeamEvent, only(TeamEvent::MapSwitched, this, &PVE_MakeTeam_UILayer::onMapSwitched));
    // Without the line nothing here can be done, and the city's question about it must not stand behind this.
    observe(kConnectionLost, [this] { removeFromParent(); });
    return true;
}

// Whichever way it goes, no room screen is open any longer, nor the tip of one of its awards.
void PVE_MakeTeam_UILayer::onDispose() {
    // A lost connection removes the screen without going through close(), so the flag has to be
    // cleared here as well.
    CurPveInstInfo::getInstance()->roomScreenOpen = false;
    MaterialTouchWidget::removeTip();
    BaseGameUILayer::onDispose();
}

engine::Node* PVE_MakeTeam_UILayer::addPanel(float x, std::string_view title) {
    Node* panel = place(nineSlice("9905035", kPanelSize), {x, kPanelY});
    // kHeaderY is a height on the screen, while the header is a child of the panel. Taking off the
    // panel's centre and adding half its height converts it: 350 - 201 + 171.5 = 320.5.
    Node* header = place(panel, picture("9905063"), {kPanelSize.width / 2, kHeaderY - kPanelY + kPanelSize.height / 2});
    place(header, label(text(title), kTeamCaption), middleOf(header));
    return panel;
}

void PVE_MakeTeam_UILayer::buildLeftPanel(Node& panel) {
    const TextStyle caption = rounded(17, kCaptionColour);
    const std::pair<std::string_view, std::string> lines[] = {
        {"PVE_FUNCTION_NAME", name_},
        {"PVE_MAKETEAM_LV", formatText("%d", level_)},
        {"PVE_CHANGES", formatText("%d", rooms_.fightsLeft)},
    };
    float y = 300;
    for (const auto& [key, value] : lines) {
        const Node* shown = place(&panel, label(text(key), caption), {12, y}).anchor(kLeftMiddle);
        // The value starts where its caption ends, so a longer translation pushes it to the right
        // instead of running into it. The three lines stand at 300, 272 and 244.
        place(&panel, label(value, rounded(17)), {12 + shown->width(), y}).anchor(kLeftMiddle);
        y -= 28;
    }
    place(&panel, nineSlice("9905065", {238, 158}), {123.5f, 124});
    place(&panel, picture("9805209"), {123.5f, 192});
    addAwards(panel);
}

// Currencies as lines, materials and equipment as icons with their tips; other goods are not shown.
void PVE_MakeTeam_UILayer::addAwards(Node& panel) {
    CAwardInfo award{.type = 0};
    CommonInfo::decodeAwardCell(award_, award);
    // This picture is made just to be measured: its width plus the gap is the distance between two
    // icons.
    const float iconStep = picture("9901003")->width() + kIconGap;
    int lines = 0;
    int icons = 0;
    for (const auto& [goodsId, count] : award.goods) {
        if (goodsId >= 1 && goodsId <= kLastCurrency) {
            // A third currency is passed over, not the end of the loop: materials and equipment
            // behind it still get their icons. The two lines stand at 171 and 143.
            if (lines == kMostCurrencyLines) continue;
            const std::string line = formatText("%s: %d", text(formatText("GOODS_ID_TO_NAME_%d", goodsId)), count);
            place(&panel, label(line, rounded(17)), {46, kFirstLineY - kLineStep * static_cast<float>(lines++)})
                .anchor(kLeftMiddle);
        } else if (goodsId >= kFirstMaterial && goodsId < kPastEquipment && icons < kMostIcons) {
            // The resource comes as text and goes to the widget as a number; atoi turns text that
            // does not start with a number into 0.
            std::string picture;
            BagView::getResByID(picture, goodsId);
            // Materials and equipment share one row and one counter. With icons 60 wide the step
            // is 66, which puts them at 66, 132 and 198.
            const Vec2 at{66 + iconStep * static_cast<float>(icons++), 90};
            place(&panel,
                  MaterialTouchWidget::create(std::atoi(picture.c_str()), BagView::nameOf(goodsId),
                                              BagView::descriptionOf(goodsId), priceOf(goodsId), at, true),
                  at);
        }
    }
}

// ---- The invite panel.

void PVE_MakeTeam_UILayer::rightWidgetDelegate() {
    // The panel goes on this screen's parent, beside the screen and not inside it, so removing the
    // screen does not take the panel along. It gets its instance and room before it is placed;
    // without a parent it is not shown at all.
    const auto panel = OnlineFriendsWidget::create();
    panel->setFuncId(right_->getFunctionId());
    panel->setRoomId(right_->getRoomId());
    if (Node* host = parent()) place(host, panel, middleOf(host) - panel->size().center()).z(ladder::onHost::kPage);
}

// ---- Into the fight.

void PVE_MakeTeam_UILayer::onStartAnswered(const int& result) {
    // On 0 the waiting text bridges the time until the monsters arrive, which is what moves the
    // team on. On 2201 the stored team data is cleared and a tip shown; other results change
    // nothing here.
    if (result == 0) {
        Helper::showWaitting(Helper::WAITING_SOON, text("PVE_WAITTING_GOING_TO") + name_);
    } else if (result == 2201) {
        CurPveInstInfo::getInstance()->clear();
        showTipOf("PVE_NUM_NOT_ENOUGH");
    }
}

void PVE_MakeTeam_UILayer::onMonstersArrived() {
    // The roster is copied out now because the right widget goes with this screen, while the fight
    // needs the members afterwards.
    right_->saveAllMembersInfo();
    CurPveInstInfo::getInstance()->functionId = functionId_;
    CPersonalInfo& me = player();
    // Both ids are kept before either is overwritten, so that a refused switch can restore them.
    // From current 5 and previous 3, the player goes to current 12001 and previous 5, with 5 and 3
    // saved.
    savedCurrentMap_ = me.currentMapId;
    savedPreviousMap_ = me.previousMapId;
    // Must come before the next line, or the previous map would become the fight map too.
    me.previousMapId = me.currentMapId;
    me.currentMapId = kTeamFightMap;
    TeamFightCommands::postPVESwitchCJProtocol();
}

// A refused switch leaves the player where he was, and what he came from.
void PVE_MakeTeam_UILayer::onMapSwitched(const int& result) {
    if (result != 0) {
        player().currentMapId = savedCurrentMap_;
        player().previousMapId = savedPreviousMap_;
        return;
    }
    // Closing may release this screen, so no member may be used after this line; showing the scene
    // needs none.
    close();
    scenes().showScene(SceneType::MultiPlayerInstance, {}, true);
}

void PVE_MakeTeam_UILayer::onButtondown(Node* button) {
    if (button->tag() == static_cast<int>(Tag::Close)) close();
}

void PVE_MakeTeam_UILayer::menuCloseCallback(Node*) {
    close();
}

void PVE_MakeTeam_UILayer::close() {
    TeamRoomCommands::postLeaveIns();
    // The room id is read while the right widget is still part of this screen, so both messages
    // have to go out before the removal below.
    TeamRoomCommands::postLeaveRoom(right_->getRoomId());
    stopAllActions();
    // Taken before the removal, after which parent() no longer leads to the host.
    Node* host = parent();
    removeFromParent();
    CurPveInstInfo& team = *CurPveInstInfo::getInstance();
    // The lobby is opened again unless it is marked as open already, and it is marked only when
    // opening it succeeded. Without a host there is nothing to open it on.
    if (!team.lobbyOpen && host && openScreenOn(host, screen::kTeamLobby)) {
        team.lobbyOpen = true;
        MaterialTouchWidget::removeTip();
    }
    team.roomScreenOpen = false;
}

}  // namespace oblin
