// The ways into the city's screens. Most are one row of Screens.h; the others first close, move or ask for something.
// An opener gives the screen, or null when it opened none.
#pragma once

#include "screens/common/Screens.h"

namespace oblin {

// What a townsperson, or the honour exchange, trades in.
enum class TradeKind { Goods = 1, Gems = 2, Spirits = 3, Nothing = 4, Wares = 5, Honour = 100 };

class CityOpeners {
public:
    using Node = engine::Node;

    Node* openTaskList() { return open(screen::kTaskList); }
    Node* openSystemSetting() { return open(screen::kSystemMenu); }
    Node* openPlayBagUI(int page) { return open(screen::kBag, {page}); }
    Node* openSkillUILayer() { return open(screen::kSkills); }
    Node* openReinforceUI() { return open(screen::kReinforce); }
    Node* openSpiritHouse() { return open(screen::kSpiritHouse); }
    Node* openWarPetUILayer() { return open(screen::kWarPets); }
    Node* openXianZhi() { return open(screen::kReputation); }
    Node* openActivity() { return open(screen::kActivities); }
    Node* openActivtyScheduleLayer(int tab) { return open(screen::kSchedule, {tab}); }
    Node* openDailyAward() { return open(screen::kAwardCentre); }
    Node* openGoldRune() { return open(screen::kGoldRune); }
    Node* openVIPViewerUILayer() { return open(screen::kVipViewer); }
    Node* showFriendsSys() { return open(screen::kFriends); }
    Node* openRankingList() { return open(screen::kRankings); }
    Node* showFactionSys() { return open(screen::kGuild); }
    Node* openFactionBattleMap() { return open(screen::kGuildWarMap); }
    Node* openWorldMap() { return open(screen::kWorldMap); }

    // These two close every other feature screen.
    Node* openNPCTalkLayer();
    Node* openMissionUI(bool byTaskShortcut);
    // Closes the bag and the attribute screens.
    Node* openTitleUI();
    Node* StartUP_PVEUi();
    void openTownDemonUI();

    // Asks for the equipment; the answer opens the screen.
    void openPlayerAttUILayer();
    // The shop on the left, the bag on the right.
    void openBusinessUI(TradeKind kind);
    // These three stand to the left of the bag.
    void openRockFillInUILayer();
    void openRockMergeUILayer();
    void openSpiritLoader();

protected:
    explicit CityOpeners(Node& host) : host_(host) {}
    ~CityOpeners() = default;

    template <class Args>
    Node* open(const ScreenId<Args>& id, const std::type_identity_t<Args>& args = {}) {
        return openScreenOn(&host_, id, args);
    }
    void onEquipmentAnswered();

private:
    void openRockScreen(const ScreenId<>& id, bool alreadyOpen);

    Node& host_;
};

}  // namespace oblin
