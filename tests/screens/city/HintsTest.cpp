/*
 * Checks the dots and glows that tell the player something is waiting. The HUD learns of it in two
 * ways: from answers to what it asks at login, which a test must queue before the city starts, and
 * from later pushes, which push() sends and waits for. Tests of a single hint begin with
 * startQuietWith(), so that nothing else is lit.
 */
#include "screens/common/Hints.h"

#include "HudTest.h"
#include "model/activity/ActivitySchedule.h"
#include "model/activity/Benefits.h"
#include "model/activity/CurActivityInfo.h"
#include "model/activity/FirstCost.h"
#include "model/activity/Funds.h"
#include "model/activity/NewServerActivities.h"
#include "model/awards/AwardCentre.h"
#include "model/mail/Mailbox.h"
#include "model/tasks/DailyTasks.h"

namespace oblin::test {
namespace {

// The server's commands, used both to queue an answer to a request and to send a push.
enum Command {
    kSalary = 2100,
    kMail = 2302,
    kLoginAward = 2403,
    kDailyTask = 2907,
    kSchedule = 3702,
    kNewServer = 3901,
    kFirstRecharge = 4200,
    kFunds = 4302,
    kBenefits = 4700,
    kOnlinePvp = 5006,
};

class Hints : public HudTest {
protected:
    bool hasDot(engine::Tag tag) { return hasHint(shown(tag), kDotHint); }
    bool glows(engine::Tag tag) { return hasHint(shown(tag), kGlowHint); }
};

TEST_F(Hints, WhatWaitsAtLoginIsMarkedUntilTheServerSaysOtherwise) {
    const std::pair<int, const char*> answers[] = {
        {kLoginAward, R"({"CUR":1,"IR":0})"},
        {kMail, R"({"RES":0,"SHINE":1})"},
        {kDailyTask, R"({"RES":0,"S":0})"},
        {kSchedule, R"({"F":1})"},
        {kOnlinePvp, R"({"res":0,"st":0})"},
        {kNewServer, R"({"RES":0,"T":594000,"L":[{"T":6}]})"},
        {kFirstRecharge, R"({"RES":0,"C":0})"},
        {kFunds, R"({"RES":0,"NL":[{"N":"Spring","T":1}]})"},
        {kBenefits, R"({"RES":0,"L":[{"T":1,"P":1}]})"},
    };
    // Queued before the city starts, because the client asks these questions on its way in.
    for (const auto& [command, json] : answers) game.sandbox->answerNext(command, json);
    startWith({4, 6, 12, 17, 20, 42, 43, 44, 106, 110, 112, 115, 119, 312});
    hud().createOnlineAwardBtn();
    toggleMenu();
    game.screenshot("hud-everything");

    for (const int id : {func::kAwards, func::kMail, func::kTasks, func::kSchedule, func::kActivities}) {
        EXPECT_TRUE(hasDot(id)) << id;
    }
    EXPECT_FALSE(hasDot(func::kBag));
    EXPECT_TRUE(hasDot(HudTag::NewServer));
    EXPECT_TRUE(glows(HudTag::VipBenefits) && glows(HudTag::Benefits) && glows(HudTag::FirstRecharge));

    push(kSchedule, R"({"F":0})", kScheduleEvent);
    push(kOnlinePvp, R"({"res":0,"st":1})", kActivityStateChanged);
    // Posted inside the client, unlike the two pushes above; the mail's dot goes when the mail is
    // opened.
    post(kDailyTaskEvent, {DailyTaskEvent::HintOff, DailyTaskCompletion{0, 1}});
    hud().openEMail();
    for (const int id : {func::kMail, func::kTasks, func::kSchedule, func::kActivities}) EXPECT_FALSE(hasDot(id)) << id;

    // The value of C decides the button's state: 0 glows, 1 shows a dot without the glow, and 2
    // takes the button away.
    push(kFirstRecharge, R"({"RES":0,"C":1})", kFirstCostEvent);
    EXPECT_TRUE(hasDot(HudTag::FirstRecharge) && !glows(HudTag::FirstRecharge));
    push(kFirstRecharge, R"({"RES":0,"C":2})", kFirstCostEvent);
    EXPECT_FALSE(shown(HudTag::FirstRecharge));
}

TEST_F(Hints, TheAwardDotStaysUntilTheLastAwardIsCollected) {
    startQuietWith({func::kAwards});
    EXPECT_FALSE(hasDot(func::kAwards));
    // Queues an answer for each award that is to be waiting, then asks anew. An award left out
    // falls to the sandbox's own answer, which in this quiet world reports none.
    const auto askAgain = [this](bool loginWaits, bool salaryWaits) {
        if (loginWaits) game.sandbox->answerNext(kLoginAward, R"({"CUR":1,"IR":0})");
        if (salaryWaits) game.sandbox->answerNext(kSalary, R"({"RES":0,"L":1,"C":0})");
        hud().tryToNowIfHaveAward();
        game.settle();
        return hasDot(func::kAwards);
    };
    EXPECT_TRUE(askAgain(true, true));
    EXPECT_TRUE(askAgain(true, true));
    // Asked twice with the same two awards waiting, the product is still 14. Had they been
    // multiplied in again, it would be 196.
    EXPECT_EQ(CurAwardInfo::getInstance()->waiting.product(), 14);
    EXPECT_TRUE(askAgain(false, true));
    EXPECT_FALSE(askAgain(false, false));
}

TEST_F(Hints, TheEventColumnClosesItsGapsAndHandsTheListToTheScreen) {
    startQuietWith({});
    EXPECT_FALSE(shown(HudTag::NewServer) || shown(HudTag::Benefits) || shown(HudTag::Funds));

    push(kFunds, R"({"RES":0,"NL":[{"N":"Spring","T":1}]})", kFundEvent);
    push(kBenefits, R"({"RES":0,"L":[{"T":1,"P":1}]})", kBenefitEvent);
    EXPECT_EQ(shown(HudTag::Funds)->y(), 280);
    push(kBenefits, R"({"RES":0,"L":[]})", kBenefitEvent);
    EXPECT_FALSE(shown(HudTag::Benefits));

    FundListInfo handed;
    registerScreen(screen::kFunds, [&](const FundListInfo& list) {
        handed = list;
        return engine::create<BlankPanel>();
    });
    // Funds stood at y 280 below the benefits; with those gone it has moved up, and a tap at 360
    // reaches it.
    game.tap({45, 360});
    EXPECT_EQ(handed, (FundListInfo{0, {{1, "Spring"}}}));
}

TEST_F(Hints, TheNewServerCountdownTicksByTheMinuteAndHoldsAtZero) {
    startQuietWith({});
    // A begun minute counts as whole: 62 s read as 2 minutes, and 3 s later the remaining 59 read
    // as 1. After 125 s more the time has run out by over a minute, and the text stays at zero.
    push(kNewServer, R"({"RES":1,"T":62,"L":[]})", kNewServerEvent);
    EXPECT_TRUE(game.shows(worded("0d_0h_2m")));
    EXPECT_FALSE(hasDot(HudTag::NewServer) || glows(HudTag::VipBenefits));
    game.wait(3);
    EXPECT_TRUE(game.shows(worded("0d_0h_1m")));
    game.wait(125);
    EXPECT_TRUE(game.shows(worded("0d_0h_0m")));
}

}  // namespace
}  // namespace oblin::test
