// One row of the team screens' lists (a room, a member, a player to invite): labels along it and a divider under
// it, and over it for the first of a list. In a list its button is pressed through the row, so that the list can
// scroll from it and a row scrolled out of sight takes no tap.
#pragma once

#include <functional>

#include "ui/Screen.h"
#include "ui/kit/UiObject.h"
#include "ui/layout/Buttons.h"

namespace oblin {

// The captions of the team screens' columns and panels.
inline constexpr TextStyle kTeamCaption = rounded(17, {255, 180, 0}).outlined();

// "Anyone" and the others, for the join rules 0 to 2; empty for any other.
std::string joinRuleText(int rule);
// Out of the four that a room holds.
std::string memberCountText(int count);

class TeamRow : public Screen<kit::UiObject> {
public:
    static constexpr float kRowHeight = 34;

    bool init(Size size, bool withTopLine, bool withBottomLine = true);

    // Whom or what the row stands for.
    int id() const { return id_; }
    void setId(int id) { id_ = id; }

    // Centred on x unless anchored otherwise, and at the row's middle unless a height is given.
    engine::Label* addLabel(std::string_view words, float x, Vec2 anchor = {0.5f, 0.5f}, float y = -1,
                            Color color = kWhite);
    // Another player's name, as the one above, on one line no wider than `width`.
    engine::Label* addPlayerLabel(std::string_view typed, float x, float width, Vec2 anchor = {0.5f, 0.5f},
                                  float y = -1);
    // Another player's name into one of the row's labels, as addPlayerLabel shows it.
    static void setPlayerText(engine::Label& shown, std::string_view typed, float width);
    // In the order added.
    engine::Label* labelAt(std::size_t index) const { return labels_.at(index); }
    // Hidden until the row is chosen.
    void addHighlight();
    void setHighlighted(bool shown);
    // `inList`: the row, and not the button, hears the tap.
    Button* addButton(const ButtonLook& look, std::string_view caption, Vec2 at, std::function<void()> onPress,
                      bool inList);

    // A tap anywhere else on the row.
    void setOnTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Label* addLabelAt(engine::Ref<engine::Label> shown, float x, Vec2 anchor, float y);

    int id_ = -1;
    std::vector<engine::Label*> labels_;
    engine::Node* highlight_ = nullptr;
    Button* button_ = nullptr;
    bool buttonInList_ = false;
    std::function<void()> onTap_;
};

}  // namespace oblin
