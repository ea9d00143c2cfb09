/*
 * Builds the bar, box, labels and black cover once in init, then moves and refills those same
 * nodes for every line of a dialogue. Texts are cut by speechRows or narrationRows and fitted by
 * fillRow, while the speaker's side picks x positions through layoutOf. Slides and fades are
 * actions that run on after the call returns, and the Done callback tells the caller when one has
 * ended.
 */
#include "screens/story/CDramaWidget.h"

#include "base/Text.h"
#include "core/ResourcePaths.h"
#include "engine/draw/ColorLayer.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

// The box is 155 high and placed by its middle: at -89 its top edge is at -11.5, below the screen,
// and at 77 it spans -0.5 to 154.5.
constexpr float kBarFolded = 509, kBarExpanded = 462;
constexpr float kBoxFolded = -89, kBoxExpanded = 77;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 1;

// The words keep clear of the portrait.
struct SideLayout {
    // All of these are x positions, rightMargin too. The room of a row is rightMargin minus its
    // rowX: on the left 792 - 303 = 489 for the first row and 792 - 266 = 526 for the second.
    float portraitX;
    float nameX;
    std::array<float, 2> rowX;
    float rightMargin;
};

constexpr SideLayout layoutOf(DramaSide side) {
    return side == DramaSide::Left ? SideLayout{127, 266, {303, 266}, 792} : SideLayout{673, 8, {45, 10}, 570};
}

// Rows are cut by bytes, not by width, so one of wide letters has to shrink.
void fillRow(engine::Label& row, std::string_view words, float room) {
    row.setText(trimRight(words));
    // The scale is written for every text, so a row shrunk for a long one returns to 1 for a short
    // one.
    row.setScale(row.width() > room ? room / row.width() : 1);
}

// An empty Done, the default of runHideBlankScreenAction, becomes a null entry, because calling an
// empty std::function would throw.
engine::ActionPtr followedBy(engine::ActionPtr action, CDramaWidget::Done done) {
    return act::sequence({std::move(action), done ? act::call(std::move(done)) : nullptr});
}

}  // namespace

bool CDramaWidget::init() {
    setSize(kSize);
    bar_ = place(nineSlice("9905025", {800, 36}), {400, kBarFolded});
    box_ = place(nineSlice("9905104", {800, 155}), {400, kBoxFolded});
    name_ = place(label("", bold(18, kYellow)), {266, 115}).anchor(kLeftMiddle);
    speech_[0] = place(label("", bold(18)), {303, 84}).anchor(kLeftMiddle);
    speech_[1] = place(label("", bold(18)), {266, 53}).anchor(kLeftMiddle);
    // The cover goes above the bar and box, and the narration above the cover, so the words stay
    // readable on full black.
    blackScreen_ = place(engine::create<engine::ColorLayer>(kClear, kSize)).z(1);
    narration_[0] = place(label("", bold(18)), {400, 300}).z(2);
    narration_[1] = place(label("", bold(18)), {400, 269}).z(2);
    narration_[2] = place(label("", bold(18)), {400, 238}).z(2);
    return true;
}

void CDramaWidget::addPortrait(DramaRole role, std::string_view pictureName) {
    // No map entry is made here, so showRole later finds nothing for this role and does nothing.
    if (pictureName.empty()) return;
    const auto [side, speakerId] = role;
    const auto portrait =
        place(picture(kDramaIconFolder + pictureName + ".png"), {layoutOf(side).portraitX, 120}, speakerId).hidden();
    portraits_[role] = side == DramaSide::Right ? portrait.flipped() : portrait;
}

void CDramaWidget::showRole(DramaRole role, bool shown) {
    if (const auto found = portraits_.find(role); found != portraits_.end()) found->second->setVisible(shown);
}

void CDramaWidget::setLabelName(std::string_view name, DramaSide side) {
    name_->setText(name);
    name_->setX(layoutOf(side).nameX);
}

void CDramaWidget::setLabelContent(std::string_view words, DramaSide side) {
    const SideLayout layout = layoutOf(side);
    const auto rows = speechRows(words);
    // There are always two rows, so a short text also blanks the second row of the text before it.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        speech_[i]->setX(layout.rowX[i]);
        fillRow(*speech_[i], rows[i], layout.rightMargin - layout.rowX[i]);
    }
}

void CDramaWidget::setLabelAside(std::string_view words) {
    constexpr float kRoom = 780;
    const auto rows = narrationRows(words);
    for (std::size_t i = 0; i < rows.size(); ++i) fillRow(*narration_[i], rows[i], kRoom);
}

void CDramaWidget::runExpandAction(Done done) {
    slide(kBarExpanded, kBoxExpanded, std::move(done));
}

void CDramaWidget::runFoldAction(Done done) {
    // The words are children of the widget and not of the box, so they would stay behind when it
    // slides away.
    for (Node* words : {name_, speech_[0], speech_[1]}) words->setVisible(false);
    slide(kBarFolded, kBoxFolded, std::move(done));
}

void CDramaWidget::slide(float barY, float boxY, Done done) {
    bar_->run(act::moveTo(kSlideSeconds, {400, barY}));
    // Done hangs on the box alone, so it runs once; the bar takes the same time.
    box_->run(followedBy(act::moveTo(kSlideSeconds, {400, boxY}), std::move(done)));
}

void CDramaWidget::runShowBlankScreenAction(Done done) {
    fadeBlackScreen(act::fadeTo(kFadeSeconds, 255), std::move(done));
}

void CDramaWidget::runHideBlankScreenAction(Done done) {
    // The fade changes only the cover, so words left here would stand over the uncovered scene.
    setLabelAside("");
    fadeBlackScreen(act::fadeTo(kFadeSeconds, 0), std::move(done));
}

// A fade takes over from the one before, so the screen stays black between two narrations.
void CDramaWidget::fadeBlackScreen(engine::ActionPtr fade, Done done) {
    // The Done of an interrupted fade is part of its sequence and is dropped with it.
    blackScreen_->stopAllActions();
    blackScreen_->run(followedBy(std::move(fade), std::move(done)));
}

}  // namespace oblin
