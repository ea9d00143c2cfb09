// A button for each function that the player has opened, in the top row or in the menu, and the flight of a new one
// from its pop-up window to its place.
#pragma once

#include "screens/city/FunctionRow.h"
#include "screens/city/PopupMenu.h"

namespace oblin {

struct FunctionState;
class PopUpWindow;

class FunctionButtons : public Screen<engine::Node> {
public:
    // Its parent is to be the HUD, which hears of the presses.
    bool init(PopupMenuDelegate* hud);

    // For every function of the player that has none yet.
    void createFuncBtns();
    // One that is not initial has just been opened, and stays hidden until its icon has flown in.
    void addOpenFuncButton(int functionId, bool initial);

    // Null for a function without one.
    Button* buttonOf(int functionId) const;
    bool isInTopRow(int functionId) const { return topRow_.find(functionId) != nullptr; }
    std::optional<Vec2> getFuncBtnPos(IconPlace place, int functionId) const;
    // Once; while it shows, the other pop-ups wait.
    void openCampChoice();
    PopupMenu& menu() const { return *menu_; }

    void onButtondown(Node* button) override;

private:
    // How an icon travels: as it is, to become a button, or spinning away into one.
    enum class Flight { Straight, Spinning };

    void addSpecialFuncButton(std::string_view pictureName, int functionId, bool initial);
    void onPushUpdateFuncsResp(const FunctionState* function);

    void moveFuncIcon(const NotifyData* release);
    bool launchIcon(PopupKind kind, const PopUpWindow& window);
    void flyToTopRow(std::string_view icon, Flight flight, int functionId);
    // The burst that shows a top-row button which has just come.
    void showNewSpecialIcon(int functionId);
    void flyIntoMenuItem(std::string_view icon, int functionId, int burstOn);
    void playMoveIconAnimation(std::string_view icon, Flight flight, Vec2 target, std::function<void()> burst);
    void removeNewFuncIcon();

    PopupMenuDelegate* hud_ = nullptr;
    PopupMenu* menu_ = nullptr;
    ButtonRow topRow_{{677, 441}, {-80, 0}, {"13401001", -2}};
};

}  // namespace oblin
