// The forge's board: the main hero's portrait between his six equipment slots, three tabs (reinforce, rebuild,
// upgrade), an OK button whose caption follows the tab, and an assistance tick with a line of text. It keeps the
// selected slot, the tab, the tick and the picture of each filled slot; the screen built on it does the business.
#pragma once

#include <map>
#include <string_view>

#include "model/goods/GoodsRecords.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

namespace engine {
class Label;
}

class CUpGradeBaseUILayer : public BaseGameUILayer {
public:
    static constexpr int kSlots = 6;
    static constexpr int kUpgradeFunction = 47;
    enum class Tag { Ok = 30, Assistance = 31, FirstTab = 40, FirstSlot = 50 };

    enumUpgradeType currentTab() const { return tab_; }
    int selectedSlot() const { return selectedSlot_; }
    bool assistance() const { return assistance_; }
    // Slot -> picture id of the piece in it.
    const std::map<int, int>& slotPictures() const { return slotPictures_; }

protected:
    // Runs the base's steps of the board and the tabs.
    bool initBoard();

    void initEquips();
    void initEquip(int slot, const CEquipInfo& piece);
    void setAssText(std::string_view words);
    // The slot shows another piece's picture from now on.
    void setSlotPicture(int slot, int pictureId);
    // Off, whatever it was.
    void clearAssistance();

    // The base's share of each: remember the slot, flip the tick, clear the selection.
    virtual void menuEquipSelCallback(int slot);
    virtual void menuOKCallback() {}
    virtual void menuAssCallback();
    virtual void exchangeTab(enumUpgradeType tab);

    void onOpened() override;
    void onClosing() override;

private:
    void initIconBG(std::string_view picture, int slot, Vec2 at);
    void initTab();
    void menuTabCallback(enumUpgradeType tab);
    void showTabLook(enumUpgradeType tab);
    void drawSlot(int slot, int pictureId);

    engine::Node* marker_ = nullptr;
    engine::Label* assText_ = nullptr;
    engine::Node* tick_ = nullptr;
    engine::Node* okCaption_ = nullptr;
    std::map<int, engine::Node*> slotSprites_;
    int selectedSlot_ = 0;
    bool assistance_ = false;
    enumUpgradeType tab_ = enumUpgradeType::Reinforce;
    std::map<int, int> slotPictures_;
};

}  // namespace oblin
