// The push button of every screen. ui/layout/Buttons.h has the short ways to make one.
#pragma once

#include <functional>
#include <string_view>

#include "engine/controls/Menu.h"
#include "ui/layout/Group.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

// The pictures of a button's states. Without a selected one it is the normal one; the disabled one may be left out.
struct ButtonLook {
    std::string_view normal;
    std::string_view selected{};
    std::string_view disabled{};
    bool mirrored = false;
};

// A picture item that tells a delegate when it takes and loses its pressed look.
class MenuItemSpriteEx : public engine::PictureItem {
public:
    static engine::Ref<MenuItemSpriteEx> create(const engine::Ref<Node>& normal, const engine::Ref<Node>& selected,
                                                const engine::Ref<Node>& disabled = {}, Callback callback = {});

    void setDelegate(ButtonDelegate* delegate) { delegate_ = delegate; }
    bool hasClickSound() const { return clickSound_; }
    void setClickSound(bool plays) { clickSound_ = plays; }

    void select() override;
    void unselect() override;

private:
    void tell(void (ButtonDelegate::*notice)(Node*));

    DelegatePtr<ButtonDelegate> delegate_;
    bool clickSound_ = true;
};

// The pictures stand centred on the button position, which is measured from the node's own position.
// A picture's name tells whether it is a file or in the catalogue; an empty name is none.
class Button : public Group {
public:
    static constexpr int kDefaultTag = 100001;
    static constexpr int kTouchPriority = engine::Menu::kTouchPriority;
    // Of the caption on each state's picture.
    enum class TitleTag { Normal = 113, Selected = 114, Disabled = 115 };

    static engine::Ref<Button> create(Vec2 at, const ButtonLook& look, std::string_view normalTitle = {},
                                      std::string_view selectedTitle = {}, std::string_view disabledTitle = {});
    static engine::Ref<Button> createWithDarkButton(Vec2 at, std::string_view name, std::string_view title = {},
                                                    float degrees = 0);
    static engine::Ref<Button> createWithScaleButton(Vec2 at, std::string_view name, float factor);
    bool init(Vec2 at, const engine::Ref<Node>& normal, const engine::Ref<Node>& selected,
              const engine::Ref<Node>& disabled);

    void setDelegate(ButtonDelegate* delegate);
    // Takes the presses in place of the delegate. What it captures must outlive the button, as an ancestor does.
    void setOnPress(std::function<void()> action) { onPress_ = std::move(action); }
    void setClickSound(bool plays) { item_->setClickSound(plays); }
    // The press itself.
    void buttonDown();

    void setSelect() { item_->select(); }
    void setUnselect() { item_->unselect(); }
    bool isselected() const { return item_->isSelected(); }
    void setEnable(bool enabled) { item_->setEnabled(enabled); }
    bool isEnable() const { return item_->isEnabled(); }
    bool isButtonRunning() const { return item_->isOnStage(); }

    Node* getNormalImage() const { return item_->normalPicture(); }
    Node* getSelectedImage() const { return item_->selectedPicture(); }
    Node* getDisabledImage() const { return item_->disabledPicture(); }
    void setNormalImage(const engine::Ref<Node>& image) { item_->setNormalPicture(image); }
    void setSelectedImage(const engine::Ref<Node>& image) { item_->setSelectedPicture(image); }
    void setDisabledImage(const engine::Ref<Node>& image) { item_->setDisabledPicture(image); }
    // Replaces the caption picture of every state.
    void setTitle(std::string_view title) { setTitles(title, title, title); }
    // These reach the pictures of all states.
    void setTint(Color tint) override;
    void setOpacity(std::uint8_t opacity) override;

    Vec2 getButtonPosition() const { return item_->position(); }
    void setButtonPosition(Vec2 at) { item_->setPosition(at); }
    Size getSize() const { return item_->size(); }
    // What the finger must hit.
    MenuItemSpriteEx& item() const { return *item_; }

private:
    void setTitles(std::string_view normal, std::string_view selected, std::string_view disabled);

    MenuItemSpriteEx* item_ = nullptr;
    DelegatePtr<ButtonDelegate> delegate_;
    std::function<void()> onPress_;
    bool mirrored_ = false;
};

}  // namespace oblin
