// Bars, clocks and picture numbers.
#include "engine/scene/Stage.h"
#include "support/PackTest.h"
#include "ui/layout/Pictures.h"
#include "ui/widgets/CNaughtyNum.h"
#include "ui/widgets/CTextureWord.h"
#include "ui/widgets/ProgressEx.h"
#include "ui/widgets/TimerWidget.h"

namespace oblin::test {
namespace {

using Quantities = PackTest;
// Puts bars, a countdown clock and picture numbers into a shown scene and checks what they display
// once simulated time has passed. The tests change a value, let game.wait or a stage step run the
// animation, and then read percentages, texts or picture positions. Pictures are found by their
// numeric name, which is a first number plus the index of the glyph.
constexpr std::string_view kBar = "137010312";

TEST_F(Quantities, ABarStaysBetweenEmptyAndFull) {
    struct Case {
        float full, now, delta, value, percent;
        bool result;
    };
    // The new value is cut to the range 0 to full: 9 + 3 becomes 10 and still returns true, 5 - 12
    // becomes 0 and returns false. With a full value of 0 the percentage must come out as 0, not
    // as the result of a division by zero.
    const Case cases[] = {
        {10, 9, 3, 10, 100, true}, {10, 5, -12, 0, 0, false}, {10, 5, 2, 7, 70, true}, {0, 0, 1, 0, 0, true}};
    for (const Case& each : cases) {
        Progress* bar = game.show(progressBar(kBar, {}, each.now, each.full));
        EXPECT_EQ(bar->updateValue(0.5f, each.delta), each.result);
        game.wait(0.6);
        EXPECT_EQ(bar->getNowValue(), each.value);
        EXPECT_FLOAT_EQ(bar->shownPercentage(), each.percent);
    }
}

TEST_F(Quantities, NeitherANewTypeNorAnOldAnimationChangesAValue) {
    Progress* bar = game.show(Progress::create(10, 0, kBar, {}));
    bar->setType(Progress::Type::Bar);
    EXPECT_EQ(bar->getNowValue(), 0);
    bar->updateValue(1, 9);
    // This falls into the one-second animation towards 9. If that ran on, the bar would end at 90
    // and not at 30.
    bar->setNowValue(3);
    game.wait(2);
    EXPECT_FLOAT_EQ(bar->shownPercentage(), 30);
}

TEST_F(Quantities, TheBackBarTrailsTheFrontOne) {
    const auto front = progressBar(kBar, {}, 100), back = progressBar(kBar, {}, 100);
    game.show(ProgressEx::creat(front, back))->updateValue(1, -40);
    EXPECT_FLOAT_EQ(front->shownPercentage(), 60);
    // Half of the second is over, so the back bar has covered half the way from 100 to 60.
    game.wait(0.5);
    EXPECT_NEAR(back->shownPercentage(), 80, 1);
}

struct Alarm : TimerDelegate {
    void onTimerFinished(engine::Node* clock) override {
        // The clock is wound again on the first ring alone; otherwise each end would start another
        // countdown.
        if (++rings == 1) {
            static_cast<TimerWidget*>(clock)->setTimer(0, 0, 2);
            static_cast<TimerWidget*>(clock)->startTimer();
        }
    }
    int rings = 0;
};

TEST_F(Quantities, AClockRingsOncePerCountdownAndCanBeWoundFromItsCallback) {
    Alarm alarm;
    TimerWidget* clock = game.show(TimerWidget::createTimer(kWhite, 1));
    clock->setDelegate(&alarm);
    clock->setTimer(1, 0, 1);
    clock->addTime(0, 1, 0);
    EXPECT_TRUE(game.shows("01:01:01"));

    clock->startTimer();
    // A single step far beyond the 3661 seconds on the clock: the text stops at zero, and the
    // delegate has not been called yet.
    engine::Stage::instance().step(5000);
    EXPECT_TRUE(game.shows("00:00:00"));
    EXPECT_EQ(alarm.rings, 0);
    game.wait(1.5);
    EXPECT_EQ(alarm.rings, 1);
    game.wait(5);
    EXPECT_EQ(alarm.rings, 2);
}

TEST_F(Quantities, DigitsRunLeftToRightAndTheirEscapeTakesTheParentAlong) {
    const engine::Weak<engine::Node> holder = game.show(engine::create<engine::Node>());
    CNaughtyNum* number = holder->addChild(CNaughtyNum::create(1351101001, 99999, {100, 100}, 20, 0.5f));
    number->setNum(105);
    EXPECT_EQ(number->children().size(), 3u);
    EXPECT_EQ(game.findPicture("1351101002")->x(), 100);
    // The 5 is the third digit, two places of 20 * 0.5 to the right of 100.
    EXPECT_EQ(game.findPicture("1351101006")->x(), 120);

    number->playWavingEscapeAction(0, true);
    game.wait(0.75);
    ASSERT_TRUE(holder);
    EXPECT_TRUE(number->children().empty());
    game.wait(0.1);
    EXPECT_FALSE(holder);
}

TEST_F(Quantities, AGlyphTextSkipsStrangersAndLeavesAGapForTheBlank) {
    CTextureWord* word = game.show(redDigits());
    word->showWords(77);
    word->showWords("+x@3");
    ASSERT_EQ(word->children().size(), 2u);
    const engine::Node* plus = game.findPicture("1351001011");
    // Of x and @ one takes no room and the other leaves a gap, so the 3 stands two places after
    // the plus. A place is the picture's width less 2.
    EXPECT_EQ(game.findPicture("1351001004")->x() - plus->x(), 2 * (plus->width() - 2));

    // The yellow digits lie on another sheet.
    game.log.expect("glyph not on its sheet");
    CTextureWord* stray =
        game.show(CTextureWord::create("20000/13510.png", 1350801001, "0123456789", 10, 0, false, 1, 1));
    stray->showWords(5);
    EXPECT_TRUE(stray->children().empty());
    game.log.expect("no picture");
    EXPECT_FALSE(CTextureWord::create("20000/none.png", 1351001001, "0123456789", 10, 0, false, 1, 1));
}

}  // namespace
}  // namespace oblin::test
