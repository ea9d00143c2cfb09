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
#include <thread>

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
#include "net/NetworkManager.h"
#include "net/codec/ProtocolMgr.h"
#include "net/socket/FrameSplitter.h"
#include "net/socket/SocketClient.h"
#include "support/net/Frames.h"
#include "support/net/ScriptedPeer.h"

namespace oblin::fuzz {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kCommandOffset = 8;
constexpr int kRunsPerClient = 256;

const ReplyHandler kIgnore = [](const Reply&) {};

// Every request and push registration, with arguments of the right kind. The login request is sent on connecting.
const std::function<void()> kRequests[] = {
    [] { network().postJoinCamp(1); },
    [] { network().postInitBuyThew(); },
    [] { network().postBuyThew(); },
    [] { network().postGetVIPInfo(); },
    [] { network().postGetVIPAward(); },
    [] { network().postGetGoldRuneInfo(); },
    [] { network().postUseGoldRune(); },
    [] { network().postGetTitleListPotocol(); },
    [] { network().postChangeTitlePotocol(1); },
    [] { network().postActivityGetOpenState_Pvp(); },
    [] { network().postPushActivityGetOpenState_Pvp(); },
    [] { network().postActivityGetOpenState_FactionFighting(); },
    [] { network().postPushActivityGetOpenState_FactionFighting(); },
    [] { network().postArenaInfo(); },
    [] { network().postArenaHeroBoard(); },
    [] { network().postArenaLuckyInfo(); },
    [] { network().postPushUpdateNoticeProtocol(); },
    [] { network().postAddCompeteCount(); },
    [] { network().postArenaStrike(1, 1, 1, 1); },
    [] { network().postOfflineSwitchCJProtocol(); },
    [] { network().postAwardAfterCompete({}, 1); },
    [] { network().postShowOnlineAward(); },
    [] { network().setShowOnlineAward(); },
    [] { network().postGetOnlineAward(); },
    [] { network().postShowLoginAward(); },
    [] { network().postGetLoginAward(); },
    [] { network().postNoticeMainUiHaveAward(); },
    [] { network().postArenaDayAward(); },
    [] { network().postArenaGetAward(); },
    [] { network().postShowLuckyAward(); },
    [] { network().postGetLuckyAward(); },
    [] { network().postGetCDKaward("a"); },
    [] { network().postOpenBag(1, 1); },
    [] { network().postArrangeBag(1); },
    [] { network().postOpenLattice(1); },
    [] { network().postMoveItem(1, 1, 1, 1); },
    [] { network().postLoadItem(1, 1, 1); },
    [] { network().postOpenGiftBag(1); },
    [] { network().postUseItem(1); },
    [] { network().postOpenItem(1); },
    [] { network().postComposeItem(1); },
    [] { network().postGetPillInfo(1); },
    [] { network().postTakePill(1); },
    [] { network().postShowItem(1); },
    [] { network().postDropItem(1, 1); },
    [] { network().setPushIsBagFull(); },
    [] { network().postSendChatMsg({}); },
    [] { network().setReceiveChatMsg(true); },
    [] { network().postFriendMsg(1, "a", "a"); },
    [] { network().postCheckPlayerByName("a"); },
    [] { network().setReceiveFriendMsg(); },
    [] { network().postPMD_Broadcast(); },
    [] { network().postGetSystemNotice(1); },
    [] { network().postDianShiChengJinInfo(); },
    [] { network().postDianShiChengJinRefurbish(); },
    [] { network().postDianShiChengJinFull(); },
    [] { network().postDianShiChengJinAddMagic(); },
    [] { network().postDianShiChengJinAction(); },
    [] { network().postDailyTask_GetInfo(); },
    [] { network().postDailyTask_AcceptTask(1); },
    [] { network().postDailyTask_FinishSoon(1); },
    [] { network().postDailyTask_Refresh({}); },
    [] { network().postDailyTask_Giveup(1); },
    [] { network().postDailyTask_GetAward(1); },
    [] { network().postGetUpdateDailyTaskCompleted(); },
    [] { network().setPushUpdateDailyTaskCompleted(); },
    [] { network().postGetEquipListProtocol(); },
    [] { network().postEquipLevelUpProtocol(1, true); },
    [] { network().postEquipRefinePannelProtocol(1, {}); },
    [] { network().postEquipRefineProtocol(1, {}, true); },
    [] { network().postClearCoolTime(); },
    [] { network().postGetRockList(); },
    [] { network().postMoveRock(1, 1, 1, 1); },
    [] { network().postMergeRock(1, 1, 1, 1, 1); },
    [] { network().postBuyRock(); },
    [] { network().postActivtySchedule(); },
    [] { network().postActivtyScheduleLottery(); },
    [] { network().postActivtyScheduleEffect(); },
    [] { network().setPostActivtyScheduleEffect(); },
    [] { network().postGetFirstCostStatusInfo(); },
    [] { network().postGetFirstCostInfo(); },
    [] { network().postGetFirstCostAward(); },
    [] { network().postGetLimitActivityInfo(); },
    [] { network().postGetFundInfo(1); },
    [] { network().postBuyFundAward(1, 1); },
    [] { network().postGetOpenList(); },
    [] { network().postNewServerNoticeAward(); },
    [] { network().setNewServerNoticeAward(); },
    [] { network().postGetOpenDetailInfo(1); },
    [] { network().postGetBenefitInfo(1, 1); },
    [] { network().postNewServerGetActivityInfo(1); },
    [] { network().postNewServerGetAward(1); },
    [] { network().postGetFateBagList(); },
    [] { network().postMergeFate(1, 1); },
    [] { network().postMoveFate(); },
    [] { network().postUnlockBagGrid(1); },
    [] { network().postGetFateRoleList(1); },
    [] { network().postGetHuntViewData(); },
    [] { network().postHuntFate(1); },
    [] { network().postPickFate(1); },
    [] { network().postBuyFate(1); },
    [] { network().postGetFrindsList(); },
    [] { network().postDeleteFriend(1); },
    [] { network().postAddFriend(1); },
    [] { network().postAddFriend("a"); },
    [] { network().postGetRecommendFriends(); },
    [] { network().postAddRecommendFriends({1}); },
    [] { network().postGetFriendInfo(1); },
    [] { network().setReceiveAddFriend(); },
    [] { network().setReceiveAddRecommendFriend(); },
    [] { network().postOldGemInfo(); },
    [] { network().postGetGem(1, 1); },
    [] { network().postFactionGetMyRole(); },
    [] { network().postFactionGetList(1); },
    [] { network().postFactionSearch("a", 1); },
    [] { network().postFactionCreate("a"); },
    [] { network().postFactionApplyJoin(1); },
    [] { network().postFactionGetDetail(); },
    [] { network().postFactionQuit(); },
    [] { network().postFactionGetDonateInfo(); },
    [] { network().postFactionDonate(1, 1); },
    [] { network().postFactionDelate(1); },
    [] { network().postFactionTransfer(1); },
    [] { network().postFactionRemoveMember(1); },
    [] { network().postFactionSetAffiche("a"); },
    [] { network().postFactionAuditAppliction(1, 1); },
    [] { network().postFactionChangeRole(1, {}); },
    [] { network().setPushFactionImJoinOrKickout(); },
    [] { network().postGetFactionShopInfo(); },
    [] { network().postBuyFactionMerchandise(1); },
    [] { network().postRefreshFactionMerchandise(); },
    [] { network().postFacFtingGetAreaStatus(); },
    [] { network().postUpdateFacFtingGetAreaStatus(); },
    [] { network().postFacFtingOpenMianUi(1); },
    [] { network().postFacFtingBid(1, 1, 1); },
    [] { network().postFacFtingUpdateBidingMessage(1, 1); },
    [] { network().postFacFtingBet(1, 1, 1); },
    [] { network().postFacFtingAddChip(1); },
    [] { network().postFacFtingGetAwardList(); },
    [] { network().postFacFtingGetAward(1); },
    [] { network().postFacFtingIntoBattle(1); },
    [] { network().postFacFtingSwitchScene(); },
    [] { network().postFacFtingGetMembersList(1); },
    [] { network().postFacFtingKickOutMember(1); },
    [] { network().postFacFtingGetEnemyList(1); },
    [] { network().postFacFtingGetLifes(1); },
    [] { network().postFacFtingMyLifes(1); },
    [] { network().postFacFtingLeaveFightingEndTime(1); },
    [] { network().postFacFtingNoticeFight(1, 1); },
    [] { network().postFacFtingWin(1, 1); },
    [] { network().postFacFtingLeaveBattle(1); },
    [] { network().postFacFtingUpdateMember(); },
    [] { network().postFacFtingBeKickOut(); },
    [] { network().postFacFtingCollideStart(); },
    [] { network().postSetFacFtingWin(); },
    [] { network().postFacFtingLose(); },
    [] { network().postFacFtingUpdateLifes(); },
    [] { network().postFacFtingActivityEnd(); },
    [] { network().postGetInstListPotocol(); },
    [] { network().postPushAddNewInsPotocol(); },
    [] { network().postEnterInsPotocol(); },
    [] { network().postGetInsAwardPotocol(1); },
    [] { network().postExitInstPotocol(); },
    [] { network().postRereviveRolePotocol({}, true); },
    [] { network().postGetEliteinsListProtocol(); },
    [] { network().postEnterEliteinsProtocol(); },
    [] { network().postGetEliteinsAwardProtocol(1, 1); },
    [] { network().postExitEliteinsProtocol(); },
    [] { network().postEliteinsReopneinsProtocol(1, 1); },
    [] { network().postOperRoles({}); },
    [] { network().postGetRandomNameProtocol(); },
    [] { network().postRegUserProtocol(1, 1); },
    [] { network().postGetUInfoProtocol(); },
    [] { network().postLineInfoProtocol(); },
    [] { network().postHelloProtocol(); },
    [] { network().postGetEmailInfo(); },
    [] { network().postSendEmail("a", "a", "a"); },
    [] { network().postNotifyEmailOnRead(1); },
    [] { network().postDeleteEmail({}, {}, 1); },
    [] { network().postGetAttach(1); },
    [] { network().postLoginNotifyEmailSystem(); },
    [] { network().setSockCliRecLoginNotifyEmailSystem(); },
    [] { network().postSwitchCJProtocol(); },
    [] { network().postEnterMap(1); },
    [] { network().postMapSwitch(1, kIgnore); },
    [] { network().postMovePosProtocol(); },
    [] { network().postGetWorldInfo(); },
    [] { network().postPushPosProtocol(); },
    [] { network().postPushBroadcastPotocol(); },
    [] { network().postGetPetInfo(); },
    [] { network().postChangePetStatus({}, 1); },
    [] { network().postGetPetTrainInfo(); },
    [] { network().postTrainPet(1, {1}); },
    [] { network().postExchangePet(1); },
    [] { network().postStrengthenPet(1); },
    [] { network().postLevelUpPet(); },
    [] { network().postGetPetUpInfo(); },
    [] { network().postPushUInfoChange(); },
    [] { network().postPushNoticeNewGuide(); },
    [] { network().postPushUpdateGiftBagProtocol(); },
    [] { network().postNoticeNewGuide(); },
    [] { network().postPushUpdateFuncsProtocol(); },
    [] { network().postGetFunctionListProtocol(); },
    [] { network().postGetFuncOpenStateProtocol(); },
    [] { network().postGetEquipmentInfo(); },
    [] { network().postUpdateRoleAttributeInfo(1); },
    [] { network().postUpdateRoleFightInfo(1); },
    [] { network().postGetOnlinePvpInfo(); },
    [] { network().postBuyOnlinePvpCount(); },
    [] { network().postBeginOnlinePvpStrike(); },
    [] { network().setPushOnlinePvp(); },
    [] { network().setPushGuildWarSync(); },
    [] { network().postFacFtingReloadPlayersInfo(); },
    [] { network().postHandleOnlinePvpMatch({}); },
    [] { network().postPVPSwitchCJProtocol(); },
    [] { network().postPVPFightReady(1); },
    [] { network().postGetRankList({}, 1); },
    [] { network().postGetRankList_Arena(); },
    [] { network().postClimbingGetRankingListInfo(1); },
    [] { network().postGetReputationPos(); },
    [] { network().postGetReputationAward(); },
    [] { network().postUpgradeReputationJob(); },
    [] { network().postGetSkillList(); },
    [] { network().postEquipSkill(1, 1, 1); },
    [] { network().postLevelSkill(1); },
    [] { network().setPushOpenSkill(); },
    [] { network().postIntoStoreProtocol(); },
    [] { network().postGetBuyBackProtocol(); },
    [] { network().postBuyItemProtocol(1); },
    [] { network().postBuyBackProtocol(1); },
    [] { network().postExchangeItemProtocol(1, 1); },
    [] { network().postGetInstHangUpInfo(1, 1); },
    [] { network().postStartHangUp({}); },
    [] { network().postUpdateOneTurnAward(); },
    [] { network().postHangUpNewSpeedUp(1); },
    [] { network().postGetHistoryHangUpInfo(); },
    [] { network().postHangUpStop(1); },
    [] { network().postTaskInfoProtocol(); },
    [] { network().postAcceptTaskProtocol(); },
    [] { network().postDeliverTaskProtocol(); },
    [] { network().postGiveUpTaskProtocol(); },
    [] { network().postPushCompleteTaskProtocol(); },
    [] { network().postPushUpdateTaskstsProtocol(); },
    [] { network().postPVE_Start(1); },
    [] { network().postPVESwitchCJProtocol(); },
    [] { network().postPVE_StartAI(1, 1); },
    [] { network().post_CtoS_MoveOrAttack({}); },
    [] { network().postPVE_GetAward(1); },
    [] { network().postPVE_LeaveBattle(1); },
    [] { network().postPVE_Get_MonstersInfo(); },
    [] { network().post_StoC_MoveOrAttack(); },
    [] { network().postPVE_ActiveEnd(); },
    [] { network().postGetInstanceList(); },
    [] { network().postChooseIns(1); },
    [] { network().postLeaveIns(); },
    [] { network().postCreateNewRoom(1, 1); },
    [] { network().postGoIntoRoom(1); },
    [] { network().postSwitchRoom(1, 1); },
    [] { network().postLeaveRoom(1); },
    [] { network().postGetOnlineFriends(); },
    [] { network().postInviteIntoRoom(1, 1, 1); },
    [] { network().postKickout(1, 1); },
    [] { network().postUpdateRoomList(); },
    [] { network().postUpdateRoomInfo(); },
    [] { network().postBeInvited(); },
    [] { network().postBeKickouted(); },
    [] { network().postGetClimbingTowerInfo(); },
    [] { network().postClimbingBuyAwardModel(); },
    [] { network().postClimbingStartChallenge(1, 1); },
    [] { network().postClimbingGetMonsterInfo(1, 1); },
    [] { network().postClimbingGetFightingAward(1, 1, 1, 1); },
    [] { network().postClimbingNoticeEnd(1, 1, 1, 1); },
    [] { network().setClimbingNoticeEnd(); },
    [] { network().postClimbingNoticeStart(); },
    [] { network().postClimbingAddTime(); },
    [] { network().postClimbingExit(); },
};

std::multimap<int, tvel::CallBackInfo> handlers;

// Each puts one piece of state back to what it was when it was kept.
std::vector<std::function<void()>> restorers;

template <class Value>
void keep(Value& value) {
    restorers.push_back([&value, start = value] { value = start; });
}

// A store is reached through its instance each time, since client code may release it.
template <class... Stores>
void keepStores() {
    (restorers.push_back([start = *Singleton<Stores>::getInstance()] { *Singleton<Stores>::getInstance() = start; }),
     ...);
}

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
    if (++runs % kRunsPerClient == 0) tvel::SocketClient::destroyInstance();
}

struct Split {
    std::vector<Frame> frames;
    bool broken = false;
    bool operator==(const Split&) const = default;
};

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
    if (!input.empty() && std::isdigit(static_cast<unsigned char>(input.front())) && blank != input.npos) {
        try {
            return test::replyFrame(toInt(input), input.substr(blank + 1));
        } catch (const std::exception&) {
            // not a document: then the text is a frame like any other
        }
    }
    return {input.begin(), input.end()};
}

void collectHandlers() {
    tvel::SocketClient& client = *tvel::SocketClient::getInstance();
    test::ScriptedPeer server;
    network().setLoginServerAddress(server.address());
    network().postLoginProtocol();
    expect(server.accept(), "the client does not connect");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!client.dispatchResponseCallbacks()) {
        expect(std::chrono::steady_clock::now() < deadline, "the connect is not answered");
        std::this_thread::sleep_for(1ms);
    }
    for (const auto& request : kRequests) request();
    handlers = client.handlers();
    tvel::SocketClient::destroyInstance();
}

}  // namespace

void setUp() {
    usePack();
    // As in the game, where a hero is chosen before any of these commands; a user-information reply replaces it.
    player().heroes = {{.id = 1, .level = 30, .occupation = 1}};
    collectHandlers();
    keepStartState();
}

void run(std::string_view input) {
    restoreStartState();
    Frame frame = frameOf(input);
    const Split atOnce = split(frame, std::max<std::size_t>(frame.size(), 1));
    expect(split(frame, 1 + frame.size() % 7) == atOnce, "a stream cuts otherwise when it comes in pieces");
    for (const Frame& whole : atOnce.frames) ProtocolMgr().decode_header(whole);

    const bool hasCommand = frame.size() >= kCommandOffset + 2;
    const auto wanted = hasCommand ? common_utils::n2h_16(reinterpret_cast<const char*>(&frame[kCommandOffset])) : 0;
    auto chosen = handlers.lower_bound(wanted);
    if (chosen == handlers.end()) chosen = handlers.begin();
    const int command = chosen->first;
    if (hasCommand)
        common_utils::h2n_16(reinterpret_cast<char*>(&frame[kCommandOffset]), static_cast<std::int16_t>(command));

    const auto [first, last] = handlers.equal_range(command);
    for (auto handler = first; handler != last; ++handler) {
        handler->second({.kind = tvel::TvelResponse::Kind::Reply, .success = true, .command = command, .frame = frame});
    }
}

}  // namespace oblin::fuzz
