/*
 * Drives the sweep screen against a sandbox server and compares what the screen shows with what
 * the server holds. A test prepares the hero with startWith, which starts the game in the city,
 * then opens the screen, presses its buttons and reads either the widgets or hero(). The expected
 * numbers rest on a turn that takes 180 seconds and 5 stamina. Time passes in two ways:
 * advanceClock moves the sandbox's clock, while wait lets the game itself run on. Where a case
 * needs a particular reply, answerNext sets it for the next request of that command.
 */
#include "ScreenButton.h"
#include "engine/text/Label.h"
#include "model/player/CPersonalInfo.h"
#include "screens/common/Screens.h"
#include "screens/instances/CleanUpInstUILayer.h"
#include "support/Game.h"
#include "ui/Helper.h"
#include "ui/kit/UiListBox.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/DialogWidget.h"
#include "ui/widgets/TextFieldTTFWithCursor.h"
#include "ui/widgets/TimerWidget.h"
#include "ui/widgets/TipWidget.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;

constexpr int kStart = 3501;
constexpr int kSpeedUp = 3503;
using Tag = CleanUpInstUILayer::Tag;
constexpr int kMossyTrail = 101;

// A blank at the end of a text of the pack is a no-break space.
std::string worded(std::string words) {
    // The pack's text has an underscore where the screen shows U+00A0, so the raw text would not
    // match what is shown. The parameter is a copy, so the caller's string stays as it was.
    Helper::replaceString(words, "_", "\u00A0");
    return words;
}

std::string turnTitle(int turn) {
    return text("HANGUP_AWARD_HEAD") + std::to_string(turn) + text("HANGUP_AWARD_TAIL");
}

class Sweeping : public GameTest {
protected:
    // The stars are set before prepare runs, so a test can still change them. The check is needed
    // because calling an empty std::function throws.
    void startWith(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.stars[kMossyTrail] = 2;
            if (prepare) prepare(hero);
        });
    }
    void open() {
        auto* sweep = dynamic_cast<CleanUpInstUILayer*>(openScreen(screen::kSweep));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's next
        // lines still run.
        ASSERT_TRUE(sweep);
        sweep->setInstAndTask(kMossyTrail, -1);
        game.settle();
    }
    CleanUpInstUILayer* screen() { return game.find<CleanUpInstUILayer>(); }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }

    Button* button(engine::Tag tag) { return screenButton(game, tag); }
    // The button is looked up before the tap because a null pointer would be dereferenced there.
    void press(engine::Tag tag) {
        ASSERT_TRUE(button(tag)) << "button " << tag.value;
        game.tap(&button(tag)->item());
    }
    // The server tells the client in a push of its own.
    void setStamina(int stamina) {
        game.sandbox->alterHero(Game::kHeroName, [&](Sandbox::Hero& h) { h.stamina = stamina; });
        // The alteration is made on the server's side; without this wait the next press could
        // still be judged by the client's old stamina.
        game.await([&] { return player().stamina == stamina; });
    }
    // Checks the buttons that must be gone as well as those that must be there. A mixture is
    // neither running nor idle, so a false isRunning() does not imply isIdle().
    bool isRunning() { return button(Tag::Stop) && button(Tag::SpeedUp) && !button(Tag::Start); }
    bool isIdle() { return button(Tag::Start) && !button(Tag::Stop) && !button(Tag::SpeedUp); }
    // Empty while the field is hidden.
    std::string count() {
        const auto* field = game.find<TextFieldTTFWithCursor>();
        return field ? field->getString() : "";
    }
    void typeCount(std::string_view turns) {
        game.tap(game.find<TextFieldTTFWithCursor>());
        // Clears up to three characters; a longer number would keep its first digits in front of
        // the typed ones.
        game.backspace(3);
        game.type(turns);
    }
    std::string countdown() {
        const TimerWidget* clock = game.find<TimerWidget>();
        // Two digits for each part give a fixed width, so a test can cut off the seconds with
        // substr(0, 6).
        return fmt::format("{:02}:{:02}:{:02}", clock->hours(), clock->minutes(), clock->seconds());
    }
};

TEST_F(Sweeping, ASweepRunsTurnByTurnAndCanBeFinishedAtOnce) {
    startWith();
    open();
    game.screenshot("sweep-order");
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(count(), "4");
    EXPECT_TRUE(game.shows(text("HANGUP_TIP_CANGET")) && game.shows(text("HANGUP_TIP_TIPTITILE")));

    press(Tag::Start);
    EXPECT_TRUE(isRunning());
    // Four turns of three minutes each.
    EXPECT_EQ(countdown(), "00:12:00");
    // The whole sweep is paid for at the start: 4 turns at 5 stamina take 20 from 120.
    EXPECT_EQ(hero().stamina, 100);
    EXPECT_FALSE(game.shows(text("HANGUP_TIP_TIPTITILE")));

    // Exactly one turn's length, so turn 1 is over while three others keep the sweep running.
    game.sandbox->advanceClock(180s);
    EXPECT_TRUE(game.awaitText(turnTitle(1)));
    EXPECT_TRUE(isRunning());
    game.screenshot("sweep-running");

    // The title of a turn is plain, as its lines are.
    const auto* title = dynamic_cast<const engine::Label*>(game.findText(turnTitle(1)));
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->font().bold);

    // The question stands in the dialog's title bar.
    const int yuanbao = hero().yuanbao;
    press(Tag::SpeedUp);
    const engine::Node* question = game.findText(worded(text("HANGUP_TIP_SPEEDUP_HEAD")));
    const engine::Node* bar = game.findPicture("9905016");
    ASSERT_TRUE(question && bar && game.findTag<DialogWidget>(Tag::SpeedUpDialog));
    EXPECT_EQ(question->parent(), bar->parent());
    // Sharing a parent does not prove the place, since siblings may lie anywhere in it; the boxes
    // must overlap too.
    EXPECT_TRUE(question->worldBox().intersects(bar->worldBox()));
    game.screenshot("sweep-speed-up");
    press(DialogWidget::kConfirmTag);
    EXPECT_TRUE(isIdle());
    // The list glides on until the newest turn shows to its last line.
    game.wait(1);
    ASSERT_TRUE(game.shows(turnTitle(4)));
    const engine::Node* newest = game.findText(turnTitle(4))->parent();
    // Heights grow upwards, so the smallest y among the block's children is the bottom of its last
    // line. Starting from the block's top edge lets any child below it lower the value.
    float lowest = newest->worldBox().top();
    for (const auto& line : newest->children()) lowest = std::min(lowest, line->worldBox().y);
    EXPECT_GE(lowest, game.findTag(Tag::TurnList)->worldBox().y);
    // One item for each turn: the first came while the sweep ran, the other three with the
    // speed-up.
    EXPECT_EQ(game.findTag<com::tavelin::UiListBox>(Tag::TurnList)->getItemCount(), 4);
    EXPECT_LT(hero().yuanbao, yuanbao);
    // The client must have taken over the new balance, not merely the server.
    EXPECT_EQ(player().yuanbao, hero().yuanbao);
    EXPECT_FALSE(hero().sweep.isRunning());
    game.screenshot("sweep-sped-up");

    // Another sweep may start at once.
    press(Tag::Start);
    EXPECT_TRUE(isRunning());
}

TEST_F(Sweeping, TheSpeedUpCostsEveryMinuteBegunAndNeedsAMinutesYuanbao) {
    startWith([](Sandbox::Hero& h) { h.yuanbao = 1; });
    open();
    // The reply leaves 122 seconds at 2 yuanbao a minute. Two full minutes and 2 seconds count as
    // three minutes, so the price is 3 * 2 = 6.
    game.sandbox->answerNext(kStart, R"({"res":0,"totaltime":122,"yuanbao":2})");
    press(Tag::Start);
    press(Tag::SpeedUp);
    EXPECT_TRUE(game.shows(worded(text("HANGUP_TIP_SPEEDUP_HEAD")) + "6"));
    press(DialogWidget::kCancelTag);

    // Afterwards no more than 120 seconds are left, which are two minutes, and the price falls to
    // 2 * 2 = 4.
    game.wait(1);
    press(Tag::SpeedUp);
    EXPECT_TRUE(game.shows(worded(text("HANGUP_TIP_SPEEDUP_HEAD")) + "4"));
    press(DialogWidget::kConfirmTag);
    EXPECT_TRUE(game.shows(text("HANGUP_ERROR_YUANBAO")));
    // The hero's 1 yuanbao is compared with the price on the client, so no request goes out and
    // the sweep continues.
    EXPECT_TRUE(game.sandbox->requests(kSpeedUp).empty());
    EXPECT_TRUE(isRunning());
}

TEST_F(Sweeping, StoppingAsksFirstAndTheCloseButtonStopsBeforeItCloses) {
    startWith();
    open();
    press(Tag::Start);

    press(Tag::Stop);
    EXPECT_TRUE(game.shows(text("HANGUP_TIP_STOPORNOT")));
    press(DialogWidget::kCancelTag);
    EXPECT_TRUE(isRunning());

    // While a sweep runs, the close button asks too, and a cancel must leave both the sweep and
    // the screen in place.
    game.tapPicture(kCloseButton.normal);
    press(DialogWidget::kCancelTag);
    EXPECT_TRUE(screen() && isRunning());

    game.tapPicture(kCloseButton.normal);
    press(DialogWidget::kConfirmTag);
    EXPECT_FALSE(screen());
    // No turn was finished, so all 20 stamina come back on top of the 100 that were left.
    EXPECT_EQ(hero().stamina, 120);
    EXPECT_FALSE(hero().sweep.isRunning());
}

TEST_F(Sweeping, AStopThatIsRefusedKeepsTheSweepAndTheScreen) {
    startWith();
    open();
    press(Tag::Start);
    // The screen may close only once the server has agreed to the stop; with this refusal it has
    // to stay open with its buttons unchanged.
    game.sandbox->answerNext(3505, R"({"res":1})");
    game.tapPicture(kCloseButton.normal);
    press(DialogWidget::kConfirmTag);
    EXPECT_TRUE(game.shows(text("HANGUP_ERROR_STOP")));
    EXPECT_TRUE(screen() && isRunning());
}

TEST_F(Sweeping, TheStaminaCapsTheTurnsOrIsOfferedForSale) {
    startWith([](Sandbox::Hero& h) { h.stamina = 12; });
    open();
    press(Tag::Start);
    ASSERT_EQ(game.sandbox->requests(kStart).size(), 1u);
    // Twelve stamina pay for 12 / 5 = 2 whole turns, so 2 are ordered in place of the usual 4, and
    // 12 - 10 = 2 stamina remain.
    EXPECT_EQ(game.sandbox->requests(kStart)[0].body, R"({"id":101,"type":2,"count":2,"issell":0})");
    EXPECT_EQ(hero().stamina, 2);

    press(Tag::Stop);
    press(DialogWidget::kConfirmTag);
    EXPECT_EQ(count(), "2");
    // One short of the 5 that a single turn costs, so no turn can be ordered and the question
    // about buying comes up.
    setStamina(4);
    press(Tag::Start);
    EXPECT_TRUE(game.shows(worded(text("HANGUP_TIP_BUYTHEW_TITLE") + text("HANGUP_TIP_BUYTHEW_TAIL"))));
    // Still the first order alone: the question comes before anything is sent.
    EXPECT_EQ(game.sandbox->requests(kStart).size(), 1u);
    press(DialogWidget::kCancelTag);

    // Yes leads to the HUD's offer of stamina, and with what it buys the typed turns are ordered.
    press(Tag::Start);
    press(DialogWidget::kConfirmTag);
    ASSERT_TRUE(game.find<DialogWidget>());
    press(DialogWidget::kConfirmTag);
    // The purchase is settled by the server, so the client's stamina has to be awaited before
    // three turns can be ordered.
    EXPECT_TRUE(game.await([&] { return player().stamina > 4; }));
    typeCount("3");
    press(Tag::Start);
    ASSERT_EQ(game.sandbox->requests(kStart).size(), 2u);
    EXPECT_EQ(game.sandbox->requests(kStart)[1].body, R"({"id":101,"type":2,"count":3,"issell":0})");
}

TEST_F(Sweeping, AllTheStaminaIsOrderedWithTheSecondMode) {
    startWith([](Sandbox::Hero& h) { h.stamina = 17; });
    open();
    game.tap(game.findPicture("9905017"));
    press(Tag::Start);
    ASSERT_EQ(game.sandbox->requests(kStart).size(), 1u);
    EXPECT_EQ(game.sandbox->requests(kStart)[0].body, R"({"id":101,"type":1,"count":0,"issell":0})");
    // In this mode the order carries no number of turns. Seventeen stamina give three turns, 3 * 3
    // = 9 minutes, and the odd 2 stamina buy nothing.
    EXPECT_EQ(countdown(), "00:09:00");
}

TEST_F(Sweeping, TheServersRefusalsAreToldAndOnlyARunningSweepRuns) {
    // Four turns are ordered. The sweep that was running already counts its own: 400 seconds are three turns.
    const struct {
        const char* reply;
        std::string_view tip;
        // Tells whether the screen must show a running sweep after the reply, which is so just for
        // the refusal that reports time left.
        bool runs;
    } cases[] = {
        {R"({"res":4,"totaltime":400,"yuanbao":1})", "HANGUP_ERROR_UPDATE_4", true},
        {R"({"res":2,"totaltime":0,"yuanbao":1})", "HANGUP_ERROR_UPDATE_2", false},
        {R"({"res":-1,"totaltime":0,"yuanbao":1})", "", false},
    };
    startWith();
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.reply);
        open();
        game.sandbox->answerNext(kStart, refusal.reply);
        press(Tag::Start);
        // An empty key stands for a refusal that is passed over in silence, so no tip at all may
        // be up.
        if (refusal.tip.empty()) {
            EXPECT_FALSE(game.find<TipWidget>());
        } else {
            EXPECT_TRUE(game.shows(text(refusal.tip)));
        }
        EXPECT_EQ(isRunning(), refusal.runs);
        EXPECT_EQ(isIdle(), !refusal.runs);
        if (refusal.runs) {
            // Two turns fill 360 seconds, so 400 reach into a third; the 4 turns that were ordered
            // must not show.
            EXPECT_EQ(game.findTag(Tag::TurnsLeft)->shownText(), "3");
        }
        // The next case needs a screen of its own, and a tip still up from this one would spoil
        // the check that no tip is shown.
        screen()->removeFromParent();
        game.wait(2);
    }
}

TEST_F(Sweeping, AnInstanceThatCannotBeSweptClosesTheScreen) {
    startWith();
    game.sandbox->answerNext(3500, R"({"res":0,"mi":[]})");
    open();
    EXPECT_TRUE(screen());

    auto* sweep = dynamic_cast<CleanUpInstUILayer*>(openScreen(screen::kSweep));
    sweep->setInstAndTask(105, -1);  // never cleared: the server does not answer
    // The clock is let go before the wait, during which the unanswered request has to run into its
    // timeout. open() is not used here because it would settle the game first.
    game.holdsClock = false;
    game.wait(3);
    EXPECT_FALSE(screen());
    EXPECT_TRUE(game.shows(text("TIP_ERROR_SERVER_TIMEOUT")));
}

TEST_F(Sweeping, ASweepThatRanWhileHeWasAwayIsShownOnEntering) {
    const std::int64_t now = game.sandbox->now();
    startWith([&](Sandbox::Hero& h) {
        h.stamina = 100;
        // 190 seconds are one whole turn and 10 seconds of the second.
        h.sweep = {.instance = kMossyTrail, .mode = 2, .turns = 4, .startedAt = now - 190};
    });
    // startWith alone has brought the screen up; the test never calls open().
    ASSERT_TRUE(screen());
    game.screenshot("sweep-while-away");
    EXPECT_TRUE(isRunning());
    EXPECT_TRUE(game.shows(turnTitle(1)));
    EXPECT_FALSE(game.shows(turnTitle(2)));
    // Of 4 * 180 = 720 seconds, 530 are left, which is 8:50. Seconds may pass while the game
    // starts, so they are not compared.
    EXPECT_EQ(countdown().substr(0, 6), "00:08:");  // 530 seconds left: three turns
    EXPECT_EQ(game.findTag(Tag::TurnsLeft)->shownText(), "3");

    // 190 + 170 = 360 seconds, the end of the second turn.
    game.sandbox->advanceClock(170s);
    EXPECT_TRUE(game.awaitText(turnTitle(2)));
}

TEST_F(Sweeping, ASweepThatEndedWhileHeWasAwayListsItsTurns) {
    const std::int64_t now = game.sandbox->now();
    // Three turns need 540 seconds and 1000 have passed, so the sweep is over before he enters.
    startWith(
        [&](Sandbox::Hero& h) { h.sweep = {.instance = kMossyTrail, .mode = 1, .turns = 3, .startedAt = now - 1000}; });
    ASSERT_TRUE(screen());
    EXPECT_TRUE(isIdle());
    for (const int turn : {1, 2, 3}) EXPECT_TRUE(game.shows(turnTitle(turn))) << turn;
    // The hint of an idle screen without turns gives way to the list, although the screen is idle.
    EXPECT_FALSE(game.shows(text("HANGUP_TIP_TIPTITILE")));
}

}  // namespace
}  // namespace oblin::test
