/*
 * Covers the scene with a dimming layer, three pictures and a start button, and claims touches
 * outside that button's area. The button removes the card, requests the BeforeWave dialogue and
 * starts the fighting music.
 */
#include "screens/story/CNewPackagingUILayer.h"

#include "core/MusicManager.h"
#include "engine/draw/ColorLayer.h"
#include "model/battle/BattleTopics.h"
#include "model/login/LoginTopics.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

enum class Tag { Start = 1 };

constexpr int kBeforeAllButtons = -255;
constexpr Rect kStartButtonArea{362, 45, 86, 30};

}  // namespace

bool CNewPackagingUILayer::init() {
    place(engine::create<engine::ColorLayer>(kBlack.withAlpha(200)));
    place(picture("12901006"), {400, 240});
    place(picture("12901007"), {400, 257});
    place(picture("12901005"), {400, 454});
    place(button(kDialogButton, "12901008"), {400, 59}, Tag::Start);
    setTouchPriority(kBeforeAllButtons);
    setTouchEnabled(true);
    // The dialog of a lost connection opens in the HUD, below the card, which steps aside until the login is back.
    observe(kConnectionLost, [this] { stepAside(true); });
    observe(kLoginAnswered, [this](const NetworkState* state) {
        // A missing state or a failed login leaves the card aside.
        if (state && state->ok()) stepAside(false);
    });
    return true;
}

void CNewPackagingUILayer::stepAside(bool aside) {
    setVisible(!aside);
    // Hiding alone would not do: the card would go on claiming the touches meant for the dialog.
    setTouchEnabled(!aside);
}

bool CNewPackagingUILayer::onTouchBegan(const engine::Touch& touch) {
    // False lets a touch between x 362 and 448 and y 45 and 75 go on to the button.
    return !kStartButtonArea.contains(touch.location);
}

void CNewPackagingUILayer::onButtondown(Node* button) {
    if (button->tagAs<Tag>() != Tag::Start) return;
    removeFromParent();
    post(kDramaRequested, DramaMoment::BeforeWave);
    music().playFightingBGMusic();
}

}  // namespace oblin
