// Groups of menu items that take their touches from the kit's router: a plain group, and one in which a single item
// stays selected.
#pragma once

#include "engine/controls/MenuItem.h"
#include "ui/kit/UiObject.h"

namespace oblin::com::tavelin {

class UiButton : public UiObject {
public:
    using Item = engine::MenuItem;
    using Items = std::vector<Ref<Item>>;
    using Callback = std::function<void()>;

    static Ref<UiButton> buttonWithItems(const Items& items);
    static Ref<UiButton> buttonWithItem(const Ref<Item>& item) { return buttonWithItems({item}); }
    // The group takes the first item's size.
    bool initWithItems(const Items& items);
    // Only kept, for the group's owner.
    void initWithTarget(Callback callback) { callback_ = std::move(callback); }

    // Runs before the item's own callback whenever any plain group activates an item.
    static void setDefaultCallback(Callback callback);
    static void callDefaultStaticCb();

    void addItem(const Ref<Item>& item, int z = 0);
    void removeItem(Item* item);
    void removeAllItem();
    const Items& items() const { return items_; }

    void alignItemsInRows(unsigned columns, float paddingX, float paddingY, Vec2 origin);
    void alignItemsHorizontallyWithPadding(float padding) { alignItems(UiStyleEnum::Horizontal, padding); }
    void alignItemsVerticallyWithPadding(float padding) { alignItems(UiStyleEnum::Vertical, padding); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    Item* itemUnder(const Touch& touch) const { return itemForTouch(toLocal(touch.location), items_); }

    Weak<Item> touched_;

private:
    void alignItems(UiStyleEnum style, float padding);

    Items items_;
    Callback callback_;
};

class UiRadioButton : public UiButton {
public:
    static Ref<UiRadioButton> radioWithItems(const Items& items);
    static Ref<UiRadioButton> radioWithItem(const Ref<Item>& item) { return radioWithItems({item}); }

    // These two only change the look; select() also runs the item's callback.
    void setSelectItem(Item* item);
    void setSelectIndex(std::size_t index);
    void select(std::size_t index);

    // Of the item that the last touch chose; the three calls above leave it alone.
    int getSelectIndex() const { return selectIndex_; }
    Item* getSelectIetm() const { return touched_; }
    int getSelectTag() const { return touched_ ? touched_->tag() : engine::Tag::kNone; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    // The item that the finger reached stays selected.
    void onTouchCancelled(const Touch&) override {}

private:
    int selectIndex_ = 0;
};

}  // namespace oblin::com::tavelin
