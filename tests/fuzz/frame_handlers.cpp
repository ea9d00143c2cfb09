// A frame from the server into every reply and push handler. The handlers are those that the requests and push
// registrations of every command group leave waiting. The frame's command picks the handlers of the nearest command at
// or above it, and is then made theirs, so that each frame reaches a handler of its own command; the splitter of the
// network thread reads the same bytes as a stream, which must cut into the same frames whether its bytes come at once
// or in small pieces.
//
// An input is the frame's bytes, or, so that the fuzzer may reach the lists deep inside a reply, a command and a JSON
// document in the words of the command tests: "2300 {'RL':[{'SN':'Ann','SID':5}]}".
//
// Every input starts from the state that the handlers find once they are collected, so that a fault replays from its
// own file: the stores, the player among them, and the shared client state are put back first.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/CommonUtils.h"
#include "base/Text.h"
#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "fuzz/Harness.h"
#include "model/account/CVIPInfo.h"
#include "model/activity/CurActivityInfo.h"
#include "model/activity/DianShi.h"
#include "model/activity/NewServerActivities.h"
#include "model/arena/ArenaOffline.h"
#include "model/awards/AwardCentre.h"
#include "model/bag/BagInfo.h"
#include "model/chat/ChatMsg.h"
#include "model/chat/Marquee.h"
#include "model/city/CPlayersInfo.h"
#include "model/city/CWorldList.h"
#include "model/equipment/CRockInfos.h"
#include "model/equipment/GemInfo.h"
#include "model/fate/CFateInfos.h"
#include "model/friends/Friends.h"
#include "model/guild/FactionShop.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/instance/CInstInfos.h"
#include "model/instance/CTownDemonChapters.h"
#include "model/instance/CurInstInfo.h"
#include "model/login/CCreateRoleInfos.h"
#include "model/login/ServiceInfo.h"
#include "model/mail/Mailbox.h"
#include "model/pets/CWarPetInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "model/pvp/OnlinePvp.h"
#include "model/pvp/OnlineSyncData.h"
#include "model/settings/systemSettingInfo.h"
#include "model/shop/Merchant.h"
#include "model/tasks/CTaskInfos.h"
#include "model/team/CurPveInstInfo.h"
#include "net/Command.h"
#include "net/NetworkManager.h"
#include "net/codec/ProtocolMgr.h"
#include "net/socket/FrameSplitter.h"
#include "net/socket/SocketClient.h"
#include "support/net/Frames.h"
#include "support/net/ScriptedPeer.h"

namespace oblin::fuzz {
namespace {

using namespace std::chrono_literals;

// Where a frame keeps its command: two bytes in network order at offsets 8 and 9. A frame must
// therefore have at least 10 bytes before its command can be read or replaced.
constexpr std::size_t kCommandOffset = 8;
constexpr int kRunsPerClient = 256;

// For requests that take their handler as an argument. It stands at namespace scope because the
// lambdas of the list below capture nothing and could not name a local object.
const ReplyHandler kIgnore = [](const Reply&) {};

// A request as its source text and a function that sends it. The text is a string literal, so the
// views of it that `reach` collects stay valid for the whole run.
struct Request {
    std::string_view call;
    void (*send)();
};
// The parentheses of the call shield its commas, so the whole call arrives as one macro argument:
// `postMoveItem(1, 1, 1, 1)` becomes that text and a lambda that makes the call on `network()`.
// The lambda must stay without captures to convert to the plain function pointer `send`.
#define OBLIN_REQUEST(call)           \
    Request {                         \
        #call, [] { network().call; } \
    }

// Every request and push registration, with arguments of the right kind. The login request is sent on connecting.
const Request kRequests[] = {
    OBLIN_REQUEST(postJoinCamp(1)),
    OBLIN_REQUEST(postInitBuyThew()),
    OBLIN_REQUEST(postBuyThew()),
    OBLIN_REQUEST(postGetVIPInfo()),
    OBLIN_REQUEST(postGetVIPAward()),
    OBLIN_REQUEST(postGetGoldRuneInfo()),
    OBLIN_REQUEST(postUseGoldRune()),
    OBLIN_REQUEST(postGetTitleListPotocol()),
    OBLIN_REQUEST(postChangeTitlePotocol(1)),
    OBLIN_REQUEST(postActivityGetOpenState_Pvp()),
    OBLIN_REQUEST(postPushActivityGetOpenState_Pvp()),
    OBLIN_REQUEST(postActivityGetOpenState_FactionFighting()),
    OBLIN_REQUEST(postPushActivityGetOpenState_FactionFighting()),
    OBLIN_REQUEST(postArenaInfo()),
    OBLIN_REQUEST(postArenaHeroBoard()),
    OBLIN_REQUEST(postArenaLuckyInfo()),
    OBLIN_REQUEST(postPushUpdateNoticeProtocol()),
    OBLIN_REQUEST(postAddCompeteCount()),
    OBLIN_REQUEST(postArenaStrike(1, 1, 1, 1)),
    OBLIN_REQUEST(postOfflineSwitchCJProtocol()),
    OBLIN_REQUEST(postAwardAfterCompete({}, 1)),
    OBLIN_REQUEST(postShowOnlineAward()),
    OBLIN_REQUEST(setShowOnlineAward()),
    OBLIN_REQUEST(postGetOnlineAward()),
    OBLIN_REQUEST(postShowLoginAward()),
    OBLIN_REQUEST(postGetLoginAward()),
    OBLIN_REQUEST(postNoticeMainUiHaveAward()),
    OBLIN_REQUEST(postArenaDayAward()),
    OBLIN_REQUEST(postArenaGetAward()),
    OBLIN_REQUEST(postShowLuckyAward()),
    OBLIN_REQUEST(postGetLuckyAward()),
    OBLIN_REQUEST(postGetCDKaward("a")),
    OBLIN_REQUEST(postOpenBag(1, 1)),
    OBLIN_REQUEST(postArrangeBag(1)),
    OBLIN_REQUEST(postOpenLattice(1)),
    OBLIN_REQUEST(postMoveItem(1, 1, 1, 1)),
    OBLIN_REQUEST(postLoadItem(1, 1, 1)),
    OBLIN_REQUEST(postOpenGiftBag(1)),
    OBLIN_REQUEST(postUseItem(1)),
    OBLIN_REQUEST(postOpenItem(1)),
    OBLIN_REQUEST(postComposeItem(1)),
    OBLIN_REQUEST(postGetPillInfo(1)),
    OBLIN_REQUEST(postTakePill(1)),
    OBLIN_REQUEST(postShowItem(1)),
    OBLIN_REQUEST(postDropItem(1, 1)),
    OBLIN_REQUEST(sellItem(1)),
    OBLIN_REQUEST(setPushIsBagFull()),
    OBLIN_REQUEST(postSendChatMsg({})),
    OBLIN_REQUEST(setReceiveChatMsg(true)),
    OBLIN_REQUEST(postFriendMsg(1, "a", "a")),
    OBLIN_REQUEST(postCheckPlayerByName("a")),
    OBLIN_REQUEST(setReceiveFriendMsg()),
    OBLIN_REQUEST(postPMD_Broadcast()),
    OBLIN_REQUEST(postGetSystemNotice(1)),
    OBLIN_REQUEST(postDianShiChengJinInfo()),
    OBLIN_REQUEST(postDianShiChengJinRefurbish()),
    OBLIN_REQUEST(postDianShiChengJinFull()),
    OBLIN_REQUEST(postDianShiChengJinAddMagic()),
    OBLIN_REQUEST(postDianShiChengJinAction()),
    OBLIN_REQUEST(postDailyTask_GetInfo()),
    OBLIN_REQUEST(postDailyTask_AcceptTask(1)),
    OBLIN_REQUEST(postDailyTask_FinishSoon(1)),
    OBLIN_REQUEST(postDailyTask_Refresh({})),
    OBLIN_REQUEST(postDailyTask_Giveup(1)),
    OBLIN_REQUEST(postDailyTask_GetAward(1)),
    OBLIN_REQUEST(postGetUpdateDailyTaskCompleted()),
    OBLIN_REQUEST(setPushUpdateDailyTaskCompleted()),
    OBLIN_REQUEST(postGetEquipListProtocol()),
    OBLIN_REQUEST(postEquipLevelUpProtocol(1, true)),
    OBLIN_REQUEST(postEquipRefinePannelProtocol(1, {})),
    OBLIN_REQUEST(postEquipRefineProtocol(1, {}, true)),
    OBLIN_REQUEST(postClearCoolTime()),
    OBLIN_REQUEST(postGetRockList()),
    OBLIN_REQUEST(postMoveRock(1, 1, 1, 1)),
    OBLIN_REQUEST(postMergeRock(1, 1, 1, 1, 1)),
    OBLIN_REQUEST(postBuyRock()),
    OBLIN_REQUEST(postActivtySchedule()),
    OBLIN_REQUEST(postActivtyScheduleLottery()),
    OBLIN_REQUEST(postActivtyScheduleEffect()),
    OBLIN_REQUEST(setPostActivtyScheduleEffect()),
    OBLIN_REQUEST(postGetFirstCostStatusInfo()),
    OBLIN_REQUEST(postGetFirstCostInfo()),
    OBLIN_REQUEST(postGetFirstCostAward()),
    OBLIN_REQUEST(postGetLimitActivityInfo()),
    OBLIN_REQUEST(postGetFundInfo(1)),
    OBLIN_REQUEST(postBuyFundAward(1, 1)),
    OBLIN_REQUEST(postGetOpenList()),
    OBLIN_REQUEST(postNewServerNoticeAward()),
    OBLIN_REQUEST(setNewServerNoticeAward()),
    OBLIN_REQUEST(postGetOpenDetailInfo(1)),
    OBLIN_REQUEST(postGetBenefitInfo(1, 1)),
    OBLIN_REQUEST(postNewServerGetActivityInfo(1)),
    OBLIN_REQUEST(postNewServerGetAward(1)),
    OBLIN_REQUEST(postGetFateBagList()),
    OBLIN_REQUEST(postMergeFate(1, 1)),
    OBLIN_REQUEST(postMoveFate()),
    OBLIN_REQUEST(postUnlockBagGrid(1)),
    OBLIN_REQUEST(postGetFateRoleList(1)),
    OBLIN_REQUEST(postGetHuntViewData()),
    OBLIN_REQUEST(postHuntFate(1)),
    OBLIN_REQUEST(postPickFate(1)),
    OBLIN_REQUEST(postBuyFate(1)),
    OBLIN_REQUEST(postGetFrindsList()),
    OBLIN_REQUEST(postDeleteFriend(1)),
    OBLIN_REQUEST(postAddFriend(1)),
    OBLIN_REQUEST(postAddFriend("a")),
    OBLIN_REQUEST(postGetRecommendFriends()),
    OBLIN_REQUEST(postAddRecommendFriends({1})),
    OBLIN_REQUEST(postGetFriendInfo(1)),
    OBLIN_REQUEST(setReceiveAddFriend()),
    OBLIN_REQUEST(setReceiveAddRecommendFriend()),
    OBLIN_REQUEST(postOldGemInfo()),
    OBLIN_REQUEST(postGetGem(1, 1)),
    OBLIN_REQUEST(postFactionGetMyRole()),
    OBLIN_REQUEST(postFactionGetList(1)),
    OBLIN_REQUEST(postFactionSearch("a", 1)),
    OBLIN_REQUEST(postFactionCreate("a")),
    OBLIN_REQUEST(postFactionApplyJoin(1)),
    OBLIN_REQUEST(postFactionGetDetail()),
    OBLIN_REQUEST(postFactionQuit()),
    OBLIN_REQUEST(postFactionGetDonateInfo()),
    OBLIN_REQUEST(postFactionDonate(1, 1)),
    OBLIN_REQUEST(postFactionDelate(1)),
    OBLIN_REQUEST(postFactionTransfer(1)),
    OBLIN_REQUEST(postFactionRemoveMember(1)),
    OBLIN_REQUEST(postFactionSetAffiche("a")),
    OBLIN_REQUEST(postFactionAuditAppliction(1, 1)),
    OBLIN_REQUEST(postFactionChangeRole(1, {})),
    OBLIN_REQUEST(setPushFactionImJoinOrKickout()),
    OBLIN_REQUEST(postGetFactionShopInfo()),
    OBLIN_REQUEST(postBuyFactionMerchandise(1)),
    OBLIN_REQUEST(postRefreshFactionMerchandise()),
    OBLIN_REQUEST(postFacFtingGetAreaStatus()),
    OBLIN_REQUEST(postUpdateFacFtingGetAreaStatus()),
    OBLIN_REQUEST(postFacFtingOpenMianUi(1)),
    OBLIN_REQUEST(postFacFtingBid(1, 1, 1)),
    OBLIN_REQUEST(postFacFtingUpdateBidingMessage(1, 1)),
    OBLIN_REQUEST(postFacFtingBet(1, 1, 1)),
    OBLIN_REQUEST(postFacFtingAddChip(1)),
    OBLIN_REQUEST(postFacFtingGetAwardList()),
    OBLIN_REQUEST(postFacFtingGetAward(1)),
    OBLIN_REQUEST(postFacFtingIntoBattle(1)),
    OBLIN_REQUEST(postFacFtingSwitchScene()),
    OBLIN_REQUEST(postFacFtingGetMembersList(1)),
    OBLIN_REQUEST(postFacFtingKickOutMember(1)),
    OBLIN_REQUEST(postFacFtingGetEnemyList(1)),
    OBLIN_REQUEST(postFacFtingGetLifes(1)),
    OBLIN_REQUEST(postFacFtingMyLifes(1)),
    OBLIN_REQUEST(postFacFtingLeaveFightingEndTime(1)),
    OBLIN_REQUEST(postFacFtingNoticeFight(1, 1)),
    OBLIN_REQUEST(postFacFtingWin(1, 1)),
    OBLIN_REQUEST(postFacFtingLeaveBattle(1)),
    OBLIN_REQUEST(postFacFtingUpdateMember()),
    OBLIN_REQUEST(postFacFtingBeKickOut()),
    OBLIN_REQUEST(postFacFtingCollideStart()),
    OBLIN_REQUEST(postSetFacFtingWin()),
    OBLIN_REQUEST(postFacFtingLose()),
    OBLIN_REQUEST(postFacFtingUpdateLifes()),
    OBLIN_REQUEST(postFacFtingActivityEnd()),
    OBLIN_REQUEST(postGetInstListPotocol()),
    OBLIN_REQUEST(postPushAddNewInsPotocol()),
    OBLIN_REQUEST(postEnterInsPotocol()),
    OBLIN_REQUEST(postGetInsAwardPotocol(1)),
    OBLIN_REQUEST(postExitInstPotocol()),
    OBLIN_REQUEST(postRereviveRolePotocol({}, true)),
    OBLIN_REQUEST(postGetEliteinsListProtocol()),
    OBLIN_REQUEST(postEnterEliteinsProtocol()),
    OBLIN_REQUEST(postGetEliteinsAwardProtocol(1, 1)),
    OBLIN_REQUEST(postExitEliteinsProtocol()),
    OBLIN_REQUEST(postEliteinsReopneinsProtocol(1, 1)),
    OBLIN_REQUEST(postOperRoles({})),
    OBLIN_REQUEST(postGetRandomNameProtocol()),
    OBLIN_REQUEST(postRegUserProtocol(1, 1)),
    OBLIN_REQUEST(postGetUInfoProtocol()),
    OBLIN_REQUEST(postLineInfoProtocol()),
    OBLIN_REQUEST(postHelloProtocol()),
    OBLIN_REQUEST(postGetEmailInfo()),
    OBLIN_REQUEST(postSendEmail("a", "a", "a")),
    OBLIN_REQUEST(postNotifyEmailOnRead(1)),
    OBLIN_REQUEST(postDeleteEmail({}, {}, 1)),
    OBLIN_REQUEST(postGetAttach(1)),
    OBLIN_REQUEST(postLoginNotifyEmailSystem()),
    OBLIN_REQUEST(setSockCliRecLoginNotifyEmailSystem()),
    OBLIN_REQUEST(postSwitchCJProtocol()),
    OBLIN_REQUEST(postEnterMap(1)),
    OBLIN_REQUEST(postMapSwitch(1, kIgnore)),
    OBLIN_REQUEST(postMovePosProtocol()),
    OBLIN_REQUEST(postGetWorldInfo()),
    OBLIN_REQUEST(postPushPosProtocol()),
    OBLIN_REQUEST(postPushBroadcastPotocol()),
    OBLIN_REQUEST(postGetPetInfo()),
    OBLIN_REQUEST(postChangePetStatus({}, 1)),
    OBLIN_REQUEST(postGetPetTrainInfo()),
    OBLIN_REQUEST(postTrainPet(1, {1})),
    OBLIN_REQUEST(postExchangePet(1)),
    OBLIN_REQUEST(postStrengthenPet(1)),
    OBLIN_REQUEST(postLevelUpPet()),
    OBLIN_REQUEST(postGetPetUpInfo()),
    OBLIN_REQUEST(postPushUInfoChange()),
    OBLIN_REQUEST(postPushNoticeNewGuide()),
    OBLIN_REQUEST(postPushUpdateGiftBagProtocol()),
    OBLIN_REQUEST(postNoticeNewGuide()),
    OBLIN_REQUEST(postPushUpdateFuncsProtocol()),
    OBLIN_REQUEST(postGetFunctionListProtocol()),
    OBLIN_REQUEST(postGetFuncOpenStateProtocol()),
    OBLIN_REQUEST(postGetEquipmentInfo()),
    OBLIN_REQUEST(postUpdateRoleAttributeInfo(1)),
    OBLIN_REQUEST(postUpdateRoleFightInfo(1)),
    OBLIN_REQUEST(postGetOnlinePvpInfo()),
    OBLIN_REQUEST(postBuyOnlinePvpCount()),
    OBLIN_REQUEST(postBeginOnlinePvpStrike()),
    OBLIN_REQUEST(setPushOnlinePvp()),
    OBLIN_REQUEST(setPushGuildWarSync()),
    OBLIN_REQUEST(postFacFtingReloadPlayersInfo()),
    OBLIN_REQUEST(postHandleOnlinePvpMatch({})),
    OBLIN_REQUEST(postPVPSwitchCJProtocol()),
    OBLIN_REQUEST(postPVPFightReady(1)),
    OBLIN_REQUEST(postGetRankList({}, 1)),
    OBLIN_REQUEST(postGetRankList_Arena()),
    OBLIN_REQUEST(postClimbingGetRankingListInfo(1)),
    OBLIN_REQUEST(postGetReputationPos()),
    OBLIN_REQUEST(postGetReputationAward()),
    OBLIN_REQUEST(postUpgradeReputationJob()),
    OBLIN_REQUEST(postGetSkillList()),
    OBLIN_REQUEST(postEquipSkill(1, 1, 1)),
    OBLIN_REQUEST(postLevelSkill(1)),
    OBLIN_REQUEST(setPushOpenSkill()),
    OBLIN_REQUEST(postIntoStoreProtocol()),
    OBLIN_REQUEST(postGetBuyBackProtocol()),
    OBLIN_REQUEST(postBuyItemProtocol(1)),
    OBLIN_REQUEST(postBuyBackProtocol(1)),
    OBLIN_REQUEST(postExchangeItemProtocol(1, 1)),
    OBLIN_REQUEST(postGetInstHangUpInfo(1, 1)),
    OBLIN_REQUEST(postStartHangUp({})),
    OBLIN_REQUEST(postUpdateOneTurnAward()),
    OBLIN_REQUEST(postHangUpNewSpeedUp(1)),
    OBLIN_REQUEST(postGetHistoryHangUpInfo()),
    OBLIN_REQUEST(postHangUpStop(1)),
    OBLIN_REQUEST(postTaskInfoProtocol()),
    OBLIN_REQUEST(postAcceptTaskProtocol()),
    OBLIN_REQUEST(postDeliverTaskProtocol()),
    OBLIN_REQUEST(postGiveUpTaskProtocol()),
    OBLIN_REQUEST(postPushCompleteTaskProtocol()),
    OBLIN_REQUEST(postPushUpdateTaskstsProtocol()),
    OBLIN_REQUEST(postPVE_Start(1)),
    OBLIN_REQUEST(postPVESwitchCJProtocol()),
    OBLIN_REQUEST(postPVE_StartAI(1, 1)),
    OBLIN_REQUEST(post_CtoS_MoveOrAttack({})),
    OBLIN_REQUEST(postPVE_GetAward(1)),
    OBLIN_REQUEST(postPVE_LeaveBattle(1)),
    OBLIN_REQUEST(postPVE_Get_MonstersInfo()),
    OBLIN_REQUEST(post_StoC_MoveOrAttack()),
    OBLIN_REQUEST(postPVE_ActiveEnd()),
    OBLIN_REQUEST(postGetInstanceList()),
    OBLIN_REQUEST(postChooseIns(1)),
    OBLIN_REQUEST(postLeaveIns()),
    OBLIN_REQUEST(postCreateNewRoom(1, 1)),
    OBLIN_REQUEST(postGoIntoRoom(1)),
    OBLIN_REQUEST(postSwitchRoom(1, 1)),
    OBLIN_REQUEST(postLeaveRoom(1)),
    OBLIN_REQUEST(postGetOnlineFriends()),
    OBLIN_REQUEST(postInviteIntoRoom(1, 1, 1)),
    OBLIN_REQUEST(postKickout(1, 1)),
    OBLIN_REQUEST(postUpdateRoomList()),
    OBLIN_REQUEST(postUpdateRoomInfo()),
    OBLIN_REQUEST(postBeInvited()),
    OBLIN_REQUEST(postBeKickouted()),
    OBLIN_REQUEST(postGetClimbingTowerInfo()),
    OBLIN_REQUEST(postClimbingBuyAwardModel()),
    OBLIN_REQUEST(postClimbingStartChallenge(1, 1)),
    OBLIN_REQUEST(postClimbingGetMonsterInfo(1, 1)),
    OBLIN_REQUEST(postClimbingGetFightingAward(1, 1, 1, 1)),
    OBLIN_REQUEST(postClimbingNoticeEnd(1, 1, 1, 1)),
    OBLIN_REQUEST(setClimbingNoticeEnd()),
    OBLIN_REQUEST(postClimbingNoticeStart()),
    OBLIN_REQUEST(postClimbingAddTime()),
    OBLIN_REQUEST(postClimbingExit()),
};

// The handlers by command, copied from the socket client once in `collectHandlers`. Nothing
// changes the map afterwards, so `run` can search and walk it while handlers send further
// requests, which wait in the client instead.
std::multimap<int, tvel::CallBackInfo> handlers;

// Each puts one piece of state back to what it was when it was kept.
std::vector<std::function<void()>> restorers;

template <class Value>
void keep(Value& value) {
    // Copies the value now and holds the original by reference, so the original must live as long
    // as the run. Restoring assigns from the copy without using it up, so it can be repeated for
    // every input.
    restorers.push_back([&value, start = value] { value = start; });
}

// A store is reached through its instance each time, since client code may release it.
template <class... Stores>
void keepStores() {
    (restorers.push_back([start = *Singleton<Stores>::getInstance()] { *Singleton<Stores>::getInstance() = start; }),
     ...);
}

// Must run after the pack is loaded and the handlers are collected, because the copies are of the
// state at this moment. A store that a handler writes but that is not kept here would carry
// changes from one input into the next.
void keepStartState() {
    keepStores<Arena_OnlinePvpInfo, ArenaHandleData, ArenaOfflineInfo, BagInfo, CBuyBackGoods, CCreateRoleInfos,
               CFateInfos, CGoodsInfos, CInstInfos, CPersonalInfo, CPlayersInfo, CPopWinList, CRockInfos, CTaskInfos,
               CTownDemonChapters, CVIPInfo, CWarPetInfo, CWorldList, CurActivityInfo, CurAwardInfo, CurFacFightingInfo,
               CurInstInfo, CurNewServerActivitiesInfo, CurPveInstInfo, DianShi, Friends, GemInfo, GlobalManager,
               ServiceInfo, putAndSendEmailInfo, systemSettingInfo>();
    keep(Marquee::g_arrTexts);
    keep(FactionShopLists::g_arrMdInfos);
    keep(FactionShopLists::g_arrMdBuyInfos);
}

void restoreStartState() {
    for (const auto& restore : restorers) restore();
    // A scene switch leaves its wish in the scene manager, which has nothing worth keeping.
    SceneManager::releaseInstance();
    // Handlers that send again leave requests waiting in the socket client. They only ever write into it, so what it
    // holds changes nothing that they do, and since a new one costs a thread it is renewed only now and then.
    static int runs = 0;
    // Counts first, so the client goes at the 256th run, the 512th and so on. The handlers under
    // test are copies in `handlers` and outlast it.
    if (++runs % kRunsPerClient == 0) tvel::SocketClient::destroyInstance();
}

// The outcome of cutting a stream. Two are equal when they hold the same frames in the same order
// and agree on `broken`, and `run` compares them that way.
struct Split {
    std::vector<Frame> frames;
    bool broken = false;
    bool operator==(const Split&) const = default;
};

// Feeds the stream to a new splitter in steps of `piece` bytes and takes out every whole frame
// after each step. `piece` must be above 0, or the loop would never advance. Ten bytes with a
// `piece` of 4 go in as 4, 4 and 2; an empty stream appends nothing.
Split split(FrameView stream, std::size_t piece) {
    tvel::FrameSplitter splitter;
    Split split;
    for (std::size_t start = 0; start < stream.size(); start += piece) {
        splitter.append(stream.subspan(start, std::min(piece, stream.size() - start)));
        while (std::optional<Frame> whole = splitter.next()) split.frames.push_back(std::move(*whole));
    }
    split.broken = splitter.broken();
    return split;
}

Frame frameOf(std::string_view input) {
    const std::size_t blank = input.find(' ');
    // Taken for the written form when it begins with a digit and has a blank: `2300 {'RL':[]}`
    // gives command 2300 and the text behind the blank. The cast is needed because `isdigit` is
    // undefined for the negative values that a plain char can hold.
    if (!input.empty() && std::isdigit(static_cast<unsigned char>(input.front())) && blank != input.npos) {
        try {
            return test::replyFrame(toInt(input), input.substr(blank + 1));
        } catch (const std::exception&) {
            // not a document: then the text is a frame like any other
        }
    }
    // The bytes are copied, which lets `run` overwrite the command without touching the input.
    return {input.begin(), input.end()};
}

// What each request leaves waiting, by the request that left it.
struct Reach {
    std::map<int, std::vector<std::string_view>> byCommand;
    std::set<std::string> distinct;
    std::vector<std::string_view> leavingNone;
    // Every handler that was ever waiting for each command, by its function or its type.
    std::map<int, std::set<std::string>> handlersOf;
};
// Filled by `collectHandlers`, then read by `showReach` and `expectEveryHandlerReached`, all
// within `setUp`; `run` does not use it.
Reach reach;

// The arguments of the call whose opening parenthesis is at `open`, each with its blanks run together.
std::vector<std::string> argumentsAt(std::string_view source, std::size_t open) {
    // Begins with one empty argument, so a call without arguments gives one empty text rather than
    // an empty list, and `front()` on the result is valid. `(kA, {1, 2}, onReply)` gives `kA`,
    // `{1, 2}` and `onReply`, since the comma inside the braces is at depth 2 and does not divide.
    std::vector<std::string> arguments(1);
    int depth = 0;
    for (std::size_t at = open; at < source.size(); ++at) {
        const char c = source[at];
        // A quoted text is copied whole up to the next mark of its kind, so commas and brackets in
        // it neither divide arguments nor change the depth.
        if (c == '"' || c == '\'') {
            const std::size_t end = source.find(c, at + 1);
            arguments.back() += source.substr(at, end - at + 1);
            at = end;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') --depth;
        // Depth falls back to 0 at the parenthesis that closes the call, which ends the scan
        // before that character is stored.
        if (depth == 0) break;
        if (depth == 1 && c == ',') {
            arguments.emplace_back();
        } else if (at > open && !(std::isspace(static_cast<unsigned char>(c)) &&
                                  (arguments.back().empty() || arguments.back().back() == ' '))) {
            // A line break with its indentation becomes one blank, and none is put at the start of
            // an argument, so a different indentation does not make two texts of one handler.
            arguments.back() += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
        }
    }
    for (std::string& argument : arguments) {
        if (!argument.empty() && argument.back() == ' ') argument.pop_back();
    }
    return arguments;
}

// The handlers that the command groups pass with a request or a push, by command, as their sources name them. A
// command is one of the numbers of its group's `Command` list.
std::map<int, std::set<std::string>> handlersInTheSources() {
    // The name may not follow a word character or a colon, so `X::postProtocol(`, as in a member's
    // definition, is not taken for a call. The match ends with the opening parenthesis, which is
    // where `argumentsAt` has to start.
    static const std::regex kRegistration(R"((?:^|[^\w:])(postProtocol|postAndWait|registerPush)\()");
    // Finds enumerators with a written decimal value, such as `kJoin = 12`. One without a written
    // value is not found, and a handler passed for it then fails the check below.
    static const std::regex kNumber(R"(\b(k\w+)\s*=\s*(\d+))");
    std::map<int, std::set<std::string>> found;
    // Reads the sources when the target starts, not when it is built, so the source tree must
    // still be in place; a missing folder makes the iterator throw.
    for (const auto& entry : std::filesystem::directory_iterator(OBLIN_SOURCE_DIR "/src/net/commands")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        const std::string source{std::istreambuf_iterator<char>(file), {}};
        std::map<std::string, int> numbers;
        if (const std::size_t list = source.find("enum Command"); list != source.npos) {
            const std::size_t open = source.find('{', list);
            const std::string body = source.substr(open, source.find('}', open) - open);
            for (std::sregex_iterator number(body.begin(), body.end(), kNumber), end; number != end; ++number)
                numbers[(*number)[1]] = std::stoi((*number)[2]);
        }
        for (std::sregex_iterator call(source.begin(), source.end(), kRegistration), end; call != end; ++call) {
            const std::vector<std::string> arguments =
                argumentsAt(source, static_cast<std::size_t>(call->position(0) + call->length(0) - 1));
            // The handler is the second argument of `registerPush` and the third of the two
            // others. A call with fewer arguments passes none: `postProtocol(kA, body)` has no
            // index 2 and is skipped.
            const std::size_t handler = (*call)[1] == "registerPush" ? 1 : 2;
            if (arguments.size() <= handler) continue;
            const auto number = numbers.find(arguments.front());
            expect(number != numbers.end(), fmt::format("{} passes a handler for {}, which is none of its commands",
                                                        entry.path().filename().string(), arguments.front()));
            // A set of texts, so a handler passed by several requests of one command counts once.
            found[number->second].insert(arguments[handler]);
        }
    }
    return found;
}

// Fails when a command group passes a handler that none of the requests above leaves waiting, so that a request
// added to a group without joining the list cannot go unfuzzed.
void expectEveryHandlerReached() {
    const std::map<int, std::set<std::string>> inTheSources = handlersInTheSources();
    // Without this, a search that finds nothing would let the loop below pass with nothing to
    // check.
    expect(!inTheSources.empty(), "no handler is found in the command groups' sources");
    for (const auto& [command, named] : inTheSources) {
        // Compares numbers, not names, because the sources give a handler's text while the
        // client's callbacks give an address or a type. With two handlers named for a command and
        // one reached, the run stops. `[]` makes an empty set for a command that no request
        // reached, so that case counts as 0 and fails too.
        const std::size_t reached = reach.handlersOf[command].size();
        expect(reached >= named.size(),
               fmt::format("command {} has {} handlers ({}) and the requests leave {} of them waiting: add the "
                           "request that registers the others",
                           command, named.size(), fmt::join(named, ", "), reached));
    }
}

// Two handlers waiting for command 7 and one for 9 give 2 and 1; `note` compares such counts from
// before and after a request.
std::map<int, std::size_t> countByCommand(const std::multimap<int, tvel::CallBackInfo>& waiting) {
    std::map<int, std::size_t> counts;
    for (const auto& entry : waiting) ++counts[entry.first];
    return counts;
}

// A handler by its function, or for a lambda or a bound member by its type, which one function or lambda has
// however many requests leave it waiting.
std::string functionOf(const tvel::CallBackInfo& callback) {
    const ReplyHandler* handler = replyHandlerOf(callback);
    // Callbacks without a reply handler share this one name, so several of them for a command
    // count as one in `handlersOf`.
    if (!handler) return "a socket callback";
    // `target` gives a pointer only when the stored callable has exactly this type, so plain
    // functions are named by their address and everything else falls through to its type.
    if (const auto* function = handler->target<void (*)(const Reply&)>())
        return fmt::format("{}", reinterpret_cast<const void*>(*function));
    return handler->target_type().name();
}

// The same, and for a lambda or a bound member the request that made it.
std::string identityOf(const tvel::CallBackInfo& callback, std::string_view call) {
    const ReplyHandler* handler = replyHandlerOf(callback);
    // A plain function is the same handler whichever request passes it. For the rest the call is
    // added, so one lambda left by two requests counts twice in `distinct`, though once for its
    // command in `handlersOf`.
    if (handler && handler->target<void (*)(const Reply&)>()) return functionOf(callback);
    return fmt::format("{} of {}", functionOf(callback), call);
}

// Connects the real client to a scripted peer, sends each request and sees what it leaves waiting
// in the client. The order matters: the address is set before the login is posted, the connect is
// waited for before the list is sent, and the handlers are copied out before the client that holds
// them is destroyed.
void collectHandlers() {
    tvel::SocketClient& client = *tvel::SocketClient::getInstance();
    test::ScriptedPeer server;
    network().setLoginServerAddress(server.address());
    network().postLoginProtocol();
    expect(server.accept(), "the client does not connect");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Polls the client every millisecond until it has dispatched something. After 10 seconds
    // `expect` aborts, so a connect that never comes does not hang the target.
    while (!client.dispatchResponseCallbacks()) {
        expect(std::chrono::steady_clock::now() < deadline, "the connect is not answered");
        std::this_thread::sleep_for(1ms);
    }
    const auto note = [](const std::multimap<int, tvel::CallBackInfo>& before,
                         const std::multimap<int, tvel::CallBackInfo>& after, std::string_view call) {
        const std::map<int, std::size_t> had = countByCommand(before);
        bool left = false;
        for (const auto& [command, count] : countByCommand(after)) {
            const auto known = had.find(command);
            // Only a growing count credits a request. If command 7 had one handler and now has
            // two, the call is noted; if it still has one, nothing was added for that command, and
            // a call that adds none anywhere ends in `leavingNone`.
            if (known != had.end() && known->second >= count) continue;
            left = true;
            reach.byCommand[command].push_back(call);
            const auto [first, last] = after.equal_range(command);
            // Equal keys keep their order of insertion in a multimap, so the last of the range is
            // the newest, the one this request added. The range is not empty, because the command
            // has a count.
            reach.distinct.insert(identityOf(std::prev(last)->second, call));
        }
        if (!left) reach.leavingNone.push_back(call);
        // Goes through all that wait, not just the new ones: a request that replaces a push leaves
        // the count as it was, yet its handler belongs in `handlersOf`. The sets make the repeats
        // harmless.
        for (const auto& [command, callback] : after) reach.handlersOf[command].insert(functionOf(callback));
    };
    // Compared with an empty map, so everything waiting after the connect is credited to the
    // login.
    note({}, client.handlers(), "postLoginProtocol()");
    for (const Request& request : kRequests) {
        // A copy, since sending changes the client's own map before `note` compares the two.
        const auto before = client.handlers();
        request.send();
        note(before, client.handlers(), request.call);
    }
    handlers = client.handlers();
    tvel::SocketClient::destroyInstance();
}

// Says once which handlers the frames reach, by command and the request that leaves each waiting, and which
// requests leave none: those only send, or replace a push that another request registered.
void showReach() {
    std::string lines;
    for (const auto& [command, calls] : reach.byCommand)
        lines += fmt::format("  {}: {}\n", command, fmt::join(calls, ", "));
    // The 1 added to the requests is the login, which is sent outside the list.
    std::fprintf(stderr,
                 "frame_handlers reaches %zu handlers (%zu distinct) of %zu commands from %zu requests:\n%s"
                 "  leaving none: %s\n",
                 handlers.size(), reach.distinct.size(), reach.byCommand.size(), std::size(kRequests) + 1,
                 lines.c_str(), fmt::format("{}", fmt::join(reach.leavingNone, ", ")).c_str());
}

}  // namespace

void setUp() {
    usePack();
    // As in the game, where a hero is chosen before any of these commands; a user-information reply replaces it.
    player().heroes = {{.id = 1, .level = 30, .occupation = 1}};
    collectHandlers();
    // Printed before the check, so the list is there to read when the check aborts.
    showReach();
    expectEveryHandlerReached();
    keepStartState();
}

void run(std::string_view input) {
    restoreStartState();
    Frame frame = frameOf(input);
    // Both cuts are made before the command is replaced, so the splitter sees the bytes as they
    // came. `max` keeps the step above 0 for an empty frame.
    const Split atOnce = split(frame, std::max<std::size_t>(frame.size(), 1));
    // The piece is 1 to 7 bytes, taken from the length: 20 bytes give 7, 21 give 1. It depends on
    // the input alone, so a failure comes back when the same input is run again.
    expect(split(frame, 1 + frame.size() % 7) == atOnce, "a stream cuts otherwise when it comes in pieces");
    for (const Frame& whole : atOnce.frames) ProtocolMgr().decode_header(whole);

    const bool hasCommand = frame.size() >= kCommandOffset + 2;
    // A frame of fewer than 10 bytes has no command to read; it counts as 0, and goes to its
    // handlers unchanged at its own short length.
    const auto wanted = hasCommand ? common_utils::n2h_16(reinterpret_cast<const char*>(&frame[kCommandOffset])) : 0;
    // Picks the first command not below the wanted one. With handlers for 5 and 9, a wanted 6 goes
    // to 9 and 5 stays 5, while 10 finds none and wraps round to 5.
    auto chosen = handlers.lower_bound(wanted);
    if (chosen == handlers.end()) chosen = handlers.begin();
    const int command = chosen->first;
    if (hasCommand)
        common_utils::h2n_16(reinterpret_cast<char*>(&frame[kCommandOffset]), static_cast<std::int16_t>(command));

    const auto [first, last] = handlers.equal_range(command);
    // Every handler of the command gets the frame, one after another without a restore between
    // them, so a later one finds what the earlier ones changed in the stores.
    for (auto handler = first; handler != last; ++handler) {
        handler->second({.kind = tvel::TvelResponse::Kind::Reply, .success = true, .command = command, .frame = frame});
    }
}

}  // namespace oblin::fuzz
