// The bag's fourth tab: sixteen grids of spirits. A spirit is dragged onto a grid or onto a slot of the panel
// beside the bag, which moves it or, onto another spirit, merges the two; it is locked against merging from its tip;
// merge all feeds every unlocked spirit to the strongest; closed grids are bought open from their tip.
#pragma once

#include <deque>
#include <optional>

#include "model/fate/CFateInfos.h"
#include "model/fate/FateRules.h"
#include "screens/bag/BagTab.h"

namespace oblin {

class SpiritSlotsScreen;
struct NetworkState;

class SpiritsTab : public BagTab {
public:
    enum class Tag { Slots = 36, MergeAll = 37, House = 38, Lock = 39, Unlock = 41 };
    static constexpr int kFirstGrid = 1;
    static constexpr int kFirstIcon = 17;
    static constexpr int kDragged = 33;

    void build(PlayerBagUILayer& bag) override;
    void clear(PlayerBagUILayer& bag) override;
    void onBagEvent(const NotifyData& event) override;
    void touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void onButtondown(engine::Node* button) override;

    bool canMoveSpirit() const { return canMoveSpirit_; }
    int mergeDialogMode() const { return mergeDialogMode_; }

private:
    void initYSTab();
    struct Drag {
        bool armedFromBag = false;
        bool armedFromSlot = false;
        bool draggingFromBag = false;
        bool draggingFromSlot = false;
    };
    struct SentMerge {
        int kind;
        int grid;
        bool lockedAtSend;
    };

    Node* panel() const;
    SpiritSlotsScreen* slots() const;
    Node* slotsNode() const;
    bool inBag(Vec2 world) const;
    bool inSlots(Vec2 world) const;
    // The bag's grid under the point of the screen, -1 for none.
    int gridUnder(Vec2 world) const;
    const CFateBagItem* itemAt(int container, int id) const;

    void createYSItem(const CFateInfo& fate, int grid, bool showClosed);
    void drawGrids(bool untilClosed);
    void moveCopy(Vec2 world);
    void removeCopies();
    void drop(Vec2 world);
    void tap(Vec2 world);

    void showFateTips(Vec2 point);
    void showUnlockTips(int grid, Vec2 point);
    void showMergeTips();
    void postMoveFate();
    void toggleLock();
    void mergeAll();
    void unlockGrids();
    bool warnUnlessOpen() const;

    void onFateList(const NetworkState* state);
    void onMerged(const NetworkState* state);
    void onMoved(const NetworkState* state);
    void onUnlocked(const NetworkState* state);

    PlayerBagUILayer* bag_ = nullptr;
    Drag drag_;
    bool touchTaken_ = false;
    bool canMoveSpirit_ = true;
    int mergeDialogMode_ = 0;
    int tipSpiritGrid_ = -1;
    std::optional<FateUnlock> offeredUnlock_;  ///< What the open tip of a closed grid would buy.
    std::optional<FateUnlock> sentUnlock_;     ///< One at a time, until its answer.
    std::deque<SentMerge> sentMerges_;         ///< In the order of their answers.
    FateMove sentMove_;
};

}  // namespace oblin
