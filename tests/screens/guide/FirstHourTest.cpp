// A new player's first hour in the city, by touch alone: the guide takes him from the opening story to his first
// fight and back, and then he looks after himself.
#include "core/CNewGuideIDList.h"
#include "model/player/CPersonalInfo.h"
#include "model/settings/systemSettingInfo.h"
#include "model/tasks/CTaskInfos.h"
#include "screens/city/FunctionRow.h"
#include "screens/city/HudTag.h"
#include "screens/common/CityHud.h"
#include "screens/guide/CNewComerGuide.h"
#include "screens/system/SystemUiLayer_setting.h"
#include "support/CitySteps.h"
#include "support/FightBot.h"
#include "support/LoginSteps.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/DialogWidget.h"

namespace oblin::test {
namespace {

constexpr int kFirstGuide = 1;
constexpr int kFirstTask = 10001;
constexpr int kAshford = 200;
constexpr Vec2 kTaskShortcut{757, 439};
constexpr Vec2 kTalkRow{519, 193};
constexpr Vec2 kSetOut{623, 51};
constexpr Vec2 kPopUpButton{400, 160};
constexpr Vec2 kBuyStamina{216, 444};
constexpr Vec2 kWorldGate{120, 100};
constexpr std::string_view kAshfordButton = "10602202";
// On the system menu, which stands centred.
constexpr Vec2 kSettingsEntry{271, 255};
constexpr Vec2 kAccountEntry{358, 255};
constexpr Vec2 kNoticeEntry{271, 145};
constexpr Vec2 kMuteTick{247, 272};
constexpr Vec2 kNoticeOk{400, 115};
constexpr Vec2 kSettingsClose{568, 341};

class FirstHour : public GameTest {
protected:
    CNewComerGuide* guide() { return game.find<CNewComerGuide>(); }
    int guideStep() { return guide() ? guide()->currentStep() : 0; }

    // Taps where the arrow points, once the arrow is up.
    void followArrow(Vec2 target) {
        ASSERT_TRUE(game.waitUntil([this] { return guide() && guide()->childByTag(1); }, 40)) << guideStep();
        game.tap(target);
    }
    void awaitScreen(const ScreenSlot& slot) {
        ASSERT_TRUE(game.waitUntil([&] { return findScreen(slot) != nullptr; }, 40)) << slot.name;
        game.settle();
    }
};

TEST_F(FirstHour, TheGuideLeadsFromTheStoryThroughTheFirstTaskAndThePlayerGoesOnAlone) {
    game.startInCity([](Sandbox::Hero& hero) {
        hero.level = 1;
        hero.guides.clear();
    });
    readStory(game);
    ASSERT_TRUE(game.waitUntil([] { return CNewGuideIDList::getInstance()->active; }));
    game.screenshot("guide-first-step");

    // To the elder, through his two pages, and the task is his.
    followArrow(kTaskShortcut);
    awaitScreen(screen::kNpcTalk);
    game.wait(1.5);
    game.screenshot("guide-talk");
    for (int page = 0; page < 3; ++page) followArrow(kTalkRow);
    game.settle();
    EXPECT_TRUE(CTaskInfos::getInstance()->find(TaskStatus::Accepted, kFirstTask));

    // To the gate, and out.
    followArrow(kTaskShortcut);
    awaitScreen(screen::kInstanceSelection);
    game.screenshot("guide-set-out");
    followArrow(kSetOut);
    ASSERT_TRUE(game.awaitScene(SceneType::InstanceFight));
    EXPECT_FALSE(CNewGuideIDList::getInstance()->active);
    ASSERT_TRUE(FightBot{game}.winInstance());
    leaveResultScreen(game);
    // A hero of level 1 hears it each time he comes into the city.
    readStory(game);

    // Back to the elder, who takes the task in: a level, and the task list flies into the menu.
    game.tap(kTaskShortcut);
    awaitScreen(screen::kNpcTalk);
    game.tap(kTalkRow);
    game.tap(kTalkRow);
    ASSERT_TRUE(game.waitUntil([] { return player().mainHero()->level == 2; }));
    awaitScreen(screen::kAnyPopUp);
    game.wait(1);
    game.tap(kPopUpButton);
    game.wait(0.5);
    game.screenshot("guide-fly-in");
    ASSERT_TRUE(
        game.waitUntil([] { return cityHud()->getFuncBtnPos(IconPlace::LeftArm, func::kTasks).has_value(); }, 5));
    // Whatever else the level has opened.
    for (int windows = 0; windows < 5 && findScreen(screen::kAnyPopUp); ++windows) {
        game.wait(1);
        game.tap(kPopUpButton);
        game.wait(3);
    }
    EXPECT_FALSE(findScreen(screen::kAnyPopUp));

    // Stamina for yuanbao.
    const int stamina = player().stamina;
    game.tap(kBuyStamina);
    game.tap(&game.findTag<Button>(DialogWidget::kConfirmTag)->item());
    EXPECT_GT(player().stamina, stamina);

    // Settings that last as long as the game runs.
    tapFunction(game, func::kSystem);
    game.tap(kSettingsEntry);
    game.tap(kMuteTick);
    EXPECT_TRUE(systemSettingInfo::getInstance()->muted);
    game.screenshot("first-hour-settings");
    game.tap(kSettingsClose);
    EXPECT_FALSE(game.find<SystemUiLayer_setting>());

    // The notice, asked for.
    tapFunction(game, func::kSystem);
    game.tap(kNoticeEntry);
    awaitScreen(screen::kSystemNotice);
    game.tap(kNoticeOk);
    EXPECT_FALSE(findScreen(screen::kSystemNotice));

    // Through the red gate to the other city.
    walkTo(game, {350, 100});
    walkTo(game, kWorldGate);
    ASSERT_TRUE(game.waitUntil([this] { return game.findPicture(kAshfordButton) != nullptr; }));
    game.tapPicture(kAshfordButton);
    ASSERT_TRUE(game.awaitScene(SceneType::MainCity));
    EXPECT_EQ(player().currentMapId, kAshford);

    // Another account, and back in as the same hero: everything has stayed with the server.
    const Sandbox::Hero before = game.sandbox->hero(Game::kHeroName);
    tapFunction(game, func::kSystem);
    game.tap(kAccountEntry);
    ASSERT_TRUE(game.awaitScene(SceneType::Login));
    game.sandbox.restart();
    game.awaitServerList();
    logInTo(game);
    enterGame(game);
    ASSERT_TRUE(game.awaitScene(SceneType::MainCity));
    EXPECT_TRUE(game.sandbox->hero(Game::kHeroName) == before);
    EXPECT_EQ(player().currentMapId, kAshford);
    EXPECT_EQ(player().mainHero()->level, 2);
    EXPECT_EQ(player().stamina, before.stamina);
    EXPECT_EQ(player().coin, before.coin);
    EXPECT_TRUE(cityHud()->getFuncBtnPos(IconPlace::LeftArm, func::kTasks));
}

}  // namespace
}  // namespace oblin::test
