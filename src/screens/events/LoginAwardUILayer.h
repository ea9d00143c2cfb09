// The award centre: the login award of seven days, the arena's daily and lucky awards, the reputation salary, gift
// codes and the award for time online, a tab each.
#pragma once

#include <map>

#include "model/goods/Awards.h"
#include "screens/common/ScreenRoles.h"
#include "ui/BaseGameUILayer.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

struct AwardClaim;
struct LoginAwardState;
struct OnlineAwardClaim;
struct OnlineAwardState;
struct XianZhiInfo;
class AwardRecButton;
class ClaimButton;
class GameTipsWidget;
class TimerWidget;

namespace com::tavelin {
class UiEditBox;
class UiListBox;
}  // namespace com::tavelin

class LoginAwardUILayer : public BaseGameUILayer, public AwardCentreScreen, public TimerDelegate {
public:
    static constexpr int kOnlineTab = 5;

    bool init();

    // 200 to 204 press tabs 1 to 5.
    void setSelectItem(int code) override;
    void selectTab(int tab);
    int currentTab() const { return tab_; }
    // The day's tooltip, at a point of the screen.
    void conveyWorldPoint(Vec2 point, int day);
    // The goods of the day's login award for the hero's level, by their names.
    static std::string getStrAward(int day);

private:
    void uiSetup();
    void buildGiftCodePage();
    com::tavelin::UiListBox* addList(int tag, int rows);
    AwardRecButton* addButton(com::tavelin::UiListBox* list, int row, int kind, bool claimable, float x);
    // A claim button was pressed: the request of its kind of award.
    void onAwardRecButtonDelegate(int kind);

    void notifyCenterCallBack(const NotifyData* data);
    void notifyCenterCallBack_Xianzhi(const NotifyData* data);
    void onLoginState(const LoginAwardState& state);
    void onArenaState(int taken);
    void onLuckyState(int result);
    void onSalaryState(const XianZhiInfo& rank);
    void onOnlineState(const OnlineAwardState& state);
    void onOnlineClaimed(const OnlineAwardClaim& claim);
    void onClaimed(int kind, int result, const GoodsCounts& goods);
    void onCodeRedeemed(const AwardClaim& claim);
    void restartCountdown(int seconds);
    void removeTip();
    void onClosing() override;

    bool onlineFull_ = false;
    bool countdownShown_ = false;
    int loginDay_ = 0;
    int tab_ = 1;
    std::map<int, AwardRecButton*> buttons_;  // by kind
    std::map<int, engine::Node*> tabButtons_;
    TimerWidget* countdown_ = nullptr;
    com::tavelin::UiEditBox* codeBox_ = nullptr;
    ClaimButton* redeem_ = nullptr;
    engine::Weak<GameTipsWidget> tip_;
};

}  // namespace oblin
