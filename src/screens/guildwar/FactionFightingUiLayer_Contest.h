// One war area's contest screen over the lobby. While the guilds bid it shows the four best bids, the player's guild's
// own and its bid messages, and lets leaders and managers bid and members add yuanbao. From the betting on it shows
// the two sides, takes bets on one of them with a chip or with yuanbao, leads the sides' members into the battlefield,
// and names the winner.
#pragma once

#include <array>

#include "model/guildwar/GuildWar.h"
#include "model/guildwar/WarRules.h"
#include "ui/Screen.h"
#include "ui/kit/UiListBox.h"

namespace oblin {

namespace engine {
class Label;
}
struct NetworkState;
class Button;
class TimerWidget;

class FactionFightingUiLayer_Contest : public ScreenLayer,
                                       public TimerDelegate,
                                       public com::tavelin::TouchMoveDelegate {
public:
    static constexpr Size kSize{696, 450};
    static constexpr int kZ = 101;
    enum class Tag {
        Close = 100,
        Bid = 101,
        AddYuanbao = 102,
        Enter = 105,
        Side1 = 106,
        Side2 = 107,
        ChipBet1 = 111,
        YuanbaoBet1 = 112,
        ChipBet2 = 113,
        YuanbaoBet2 = 114,
        Help = 115,
        BetClock = 200,
        BidClock = 201,
        PhaseClock = 202,
        AmountDialog = 210,
    };
    enum class Mode { None = -1, Bidding = 0, Betting = 1 };

    static engine::Ref<FactionFightingUiLayer_Contest> createUi(int areaId) {
        return engine::create<FactionFightingUiLayer_Contest>(areaId);
    }
    bool init(int areaId);
    void setPositionToCenterAnchorZero();

    /// Sends a bid of that kind.
    void AuctionQueryDelegate(int kind, int amount);
    /// The list has been dragged towards bid messages that have not come yet.
    void onTouchMoveDelegate(int page) override;
    /// Asks to enter the battlefield, once until an answer lets the player ask again.
    void onStartFighting();

    int areaId() const { return areaId_; }
    Mode mode() const { return mode_; }
    int selectedSide() const { return selectedSide_; }
    int yuanbaoBets() const { return yuanbaoBets_; }
    /// What the next yuanbao bet costs.
    int nextBetPrice() const { return chipPrice(prices_, yuanbaoBets_); }
    bool isEntering() const { return entering_; }
    /// Null before the bidding layout.
    com::tavelin::UiListBox* messages() const { return messages_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onButtondown(engine::Node* button) override;
    void onTimerFinished(engine::Node* clock) override;

private:
    struct StandingRow {
        Size namePlace;
        engine::Label* rank = nullptr;
        engine::Label* name = nullptr;
        engine::Label* amount = nullptr;
        engine::Label* time = nullptr;
        void show(const FactionBidInfo& bid, bool withRank) const;
    };

    void buildFrame();
    void buildStandings();
    void buildSides();
    void buildButtons();

    void onWarEvent(const NotifyData* event);
    void onGuildEvent(const NotifyData* event);
    void onMapSwitched(const NetworkState* state);
    void showBidding(const FacFtingUiBidInfo& panel);
    void showBetting(const FacFtingUiBetInfo& panel);
    void showStandings(const std::vector<FactionBidInfo>& bids, const FactionBidInfo& own);
    void showOwnRow(bool shown);
    void addMessages(const BidMessages& messages);
    void applyRole(int role);
    void onBidAnswered(int result);
    void onBetAnswered(const FacFigBetInfo& bet);
    void onEntered(int result);

    void askYuanbaoBet(int side);
    void bet(int kind, int side);
    void selectSide(int side);
    void openAmountDialog(int kind);
    void showTotals(int first, int second);
    void showChipButtons(bool chips);
    void setClock(Tag tag, int seconds);
    void refreshEvery10Seconds(bool on);
    void update(float dt) override;
    void close();
    void show(Tag tag, bool shown);

    int areaId_ = 0;
    Mode mode_ = Mode::None;
    bool firstRefresh_ = true;
    bool entering_ = false;
    bool switching_ = false;      // the battlefield's map switch is under way
    bool tappedOutside_ = false;  // the touch under way began outside the screen
    int selectedSide_ = 0;
    int ownRank_ = -1;
    FactionBidInfo ownBid_;
    int lastBetTag_ = -1;
    int yuanbaoBets_ = 0;
    int lastMessageKey_ = 0;
    ChipPrices prices_;
    float sinceRefresh_ = 0;
    // The ids that the switch replaced, put back when it is refused.
    int mapBefore_ = 0;
    int previousMapBefore_ = 0;

    std::array<StandingRow, 4> rows_{};
    StandingRow ownRow_;
    engine::Node* ownPlate_ = nullptr;
    std::array<engine::Label*, 2> topNames_{};
    std::array<engine::Label*, 2> sideNames_{};
    std::array<engine::Node*, 2> sidePlates_{};
    std::array<engine::Label*, 2> totals_{};
    std::array<engine::Node*, 2> chipIcons_{};
    std::array<engine::Node*, 2> markers_{};
    std::array<engine::Node*, 2> emblemFrames_{};
    engine::Node* versus_ = nullptr;
    engine::Node* bidCaption_ = nullptr;
    engine::Node* bidClockCaption_ = nullptr;
    engine::Node* betClockCaption_ = nullptr;
    engine::Node* phaseCaption_ = nullptr;
    engine::Node* winnerPlate_ = nullptr;
    engine::Label* winnerName_ = nullptr;
    engine::Node* winnerEmblem_ = nullptr;
    com::tavelin::UiListBox* messages_ = nullptr;
};

}  // namespace oblin
