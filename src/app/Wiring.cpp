/*
 * Connects the lower layers to the scenes and screens above them by handing them functions.
 * GameApp::configure calls wireUp before the first scene is built, so the tables are full by the
 * time a scene or screen is asked for. The scene table gives a function for each kind of scene,
 * and registerScreen ties a screen's key to a function that makes it, from arguments where it
 * needs some. Small adaptors do the same for the network's delegate, the stage's messages, the
 * item tips and two tabs of the bag.
 */
#include "app/Wiring.h"

#include "app/scenes/ArenaScene.h"
#include "app/scenes/CClimbingTowerScene.h"
#include "app/scenes/CDXSDUIScene.h"
#include "app/scenes/CJJCUIScene.h"
#include "app/scenes/CNewPackagingScene.h"
#include "app/scenes/CTownDemonScene.h"
#include "app/scenes/ClimbingTowerFightingScene.h"
#include "app/scenes/FactionFightingPreparationScene.h"
#include "app/scenes/FactionFightingScene.h"
#include "app/scenes/FightingScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/MainGameScene.h"
#include "app/scenes/MultiPvEScene.h"
#include "app/scenes/ZXVsLXScene.h"
#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "engine/scene/Stage.h"
#include "host/Host.h"
#include "net/NetworkDelegate.h"
#include "screens/activity/ActivityUILayer.h"
#include "screens/activity/ActivtyScheduleMainLayer.h"
#include "screens/activity/DianshiLayer.h"
#include "screens/bag/GemsTab.h"
#include "screens/bag/PlayerBagItemFactory.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/camp/SelectCampUILayer.h"
#include "screens/chat/ChatCenter.h"
#include "screens/chat/ChatRoomUILayer.h"
#include "screens/chat/ChatWidgetLayer.h"
#include "screens/common/Screens.h"
#include "screens/daily/DailyTasksPage.h"
#include "screens/events/CVIPViewerUILayer.h"
#include "screens/events/FirstCostUILayer.h"
#include "screens/events/GetBenefitMainLayer.h"
#include "screens/events/GoldRuneLayer.h"
#include "screens/events/LimitTimeActivityUILayer.h"
#include "screens/events/LoginAwardUILayer.h"
#include "screens/events/NewServerUiLayer.h"
#include "screens/forge/CReinforceUILayer.h"
#include "screens/friends/FriendsRecommendUILayer.h"
#include "screens/friends/FriendsUILayer.h"
#include "screens/gems/CRockFillInUILayer.h"
#include "screens/gems/CRockMergeUILayer.h"
#include "screens/gems/GemUiLayer.h"
#include "screens/guild/FactionSys.h"
#include "screens/guildwar/FactionChoseUiLayer.h"
#include "screens/hero/PlayerAttributeUILayer.h"
#include "screens/hero/PlayerDetailAttributeUILayer.h"
#include "screens/instances/CleanUpInstUILayer.h"
#include "screens/instances/MissionUILayer.h"
#include "screens/mail/EmailLaer.h"
#include "screens/mail/EmailLookLayer.h"
#include "screens/pets/CWarPetUILayer.h"
#include "screens/popups/COpenFuncUILayer.h"
#include "screens/ranking/RankingListUILayer.h"
#include "screens/reputation/XianZhiUILayer.h"
#include "screens/shop/BusinessmanUILayer.h"
#include "screens/skills/PlayerSkillUILayer.h"
#include "screens/spirits/CSpiritHouseUILayer.h"
#include "screens/spirits/CSpiritLoadUILayer.h"
#include "screens/spirits/SpiritsTab.h"
#include "screens/system/SystemNoticeUiLayer.h"
#include "screens/system/SystemUiLayer.h"
#include "screens/system/SystemUiLayer_setting.h"
#include "screens/tasks/CTaskListLayer.h"
#include "screens/tasks/TaskUILayer.h"
#include "screens/team/BeInviteIntoPVEwidget.h"
#include "screens/team/PVEUILayer.h"
#include "screens/team/PVE_MakeTeam_UILayer.h"
#include "screens/titles/CTitleUILayer.h"
#include "screens/tower/RankingListUILayerExt.h"
#include "screens/worldmap/WorldMapLayer.h"
#include "ui/Helper.h"
#include "ui/ItemTips.h"
#include "ui/animation/AnimXMLCache.h"
#include "ui/layout/Requests.h"

namespace oblin {
namespace {

// Each instance is a plain function without arguments that returns the base type, so scenes of
// different classes fit the same table. If the scene cannot be made, the caller gets the empty
// reference; there is no substitute as in the createOr... functions.
template <class SceneClass>
engine::Ref<engine::Scene> build() {
    return engine::create<SceneClass>();
}

// Stores functions, not scenes: an entry runs when a scene is wanted, so each run makes a new one
// from the state of that moment. A new SceneType needs its line here to be reachable through the
// table.
void wireScenes() {
    SceneTable& table = scenes().table;
    table.loading = build<LoadingScene>;
    table.login = build<LoginScene>;
    table.game[SceneType::MainCity] = build<MainGameScene>;
    table.game[SceneType::Prologue] = build<CNewPackagingScene>;
    table.game[SceneType::InstanceFight] = build<FightingScene>;
    // May return another scene than the one asked for, as the other createOr... entries may.
    // ArenaScene::createOrLeave, for example, gives the lobby of the duels when the fight cannot
    // be built, so a caller must not take the entry's key for the class of the result.
    table.game[SceneType::MultiPlayerInstance] = MultiPvEScene::createOrReturn;
    table.game[SceneType::TownDemon] = CTownDemonScene::create;
    table.game[SceneType::OnlinePvpLobby] = CDXSDUIScene::create;
    table.game[SceneType::OnlinePvpFight] = ArenaScene::createOrLeave;
    table.game[SceneType::GuildWarPreparation] = FactionFightingPreparationScene::createOrReturn;
    table.game[SceneType::GuildWarFight] = FactionFightingScene::createOrBackToField;
    table.game[SceneType::ClimbingTower] = CClimbingTowerScene::create;
    table.game[SceneType::ClimbingTowerFight] = ClimbingTowerFightingScene::create;
    table.game[SceneType::OfflineArenaLobby] = CJJCUIScene::create;
    table.game[SceneType::OfflineArenaFight] = ZXVsLXScene::create;
    // The cast is unchecked, so the scene passed in must be a LoginScene. The table knows just the
    // base class, which keeps its users free of the login scene's header.
    table.switchLoginLayer = [](engine::Scene& login, LoginLayer layer) {
        static_cast<LoginScene&>(login).switchLayer(layer);
    };
}

// Both screens take arguments. The lambda unpacks the struct into the constructor values of the
// layer, so whoever opens the screen needs the struct and the key but not the layer's class.
void wireInstanceScreens() {
    registerScreen(screen::kInstanceSelection, [](const InstanceSelectionArgs& args) {
        return engine::create<MissionUILayer>(args.byTaskShortcut);
    });
    registerScreen(screen::kSweep, [](const SweepArgs& args) {
        return engine::create<CleanUpInstUILayer>(args.instanceId, args.taskId);
    });
}

void wireChatScreens() {
    registerScreen(screen::kChatHub,
                   [](const ChatHubArgs& args) { return engine::create<ChatCenter>(args.keptMessages, args.scene); });
    registerScreen(screen::kChatRoom, [](const ChatViewArgs& args) {
        // The arguments carry the hub as a more general type. The cast gives null when there is no
        // hub or it is not a ChatCenter, and the room is then created with null. The strip below
        // is made in the same way.
        return engine::create<ChatRoomUILayer>(dynamic_cast<ChatCenter*>(args.hub));
    });
    registerScreen(screen::kChatStrip, [](const ChatViewArgs& args) {
        return engine::create<ChatWidgetLayer>(dynamic_cast<ChatCenter*>(args.hub));
    });
}

void wireSocialScreens() {
    registerScreen<FriendsUILayer>(screen::kFriends);
    registerScreen<FriendsRecommendUILayer>(screen::kFriendRecommendations);
    registerScreen<EmailLaer>(screen::kMail);
    registerScreen(screen::kMailWindow, [](const MailWindowArgs& args) {
        // Opens the window in its writing form, with the recipient taken from the arguments.
        return EmailLookLayer::createLayerByUserName(EmailLookLayer::kWriteBox, args.recipient);
    });
    registerScreen(screen::kRankings, [](const RankingArgs& args) {
        // The list arrives in another type and is converted without a range check, so the caller
        // must pass a value that RankingList has.
        auto rankings = engine::create<RankingListUILayer>(static_cast<RankingList>(args.list));
        // The contact is set after creation, hence the test: a failed creation is passed on as an
        // empty reference instead of being used.
        if (rankings) rankings->setContact(args.contact);
        return rankings;
    });
    registerScreen(screen::kMerchant,
                   [](const MerchantArgs& args) { return engine::create<BusinessmanUILayer>(args.tab); });
    registerScreen(screen::kTowerRanking, [] { return RankingListUILayerExt::create(); });
}

// The template form without a lambda is for screens that are made without arguments.
void wireGuildScreens() {
    registerScreen<FactionSys>(screen::kGuild);
}

void wireGuildWarScreens() {
    registerScreen<FactionChoseUiLayer>(screen::kGuildWarMap);
}

void wireHeroScreens() {
    registerScreen(screen::kBag, [](const BagArgs& args) { return engine::create<PlayerBagUILayer>(args.page); });
    registerScreen<CRockMergeUILayer>(screen::kRockMerge);
    registerScreen<CRockFillInUILayer>(screen::kRockFillIn);
    registerScreen<CReinforceUILayer>(screen::kReinforce);
    registerScreen<GemUiLayer>(screen::kGemDraw);
    // The bag gets these two tabs through makers, so the gems and spirits screens are tied to it
    // here and not in its own code. Each call makes a new tab. The explicit Ref<BagTab> gives both
    // lambdas the same return type, whatever tab they make.
    PlayerBagUILayer::setTabMaker(PlayerBagUILayer::Gems,
                                  [] { return engine::Ref<BagTab>(engine::create<GemsTab>()); });
    PlayerBagUILayer::setTabMaker(PlayerBagUILayer::Spirits,
                                  [] { return engine::Ref<BagTab>(engine::create<SpiritsTab>()); });
    registerScreen<CSpiritLoadUILayer>(screen::kSpiritSlots);
    registerScreen<CSpiritHouseUILayer>(screen::kSpiritHouse);
    registerScreen(screen::kAttributes,
                   [](const AttributesArgs& args) { return engine::create<PlayerAttributeUILayer>(args.uid); });
    registerScreen<PlayerDetailAttributeUILayer>(screen::kAttributeDetail);
    registerScreen<PlayerSkillUILayer>(screen::kSkills);
    registerScreen<CTitleUILayer>(screen::kTitles);
    registerScreen<CWarPetUILayer>(screen::kWarPets);
    registerScreen<XianZhiUILayer>(screen::kReputation);
    // Lets code that knows only ItemTips show the bag's tips. The four values go on unchanged, the
    // delegate as a bare pointer.
    ItemTips::setPresenter([](int goodsId, Vec2 point, Size touchedSize, GameTipDelegate* delegate) {
        BagView::showBagTips(goodsId, point, touchedSize, delegate);
    });
}

// Where a class already has a fitting static function, that function is registered as it is; the
// schedule needs a lambda to take the tab out of its arguments.
void wireActivityScreens() {
    registerScreen(screen::kClickStone, DianshiLayer::CreaterLayer);
    registerScreen(screen::kActivities, ActivityUILayer::create);
    registerScreen(screen::kSchedule,
                   [](const ScheduleArgs& args) { return ActivtyScheduleMainLayer::create(args.tab); });
    registerScreen(screen::kDailyTasks, DailyTasksPage::create);
}

void wireEventScreens() {
    registerScreen<GoldRuneLayer>(screen::kGoldRune);
    registerScreen<LoginAwardUILayer>(screen::kAwardCentre);
    // Benefits and funds receive the whole list they are to show as their argument, so the opener
    // must have that list ready.
    registerScreen(screen::kBenefits,
                   [](const OpenListInfo& list) { return engine::create<GetBenefitMainLayer>(list); });
    registerScreen(screen::kFunds,
                   [](const FundListInfo& list) { return engine::create<LimitTimeActivityUILayer>(list); });
    registerScreen(screen::kNewServerEvents,
                   [](const NewServerArgs& args) { return engine::create<NewServerUiLayer>(args.vipBenefits); });
    registerScreen<CVIPViewerUILayer>(screen::kVipViewer);
    registerScreen<FirstCostUILayer>(screen::kFirstRecharge);
}

void wireTeamScreens() {
    registerScreen<PVEUILayer>(screen::kTeamLobby);
    registerScreen(screen::kTeamRoom, [](const TeamRoomArgs& args) {
        // The number of fights left is part of the room data, yet the function takes it separately
        // as well: both come from the same args.rooms and so agree.
        return PVE_MakeTeam_UILayer::createWithFunctonId(args.functionId, args.rooms.fightsLeft, args.rooms);
    });
    registerScreen(screen::kTeamInvitation, BeInviteIntoPVEwidget::create);
}

// Registers the groups first and then the screens that belong to none of them. A new group has to
// be called from here, or its keys stay without a maker.
void wireScreens() {
    wireInstanceScreens();
    wireHeroScreens();
    wireActivityScreens();
    wireEventScreens();
    wireTeamScreens();
    wireChatScreens();
    wireSocialScreens();
    wireGuildScreens();
    wireGuildWarScreens();
    registerPopUpScreens();
    registerScreen<CTaskListLayer>(screen::kTaskList);
    registerScreen<TaskUILayer>(screen::kNpcTalk);
    registerScreen(screen::kWorldMap, WorldMapLayer::open);
    registerScreen<SelectCampUILayer>(screen::kCampChoice);
    registerScreen<SystemUiLayer>(screen::kSystemMenu);
    registerScreen<SystemUiLayer_setting>(screen::kSettings);
    registerScreen(screen::kSystemNotice,
                   [](const NoticeArgs& notice) { return SystemNoticeUiLayer::createWithText(notice.text); });
}

// Lets the network code show tips and the waiting sign without knowing the screens. The overrides
// are private, so they are reached through the NetworkDelegate interface alone.
class NetworkScreens : public NetworkDelegate {
    void showTip(const std::string& words) override { Helper::showTip(words); }
    void showWaiting(int milliseconds) override { waitForServer(milliseconds); }
    void hideWaiting() override { stopWaiting(); }
    bool isLoginSceneRunning() const override {
        // Asks the stage at each call, so the answer follows scene changes. With no running scene
        // the cast gives null and the answer is false.
        return dynamic_cast<LoginScene*>(engine::Stage::instance().runningScene()) != nullptr;
    }
};

void wireHost() {
    // The order of the two strings changes here: the stage gives the title first, the host's
    // message box takes the message first. Both are strings, so the compiler would not notice a
    // mix-up. The host is looked up when a message is shown, not when the presenter is set.
    engine::Stage::instance().setMessagePresenter(
        [](const std::string& title, const std::string& message) { Host::current().showMessageBox(message, title); });
}

}  // namespace

// Must run before the first scene is made, since that scene's layers may open others through these
// tables. It builds no scene itself.
void wireUp() {
    wireHost();
    wireScenes();
    wireScreens();
    // What is installed is the shared instance of the singleton, so nothing here has to keep or
    // delete it.
    NetworkDelegate::install(Singleton<NetworkScreens>::getInstance());
    // Gives the resource manager the function that empties the animation cache, so that the core
    // need not know the ui layer.
    resources().addCachePurger(AnimXMLCache::purgeSharedAnimXMLCache);
}

}  // namespace oblin
