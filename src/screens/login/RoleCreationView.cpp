/*
 * Adds the name box, die and buttons to the card view of its base class, which deals one card for
 * each class. The base calls back into fillCard() while it slides in, before the name box exists,
 * so fillCard() must not use the box or the die.
 */
#include "screens/login/RoleCreationView.h"

#include "engine/draw/DrawActions.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {
namespace {

constexpr int kWidestName = 15;
constexpr int kNameFontSize = 15;
constexpr int kDieFrames = 5;
constexpr float kDieFrameSeconds = 0.15f;
constexpr std::array kClassPlates{"13101010", "13101011", "13101012"};

}  // namespace

bool RoleCreationView::init(ButtonDelegate* screen, bool canGoBack) {
    slideIn(screen, "13101002", RoleTag::LeftClass);

    const auto box = kit::UiEditBox::create(picture("13101014"), picture("13101014"), kWidestName, kNameFontSize);
    box->setColor(kYellow);
    nameBox_ = place(controls(), box, {450, 76}, RoleTag::NameBox);
    place(nameBox_, picture("13101013"), {-85, 15}).z(2);
    place(nameBox_, button({"10101008_5"}), {224, 16}, RoleTag::Die).z(3);
    // This picture covers the die's button and is the part that rolls; the button beneath takes
    // the press.
    die_ = place(nameBox_, picture("10101008_5"), {224, 16}, RoleTag::DieFace).z(5);

    place(controls(), button(kWideButton, "13101015"), {400, 30}, RoleTag::Create);
    if (canGoBack) place(controls(), scaleButton("13101029"), {740, 30}, RoleTag::Back);
    return true;
}

void RoleCreationView::fillCard(Node* card, int occupation) {
    placePortrait(card, occupation);
    // The index is not checked: it must be 0 to 2, as dealt by RoleView.
    place(card, picture(kClassPlates[static_cast<std::size_t>(occupation)]), kPlatePlace).z(2);
}

void RoleCreationView::rollDie() {
    std::vector<engine::FramePtr> frames;
    for (int face = 1; face <= kDieFrames; ++face) frames.push_back(pictureFrame(formatText("10101008_%d", face)));
    // Ends a roll still under way, so that two animations never compete. A roll takes 5 × 0.15 =
    // 0.75 seconds and finishes on the face shown at rest.
    die_->stopAllActions();
    die_->run(act::animate(std::move(frames), kDieFrameSeconds));
}

}  // namespace oblin
