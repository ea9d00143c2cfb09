/*
 * Checks what a game client shows against the known scene types and registered screens, and keeps
 * each match in one set. A look adds the current scene and the shown nodes to that set, which only
 * grows; the report then walks the complete lists and sorts each entry into reached or missed. Two
 * tables turn a node into a screen name: one by its exact class, the other by the kind of news for
 * pop-ups, which share a class. Both looking and reporting go through Sight, so the text it makes
 * is the only key on which they meet.
 */
#include "Reach.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "screens/activity/ActivityUILayer.h"
#include "screens/activity/ActivtyScheduleMainLayer.h"
#include "screens/activity/DianshiLayer.h"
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
#include "support/Game.h"

namespace oblin::test {
namespace {

// A type_index stands in for type_info because it can be copied and hashed, which the map built
// from these rows needs. The screen is only a view, so the characters behind a slot's name must
// outlive the static tables.
struct Known {
    std::type_index type;
    std::string_view screen;
};

// Takes the class as a template argument, so a row needs no object of it. The compiler cannot
// check that the class belongs to the slot: a row that pairs them wrongly still compiles, and
// credits the sight to another screen.
template <class Screen>
Known known(const ScreenSlot& slot) {
    return {typeid(Screen), slot.name};
}

// Each registered screen by the class that its factory makes.
const std::vector<Known>& knownScreens() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid. A newly registered screen needs a row here, or an entry in the pop-up table, or
    // unknownScreens() will list it.
    static const std::vector<Known> kKnown{
        known<CTaskListLayer>(screen::kTaskList),
        known<DailyTasksPage>(screen::kDailyTasks),
        known<TaskUILayer>(screen::kNpcTalk),
        known<MissionUILayer>(screen::kInstanceSelection),
        known<CleanUpInstUILayer>(screen::kSweep),
        known<WorldMapLayer>(screen::kWorldMap),
        known<SelectCampUILayer>(screen::kCampChoice),
        known<SystemUiLayer>(screen::kSystemMenu),
        known<SystemUiLayer_setting>(screen::kSettings),
        known<SystemNoticeUiLayer>(screen::kSystemNotice),
        known<PlayerBagUILayer>(screen::kBag),
        known<PlayerAttributeUILayer>(screen::kAttributes),
        known<PlayerDetailAttributeUILayer>(screen::kAttributeDetail),
        known<PlayerSkillUILayer>(screen::kSkills),
        known<CReinforceUILayer>(screen::kReinforce),
        known<CRockFillInUILayer>(screen::kRockFillIn),
        known<CRockMergeUILayer>(screen::kRockMerge),
        known<GemUiLayer>(screen::kGemDraw),
        known<CSpiritHouseUILayer>(screen::kSpiritHouse),
        known<CSpiritLoadUILayer>(screen::kSpiritSlots),
        known<CWarPetUILayer>(screen::kWarPets),
        known<CTitleUILayer>(screen::kTitles),
        known<XianZhiUILayer>(screen::kReputation),
        known<BusinessmanUILayer>(screen::kMerchant),
        known<ActivityUILayer>(screen::kActivities),
        known<ActivtyScheduleMainLayer>(screen::kSchedule),
        known<LoginAwardUILayer>(screen::kAwardCentre),
        known<DianshiLayer>(screen::kClickStone),
        known<GoldRuneLayer>(screen::kGoldRune),
        known<CVIPViewerUILayer>(screen::kVipViewer),
        known<FirstCostUILayer>(screen::kFirstRecharge),
        known<NewServerUiLayer>(screen::kNewServerEvents),
        known<GetBenefitMainLayer>(screen::kBenefits),
        known<LimitTimeActivityUILayer>(screen::kFunds),
        known<FriendsUILayer>(screen::kFriends),
        known<FriendsRecommendUILayer>(screen::kFriendRecommendations),
        known<EmailLaer>(screen::kMail),
        known<RankingListUILayer>(screen::kRankings),
        known<EmailLookLayer>(screen::kMailWindow),
        known<FactionSys>(screen::kGuild),
        known<FactionChoseUiLayer>(screen::kGuildWarMap),
        known<PVEUILayer>(screen::kTeamLobby),
        known<PVE_MakeTeam_UILayer>(screen::kTeamRoom),
        known<BeInviteIntoPVEwidget>(screen::kTeamInvitation),
        known<RankingListUILayerExt>(screen::kTowerRanking),
        known<ChatCenter>(screen::kChatHub),
        known<ChatWidgetLayer>(screen::kChatStrip),
        known<ChatRoomUILayer>(screen::kChatRoom),
    };
    return kKnown;
}

// The pop-ups are of one class, and told apart by the news they bring.
const std::map<PopupKind, std::string_view>& popUpScreens() {
    // Several kinds lead to one screen, so any one of them is enough to count it as reached. A
    // Skill pop-up and an Activity pop-up, for example, both add the name of kFunctionPopUp, and
    // the set keeps it once.
    static const std::map<PopupKind, std::string_view> kByKind{
        {PopupKind::Function, screen::kFunctionPopUp.name},
        {PopupKind::Skill, screen::kFunctionPopUp.name},
        {PopupKind::Activity, screen::kFunctionPopUp.name},
        {PopupKind::TaskEntry, screen::kFunctionPopUp.name},
        {PopupKind::Equipment, screen::kGoodsPopUp.name},
        {PopupKind::GiftBag, screen::kGoodsPopUp.name},
        {PopupKind::PetCard, screen::kGoodsPopUp.name},
        {PopupKind::OnlineAward, screen::kOnlineAwardPopUp.name},
        {PopupKind::GetStronger, screen::kGetStrongerPopUp.name},
    };
    return kByKind;
}

const std::unordered_map<std::type_index, std::string_view>& screensByClass() {
    // The lambda is called at once and its result initialises the static, so the map is filled a
    // single time and is const from then on.
    static const auto kByClass = [] {
        std::unordered_map<std::type_index, std::string_view> byClass;
        // emplace keeps the entry that is already there: if a class had two rows, only the first
        // screen could be noted by look(). A class that serves several screens therefore has to be
        // told apart in another way, as the pop-ups are.
        for (const Known& row : knownScreens()) byClass.emplace(row.type, row.screen);
        return byClass;
    }();
    return kByClass;
}

}  // namespace

// The word in front keeps scenes and screens apart in their common set: the type with the value 3
// becomes "scene 3", not a bare number.
Sight Sight::of(SceneType type) {
    return {fmt::format("scene {}", static_cast<int>(type))};
}

// Login is put in by hand at the front, and the others follow in the order in which the scene
// table yields them.
std::vector<SceneType> Reach::sceneTypes() {
    std::vector<SceneType> types{SceneType::Login};
    for (const auto& [type, builder] : scenes().table.game) {
        // An entry with an empty builder cannot be built, so listing it would leave it among the
        // missed scenes in every report.
        if (builder) types.push_back(type);
    }
    return types;
}

std::vector<std::string_view> Reach::screens() {
    return ScreenTable::getInstance()->names();
}

// Takes the names told by either table away from the registered ones and keeps the order of
// registration names. An empty result means that look() has a way to recognise each registered
// screen.
std::vector<std::string_view> Reach::unknownScreens() {
    std::set<std::string_view> told;
    for (const Known& row : knownScreens()) told.insert(row.screen);
    for (const auto& [kind, name] : popUpScreens()) told.insert(name);
    std::vector<std::string_view> unknown;
    // screens() returns a temporary, which lives until the end of this statement. The iterator
    // that copy_if returns into it must not be used afterwards, and is dropped here.
    std::ranges::copy_if(screens(), std::back_inserter(unknown),
                         [&](std::string_view name) { return !told.contains(name); });
    return unknown;
}

// May be called as often as wanted, since a repeated sight changes nothing in the set. Whatever
// opens and closes between two calls goes unnoticed.
void Reach::look(const GameClient& game) {
    for (const SceneType type : sceneTypes()) {
        if (game.isIn(type)) seen_.insert(Sight::of(type));
    }
    // The nodes must not be null, because typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    for (engine::Node* node : game.shownNodes()) {
        // Pop-ups are tried first, since their class alone does not say which screen they are. The
        // cast also accepts classes derived from COpenFuncUILayer, while the lookup by typeid
        // below matches the exact class only: a subclass of a listed screen would need its own
        // row.
        if (const auto* popUp = dynamic_cast<const COpenFuncUILayer*>(node)) {
            // A kind without an entry is passed over in silence and does not go on to the lookup
            // by class.
            if (const auto kind = popUpScreens().find(popUp->kind()); kind != popUpScreens().end())
                seen_.insert(Sight::of(kind->second));
        } else if (const auto row = screensByClass().find(typeid(*node)); row != screensByClass().end()) {
            seen_.insert(Sight::of(row->second));
        }
    }
}

// Each entry of the two complete lists lands in exactly one of its two groups, so reached and
// missed together always make up the whole list.
std::vector<std::string> Reach::report() const {
    std::vector<std::string> scenesReached, scenesMissed, screensReached, screensMissed;
    // The lookup uses the full Sight name, but the line shows the number alone: "scene 3" is
    // sought and "3" is printed.
    for (const SceneType type : sceneTypes()) {
        (has(Sight::of(type)) ? scenesReached : scenesMissed).push_back(std::to_string(static_cast<int>(type)));
    }
    for (const std::string_view name : screens()) {
        (has(Sight::of(name)) ? screensReached : screensMissed).emplace_back(name);
    }
    // The four lines come in this order even when a group is empty; then only the label and its
    // colon are left.
    return {fmt::format("scenes reached: {}", fmt::join(scenesReached, ", ")),
            fmt::format("scenes missed: {}", fmt::join(scenesMissed, ", ")),
            fmt::format("screens reached: {}", fmt::join(screensReached, ", ")),
            fmt::format("screens missed: {}", fmt::join(screensMissed, ", "))};
}

}  // namespace oblin::test
