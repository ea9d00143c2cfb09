// The hunting house: five hunters in a row, of whom the ready ones hunt for coins and bring spirits into the house,
// fourteen at most; a spirit is picked into the bag, or paid out as coins or debris, and flies to where it went. The
// fourth hunter is called for yuanbao. The house opens the spirit bag and the shop.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "model/fate/CFateInfos.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

struct NetworkState;

class CSpiritHouseUILayer : public BaseGameUILayer {
public:
    static constexpr int kHunters = 5;
    static constexpr int kFirstHunter = 1;
    static constexpr int kFirstCost = 6;
    static constexpr int kFirstSlot = 11;
    static constexpr int kFirstName = 31;
    enum class Tag {
        OneKeyHunt = 45,
        Debris = 46,
        Coins = 47,
        Yuanbao = 48,
        Close = 49,
        OneKeyPick = 50,
        FateBag = 51,
        Shop = 52,
        LightUp = 53,
        CallPrice = 54,
        ShopPanel = 55
    };
    static constexpr int kLightUpKind = 0;

    bool init();

    void onButtondown(engine::Node* button) override;
    void onWarningOpation(int kind) override;
    void refreshDebris();

    bool isOneKeyHunting() const { return oneKeyHunting_; }
    bool isHuntAllowed() const { return huntAllowed_; }
    bool isPickAllowed() const { return pickAllowed_; }
    int activeHunter() const { return activeIndex_; }
    Vec2 highlightPosition() const;
    // Where a picked spirit of that quality flies.
    static Vec2 getPosByQuality(int quality);

private:
    struct CHunterInfo {
        std::string name;
        std::string picture;
        std::string pressed;
        int cost = 0;
        bool canBeCalled = false;
        int callPrice = 0;
    };

    void onOpened() override;
    void onClosing() override;

    void buildHunters();
    void notifyCenterCallBack(const NotifyData* event);
    void onViewAnswered(const NetworkState* state);
    // The counters, the hunters and the spirits found, as the answer has them.
    void initHouse();
    void onHunted(const NetworkState* state);
    void onPicked(const NetworkState* state);

    void huntOneTime();
    void oneKeyHunt();
    void endOneKeyHunt() { oneKeyHunting_ = false; }
    void askLightUp();
    void postLightUp();
    void pick(int slot);
    void oneKeyPick();
    void openFateBag();
    void openSpiritShop();

    void refreshYB();
    void refreshCoin();
    void refreshYSItem();
    void refreshHunterState();
    void setHunterState(bool active, int index);
    void moveHighlight(int index);
    void createYSItem(const CFateInfo& fate, int slot);
    void removeOneYSItem(Vec2 target, int slotTag);
    // Each flies from its slot, the last first, so that the places of those still to go stay as they were.
    void flyAway(const std::map<int, CFateInfo>& fates);
    void setCounter(Tag tag, int value);

    int yuanbaoShown_ = 0;
    int coinsAtOpening_ = 0;
    int currentHunter_ = 0;
    int activeIndex_ = 0;
    Node* highlight_ = nullptr;
    std::map<int, CHunterInfo> hunterRows_;
    std::optional<int> pickedTag_;
    bool oneKeyHunting_ = false;
    bool oneKeyPicking_ = false;
    std::map<int, CFateInfo> houseCopy_;
    bool huntAllowed_ = true;
    bool pickAllowed_ = true;
};

}  // namespace oblin
