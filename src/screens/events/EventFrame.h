// What the full-screen event panels share: their frame, their tabs and the words for the time that is left.
#pragma once

#include <functional>
#include <string_view>

#include "ui/Screen.h"
#include "ui/kit/UiObject.h"
#include "ui/layout/Labels.h"

namespace oblin {

class Button;

namespace com::tavelin {
class UiListBox;
}  // namespace com::tavelin

inline constexpr TextStyle kTimeLeftStyle = TextStyle{"ArialRoundedMTBold", 17, {0, 255, 255}}.outlined({0, 2, 2}, 2);

struct EventFrame {
    Button* close = nullptr;
    engine::Node* arrows[2] = {};
    engine::Label* details[2] = {};
};

// The 800 x 480 frame with its title picture and close button, and for the panels that describe their kinds the
// arrows and two lines of details.
EventFrame buildEventFrame(ScreenLayer& panel, std::string_view title, bool withDetails);
// The list of tabs at the left, and the list of entries at the right, both with their rows centred.
com::tavelin::UiListBox* addTabList(engine::Node* panel, float x);
com::tavelin::UiListBox* addEntryList(engine::Node* panel, float y);

// A 187 x 85 tab: its frame shows whether it is the current one.
class EventTab : public com::tavelin::UiObject {
public:
    static constexpr Size kSize{187, 85};

    // What a touch does besides selecting the tab when it ends.
    enum class Press {
        CancelSelects,      // a cancelled touch selects it too
        CancelKeeps,        // a cancelled touch does nothing
        LightsWhilePressed  // it shows the selected frame from the touch's start; a cancelled one puts it back
    };

    bool init(std::string_view caption, Press press, std::function<void()> onSelect);

    void setSelectStatus(bool selected);
    // As a touch that ends on it: the selected frame, and what selecting it does.
    void clickSelctItem();
    // The looping light of a kind in which something waits.
    void stopOrStartEffect(bool on);
    bool hasEffect() const { return effect_ != nullptr; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    engine::Node* frame_ = nullptr;
    engine::Node* effect_ = nullptr;
    void showFrame(bool selected);

    bool selected_ = false;
    Press press_ = Press::CancelKeeps;
    std::function<void()> onSelect_;
};

}  // namespace oblin
