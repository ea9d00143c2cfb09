// The base of the kit's widgets. Their touches come from UiTouchDispatcher, by order of entering and not by priority.
#pragma once

#include "engine/scene/Node.h"

namespace oblin::com::tavelin {

using engine::Node;
using engine::Ref;
using engine::Touch;
using engine::Weak;

enum class UiStyleEnum { Vertical = 1, Horizontal = 2 };

// Touch is enabled from the start.
class UiObject : public Node {
public:
    UiObject();
    // With true it takes every touch on the whole screen while it shows.
    static Ref<UiObject> createWithClaim(bool claim);

    // A disabled widget takes no touches, nor does any widget below it.
    void setEnable(bool enabled) { enabled_ = enabled; }
    bool isEnable() const { return enabled_; }
    void setClaimTouch(bool claim) { claimsTouch_ = claim; }
    bool isClaimTouch() const { return claimsTouch_; }
    void setClicked(bool clicked) { clicked_ = clicked; }
    bool isClicked() const { return clicked_; }
    void setDebugDraw(bool outlined) { debugDraw_ = outlined; }
    // Only kept: routing does not look at it.
    virtual int getTouchLevel() const { return touchLevel_; }
    virtual void setTouchLevel(int level) { touchLevel_ = level; }
    virtual void setStyle(UiStyleEnum style) { style_ = style; }
    UiStyleEnum style() const { return style_; }
    virtual bool getSlideState() const { return false; }

    // A list calls these on the row under the finger.
    virtual void selected() {}
    virtual void unselected() {}

    // Shown, and enabled along with every widget above it.
    bool isUiVisible() const;
    // Offers the start of a touch to the child widgets, last first, then to this one; gives whoever took it.
    UiObject* itemForTouch(const Touch& touch);
    // The first visible one that covers a point of this widget.
    template <class Item>
    static Item* itemForTouch(Vec2 point, const std::vector<Ref<Item>>& items) {
        for (const Ref<Item>& item : items) {
            if (item->isVisible() && item->boundingBox().contains(point)) return item;
        }
        return nullptr;
    }
    static Rect rect(const Node* node);

    // A child widget gets its touches through this one only.
    void addUiObject(const Ref<UiObject>& child, int z = 0);
    void addUiObject(const Ref<UiObject>& child, int z, engine::Tag tag);
    void removeUiObject(UiObject* child);
    // They stay on as plain children that get no touches.
    void removeAllUiObject() { widgets_.clear(); }
    const std::vector<Ref<UiObject>>& getUiList() const { return widgets_; }
    void alignUisInRows(unsigned columns, float paddingX, float paddingY, Vec2 origin);

    // Lays a LayoutAssistant over the widget.
    void debugLayer();

    bool onTouchBegan(const Touch&) override { return claimsTouch_; }
    void draw(engine::Renderer& renderer, const Affine& world) override;

private:
    void listenToTouches(bool listens) final;

    std::vector<Ref<UiObject>> widgets_;
    int touchLevel_ = -129;
    UiStyleEnum style_ = UiStyleEnum::Horizontal;
    bool debugDraw_ = false;
    bool clicked_ = false;
    bool enabled_ = true;
    bool claimsTouch_ = false;
};

}  // namespace oblin::com::tavelin

namespace oblin {
namespace kit = com::tavelin;
}
