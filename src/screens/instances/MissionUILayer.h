// The panel at a city's gate: the player picks one of the city's instances, and enters or sweeps it.
#pragma once

#include "screens/instances/InstancePages.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class InstancePager;

class MissionUILayer : public BaseGameUILayer {
public:
    enum class Tag { AutoSearchTip = 100, Sweep = 122, Enter = 123, SweepHint = 124 };

    bool init(bool openedForTask);

    void onButtondown(Node* button) override;

private:
    using Entry = InstancePages::Entry;

    void onClosed() override;

    void uiSetup();
    void onGetInstListCompleted(const NetworkState* state);
    void initSlideBox();
    void initPage();

    void choose(const Entry* instance);
    void onCardTapped(const Entry* instance);
    void refreshInstInfo(int instanceId);

    void createSweepHint();
    void createAutoSearchTip(const Entry& instance);
    void cancelAutoSearchTip() { removeChildByTag(Tag::AutoSearchTip); }

    void enter();
    void updateRoleFightInfo(const NotifyData* attributes);
    void onEnterInsCompleted(const NetworkState* state);
    void allowEntering();
    void openSweep();

    InstancePager* pager_ = nullptr;
    engine::Label* description_ = nullptr;
    Button* sweep_ = nullptr;  // null until the player has the function
    Button* enter_ = nullptr;
    bool openedForTask_ = false;
    bool guidesToSweep_ = false;
    bool entering_ = false;  // the server has been told which instance, so the choice stands
};

}  // namespace oblin
