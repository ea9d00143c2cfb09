/*
 * Finds the row for an id in one of several tables, runs its action through a visitor, and reports
 * whether the calling window should close. Actions that need the city's HUD fail outside the city,
 * and those that need a screen or scene fail when it is not registered. Some activities take two
 * steps: the row only asks for fight values through FightValuesThenEnter, and when the answer
 * comes, enter() looks the remembered id up in a second table that does the real entering.
 */
#include "screens/common/GoTo.h"

#include <algorithm>
#include <utility>

#include "core/GlobalManager.h"
#include "model/activity/ActivitySchedule.h"
#include "model/city/HudTopics.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/common/CityHud.h"
#include "screens/common/ScreenRoles.h"
#include "ui/layout/Requests.h"

namespace oblin {
namespace {

using enum Then;
using Open = GoTo::Open;
using Toggle = GoTo::Toggle;
using Opener = GoTo::Opener;
using AskFightValues = GoTo::AskFightValues;

// What the server is to refresh the fight values for.
constexpr std::pair<int, int> kFightValuePurposes[] = {{301, 2}, {303, 2}, {308, 2}, {302, 3}, {305, 3}};

constexpr int kClickStoneFunction = 304;

bool went(const engine::Node* screen) {
    return screen != nullptr;
}

bool isInFunctionMap(int functionId) {
    return player().functions.contains(functionId);
}

// Sends the request and switches at once, without waiting for the answer, unlike
// FightValuesThenEnter. The builder is checked first so that nothing is asked for a scene that
// cannot be shown.
bool switchAfterFightValues(int purpose, SceneType scene) {
    if (scenes().hasBuilder(scene)) network().postUpdateRoleFightInfo(purpose);
    return scenes().showBuiltScene(scene);
}

bool openDailyTasks(CityHud& hud) {
    auto* list = dynamic_cast<TaskListScreen*>(hud.openTaskList());
    if (list) list->showOneItem(enumTaskType::Daily);
    return list != nullptr;
}

void askToOpenActivity(int id) {
    post(kScheduleEvent, NotifyData{ScheduleEvent::OpenActivity, id});
}

// The id is unused; the parameter is there so that the function fits GoTo::Post.
void skipToInstances(int) {
    post(kSkipToInstanceSelection);
}

// The townsperson who tells of the day's errands, by the city the hero stands in.
constexpr std::pair<int, int> kErrandGivers[] = {{1000, 1006}, {1100, 1006}, {1200, 1006},
                                                 {1300, 1016}, {1400, 1022}, {1500, 1027}};

// In city 1300 the walk goes to townsperson 1016. In a city without a row nothing is posted, yet
// the result is still true, so the window closes either way.
bool walkToErrandGiver(CityHud&) {
    const auto* giver = std::ranges::find(kErrandGivers, player().currentMapId, &std::pair<int, int>::first);
    if (giver != std::end(kErrandGivers)) post(kWalkToNpcWanted, NotifyData{giver->second});
    return true;
}

// In all these tables the type of the entry picks the variant's alternative: a function that takes
// a CityHud becomes a Call and reports its own success, while one that takes an int becomes a Post
// and counts as having gone somewhere. Rows without Close leave the window open even on success.
constexpr GoTo kByTaskType[] = {
    {1, [](CityHud&) { return went(openScreen(screen::kInstanceSelection, {false})); }, Close},
    {2, [](CityHud&) { return switchAfterFightValues(3, SceneType::TownDemon); }},
    {3, Open{&screen::kSpiritHouse}, Close},
    {4, Open{&screen::kReinforce}, Close},
    {5,
     [](CityHud&) {
         // The tip explains the refusal, and false keeps the task window open behind it.
         if (isInFunctionMap(kClickStoneFunction)) return went(openScreen(screen::kClickStone));
         showTipOf("DAILY_TASK_EEROR_FUNC_NOT_OPEN");
         return false;
     },
     Close},
    {6, Open{&screen::kGemDraw}, Close},
    {7, Toggle{&screen::kFriends}, Close},
    {8, [](CityHud&) { return switchAfterFightValues(2, SceneType::OfflineArenaLobby); }},
    {9,
     [](CityHud& hud) {
         if (!hud.StartUP_PVEUi()) return false;
         network().postUpdateRoleFightInfo(3);
         return true;
     },
     Close},
    {10, Toggle{&screen::kGoldRune}, Close},
    {11, Open{&screen::kSkills}, Close},
};

// An id with AskFightValues here also needs a row in kFightValuePurposes, or nothing is asked, and
// one in kEnterAfterFightValues, or the answer enters nothing.
constexpr GoTo kByActivity[] = {
    {301, AskFightValues{}}, {302, AskFightValues{}},
    {303, AskFightValues{}}, {304, Open{&screen::kClickStone}, Close},
    {305, AskFightValues{}}, {306, Open{&screen::kGemDraw}, Close},
    {308, AskFightValues{}}, {316, SceneType::ClimbingTower},
};

// Read by enter() once the values are in. These rows must do the entering themselves: enter()
// passes no FightValuesThenEnter on, so an AskFightValues row here would do nothing.
constexpr GoTo kEnterAfterFightValues[] = {
    {301, SceneType::OnlinePvpLobby},
    {302, SceneType::TownDemon},
    {303,
     [](CityHud&) {
         globals().pushOnNewComerGuide(1);
         return scenes().showBuiltScene(SceneType::OfflineArenaLobby);
     }},
    {305, [](CityHud& hud) { return went(hud.StartUP_PVEUi()); }, Close},
    {308, Opener{&CityOpeners::openFactionBattleMap}, Close},
    {316, SceneType::ClimbingTower},
};

constexpr int kAwardCentreLoginAwards = 204;

// The rows that ask to open an activity only post a topic and keep the default Stay, so goTo gives
// false for them although the topic was sent.
constexpr GoTo kByDuty[] = {
    {4, Open{&screen::kReinforce}, Close},
    {6, Open{&screen::kGoldRune}, Close},
    {17, Opener{&CityOpeners::showFactionSys}, Close},
    {20, Open{&screen::kSpiritHouse}, Close},
    {38,
     [](CityHud& hud) {
         auto* centre = dynamic_cast<AwardCentreScreen*>(hud.openDailyAward());
         if (centre) centre->setSelectItem(kAwardCentreLoginAwards);
         return centre != nullptr;
     },
     Close},
    {106, Open{&screen::kAwardCentre}, Close},
    {110, Open{&screen::kSkills}, Close},
    {113, Open{&screen::kReputation}, Close},
    {301, askToOpenActivity},
    {302, askToOpenActivity},
    {303, askToOpenActivity},
    {305, askToOpenActivity},
    {304, Open{&screen::kClickStone}, Close},
    {306, Open{&screen::kGemDraw}, Close},
    {309, openDailyTasks, Close},
    {313, skipToInstances, Close},
    {-1, Opener{&CityOpeners::openVIPViewerUILayer}, Close},
};

constexpr GoTo kByGuideEntry[] = {
    {4, Open{&screen::kReinforce}, Close},
    {6, Open{&screen::kGoldRune}, Close},
    {13, skipToInstances, Close},
    {17, Opener{&CityOpeners::showFactionSys}, Close},
    {20, Opener{&CityOpeners::openSpiritHouse}, Close},
    {36,
     [](CityHud& hud) {
         // The bag must be open first, because openRockFillInUILayer moves it to the right half
         // only if it finds it on the host.
         if (!hud.openPlayBagUI(BagArgs::kGems)) return false;
         hud.openRockFillInUILayer();
         return true;
     },
     Close},
    {106, Opener{&CityOpeners::openDailyAward}, Close},
    {110, Open{&screen::kSkills}, Close},
    {113, Opener{&CityOpeners::openXianZhi}, Close},
    {301, SceneType::OnlinePvpLobby, Close},
    {302,
     [](CityHud& hud) {
         // The opener gives no result, so success is judged by whether the scene has a builder.
         hud.openTownDemonUI();
         return scenes().hasBuilder(SceneType::TownDemon);
     },
     Close},
    {303, SceneType::OfflineArenaLobby, Close},
    {304, Open{&screen::kClickStone}, Close},
    {305, askToOpenActivity},
    {308, askToOpenActivity},
    {306, Open{&screen::kGemDraw}, Close},
    {307, Opener{&CityOpeners::openTitleUI}, Close},
    {309, openDailyTasks, Close},
    // The schedule gives way to a new one on its first tab.
    {312,
     [](CityHud& hud) {
         // Closed before the new one opens, so that two schedules do not stand on each other. The
         // row has no Close, since the window it would close is already gone.
         closeScreen(screen::kSchedule);
         return went(hud.openActivtyScheduleLayer(ScheduleArgs::kDuties));
     }},
    {313, [](CityHud& hud) { return went(hud.openMissionUI(false)); }, Close},
    {314, Opener{&CityOpeners::openVIPViewerUILayer}, Close},
    {315, walkToErrandGiver, Close},
};

bool reachable(const ScreenId<>* screen) {
    return ScreenTable::getInstance()->has(*screen);
}

// The visitor for a row's action. Each overload tells whether the action went somewhere, which
// goTo then combines with the row's Then.
struct Runner {
    int id;
    FightValuesThenEnter* fightValues;

    bool operator()(const Open& open) const { return reachable(open.screen) && went(openScreen(*open.screen)); }
    bool operator()(const Toggle& toggle) const {
        // Checked first because showOrCloseDlg's outcome is not used here; without the check a
        // missing screen would count as reached.
        if (!reachable(toggle.screen)) return false;
        showOrCloseDlg(*toggle.screen);
        return true;
    }
    bool operator()(const Opener& opener) const {
        CityHud* hud = cityHud();
        return hud && went((hud->*opener.open)());
    }
    bool operator()(GoTo::Call call) const {
        CityHud* hud = cityHud();
        return hud && call(*hud);
    }
    bool operator()(GoTo::Post post) const {
        post(id);
        return true;
    }
    bool operator()(SceneType scene) const { return scenes().showBuiltScene(scene); }
    bool operator()(AskFightValues) const {
        if (fightValues) fightValues->ask(id);
        // Nothing has been entered yet, so the window stays open until the answer; enter() decides
        // then whether it closes.
        return false;
    }
};

}  // namespace

// The action runs before Then is looked at, so a Stay row still acts. With the daily tasks, type 3
// gives true once the spirit house opens, while type 2 gives false even after a successful switch.
// If an id stood in a table twice, only its first row would count.
bool goTo(std::span<const GoTo> table, int id, FightValuesThenEnter* fightValues) {
    const auto row = std::ranges::find(table, id, &GoTo::id);
    if (row == table.end()) return false;
    return std::visit(Runner{id, fightValues}, row->action) && row->then == Close;
}

void FightValuesThenEnter::ask(int activity) {
    const auto* purpose = std::ranges::find(kFightValuePurposes, activity, &std::pair<int, int>::first);
    if (purpose == std::end(kFightValuePurposes)) return;
    // Set only for an activity with a purpose, so an unknown one leaves an earlier wait untouched.
    // A second ask replaces the first, and only the latest activity is entered.
    pending_ = activity;
    waitThenSend([&] { network().postUpdateRoleFightInfo(purpose->second); });
}

bool FightValuesThenEnter::enter() {
    // Zero means that no activity is waiting, so an answer that was asked for elsewhere is ignored
    // here.
    if (pending_ == 0) return false;
    stopWaiting();
    // The exchange clears pending_ before the row runs, so a repeated answer enters nothing. After
    // ask(305) purpose 3 is sent; the answer then opens the team lobby and gives true. After
    // ask(302) the scene switches, but the result is false because that row stays.
    return goTo(shortcuts::kAfterFightValues, std::exchange(pending_, 0));
}

namespace shortcuts {

// Spans let other files use the tables without knowing their lengths. They view constexpr arrays,
// so they are ready before any dynamic initialisation runs.
const std::span<const GoTo> kDailyTaskTypes = kByTaskType;
const std::span<const GoTo> kActivities = kByActivity;
const std::span<const GoTo> kDuties = kByDuty;
const std::span<const GoTo> kGuideEntries = kByGuideEntry;
const std::span<const GoTo> kAfterFightValues = kEnterAfterFightValues;

}  // namespace shortcuts
}  // namespace oblin
