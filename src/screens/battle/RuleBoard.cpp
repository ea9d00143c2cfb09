/*
 * Shows the time left and the kill count of a fight as pairs of digit pictures. init() builds both
 * panels hidden; a rule then decides which of them appear and sets their first numbers, and later
 * messages change only the digits. Every number ends in show(), which swaps the frames of sprites
 * that already exist.
 */
#include "screens/battle/RuleBoard.h"

#include "ui/Layout.h"

namespace oblin {

std::string getPictureNoByNum(int digit) {
    return "9801009" + std::to_string(digit);
}

bool RuleBoard::init() {
    // The frames must be loaded before placeDigits() runs, since it starts each sprite on frame 0.
    // Each index equals its digit, which show() relies on.
    for (std::size_t digit = 0; digit < digitFrames_.size(); ++digit) {
        digitFrames_[digit] = pictureFrame(getPictureNoByNum(static_cast<int>(digit)));
    }

    timePanel_ = place(engine::create<Node>(), {351, 400}).hidden();
    // The hundredths keep the pitch of the seconds: four points further out, they read as two numbers.
    clock_ = {placeDigits(timePanel_, 5, 20), placeDigits(timePanel_, 42, 56), placeDigits(timePanel_, 78, 92)};
    place(timePanel_, picture("9805474"), {30, 5});
    place(timePanel_, picture("9805474"), {66, 5});

    killPanel_ = place(engine::create<Node>(), {358, 370}).hidden();
    place(killPanel_, picture("9805476"), {5, 5});
    killed_ = placeDigits(killPanel_, 50, 67);
    place(killPanel_, picture("9805475"), {78, 5});
    target_ = placeDigits(killPanel_, 89, 104);

    observe(kFightRuleSet, &RuleBoard::onFightRuleInfo);
    observe(kTimeLeftChanged, &RuleBoard::updateLimtTime);
    observe(kKillCountChanged, &RuleBoard::updateKillNum);
    return true;
}

RuleBoard::TwoDigits RuleBoard::placeDigits(Node* panel, float tensX, float unitsX) {
    return {place(panel, picture(digitFrames_[0]), {tensX, 5}), place(panel, picture(digitFrames_[0]), {unitsX, 5})};
}

void RuleBoard::show(const TwoDigits& digits, int number) {
    // Two places hold no more than 99: 120 is shown as 99 and -3 as 00. The clamp also keeps both
    // indices between 0 and 9, so 42 picks frames 4 and 2.
    const auto shown = static_cast<std::size_t>(std::clamp(number, 0, 99));
    digits[0]->setFrame(digitFrames_[shown / 10]);
    digits[1]->setFrame(digitFrames_[shown % 10]);
}

void RuleBoard::onFightRuleInfo(const FightRuleData* rule) {
    if (!rule) return;
    // A limit of zero or less means no clock; its digits are still set, but out of sight.
    timePanel_->setVisible(rule->timeLimit > 0);
    showLimtTime(rule->timeLimit);
    killPanel_->setVisible(rule->type == PassRule::KillCount);
    // A new rule starts the count again from zero.
    showKills({0, rule->killTarget});
}

void RuleBoard::updateLimtTime(const int* centiseconds) {
    if (centiseconds) showLimtTime(*centiseconds);
}

void RuleBoard::updateKillNum(const KillCount* kills) {
    if (kills) showKills(*kills);
}

void RuleBoard::showLimtTime(int centiseconds) {
    const auto parts = clockParts(centiseconds);
    // clock_ needs a pair of digits for each part that clockParts() returns, in the same order.
    for (std::size_t i = 0; i < parts.size(); ++i) show(clock_[i], parts[i]);
}

void RuleBoard::showKills(const KillCount& kills) {
    show(killed_, kills.killed);
    show(target_, kills.target);
}

}  // namespace oblin
