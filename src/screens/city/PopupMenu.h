// The function menu: a round button that throws its items out along two arms, and pulls them back.
#pragma once

#include <array>

#include "screens/city/ButtonRow.h"
#include "ui/Screen.h"

namespace oblin {

enum class popupType { LeftArm = 0, UpperArm = 3, TopRow = 4 };
enum class MainButtonDownType { Closed = 0, Opened = 1 };

class PopupMenuDelegate {
public:
    virtual void popupCallBack(engine::Node* sender, int functionId, popupType arm) = 0;
    virtual void onPopupMenuDown(MainButtonDownType type) = 0;

protected:
    ~PopupMenuDelegate() = default;
};

class PopupMenu : public Screen<engine::Node> {
public:
    bool init(Vec2 mainPosition, std::string_view normal, std::string_view selected);

    void setDelegate(PopupMenuDelegate* delegate) { delegate_ = delegate; }
    // Of the opening move.
    void setDuration(float seconds) { duration_ = seconds; }
    void setDistance(float spacing);
    // It does not open before its owner has filled it.
    void setReady() { ready_ = true; }

    void addMenu(std::string_view pictureName, popupType arm, int functionId);
    // An item that enters while the player looks on: it stays hidden until its burst.
    void addMenuByAction(std::string_view pictureName, popupType arm, int functionId);
    // Makes room for the entering item, which opens a closed menu.
    void runMoveActionPre();
    // On an item of the arm that was entered last; without an id, on the item that entered. Nothing when there is none.
    void showBoomAni(int functionId = 0);

    void openPopupMenu();
    void closePopupMenu();
    bool isOpen() const { return opened_; }

    Button* item(int functionId) const;
    Vec2 mainPosition() const { return mainPosition_; }
    // Where the entering item, or any item, stands on the open menu.
    std::optional<Vec2> getIconPos() const;
    std::optional<Vec2> getPosByFuncID(int functionId, popupType arm) const;
    // The same without the gap beside the main button.
    std::optional<Vec2> getBtnPos(popupType arm, int functionId) const;

    void onButtondown(Node* button) override;

private:
    struct Arm {
        popupType type;
        Vec2 direction;
        ButtonRow row{{}, {}, {"13401003", -1}};
    };

    const Arm* findArm(popupType type) const;
    Button* addItem(std::string_view pictureName, popupType arm, int functionId);
    void beginMove(MainButtonDownType type, float seconds);
    void takePresses() { touchReady_ = true; }

    std::array<Arm, 2> arms_{{{popupType::LeftArm, {-1, 0}}, {popupType::UpperArm, {0, 1}}}};
    DelegatePtr<PopupMenuDelegate> delegate_;
    Button* mainButton_ = nullptr;
    Button* entering_ = nullptr;
    const Arm* enteredArm_ = &arms_.front();
    Vec2 mainPosition_;
    float duration_ = 0.8f;
    bool touchReady_ = true;
    bool opened_ = false;
    bool ready_ = false;
};

}  // namespace oblin
