// The lobby of the live duels: the hero's victories, honour and fights left, fights bought with yuanbao, and the
// search for an opponent, who is shown when he is found before both are carried into the arena.
#pragma once

#include <string>

#include "model/pvp/PvpLobby.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class LobbyLogin;
class WaittingLayer;
struct Arena_OnlinePvpInfo;

class PVPUILayer : public BaseGameUILayer {
public:
    // The scene's tag for it, which is also what the spending box remembers it by.
    static constexpr int kTag = 192;
    enum class Tag { Buy = 1, Start = 2, Return = 3, Cancel = 4, MatchingCaption = 100, StartCaption = 101 };

    static engine::Ref<PVPUILayer> createPVPUI() { return engine::create<PVPUILayer>(); }
    bool init();

    void onWarningOpation(int kind) override;

    const PvpLobby& rules() const { return rules_; }
    static std::string computeTimeBySecs(int seconds);
    static std::string IntToString(int n) { return std::to_string(n); }

private:
    void onOpened() override;

    // What a button does, unless the line is lost: then it logs in again.
    void onPressed(Button* button, void (PVPUILayer::*handler)());
    void buildLeftPanel();
    void buildOwnSide();
    void buildOpponentSide();
    void showWaiting(std::string_view words);
    void showRules();
    void updateView(const Arena_OnlinePvpInfo& info);

    void get_online_pvp_info(const NetworkState* state);
    void buy_online_pvp_count(const NetworkState* state);
    void handle_online_pvp_match();
    void onSwitchRefused(const NetworkState* answer);
    void onLineLost();
    void refuse(std::string_view words);
    void showIdleAgain();

    void startOrCancel();
    void select_buy_button();
    void start_maching_select();
    void canler_maching_select();
    void return_view();

    void updateTime();
    void refreshSketch();
    void reciprocalTime();
    void infoTimedOut();
    void closeForm();
    void showSilhouette(int index);
    void showOpponent(bool known);

    PvpLobby rules_;
    LobbyLogin* login_ = nullptr;
    engine::Weak<WaittingLayer> waiting_;
    engine::Label* victories_ = nullptr;
    engine::Label* honour_ = nullptr;
    engine::Label* fightsLeft_ = nullptr;
    engine::Label* opponentName_ = nullptr;
    engine::Label* opponentLevel_ = nullptr;
    engine::Label* opponentPower_ = nullptr;
    engine::Sprite* opponent_ = nullptr;
    engine::Sprite* versus_ = nullptr;
    engine::Label* count_ = nullptr;
    engine::Label* countdown_ = nullptr;
    Button* buy_ = nullptr;
    Button* start_ = nullptr;
    Button* return_ = nullptr;
    engine::Node* startCaption_ = nullptr;
    engine::Node* cancelCaption_ = nullptr;
};

}  // namespace oblin
