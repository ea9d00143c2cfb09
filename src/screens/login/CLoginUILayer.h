// A developer's panel for logging in under any account. No scene shows it: add it to the login scene by hand.
#pragma once

#include <string>
#include <string_view>

#include "ui/Screen.h"

namespace oblin {

namespace com::tavelin {
class UiEditBox;
}
class Button;

class CLoginUILayer : public ScreenLayer {
public:
    bool init();

    const std::string& getUserName() const;
    // The second box, which holds the login server's address.
    const std::string& getPassWord() const;
    void setUserPlaceHolder(std::string_view words);
    void setPwPlaceHolder(std::string_view words);
    void createLoginBtn(Vec2 at, std::string_view normal, std::string_view selected);
    void createExitButton(Vec2 at, std::string_view normal, std::string_view selected);

    void onButtondown(Node* button) override;
    // The panel offers no quick login, no registration and no way out.
    void menuCallbackQuickLogin(Node*) {}
    void menuCallbackRegister(Node*) {}
    void menuCallbackExit(Node*) {}

private:
    com::tavelin::UiEditBox* placeBox(Vec2 at, int widestText, int fontSize, std::string_view words);
    void gotoServerSelector();

    com::tavelin::UiEditBox* account_ = nullptr;
    com::tavelin::UiEditBox* address_ = nullptr;
    Button* logIn_ = nullptr;
};

}  // namespace oblin
