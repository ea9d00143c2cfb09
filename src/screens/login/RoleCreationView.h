// The three classes, above the name box with its die and the button that creates the hero.
#pragma once

#include "screens/login/RoleView.h"

namespace oblin {

namespace com::tavelin {
class UiEditBox;
}

class RoleCreationView : public RoleView {
public:
    bool init(ButtonDelegate* screen, bool canGoBack);

    com::tavelin::UiEditBox& nameBox() const { return *nameBox_; }
    void rollDie();

private:
    void fillCard(Node* card, int occupation) override;

    com::tavelin::UiEditBox* nameBox_ = nullptr;
    Node* die_ = nullptr;
};

}  // namespace oblin
