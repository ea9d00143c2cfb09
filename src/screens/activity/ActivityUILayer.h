// The activity panel: a column of the eight activities, the chosen one's times, lines and awards, and the way in.
// The icons of a duel or a guild war that is running glow.
#pragma once

#include <array>
#include <vector>

#include "screens/activity/IconTile.h"
#include "screens/common/GoTo.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

namespace com::tavelin {
class UiListBox;
}

class ActivityUILayer;
struct FunctionState;

class ActivityButtonImage : public IconTile {
public:
    static engine::Ref<ActivityButtonImage> create(int functionId, bool enabled) {
        return engine::create<ActivityButtonImage>(functionId, enabled);
    }
    bool init(int functionId, bool enabled);

    int functionId() const { return functionId_; }
    bool isEnabled() const { return enabled_; }
    void setParentDelegate(ActivityUILayer* panel) { panel_ = panel; }
    void setEnabled();
    void stopOrStartEffect(bool on);

private:
    int functionId_ = -1;
    bool enabled_ = false;
    ActivityUILayer* panel_ = nullptr;
    engine::Weak<Node> glow_;
};

class ActivityUILayer : public BaseGameUILayer {
public:
    static constexpr int kPlaces = 8;

    static engine::Ref<ActivityUILayer> create() { return engine::create<ActivityUILayer>(); }
    bool init();

    // Shows the activity's times, lines and awards.
    void childDelegate(int functionId);

private:
    void readFunIdFromTable();
    void buildFrame();
    void buildIcons();
    // The chosen activity's honour button, descriptions and opening times.
    void UiReSetup();
    void clearOldAndShowNewIcons();
    void cancelOtherFunctions();
    void onEnterActivity();
    void onFightValues();
    void onFunctionChanged(const FunctionState* function);
    void onActivityState(const NotifyData* data);

    std::array<int, kPlaces> slots_;
    std::array<engine::Label*, 4> lines_{};
    engine::Label* time_ = nullptr;
    Button* honour_ = nullptr;
    com::tavelin::UiListBox* icons_ = nullptr;
    std::vector<ActivityButtonImage*> tiles_;
    std::vector<engine::Weak<Node>> awards_;
    int chosen_ = -1;
    FightValuesThenEnter fightValues_;
};

}  // namespace oblin
