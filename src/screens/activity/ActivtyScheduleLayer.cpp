/*
 * Requests the day's schedule, builds the duty list, score bar and lottery wheel from the first
 * accepted answer, and then plays the draws. A draw passes through several methods: draw locks the
 * button and sends the request, onDrawn gives the wheel the cell to stop at, update moves the
 * frame step by step, and endDraw shows the award once the wheel has landed. The awards and cells
 * share one index throughout, which is also the wheel's position.
 */
#include "screens/activity/ActivtyScheduleLayer.h"

#include <fmt/core.h>

#include "base/Clock.h"
#include "core/Ladder.h"
#include "engine/scene/Stage.h"
#include "net/NetworkManager.h"
#include "screens/activity/ActivtyScheduleWidget.h"
#include "ui/Layout.h"
#include "ui/widgets/CFlyingText.h"
#include "ui/widgets/MyActionSprite.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/ShowNumTip.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr std::string_view kDigits = "135080100";
constexpr Color kDimmed{166, 166, 166};
constexpr TextStyle kChances = rounded(17, kGreen);
constexpr Frames kFrame{"tb_900124", "900124", 1, 7};
constexpr Vec2 kFrameLift{0, 7};
constexpr int kFrameZ = 99;
constexpr Vec2 kWheelAt{568, 196};
constexpr int kPointerZ = 9;
constexpr int kMilestones = 7;
constexpr int kPointsAMilestone = 20;
constexpr float kMilestoneSpacing = 13;
constexpr float kRowHeight = 37.25f;
constexpr float kFlyingWordsRoom = 240;

// Clockwise from the top left: the top row, the right column down, the bottom row back, the left column up.
Vec2 cellPosition(int index) {
    // Neighbouring cells are 78 apart. Indices 0 to 3 run from x 449 to 683 along the top, 4 and 5
    // go down from y 233 to 155, 6 to 9 run back from x 683 to 449, and 10 and 11 climb from y 155
    // to 233.
    if (index <= 3) return {449.0f + 78 * index, 321};
    if (index <= 5) return {710, 233.0f - 78 * (index - 4)};
    if (index <= 9) return {1151.0f - 78 * index, 66};
    return {417, 233.0f - 78 * (11 - index)};
}

}  // namespace

bool ActivtyScheduleLayer::init() {
    // Read before the request, since building the duties and the score bar needs them.
    configs_ = readScheduleConfigs();
    observe(kScheduleEvent, &ActivtyScheduleLayer::onScheduleEvent);
    waitThenSend([] { network().postActivtySchedule(); });
    return true;
}

void ActivtyScheduleLayer::onScheduleEvent(const NotifyData* data) {
    if (!data) return;
    // Only an accepted schedule sets built_, so after a refused one a later answer can still build
    // the tab, while a second accepted one is ignored. The waiting ends in either case.
    if (data->is(ScheduleEvent::Schedule) && !built_) {
        stopWaiting();
        const auto* schedule = data->as<ActivitySchedule>();
        // A refused day is no day: the tab stays empty, as without an answer.
        if (schedule && schedule->result == 0) build(*schedule);
    } else if (data->is(ScheduleEvent::Drawn)) {
        if (const auto* result = data->as<LotteryResult>()) onDrawn(*result);
    }
}

void ActivtyScheduleLayer::build(const ActivitySchedule& schedule) {
    built_ = true;
    place(nineSlice("9905035", {762, 415}), {400, 225}).anchor(kMiddle);
    buildDuties(schedule);
    // A negative score is shown as 0.
    buildScore(std::max(schedule.score, 0));
    buildWheel(schedule);
}

void ActivtyScheduleLayer::buildDuties(const ActivitySchedule& schedule) {
    auto* panel = place(nineSlice("9905035", {336, 401}), {194, 226}).anchor(kMiddle).get();
    place(picture("14301013"), {193, 404});
    auto* list =
        place(panel, kit::UiListBox::createWithSize({336, 277}, 0, kit::UiStyleEnum::Vertical), {174, 226}).get();
    list->setItemAlignment(kit::UiListBox::Alignment::Center);
    list->setTouchMoveDelegate(this, kRowHeight, 6, 298, 0, 1);
    for (const ScheduleDuty& duty : dutyOrder(schedule.duties, configs_)) {
        // at() throws for an id without a config, so dutyOrder must return only duties that have
        // one.
        list->addItem(ActivtyScheduleWidget::create(duty, configs_.at(duty.id)));
    }
}

void ActivtyScheduleLayer::buildScore(int score) {
    place(picture("14301022"), {193, 68});
    place(ShowNumTip::create(score, kDigits, {}, 19, 0.7f), {152, 68});
    place(picture("14301023"), {570, 399});
    place(picture("14301008"), {570, 410});
    auto* bar =
        place(Progress::create(static_cast<float>(fullScore(configs_)), static_cast<float>(score), "14301009", {}),
              {570, 410})
            .with([](Progress& progress) { progress.fillFromLeft(); })
            .get();
    for (int milestone = 1; milestone <= kMilestones; ++milestone) {
        // The marks run from x 392 for 0 points to x 746 for 120, in steps of 59 and 20 points.
        const float x = 333.0f + 59 * milestone;
        const int points = kPointsAMilestone * (milestone - 1);
        place(picture("14301011"), {x, 410});
        // Centred under its mark: the last one would otherwise run out of the bar's frame.
        const float firstDigit = -kMilestoneSpacing * static_cast<float>(std::to_string(points).size() - 1) / 2;
        // Digits are 13 apart and placed from the first one, so "120" starts at -13 and "20" at
        // -6.5, while "0" stays at 0.
        place(ShowNumTip::create(points, kDigits, {firstDigit, 0}, kMilestoneSpacing, 0.5f), {x, 388});
    }
    // Where today's score has come to.
    Vec2 reached;
    // The point is relative to the bar, so the mark is placed inside it; if the bar gives no
    // point, there is no mark.
    if (bar->getPosPoint(reached)) place(bar, picture("14301011"), reached);
}

void ActivtyScheduleLayer::buildWheel(const ActivitySchedule& schedule) {
    place(picture("14301012"), {569, 196});
    chances_ = std::max(schedule.chances, 0);
    placeLotteryButton(chances_ > 0);
    place(label(text("ACTIVTY_SCHEDULE_LOTTERY_REMAIN"), kChances), {508, 122}).anchor(kLeftMiddle);
    chancesFigure_ = place(label(chances_, kChances), {616, 122}).anchor(kLeftMiddle);

    awards_ = shuffledAwards(schedule.awards);
    // If the shuffle yields nothing, the awards keep the order they came in.
    if (awards_.empty()) awards_ = schedule.awards;
    for (std::size_t index = 0; index < awards_.size(); ++index) {
        const LotteryAward& award = awards_[index];
        auto cell = MyActionSprite::createSprite(award);
        // Pushed even when the sprite is null or lies beyond the last cell, so that cells_[i]
        // always belongs to awards_[i].
        cells_.push_back(cell.get());
        if (!cell || index >= LotteryWheel::kMostCells) continue;
        cell->setTag(award.uid);
        cell->addNumToBtn(award.amount);
        if (award.available == 0) cell->setGreyColor();
        const Vec2 at = cellPosition(static_cast<int>(index));
        cell->setTipShowPos(at);
        place(cell, at);
    }
    // Without awards there is no wheel, which is why draw, onDrawn and update check for it. It
    // also keeps the remainder below from dividing by zero.
    if (awards_.empty()) return;
    const int cells = std::min<int>(static_cast<int>(awards_.size()), LotteryWheel::kMostCells);
    // The clock picks the starting cell: with 12 cells, 1234567 ms gives cell 7.
    wheel_ = std::make_unique<LotteryWheel>(cells, static_cast<int>(Clock::milliseconds() % cells));
    frame_ = place(loopingEffect(kFrame), {}).z(kFrameZ).get();
    moveFrameTo(wheel_->current());
    scheduleUpdate();
}

void ActivtyScheduleLayer::placeLotteryButton(bool usable) {
    if (lottery_) lottery_->removeFromParent();
    lottery_ = usable ? place(button({"14301003", "14301005", "14301004"}), kWheelAt).onPress([this] { draw(); }).get()
                      : place(button({"14301006", "14301006"}), kWheelAt).enabled(false).get();
    // The pointer is a child of the button and goes with it, so it has to be made anew each time
    // the button is replaced.
    pointer_ = place(lottery_, picture("14301014")).z(kPointerZ).get();
    if (!usable) pointer_->setTint(kDimmed);
}

// An empty place keeps its index: the frame stands where its cell would.
void ActivtyScheduleLayer::moveFrameTo(int index) {
    const MyActionSprite* cell = cells_[index];
    frame_->setPosition((cell ? cell->getBtnPostion() : cellPosition(index)) + kFrameLift);
}

void ActivtyScheduleLayer::draw() {
    // If the wheel turns the draw down, nothing is sent and the button stays as it is.
    if (!wheel_ || !wheel_->draw()) return;
    pointer_->setTint(kDimmed);
    lottery_->setEnable(false);
    lottery_->setUnselect();
    network().postActivtyScheduleLottery();
}

// Only while a draw waits for it; a uid that no cell shows is no answer.
void ActivtyScheduleLayer::onDrawn(const LotteryResult& result) {
    if (result.result != 0 || !wheel_ || !wheel_->isDrawing()) return;
    // Only cells that the wheel can reach are searched; awards beyond them have no place on
    // screen.
    const int shown = std::min<int>(static_cast<int>(awards_.size()), LotteryWheel::kMostCells);
    for (int index = 0; index < shown; ++index) {
        if (awards_[index].uid == result.uid && wheel_->setTarget(index)) {
            // The count drops as soon as the answer is accepted, but the label changes only in
            // endDraw, so the figure doesn't fall before the wheel has landed.
            --chances_;
            return;
        }
    }
}

void ActivtyScheduleLayer::update(float dt) {
    if (!wheel_) return;
    const LotteryWheel::Step step = wheel_->step(dt);
    // The frame is moved before the landing is handled, so it already stands on the winning cell
    // when the award appears.
    if (step.movedTo) moveFrameTo(*step.movedTo);
    // The player can try again. No chance is lost, because only onDrawn takes one off.
    if (step.timedOut) {
        showTipOf("ACTIVTY_SCHEDULE_LOTTERY_NO_RETURN");
        lottery_->setEnable(true);
        pointer_->setTint(kWhite);
    }
    if (step.landed) endDraw();
}

void ActivtyScheduleLayer::endDraw() {
    const int index = wheel_->current();
    const LotteryAward& award = awards_[index];
    // An empty place has nothing to grey out and no words to show, but the chances and the button
    // below are still updated.
    if (MyActionSprite* cell = cells_[index]) {
        cell->setGreyColor();
        std::vector<CFlyingTextInfo> lines(1);
        lines.front().initByGoodsID(award.goodsId, award.amount);
        // The words run to the right of where they start, so a cell of the right column starts them farther left.
        Vec2 start = cell->tipShowPos();
        // On a screen 800 wide the limit is 560: a cell at x 710 starts its words at 560, while
        // one at 449 keeps its own position.
        start.x = std::min(start.x, Helper::visibleSize().width - kFlyingWordsRoom);
        auto flying = CFlyingText::create(std::move(lines), 20, start);
        if (engine::Scene* scene = engine::Stage::instance().runningScene()) {
            // Added to the scene, not to this layer, so the words don't depend on the layer
            // staying open.
            scene->addChild(flying, ladder::kFlyingGoods, ladder::kFlyingGoods)->startToFly();
        }
    }
    chancesFigure_->setText(fmt::format("{}", chances_));
    // After the last chance the button is replaced by its unusable form and the hint is posted;
    // the wheel is not set walking again.
    if (chances_ < 1) {
        placeLotteryButton(false);
        post(kScheduleEvent, NotifyData{ScheduleEvent::Hint, 0});
        return;
    }
    lottery_->setEnable(true);
    pointer_->setTint(kWhite);
    wheel_->walk();
}

}  // namespace oblin
