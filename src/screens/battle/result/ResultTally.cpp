/*
 * Fills the victory screen in two phases. First showPassEvaluate starts a chain of timers that
 * slides in the empty panels and reports the screen as ready; then start takes the result, and a
 * repeating timer walks through the steps: evaluation, one star a tick, currencies and award
 * cells. After that the timer stops and the cells drive themselves, each landing starting the next
 * fall, until the queue is empty and the finished callback runs. The panels must have been laid
 * out before start, since the currency step looks up their captions.
 */
#include "screens/battle/result/ResultTally.h"

#include "core/MusicManager.h"
#include "model/battle/BattleTopics.h"
#include "model/goods/GoodsId.h"
#include "ui/Layout.h"
#include "ui/widgets/MyActionSprite.h"
#include "ui/widgets/ShowNumTip.h"

namespace oblin {
namespace {

using engine::Node;

constexpr float kStepSeconds = 0.4f;
constexpr int kOnTop = 100;
constexpr Frames kLandingEffect{"tb_902803", "902803", 1, 7, 0.2f};

// Each currency of the award panel: its caption and where its count goes.
struct CurrencyPlace {
    // Also the tag of the caption's node, by which showCurrencies finds it again.
    int goodsId;
    std::string_view caption;
    Vec2 captionAt;
    Vec2 at;
};
constexpr CurrencyPlace kCurrencyPlaces[] = {{currency::kExperience, "10501026", {818, 188}, {888, 188}},
                                             {currency::kYueli, "10501027", {1008, 188}, {1055, 188}},
                                             {currency::kCoin, "10501028", {818, 153}, {888, 153}}};

// A panel is laid out beyond the right edge of the screen.
void slideIn(Node* panel) {
    // A caption laid out at x 818 comes to rest at 448.
    panel->run(act::elasticOut(act::moveBy(0.5f, {-370, 0})));
}

// The node for a panel's values, which shoots in after it.
Node* shootValuesInto(Node* panel) {
    valueSoundCallback("30_113_10_2");
    // The node starts 200 to the right and ends at the panel's origin, so values use the same
    // coordinates as the panel's captions.
    return place(panel, engine::create<Node>(), {200, 0}).run(act::moveTo(0.1f, {}));
}

void addNumber(Node* values, int number, Vec2 start) {
    values->addChild(ShowNumTip::create(number, "135060100", start, 22, 0.8f));
}

Vec2 starPlace(int index) {
    // The first three stars stand at x 523, 566 and 609.
    return {523 + 43 * index, 266};
}

}  // namespace

void valueSoundCallback(std::string_view name) {
    static unsigned playing = 0;
    music().stopEffect(playing);
    playing = music().playSoundWithFile(name);
}

bool ResultTally::init(std::function<void()> finished) {
    finished_ = std::move(finished);
    evaluation_ = place(engine::create<Node>());
    stars_ = place(engine::create<Node>()).z(kOnTop);
    awards_ = place(engine::create<Node>());
    return true;
}

void ResultTally::showPassEvaluate() {
    place(picture("10501037"), {583, 377});
    place(picture("10501020"), {482, 377});
    place(evaluation_, picture("10501022"), {835, 343});
    place(evaluation_, picture("10501023"), {1025, 343});
    place(evaluation_, picture("10501024"), {835, 308});
    place(evaluation_, picture("10501025"), {1025, 308});
    slideIn(evaluation_);
    // The wait equals the half second of the slide, so the next heading appears as the panel comes
    // to rest.
    scheduleOnce(&ResultTally::showPassScore, 0.5f);
}

void ResultTally::showPassScore() {
    place(picture("10501038"), {558, 268});
    place(picture("10501039"), {465, 268});
    scheduleOnce(&ResultTally::showPassAward, 0.25f);
}

void ResultTally::showPassAward() {
    place(picture("10501037"), {583, 222});
    place(picture("10501021"), {482, 222});
    for (const auto& currency : kCurrencyPlaces) {
        place(awards_, picture(currency.caption), currency.captionAt, currency.goodsId);
    }
    slideIn(awards_);
    // Posted as the last panel sets off. The slide goes on for half a second, while the first step
    // waits 0.4 seconds after start.
    post(kResultScreenReady);
}

void ResultTally::start(const InstSucceedMsg& result) {
    // Kept as a copy, because the steps read it on later ticks, after the caller's message may be
    // gone.
    result_ = result;
    step_ = Step::Evaluation;
    starsShown_ = 0;
    schedule(&ResultTally::showUIScheule, kStepSeconds);
}

// With three stars this takes seven ticks: the evaluation, three stars, one that finds no star
// left and moves on, the currencies and the cells.
void ResultTally::showUIScheule() {
    switch (step_) {
        case Step::Evaluation:
            showEvaluation();
            step_ = Step::Stars;
            break;
        case Step::Stars:
            if (!showNextStar()) step_ = Step::Currencies;
            break;
        case Step::Currencies:
            showCurrencies();
            step_ = Step::Cells;
            break;
        case Step::Cells:
            // Stopped first, since the cells step leaves step_ as it is and another tick would
            // queue the awards again.
            unschedule(&ResultTally::showUIScheule);
            showPassStageVaule();
            break;
    }
}

void ResultTally::showEvaluation() {
    static constexpr std::string_view kBadges[] = {"10501035", "10501036"};
    Node* values = shootValuesInto(evaluation_);
    // A badge outside 0 and 1 shows no picture.
    if (result_.badge >= 0 && result_.badge < std::ssize(kBadges)) {
        place(values, picture(kBadges[result_.badge]), {900, 343});
    }
    addNumber(values, result_.highestCombo, {1077, 343});
    // The cast drops a fraction: 75.9 would be shown as 75.
    addNumber(values, static_cast<int>(result_.elapsed), {888, 308});
    addNumber(values, result_.monsterCount, {1077, 308});
}

bool ResultTally::showNextStar() {
    if (starsShown_ >= result_.evaluation) return false;
    // The first star brings a row of background pictures for the whole evaluation; each call then
    // fades one star in over its place. An evaluation of 0 has returned above, so it leaves no row
    // either.
    if (starsShown_ == 0) {
        for (int i = 0; i < result_.evaluation; ++i) place(stars_, picture("10501030"), starPlace(i));
    }
    place(stars_, picture("10501029"), starPlace(starsShown_++)).opacity(0).run(act::fadeIn(0.2f));
    valueSoundCallback("win_star");
    return true;
}

void ResultTally::showCurrencies() {
    Node* values = shootValuesInto(awards_);
    // A currency the fight did not give loses its caption too, so that no caption stands without a count.
    for (const auto& currency : kCurrencyPlaces) {
        const auto award = result_.awards.find(currency.goodsId);
        if (award != result_.awards.end()) {
            addNumber(values, award->second.count, currency.at);
        } else if (Node* caption = awards_->childByTag(currency.goodsId)) {
            caption->setVisible(false);
        }
    }
}

void ResultTally::showPassStageVaule() {
    Vec2 slot{463, 92};
    for (const auto& [goodsId, award] : result_.awards) {
        // An award without an icon takes no slot, so the cells stay side by side at x 463, 544,
        // 625 and so on.
        if (award.icon.empty()) continue;
        place(picture(goodsPictureName("9901003")), slot);
        const auto cell = MyActionSprite::createSprite(goodsPictureName(award.icon));
        cell->setGoodsId(goodsId);
        cell->addNumToBtn(award.count);
        // The cell carries its own landing place, which startPropertyAction reads back when its
        // turn comes.
        cell->setTipShowPos(slot);
        waitingCells_.push_back(cell);
        slot.x += 81;
    }
    startPropertyAction();
}

void ResultTally::startPropertyAction() {
    // Reached after the last landing, or at once when no award had an icon.
    if (waitingCells_.empty()) return finished_();
    const Vec2 slot = waitingCells_.front()->tipShowPos();
    const auto fall = act::parallel({act::sineIn(act::moveTo(0.5f, slot)), act::scaleTo(0.5f, 1)});
    // A cell for the slot at x 463 starts at 483, 150 at one and a half times its size, and
    // shrinks to normal while it falls to 463, 92.
    place(waitingCells_.front(), {slot.x + 20, 150}).scale(1.5f).run(act::sequence({fall, act::call([this, slot] {
                                                                                        PropertyActionEnd(slot);
                                                                                    })}));
    // Dropped from the queue only once it has been placed; until then the queue's reference keeps
    // the cell alive.
    waitingCells_.pop_front();
}

void ResultTally::PropertyActionEnd(Vec2 landing) {
    // Each landing uses the same tag, so the effect of the cell before goes and at most one
    // remains.
    removeChildByTag(kLandingEffectTag);
    place(effect(kLandingEffect), landing, kLandingEffectTag).z(kOnTop);
    post(kScreenShakeDue);
    valueSoundCallback("win_rate");
    music().setBGVolume(0.5f);
    startPropertyAction();
}

}  // namespace oblin
