/*
 * Holds what both role views share: title, controls and a row of cards that slide in and out, and
 * the mark on one card. A derived view calls slideIn() first, which creates the controls and has
 * fillCard() dress each card. Presses pass on to the screen only while no cards are being
 * withdrawn.
 */
#include "screens/login/RoleView.h"

#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kLeavingSeconds = 1;
constexpr Vec2 kTitleSlide{600, 0};
constexpr Vec2 kControlsSlide{-600, 0};

// A card starts at rest minus slide and moves by slide. The left one goes from (-85, 274) to (200,
// 274), the middle one down from (400, 681).
struct CardPath {
    Vec2 rest;
    Vec2 slide;
};
constexpr std::array<CardPath, RoleView::kCardCount> kCardPaths{
    {{{200, 274}, {285, 0}}, {{400, 274}, {0, -407}}, {{600, 274}, {-285, 0}}}};

constexpr std::array kPortraits{"13101018", "13101020", "13101022"};
constexpr Frames kMarkerLights{"13901", "1390100", 0, 11};
enum class MarkerTag { Lights = 23, Ring = 24 };

// The move is relative, so its reverse takes a node from its rest back to where it started.
engine::ActionPtr slide(Vec2 by) {
    return act::elasticOut(act::moveBy(kSlideSeconds, by), 1);
}

}  // namespace

void RoleView::slideIn(ButtonDelegate* screen, std::string_view title, RoleTag firstCard) {
    screen_ = screen;
    firstCard_ = firstCard;
    title_ = place(picture(title), Vec2{400, 414} - kTitleSlide, RoleTag::Title).z(2).run(slide(kTitleSlide));
    controls_ = place(engine::create<Node>(), -kControlsSlide).z(2).run(slide(kControlsSlide));
    dealCards(kSlideSeconds);
}

void RoleView::slideOut(std::function<void()> next) {
    // From here on presses are dropped, so a second one cannot start another request while the
    // view leaves.
    takesPresses_ = false;
    // Drops a redeal still pending, which would deal new cards into a leaving view. It must
    // precede the timer set below.
    unscheduleAll();
    title_->run(slide(kTitleSlide)->reversed());
    controls_->run(slide(kControlsSlide)->reversed());
    withdrawCards();
    after(kLeavingSeconds, [this, next = std::move(next)] {
        removeFromParent();
        if (next) next();
    });
}

void RoleView::redeal() {
    // Tests and closes the gate in one step: a redeal during another one, or while the view
    // leaves, does nothing.
    if (!std::exchange(takesPresses_, false)) return;
    withdrawCards();
    // The wait equals the slide's length, so the old cards are out before new ones replace them.
    after(kSlideSeconds, [this] {
        takesPresses_ = true;
        dealCards(0);
    });
}

void RoleView::dealCards(float delay) {
    for (int index = 0; Button * &card : cards_) {
        const CardPath& path = kCardPaths[static_cast<std::size_t>(index)];
        removeChild(card);
        // The tags count up from firstCard_, which lets the screen work out the index from a
        // pressed card.
        card = place(button({"13101026"}), path.rest - path.slide, static_cast<int>(firstCard_) + index);
        card->run(act::sequence({act::delay(delay), slide(path.slide)}));
        fillCard(card, index++);
    }
    // New cards carry no ring, so the remembered mark is set again.
    mark(marked_);
}

void RoleView::withdrawCards() {
    for (std::size_t index = 0; index < cards_.size(); ++index) {
        cards_[index]->run(slide(kCardPaths[index].slide)->reversed());
    }
}

void RoleView::placePortrait(Node* card, int occupation) {
    const auto index = static_cast<std::size_t>(occupation);
    // A class outside 0 to 2, negative ones included after the cast, gets no portrait.
    if (index < kPortraits.size()) place(card, picture(kPortraits[index])).z(2);
}

void RoleView::mark(int marked) {
    marked_ = marked;
    for (int index = 0; Button * card : cards_) {
        // Every card is cleared first, so marking the same card twice does not stack two rings,
        // and -1 just removes the mark.
        card->removeChildByTag(MarkerTag::Lights);
        card->removeChildByTag(MarkerTag::Ring);
        if (index++ != marked) continue;
        place(card, picture("13101023"), {}, MarkerTag::Ring).z(1);
        place(card, loopingEffect(kMarkerLights), {}, MarkerTag::Lights).z(7);
    }
}

void RoleView::onButtondown(Node* button) {
    if (takesPresses_) screen_->onButtondown(button);
}

}  // namespace oblin
