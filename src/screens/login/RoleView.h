// What both views of the role screen are: a title, three cards and a strip of controls that slide in and out.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "ui/Screen.h"

namespace oblin {

class Button;

enum class RoleTag {
    Die = 10,
    Create = 12,
    DieFace = 13,
    LeftSlot = 19,
    MiddleSlot,
    RightSlot,
    Delete = 22,
    Title = 25,
    Enter = 26,
    LeftClass = 27,
    MiddleClass,
    RightClass,
    Back = 30,
    NameBox = 31,
};

// A view only shows. Its presses go to the screen, unless it is on its way out.
class RoleView : public ScreenLayer {
public:
    static constexpr int kCardCount = 3;

    // Moves the selection marker to that card; any other number takes it away.
    void mark(int marked);
    // Removes the view a second later, and then calls `next`.
    void slideOut(std::function<void()> next = {});

    void onButtondown(Node* button) override;

protected:
    // Of a card's plate, from the card's middle.
    static constexpr Vec2 kPlatePlace{10, -148};

    // The cards are tagged from `firstCard` on.
    void slideIn(ButtonDelegate* screen, std::string_view title, RoleTag firstCard);
    // Slides the cards out, and fresh ones in.
    void redeal();

    // Draws on a card, around its middle.
    virtual void fillCard(Node* card, int index) = 0;
    void placePortrait(Node* card, int occupation);
    // What is put on it stands in screen coordinates once it has slid in.
    Node* controls() const { return controls_; }

private:
    void dealCards(float delay);
    void withdrawCards();

    ButtonDelegate* screen_ = nullptr;
    RoleTag firstCard_{};
    Node* title_ = nullptr;
    Node* controls_ = nullptr;
    std::array<Button*, kCardCount> cards_{};
    int marked_ = -1;
    bool takesPresses_ = true;
};

}  // namespace oblin
