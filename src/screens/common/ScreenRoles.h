// What the HUD and other screens ask of a screen that is open. The screen inherits its role, and callers reach it
// with findScreen<BagScreen>(screen::kBag).
#pragma once

#include <string>

#include "base/Geometry.h"

namespace oblin {

struct HangUp_OffLineInfo;

class PopUpWindow {
public:
    // The function, or the goods, that the window announces.
    virtual int announcedId() const = 0;
    // The icon's bare name, without the folder of skills or goods.
    virtual std::string getIconID() const = 0;
    virtual void removeIcon() = 0;

protected:
    ~PopUpWindow() = default;
};

class BagScreen {
public:
    static constexpr int kRightHalf = 2;

    virtual void moveToTarget(int place) = 0;
    virtual void showSpiritLoadUILayer() = 0;
    // Makes room for the attribute screen.
    virtual void showPlayerAttAni() = 0;

protected:
    ~BagScreen() = default;
};

// The spirit slots beside the bag, which the spirits' tab drags into and out of.
class SpiritSlotsScreen {
public:
    // The slot 0 to 7 whose frame holds the point of the screen, or -1.
    virtual int containGridID(Vec2 worldPoint) const = 0;
    // Draws the slot's spirit as the store has it.
    virtual void createYSItem(int slot) = 0;
    // Takes the slot's spirit away, picture and name.
    virtual void clearYSItem(int slot) = 0;

protected:
    ~SpiritSlotsScreen() = default;
};

// The bag's gems tab draws its shown page again after a rock panel has edited the rock store.
class RockBagScreen {
public:
    virtual void rocksChanged() = 0;

protected:
    ~RockBagScreen() = default;
};

// The rock panels beside the bag, which a rock's tip feeds.
class RockMergeScreen {
public:
    // The rock of that key of CRockInfos goes into the merge box.
    virtual void putRockInBox(int rockKey) = 0;

protected:
    ~RockMergeScreen() = default;
};

class RockFillInScreen {
public:
    // Into the chosen equipment. False when no request went out, as when none is chosen.
    virtual bool fillInRock(int type, int grade) = 0;

protected:
    ~RockFillInScreen() = default;
};

class ReinforceScreen {
public:
    // The equipment has arrived.
    virtual void uiSetup() = 0;

protected:
    ~ReinforceScreen() = default;
};

class WarPetScreen {
public:
    virtual void refreshYBAndCoin() = 0;

protected:
    ~WarPetScreen() = default;
};

// The tabs of the task list.
enum class enumTaskType { Accepted = 2, Available = 3, Daily = 5 };

class TaskListScreen {
public:
    // Builds the tab anew even when it is the current one.
    virtual void showOneItem(enumTaskType tab) = 0;

protected:
    ~TaskListScreen() = default;
};

class AwardCentreScreen {
public:
    // Shows the page of that kind of award.
    virtual void setSelectItem(int item) = 0;

protected:
    ~AwardCentreScreen() = default;
};

class SweepScreen {
public:
    virtual void showOffLineInfo(const HangUp_OffLineInfo& sweep) = 0;

protected:
    ~SweepScreen() = default;
};

class ChatHub {
public:
    // The full button, or the compact one that leaves room for the function menu.
    virtual void popToChangeBtn(bool full) = 0;

protected:
    ~ChatHub() = default;
};

class ChatStrip {
public:
    virtual void ruckUp() = 0;
    virtual void openOut() = 0;

protected:
    ~ChatStrip() = default;
};

}  // namespace oblin
