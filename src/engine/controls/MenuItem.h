// What a menu holds: something that can be pressed. Its anchor starts at the centre.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace oblin::engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem&)>;

    MenuItem();
    bool init(Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    // While a finger rests on it.
    bool isSelected() const { return selected_; }
    virtual void select();
    virtual void unselect();
    // Runs the callback, when enabled.
    virtual void activate();

protected:
    virtual void showState() {}

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Shows one of up to three nodes, and has the normal one's size. Opacity and tint reach all three.
class PictureItem : public MenuItem {
public:
    // A state without a picture of its own shows the normal one.
    bool init(const Ref<Node>& normal, const Ref<Node>& selected = {}, Callback callback = {});

    void setNormalPicture(const Ref<Node>& picture);
    void setSelectedPicture(const Ref<Node>& picture) { replace(selectedPicture_, picture); }
    void setDisabledPicture(const Ref<Node>& picture) { replace(disabledPicture_, picture); }
    Node* normalPicture() const { return normalPicture_; }
    Node* selectedPicture() const { return selectedPicture_; }
    Node* disabledPicture() const { return disabledPicture_; }

    void setOpacity(std::uint8_t opacity) override;
    void setTint(Color tint) override;

private:
    void showState() override;
    void onChildRemoved(Node& child) override;
    void replace(Node*& slot, const Ref<Node>& picture);
    std::array<Node*, 3> pictures() const { return {normalPicture_, selectedPicture_, disabledPicture_}; }

    Node* normalPicture_ = nullptr;
    Node* selectedPicture_ = nullptr;
    Node* disabledPicture_ = nullptr;
};

// Words that swell while pressed and go grey when disabled.
class LabelItem : public MenuItem {
public:
    bool init(const Ref<Node>& label, Callback callback = {});
    // In the default font.
    bool init(std::string_view text, Callback callback = {});

    Node* label() const { return label_; }

    void setEnabled(bool enabled) override;
    void select() override;
    void unselect() override;
    void setOpacity(std::uint8_t opacity) override;
    void setTint(Color tint) override;

private:
    void zoomTo(float scale);

    Node* label_ = nullptr;
    Color enabledTint_;
    float restingScale_ = 1;
    ActionPtr zoom_;
};

}  // namespace oblin::engine
