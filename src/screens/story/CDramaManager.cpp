/*
 * Plays a drama script line by line, moved on by a timer or a touch. Both go through dramaStep,
 * which acts on the line at next_ and hands it to narrate or speak. While an animation runs,
 * inTransition_ holds back timer and touch until its callback clears it.
 */
#include "screens/story/CDramaManager.h"

#include "engine/controls/Menu.h"
#include "model/battle/BattleTopics.h"
#include "screens/story/CDramaWidget.h"

namespace oblin {

bool CDramaManager::init(int dramaId) {
    setTouchPriority(engine::Menu::kTouchPriority);
    setTouchEnabled(true);
    setSize(CDramaWidget::kSize);

    script_ = DramaScript::load(dramaId);
    widget_ = addChild(engine::create<CDramaWidget>());
    for (const auto& [role, speaker] : script_.speakers) widget_->addPortrait(role, speaker.portrait);
    scheduleUpdate();
    dramaStep();
    return true;
}

bool CDramaManager::onTouchBegan(const engine::Touch&) {
    constexpr float kShortestLineSeconds = 1;
    // A touch within the first second of a line is ignored, so quick taps do not skip unread
    // lines.
    if (!inTransition_ && lineSeconds_ > kShortestLineSeconds) dramaStep();
    return true;
}

// A spoken line stays for the time of the line after it, so the last one waits for a touch.
void CDramaManager::update(float dt) {
    if (inTransition_) return;
    lineSeconds_ += dt;
    if (next_ < script_.lines.size() && lineSeconds_ > script_.lines[next_].time) dramaStep();
}

void CDramaManager::dramaStep() {
    if (next_ == script_.lines.size()) return finish();
    lineSeconds_ = 0;
    const DramaInfoCell& line = script_.lines[next_];
    if (line.isNarration()) return narrate(line);
    if (const auto side = line.side()) return speak(line, *side);
    ++next_;
}

// Takes two steps: one to show the line, one to clear it.
void CDramaManager::narrate(const DramaInfoCell& line) {
    // The first call finds false and shows the screen without advancing next_, so a narration
    // stays for its own time. The second finds true, hides it and goes straight to the next line.
    if (std::exchange(blackScreenShown_, !blackScreenShown_)) {
        widget_->runHideBlankScreenAction();
        ++next_;
        return dramaStep();
    }
    inTransition_ = true;
    widget_->runShowBlankScreenAction([this, &line] {
        inTransition_ = false;
        widget_->setLabelAside(line.content);
    });
}

void CDramaManager::speak(const DramaInfoCell& line, DramaSide side) {
    // Before the first spoken line the box has to open. next_ stays put, so the callback's
    // dramaStep comes back to the same line and speaks it.
    if (!std::exchange(boxExpanded_, true)) {
        inTransition_ = true;
        return widget_->runExpandAction([this] {
            inTransition_ = false;
            dramaStep();
        });
    }
    const DramaRole role{side, line.roleId};
    widget_->setLabelName(script_.speakers[role].name, side);
    widget_->setLabelContent(line.content, side);
    showSpeaker(role);
    ++next_;
}

void CDramaManager::finish() {
    // Stays set, so no touch or frame can finish the drama twice while the box folds.
    inTransition_ = true;
    showSpeaker(std::nullopt);
    widget_->runFoldAction([this] {
        post(kDramaClosed);
        removeFromParent();
    });
}

void CDramaManager::showSpeaker(std::optional<DramaRole> role) {
    // Hiding comes before showing, so a role that speaks twice in a row ends up visible.
    if (speaker_) widget_->showRole(*speaker_, false);
    if (role) widget_->showRole(*role, true);
    speaker_ = role;
}

}  // namespace oblin
