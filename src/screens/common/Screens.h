// Every screen that is opened by id: the record it is opened with, and its place on the HUD.
// `GlobalManager` closes the tags 148 to 151 together, and likewise 154 to 189.
#pragma once

#include "core/Ladder.h"
#include "core/SceneManager.h"
#include "model/player/PlayerAttributeInfo.h"
#include "model/popup/CPopWinList.h"
#include "model/team/CurPveInstInfo.h"
#include "model/team/TeamRooms.h"
#include "screens/common/ScreenTable.h"

namespace oblin {

struct FundListInfo;
struct OpenListInfo;

struct BagArgs {
    static constexpr int kItems = 0;
    static constexpr int kGems = 1;
    static constexpr int kSpirits = 3;
    int page = kItems;
};

// The player whose sheet is shown; the logged-in one by default.
struct AttributesArgs {
    int uid = -1;
};

struct MerchantArgs {
    int tab = 1;
};

struct ScheduleArgs {
    static constexpr int kDuties = 1;
    static constexpr int kDailyGuide = 2;
    int tab = kDuties;
};

struct NewServerArgs {
    bool vipBenefits = false;
};

struct RankingArgs {
    int list = 0;
    // Whether a row offers the contact menu.
    bool contact = true;
};

// A mail window opened from outside the mail box: a new mail to this player.
struct MailWindowArgs {
    std::string recipient;
};

struct InstanceSelectionArgs {
    bool byTaskShortcut = false;
};

struct SweepArgs {
    int instanceId = -1;
    int taskId = -1;
};

struct TeamRoomArgs {
    int functionId = 0;
    PVE_AllTeamInfo rooms;
};

struct NoticeArgs {
    std::string text;
};

struct GoodsPopUpArgs {
    int goodsId = 0;
    int bagGrid = -1;
    PopupKind kind = PopupKind::Equipment;
};

struct OnlineAwardPopUpArgs {
    int awardIndex = 0;
    bool flag = false;
};

struct ChatHubArgs {
    std::size_t keptMessages = 20;
    SceneType scene = SceneType::MainCity;
};

// For the strip and the room. The hub is the node that screen::kChatHub made.
struct ChatViewArgs {
    engine::Node* hub = nullptr;
};

namespace screen {

using enum Placement;
using namespace ladder::onHost;

// ---- The day's business.
inline constexpr ScreenId<> kTaskList{{"task list", 157}};
inline constexpr ScreenId<> kDailyTasks{{"daily tasks", engine::Tag::kNone, Own, kPage}};  // a page of the task list
inline constexpr ScreenId<> kNpcTalk{{"townsperson's talk", 159}};
inline constexpr ScreenId<InstanceSelectionArgs> kInstanceSelection{{"instance selection", 158}};
inline constexpr ScreenId<SweepArgs> kSweep{{"sweep", 149}};
inline constexpr ScreenId<> kWorldMap{{"world map", engine::Tag::kNone, Itself}};
inline constexpr ScreenId<> kCampChoice{{"camp choice", 156}};
inline constexpr ScreenId<> kSystemMenu{{"system menu", 179}};
inline constexpr ScreenId<> kSettings{{"settings", engine::Tag::kNone, Centred, kTopPanel}};
inline constexpr ScreenId<NoticeArgs> kSystemNotice{{"system notice", 185}};

// ---- Pop-ups, of which one shows at a time.
inline constexpr ScreenSlot kAnyPopUp{"pop-up", 150};
inline constexpr ScreenId<COpenFuncStruct> kFunctionPopUp{{"new function", kAnyPopUp.tag, PopUp, kPopUp}};
inline constexpr ScreenId<GoodsPopUpArgs> kGoodsPopUp{{"new goods", kAnyPopUp.tag, PopUp, kPopUp}};
inline constexpr ScreenId<OnlineAwardPopUpArgs> kOnlineAwardPopUp{{"online award", kAnyPopUp.tag, PopUp, kPopUp}};
inline constexpr ScreenId<> kGetStrongerPopUp{{"get stronger", kAnyPopUp.tag, PopUp, kPopUp}};

// ---- The hero.
inline constexpr ScreenId<BagArgs> kBag{{"bag", 163}};
inline constexpr ScreenId<AttributesArgs> kAttributes{{"attributes", 174, Centred, kPanel, WhenOpen::Replace}};
inline constexpr ScreenId<PlayerAttributeInfo> kAttributeDetail{
    {"attribute detail", 176, Own, kPanel}};  // beside the sheet
inline constexpr ScreenId<> kSkills{{"skills", 168}};
inline constexpr ScreenId<> kReinforce{{"reinforce", 160}};
inline constexpr ScreenId<> kRockFillIn{{"rock fill-in", 166}};
inline constexpr ScreenId<> kRockMerge{{"rock merge", 165}};
inline constexpr ScreenId<> kGemDraw{{"gem draw", 181}};
inline constexpr ScreenId<> kSpiritHouse{{"spirit house", 162, Own}};
inline constexpr ScreenId<> kSpiritSlots{{"spirit slots", 164}};
inline constexpr ScreenId<> kWarPets{{"war pets", 186}};
inline constexpr ScreenId<> kTitles{{"titles", 169}};
inline constexpr ScreenId<> kReputation{{"reputation", 175}};
inline constexpr ScreenId<MerchantArgs> kMerchant{{"merchant", 161, Centred, kPanel, WhenOpen::Replace}};

// ---- Events and awards.
inline constexpr ScreenId<> kActivities{{"activities", 170}};
inline constexpr ScreenId<ScheduleArgs> kSchedule{{"activity schedule", 183}};
inline constexpr ScreenId<> kAwardCentre{{"award centre", 172}};
inline constexpr ScreenId<> kClickStone{{"click stone", 180}};
inline constexpr ScreenId<> kGoldRune{{"gold runes", 154}};
inline constexpr ScreenId<> kVipViewer{{"VIP viewer", 182}};
inline constexpr ScreenId<> kFirstRecharge{{"first recharge", 188}};
inline constexpr ScreenId<NewServerArgs> kNewServerEvents{{"new-server events", 184, Own}};
inline constexpr ScreenId<OpenListInfo> kBenefits{{"benefits", 187, Own}};
inline constexpr ScreenId<FundListInfo> kFunds{{"limited-time funds", 189, Own}};

// ---- Other players.
inline constexpr ScreenId<> kFriends{{"friends", 155}};
// In the friend list's place.
inline constexpr ScreenId<> kFriendRecommendations{{"friend recommendations", 155, Centred, kPanel, WhenOpen::Replace}};
inline constexpr ScreenId<> kMail{{"mail", 171}};
inline constexpr ScreenId<RankingArgs> kRankings{{"rankings", 173}};
inline constexpr ScreenId<MailWindowArgs> kMailWindow{{"mail window"}};
inline constexpr ScreenId<> kGuild{{"guild", 148, Own}};
inline constexpr ScreenId<> kGuildWarMap{{"guild-war map", 151, Own}};
inline constexpr ScreenId<> kTeamLobby{{"team lobby", 178}};
inline constexpr ScreenId<TeamRoomArgs> kTeamRoom{{"team room", engine::Tag::kNone, Centred, kPage}};
inline constexpr ScreenId<PVEinvitation> kTeamInvitation{{"team invitation", engine::Tag::kNone, Centred, kPage}};

// ---- On the tower's own scene, over its screen and under the marquee.
inline constexpr ScreenId<> kTowerRanking{{"tower ranking", 33347, Centred, 10}};

// ---- Chat, also on the HUDs of other scenes.
inline constexpr ScreenId<ChatHubArgs> kChatHub{{"chat hub", 9797, Own}};
inline constexpr ScreenId<ChatViewArgs> kChatStrip{{"chat strip", 142, Own, kParts}};
inline constexpr ScreenId<ChatViewArgs> kChatRoom{{"chat room", 167}};

}  // namespace screen
}  // namespace oblin
