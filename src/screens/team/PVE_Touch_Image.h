// One page of the team lobby's slots, two rows of four: an instance whose level the hero has reached shows its map
// and can be chosen, a locked one its plain slot. Slots from the first locked one on cannot be chosen, nor can the
// eighth.
#pragma once

#include <array>
#include <string>

#include "ui/Screen.h"
#include "ui/kit/UiObject.h"

namespace oblin {

class ButtonWidgetDelegate {
public:
    virtual void onBtnWgdDelegate(int /*functionId*/) {}

protected:
    ~ButtonWidgetDelegate() = default;
};

class PVE_Touch_Image : public Screen<kit::UiObject> {
public:
    static constexpr int kNoInstance = -1;

    static engine::Ref<PVE_Touch_Image> createBtnWdg(int page, Size size, std::string_view slotPicture,
                                                     std::string_view lockedPicture, int rows, int columns, float gapX,
                                                     float gapY);
    bool init(int page, Size size, std::string_view slotPicture, std::string_view lockedPicture, int rows, int columns,
              float gapX, float gapY);

    // The slot chosen at the start, if any, is named to it at once.
    void setBtnWgdDelegate(ButtonWidgetDelegate* delegate, engine::Label* title);
    int selectableCount() const { return selectableCode_ / kCodeStep; }
    int functionIdOf(int slot) const { return slots_.at(static_cast<std::size_t>(slot)).functionId; }
    // The fixed ids of the first ten team instances by page (from 1) and place on it (from 1); 0 for any other.
    int getFuncIdbyPageAndCount(int page, int n) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    static constexpr int kSlots = 8;
    static constexpr int kCodeStep = 13;

    struct Slot {
        int functionId = kNoInstance;
        Vec2 centre;
        engine::Sprite* picture = nullptr;
        engine::Sprite* frame = nullptr;
        engine::Label* name = nullptr;
        engine::Label* level = nullptr;
        Rect rect;
    };

    void layOut(int rows, int columns, float gapX, float gapY);
    void readTblOpenFunc();
    void replacePicture(Slot& slot, std::string_view name);
    void choose(int slot);

    int page_ = 1;
    int rows_ = 2;
    int columns_ = 4;
    std::string slotPicture_;
    std::string lockedPicture_;
    std::array<Slot, kSlots> slots_{};
    int selectableCode_ = 100;
    Vec2 touchBegan_;
    ButtonWidgetDelegate* delegate_ = nullptr;
    engine::Label* title_ = nullptr;
};

}  // namespace oblin
