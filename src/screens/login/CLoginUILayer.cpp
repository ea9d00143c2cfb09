/*
 * Turns the text of two prefilled boxes into login data and then switches to the server list. The
 * first box gives the account id and the second the login server's address; init() creates both,
 * so it must run before any getter or setter. One handler receives the presses and acts on the
 * login button alone.
 */
#include "screens/login/CLoginUILayer.h"

#include "base/Text.h"
#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {

bool CLoginUILayer::init() {
    place(picture("BG_01"), Helper::center());
    account_ = placeBox({465, 280}, 128, 20, "2013");
    address_ = placeBox({465, 232}, 100, 14, resources().getServerValue("LOGIN_ADDRESS"));
    createLoginBtn({350, 175}, "btndenglu_01", "btndenglu_02");
    return true;
}

kit::UiEditBox* CLoginUILayer::placeBox(Vec2 at, int widestText, int fontSize, std::string_view words) {
    const auto box = kit::UiEditBox::create(picture("loginedit"), picture("loginedit"), widestText, fontSize);
    box->setColor(kWhite);
    box->setString(words);
    return place(box, at);
}

const std::string& CLoginUILayer::getUserName() const {
    return account_->getString();
}

const std::string& CLoginUILayer::getPassWord() const {
    return address_->getString();
}

void CLoginUILayer::setUserPlaceHolder(std::string_view words) {
    account_->setPlaceHolder(words);
}

void CLoginUILayer::setPwPlaceHolder(std::string_view words) {
    address_->setPlaceHolder(words);
}

// A second call moves logIn_ to the new button, and the earlier one then does nothing.
void CLoginUILayer::createLoginBtn(Vec2 at, std::string_view normal, std::string_view selected) {
    logIn_ = place(button({normal, selected}), at);
}

void CLoginUILayer::createExitButton(Vec2 at, std::string_view normal, std::string_view selected) {
    place(button({normal, selected}), at);
}

void CLoginUILayer::onButtondown(Node* button) {
    if (button == logIn_) gotoServerSelector();
}

void CLoginUILayer::gotoServerSelector() {
    if (!getUserName().empty()) {
        network().setAccountId(getUserName());
        // One text serves twice: "2013" becomes the account id as text and the uid 2013 as a
        // number. An empty box leaves both as they were.
        player().uid = toInt(getUserName());
    }
    if (!getPassWord().empty()) network().setLoginServerAddress(getPassWord());
    // Read back from the network manager and not from the box, so an empty box still yields the id
    // already in use.
    globals().deviceId = network().accountId();
    scenes().getLoginSceneAndSwitchLayer(LoginLayer::ServerListAgain);
}

}  // namespace oblin
