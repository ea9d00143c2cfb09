// The forge of the main hero, on the board of CUpGradeBaseUILayer. Reinforce: one level more for coins, under a
// cool-down that all pieces share and that locks the forge above half an hour until it has run out or is paid off.
// Rebuild and upgrade: a piece becomes another by its rule, for materials, at the price of levels unless the hero
// pays to keep them. The server decides; one request of each kind at a time, and its answer acts on what was sent.
#pragma once

#include <optional>

#include "screens/common/ScreenRoles.h"
#include "screens/forge/CUpGradeBaseUILayer.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class CUpGradeBaseTargetLayer;
class TimerWidget;
struct NetworkState;

class CReinforceUILayer : public CUpGradeBaseUILayer,
                          public ReinforceScreen,
                          public TimerDelegate,
                          public GameTipDelegate {
public:
    static constexpr int kMaterialBoxes = 3;
    enum class Part {
        FirstBox = 2,
        FirstMaterial = 5,
        FirstName = 8,
        FirstCount = 11,
        Board = 14,
        Target = 15,
        Result = 16,
        Clock = 17,
        Caption = 18,
        Arrow = 19,
        Boxes = 20,
    };

    bool init();
    // The equipment has arrived: slot pictures, then the reinforce tab.
    void uiSetup() override;
    void menuCloseCallback(engine::Node* sender = nullptr) override;

    bool isReady() const { return !sent_; }
    CUpGradeBaseTargetLayer* target() const { return target_; }
    CUpGradeBaseTargetLayer* resultTarget() const { return result_; }
    TimerWidget* clock() const { return clock_; }

private:
    // What went out and awaits its answer: reinforce or a rebuild of one tab.
    struct Sent {
        int instanceId = -1;
        int slot = 0;
        enumUpgradeType tab = enumUpgradeType::Reinforce;
        bool assistance = false;
    };

    void menuEquipSelCallback(int slot) override;
    void menuOKCallback() override;
    void menuAssCallback() override;
    void exchangeTab(enumUpgradeType tab) override;

    void initQHLayer();
    void initRebuildLayer(enumUpgradeType tab);
    void releaseTarget();
    void setTarget();
    void setReinforceEquipInfo();
    void setRebuildEquipInfo();
    void setRebuildMaterialInfo();
    void setRebuildMaterialCellInfo(int index, const CMaterialInfo& material);
    void setRebuildAssText(const CEquipInfo& piece, enumUpgradeType tab);
    void setRebuildInfo(enumUpgradeType tab);
    void menuMaterialBoxCallback(int index);
    void setTimeWidget();
    void addTime(int seconds);
    void showClockLocked(bool locked);
    void askToClear();
    void clearCoolTime();
    void playRebuildAni();
    bool onReinforceTab() const { return clock_ != nullptr; }

    void onEquipList(const NetworkState* state);
    void onLevelUp(const NetworkState* state);
    void onRefinePanel(const NetworkState* state);
    void onRefined(const NetworkState* state);
    void onCleared(const NetworkState* state);

    CUpGradeBaseTargetLayer* target_ = nullptr;
    CUpGradeBaseTargetLayer* result_ = nullptr;
    TimerWidget* clock_ = nullptr;
    std::optional<Sent> sent_;
    bool clearAllowed_ = true;
};

}  // namespace oblin
