// The waiting layer, result tips, and Helper's wordings.
#include "core/notify/NotificationCenterEx.h"
#include "model/login/LoginTopics.h"
#include "support/PackTest.h"
#include "support/net/Pack.h"
#include "ui/Layout.h"
#include "ui/WaittingLayer.h"
#include "ui/widgets/TipWidget.h"

namespace oblin::test {
namespace {

using Waiting = PackTest;
using Wordings = PackTest;
using Vocabulary = PackTest;

// Two waits are up, so one hide must leave a layer that still swallows taps, even eleven seconds
// later and with no tip shown. Only the second hide frees the button, although that button joined
// the scene after both layers.
TEST_F(Waiting, BlocksEvenLaterButtonsUntilEveryLayerIsHidden) {
    waitForServer();
    Helper::showWaitting(Helper::WAITING_INFINITY, "never");
    int presses = 0;
    place(&game.scene(), button(kDialogButton), {100, 100}).onPress([&] { ++presses; });

    Helper::hideWaitting();
    game.wait(11);
    game.tap({100, 100});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(game.shownTexts(), "");

    Helper::hideWaitting();
    game.tap({100, 100});
    EXPECT_EQ(presses, 1);
}

TEST_F(Waiting, ATimeOutShowsItsTipAndCallsOnlyAnOwnerThatStillLives) {
    auto owner = engine::create<engine::Node>();
    int calls = 0;
    // Adds 1 when the layer has already gone and 100 when it is still up, so a count of 1 proves
    // both that the call came once and that the layer was taken down before it.
    const WeakCallback retry{owner.get(), [&] { calls += game.find<WaittingLayer>() ? 100 : 1; }};
    Helper::showWaitting(1500, "Too slow", retry);
    game.wait(1.4);
    EXPECT_EQ(calls, 0);
    game.wait(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(game.shows("Too slow"));

    int sent = 0;
    // The reverse of the count in retry: 1 means the layer was up when the request went out, 100
    // that it was not.
    waitThenSend(Helper::WAITING_LONG, retry, [&] { sent += game.find<WaittingLayer>() ? 1 : 100; });
    EXPECT_EQ(sent, 1) << "the layer goes up before the request";
    game.wait(2.9);
    EXPECT_EQ(calls, 1);
    game.wait(0.2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(game.shows(text("TIP_ERROR_SERVER_TIMEOUT")));

    Helper::showWaitting(2000, "", retry);
    // With its owner gone before the 2 seconds are over, the wait still ends and takes its layer
    // down but makes no call, so the count stays at 2. The empty text brings no tip, and the tip
    // of the wait before must have left by now too.
    owner.reset();
    game.wait(2.1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(game.find<WaittingLayer>());
    EXPECT_FALSE(game.find<TipWidget>());
}

// No answer comes over a lost line: every wait gives up at once, one without an end too, and makes its call, but
// shows no time-out tip, as the offer of a new login says what happened.
TEST_F(Waiting, ALostLineEndsEveryWaitAtOnceWithItsCallButNoTip) {
    int calls = 0;
    // Of the three waits only this one carries a call, so the lost line must raise the count to
    // exactly 1.
    waitForServer({&game.scene(), [&] { ++calls; }});
    Helper::showWaitting(Helper::WAITING_INFINITY, "never");
    Helper::showWaittingOnLayer(&game.scene());
    int presses = 0;
    place(&game.scene(), button(kDialogButton), {100, 100}).onPress([&] { ++presses; });

    post(kConnectionLost, tvel::TvelResponse{});
    EXPECT_FALSE(game.find<WaittingLayer>());
    EXPECT_EQ(calls, 1);
    game.tap({100, 100});
    EXPECT_EQ(presses, 1);
    game.wait(11);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game.shownTexts(), "");
}

TEST_F(Waiting, ATaggedLayerOutlastsOtherAnswers) {
    constexpr enumWaitingTag kMail{10013};
    Helper::showWaitingByTag(kMail);
    Helper::hideWaitting();
    EXPECT_TRUE(game.find<WaittingLayer>());
    Helper::hideWaitingByTag(kMail);
    EXPECT_FALSE(game.find<WaittingLayer>());
}

TEST_F(Waiting, EachStopTakesDownOneWaitAndLeavesATaggedLayer) {
    constexpr enumWaitingTag kMail{10013};
    Helper::showWaitingByTag(kMail);
    waitForServer();
    waitForServer(Helper::WAITING_LONG);
    // Each stop undoes one plain wait, so the plain layer is still there after the first stop and
    // gone after the second. The tagged layer is touched by neither.
    stopWaiting();
    EXPECT_TRUE(game.findTag<WaittingLayer>(Helper::kWaitingTag)) << "two waits need two stops";
    stopWaiting();
    EXPECT_FALSE(game.findTag<WaittingLayer>(Helper::kWaitingTag));
    EXPECT_TRUE(game.findTag<WaittingLayer>(kMail));
    EXPECT_EQ(game.shownTexts(), "");
}

TEST_F(Waiting, AnAnswerTakesTheLayerDownAndShowsItsCodesTip) {
    // Code 21 has its own row, while 5 has none and must fall through to the row of kAnyOtherCode.
    // Code 0 means success and shows no tip; it goes first because its check wants no TipWidget at
    // all on the scene.
    static constexpr ResultTip kTips[] = {{21, "WAR_PET_FIVE_ATT_JIN"}, {kAnyOtherCode, "WAR_PET_FIVE_ATT_MU"}};
    for (const auto& [code, tipKey] : {ResultTip{0, ""}, kTips[0], {5, kTips[1].textKey}}) {
        waitForServer();
        const NetworkState state{code};
        EXPECT_EQ(finishRequest(&state, kTips), code == 0);
        EXPECT_FALSE(game.find<WaittingLayer>());
        EXPECT_TRUE(tipKey.empty() ? !game.find<TipWidget>() : game.shows(text(tipKey))) << code;
        game.wait(2);
    }
    waitForServer();
    EXPECT_FALSE(finishRequest(nullptr, kTips));
    EXPECT_FALSE(game.find<WaittingLayer>());
}

// Thousands are cut to tens and millions to hundreds: 123,456 is 123K and shows as 120K,
// 250,000,000 is 250M and shows as 200M. Amounts below 10,000, negative ones among them, stay in
// full.
TEST_F(Wordings, WalletAmountsAreCutToTheirUnit) {
    // As the wallet bar reads them: the figure and its unit make a round number, cut down, never up.
    const std::pair<int, std::string_view> cases[] = {
        {-20000, "-20000"}, {9999, "9999"},         {10'000, "10K"},       {19'920, "10K"},
        {123'456, "120K"},  {99'999'999, "99990K"}, {100'000'000, "100M"}, {250'000'000, "200M"}};
    for (const auto& [amount, shown] : cases) EXPECT_EQ(Helper::formatNumOfWallet(amount), shown) << amount;
}

TEST_F(Wordings, AClosedFunctionSaysWhatOpensIt) {
    // The first four rows give one case for each opening style. Row 5 points at level 99, which
    // tbl_level lacks, row 6 has the unknown style 9, and the seventh round asks for an id that
    // has no row.
    replaceTable("tbl_openfunc", "ID, OPEN_STYLE, OPEN_PARA", "(1,1,12), (2,2,7), (3,3,8), (4,4,8), (5,2,99), (6,9,1)");
    replaceTable("tbl_level", "ID, LEVEL_NAME", "(7, 'Cave')");
    replaceTable("tbl_task_basicconf", "ID, NAME", "(8, 'Errand')");
    const std::string_view expected[] = {"Opens at level\u00A012.",
                                         "Finish Cave to open this.",
                                         "Accept Errand to open this.",
                                         "Finish Errand to open this.",
                                         "kept",
                                         "kept",
                                         "kept"};
    for (int id = 1; std::string_view warning : expected) {
        // A call that finds no warning must return false and leave the string as it was, which
        // this start value shows.
        std::string out = "kept";
        EXPECT_EQ(Helper::getWarningByOpenFuncID(out, id++), warning != "kept");
        EXPECT_EQ(out, warning);
    }
}

TEST_F(Vocabulary, AMissingPictureIsReportedAndLeavesAButtonThatWorks) {
    game.log.expect("no-such-button");
    game.log.expect("no-such-panel");
    int presses = 0;
    EXPECT_EQ(game.show(nineSlice("no-such-panel", {200, 100}))->size(), Size(200, 100));
    place(&game.scene(), darkButton("no-such-button"), {100, 100}).onPress([&] { ++presses; });
    game.look();
    game.tap({100, 100});
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(hasPicture("not-reported"));
}

TEST_F(Vocabulary, AnItemCarriesItsCaptionInEveryStateItHas) {
    const auto item = pictureItem({"9901010", "9901009", "9905049"}, kOkCaption);
    for (const engine::Node* state : {item->normalPicture(), item->selectedPicture(), item->disabledPicture()}) {
        ASSERT_EQ(state->children().size(), 1u);
        EXPECT_EQ(state->children().front()->worldBox().center(), state->worldBox().center());
    }
    EXPECT_FALSE(pictureItem({"9901010"})->selectedPicture());
}

TEST_F(Vocabulary, EffectsOfOneSheetKeepTheirOwnFramesAndASingleRunEnds) {
    EXPECT_NE(qualityGlow(2)->frame(), qualityGlow(3)->frame());
    bool done = false;
    // The weak pointer turns null once the sprite is gone, so it shows that a single run removes
    // itself. The run has to end between 0.5 and 0.7 seconds, with the call made by then.
    const engine::Weak<engine::Sprite> once = game.show(effect({"tb_900300", "900301", 1, 4}, [&] { done = true; }));
    game.wait(0.5);
    EXPECT_TRUE(once && !done);
    game.wait(0.2);
    EXPECT_TRUE(!once && done);
}

}  // namespace
}  // namespace oblin::test
