/*
 * Builds a page of picture slots, fills them from a slice of the instance table and turns a touch
 * into a choice. The layout has to come before the table is read, because the reading replaces
 * pictures and writes labels that the layout created. Both share the slot array with the touch
 * handlers, and a code set by the first locked row decides how many leading slots can be chosen.
 */
#include "screens/team/PVE_Touch_Image.h"

#include "base/Format.h"
#include "core/SQLiteManager.h"
#include "model/player/CPersonalInfo.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr std::string_view kFrame = "11901006";
constexpr std::string_view kSelection = "9905047";
constexpr float kInset = 5;
constexpr Vec2 kNameOffset{7, 97};
constexpr Vec2 kLevelOffset{7, 80};

enum Depth { kPicture = 1, kLabels = 2, kSelectionZ = 3 };

// Without a main hero the level is 0, so rows that ask for level 1 or more count as locked.
int heroLevel() {
    const CRoleInfo* hero = player().mainHero();
    return hero ? hero->level : 0;
}

}  // namespace

engine::Ref<PVE_Touch_Image> PVE_Touch_Image::createBtnWdg(int page, Size size, std::string_view slotPicture,
                                                           std::string_view lockedPicture, int rows, int columns,
                                                           float gapX, float gapY) {
    return engine::create<PVE_Touch_Image>(page, size, slotPicture, lockedPicture, rows, columns, gapX, gapY);
}

bool PVE_Touch_Image::init(int page, Size size, std::string_view slotPicture, std::string_view lockedPicture, int rows,
                           int columns, float gapX, float gapY) {
    page_ = page;
    rows_ = rows;
    columns_ = columns;
    slotPicture_ = slotPicture;
    lockedPicture_ = lockedPicture;
    setSize(size);
    setAnchor(kMiddle);
    layOut(rows, columns, gapX, gapY);
    readTblOpenFunc();
    // The last slot that can be chosen starts framed. With no locked row the code stays 100, and
    // 100 / 13 gives 7, so index 6 is framed. A locked first slot gives 0, and the check keeps the
    // index from becoming -1.
    if (selectableCount() > 0) slots_[static_cast<std::size_t>(selectableCount() - 1)].frame->setVisible(true);
    return true;
}

void PVE_Touch_Image::layOut(int rows, int columns, float gapX, float gapY) {
    const Size slot = picture(slotPicture_)->size();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns && row * columns + column < kSlots; ++column) {
            Slot& entry = slots_[static_cast<std::size_t>(row * columns + column)];
            const float r = static_cast<float>(row), c = static_cast<float>(column);
            // Rows count down from the top edge, hence the subtraction from the height. For a slot
            // 100 wide and a gap of 10, column 1 is centred at 1.5 * 100 + 10 + 5 = 165.
            entry.centre = {(c + 0.5f) * slot.width + c * gapX + kInset,
                            height() - (r + 0.5f) * slot.height - r * gapY - kInset};
            entry.picture = place(this, picture(slotPicture_), entry.centre).z(kPicture);
            place(this, picture(kFrame), entry.centre).z(kPicture);
            // Touches are tested against this first picture's box, which stays the same when
            // replacePicture puts in a picture of another size.
            entry.rect = entry.picture->boundingBox();
            entry.frame = place(this, picture(kSelection), entry.centre).z(kSelectionZ).hidden();
            const Vec2 corner = entry.centre - Vec2{slot.width / 2, slot.height / 2};
            entry.name =
                place(this, label("", rounded(17).outlined()), corner + kNameOffset).anchor(kLeftMiddle).z(kLabels);
            entry.level =
                place(this, label("", rounded(17).outlined()), corner + kLevelOffset).anchor(kLeftMiddle).z(kLabels);
        }
    }
}

void PVE_Touch_Image::readTblOpenFunc() {
    const int perPage = rows_ * columns_;
    int slot = 0;
    // Pages count from 1: with eight to a page, page 2 skips 8 rows and reads the next 8.
    for (const sql::Row& row :
         db().query("SELECT * FROM tbl_PVEscenes_conf LIMIT @START,@NUM", perPage * (page_ - 1), perPage)) {
        if (slot >= kSlots) break;
        Slot& entry = slots_[static_cast<std::size_t>(slot)];
        entry.functionId = row.getInt("ID");
        const int level = row.getInt("LEVEL_NUM");
        const bool open = heroLevel() >= level;
        // The 100 means that no locked row has been met, so only the first one writes the code. If
        // that is slot 3, the code is 39 and selectableCount gives 3: slots 0 to 2.
        if (!open && selectableCode_ == 100) selectableCode_ = kCodeStep * slot;
        replacePicture(entry, open ? row.getText("MINMAP_RES") : lockedPicture_);
        entry.name->setText(row.getText("LEVEL_NAME"));
        entry.level->setText(formatText("%d", level));
        ++slot;
    }
}

void PVE_Touch_Image::replacePicture(Slot& slot, std::string_view name) {
    removeChild(slot.picture);
    // Cleared before the early return, so that an empty name leaves no pointer to the removed
    // sprite.
    slot.picture = nullptr;
    if (name.empty()) return;
    slot.picture = place(this, picture(name), slot.centre).z(kPicture);
}

void PVE_Touch_Image::setBtnWgdDelegate(ButtonWidgetDelegate* delegate, engine::Label* title) {
    delegate_ = delegate;
    title_ = title;
    if (title_ && selectableCount() > 0) title_->setText(slots_[selectableCount() - 1].name->text());
}

bool PVE_Touch_Image::onTouchBegan(const engine::Touch& touch) {
    // Where the touch began, in the widget's own coordinates, decides the slot; where the finger
    // lifts does not matter.
    touchBegan_ = toLocal(touch.location);
    return isUiVisible() && containsWorldPoint(touch.location);
}

void PVE_Touch_Image::onTouchEnded(const engine::Touch&) {
    for (int slot = 0; slot < kSlots; ++slot) {
        Slot& entry = slots_[static_cast<std::size_t>(slot)];
        entry.frame->setVisible(false);
        if (!entry.rect.contains(touchBegan_)) continue;
        const bool selectable = slot < selectableCount();
        if (selectable) entry.frame->setVisible(true);
        // The id is still unset when the page had no table row for this slot.
        if (entry.functionId == kNoInstance) replacePicture(entry, lockedPicture_);
        if (selectable) choose(slot);
    }
}

void PVE_Touch_Image::choose(int slot) {
    const Slot& entry = slots_[static_cast<std::size_t>(slot)];
    if (delegate_) delegate_->onBtnWgdDelegate(entry.functionId);
    if (title_) title_->setText(entry.name->text());
}

// With two rows of four, page 2 and place 1 give index 8 and so id 10009; place 3 gives index 10,
// past the fixed ids, and so 0.
int PVE_Touch_Image::getFuncIdbyPageAndCount(int page, int n) const {
    constexpr int kFirstFunctionId = 10001;
    constexpr int kFixedIds = 10;
    const int index = rows_ * columns_ * (page - 1) + n - 1;
    return index >= 0 && index < kFixedIds ? kFirstFunctionId + index : 0;
}

}  // namespace oblin
