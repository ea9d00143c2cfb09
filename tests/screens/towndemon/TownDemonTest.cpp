// The town-demon ladder by touch against the sandbox: paging, stages, a boss won, resets bought and refused.
#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "model/instance/CTownDemonChapters.h"
#include "model/player/CPersonalInfo.h"
#include "screens/towndemon/CTownDemonUILayer.h"
#include "support/FightBot.h"
#include "support/Game.h"
#include "ui/ItemTips.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

using Tag = CTownDemonUILayer::Tag;

constexpr int kSwitchMap = 6;
// Stage ids are the keys of the hero's elite records in the sandbox, where the tests prepare and
// read stars, times and resets.
constexpr int kFirstStage = 30101;
constexpr int kLastStage = 30202;  // the second of the second chapter
// Tapped by its place, without looking for the button first.
constexpr Vec2 kResultBackButton{746, 25};

// Opens the ladder and works it by tag and slot. Checks read the screen, the client's chapters and
// the sandbox's hero, so a change has to show on each side that a test asks about.
class TownDemon : public GameTest {
protected:
    void open(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity(prepare);
        scenes().showScene(SceneType::TownDemon);
        ASSERT_TRUE(game.awaitScene(SceneType::TownDemon));
        game.settle();
        ASSERT_TRUE(ladder());
    }
    CTownDemonUILayer* ladder() { return game.find<CTownDemonUILayer>(); }
    // Searches the shown nodes at any depth and demands both tag and type, so another node with
    // the same number is passed over. The result is null if no such button is shown.
    Button* button(Tag tag) {
        return dynamic_cast<Button*>(
            game.findLast([&](engine::Node& node) { return node.tag() == int(tag) && dynamic_cast<Button*>(&node); }));
    }
    void press(Tag tag) {
        ASSERT_TRUE(button(tag)) << "button " << int(tag);
        game.tap(&button(tag)->item());
        game.settle();
    }
    // Slots count from 1 and their tags follow one another: slot 4 is FirstSlot + 3.
    void pressSlot(int slot) { press(static_cast<Tag>(int(Tag::FirstSlot) + slot - 1)); }
    std::string label(Tag tag) {
        auto* found = ladder()->childByTag<engine::Label>(tag);
        // A missing label gives a text that matches no expectation, so the test reports a plain
        // mismatch instead of following a null pointer.
        return found ? found->text() : "<none>";
    }
    // The caption is a child of the boss button, and whether it is visible tells if a press would
    // reset or fight.
    bool showsReset() { return button(Tag::Boss)->childByTag<engine::Node>(Tag::ResetCaption)->isVisible(); }
    std::size_t countPicture(std::string_view name) {
        const engine::FramePtr wanted = resources().getFrameWithName(name);
        return static_cast<std::size_t>(std::ranges::count_if(game.shownNodes(), [&](engine::Node* node) {
            // Pictures in one atlas share a texture, so the rectangle has to match too. An unknown
            // name gives a count of 0.
            const auto* sprite = dynamic_cast<engine::Sprite*>(node);
            return wanted && sprite && sprite->texture() == wanted->texture && sprite->textureRect() == wanted->rect;
        }));
    }
    engine::Node* openTip() {
        return engine::Stage::instance().runningScene()->childByTag<engine::Node>(ItemTips::kTag);
    }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    void expectPlace(int chapter, int slot) {
        EXPECT_EQ(ladder()->shownPlace().chapter, chapter);
        EXPECT_EQ(ladder()->shownPlace().slot, slot);
    }
    // Fights the stage selected at the time and comes back to the ladder. The caller must have
    // chosen a stage that is open.
    void winSelectedStage() {
        press(Tag::Boss);
        ASSERT_TRUE(game.awaitScene(SceneType::InstanceFight));
        ASSERT_TRUE(FightBot{game}.winInstance());
        // The moment when the result can be left is not known, so its button is tapped once a
        // second for at most 15 seconds. Looking at the pending scene stops the taps as soon as
        // the change has been asked for.
        for (int seconds = 0; seconds < 15 && scenes().pendingType() != SceneType::TownDemon; ++seconds) {
            game.wait(1);
            game.tap(kResultBackButton);
        }
        ASSERT_TRUE(game.awaitScene(SceneType::TownDemon));
        game.settle();
    }
};

TEST_F(TownDemon, OpensOnTheNewestStageAndPagesBetweenChapters) {
    open();
    // The second chapter has two stages: the rest of its slots are locked and ignore taps.
    expectPlace(2, 2);
    EXPECT_FALSE(button(Tag::NextPage)->isEnable());
    EXPECT_TRUE(button(Tag::PreviousPage)->isEnable());
    EXPECT_TRUE(game.findPicture("13501003"));  // the page number's digit 2
    // Five slots less the chapter's two stages leave three locks.
    EXPECT_EQ(countPicture("11901005"), 3u);
    pressSlot(4);
    expectPlace(2, 2);
    game.screenshot("towndemon-last-chapter");

    pressSlot(1);
    expectPlace(2, 1);
    EXPECT_EQ(label(Tag::BossName), "Morvane the Lich");
    EXPECT_TRUE(ladder()->childByTag<engine::Node>(Tag::BossFigure));

    press(Tag::PreviousPage);
    // Paging selects the newest stage of the chapter it leads to, here the fifth.
    expectPlace(1, 5);
    EXPECT_FALSE(button(Tag::PreviousPage)->isEnable());
    EXPECT_TRUE(button(Tag::NextPage)->isEnable());
    EXPECT_TRUE(game.findPicture("13501002"));
    // The count of three above shows that this picture's name is a real one, so zero here means
    // that no slot is locked.
    EXPECT_EQ(countPicture("11901005"), 0u);
    // Three goods of the stage's first-clear award, each with its tip.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_TRUE(ladder()->childByTag<engine::Node>(int(Tag::FirstAwardIcon) + slot));
    press(Tag::FirstAward);
    EXPECT_TRUE(openTip());
    game.screenshot("towndemon-first-chapter");

    game.tap({600, 300});
    game.settle();
    EXPECT_FALSE(openTip());
    press(Tag::NextPage);
    // Slot 1 was selected before leaving this chapter; coming back selects the newest stage again,
    // not the last choice.
    expectPlace(2, 2);
}

TEST_F(TownDemon, AWonBossLeavesStarsAndAResetForYuanbaoOpensItAgain) {
    open([](Sandbox::Hero& hero) { hero.level = 6; });
    press(Tag::PreviousPage);
    pressSlot(1);
    // A fatal failure inside a helper leaves only the helper. This wrapper ends the test too, so
    // the rest does not run on a fight that was never won.
    ASSERT_NO_FATAL_FAILURE(winSelectedStage());
    // Back on a new ladder, which opens on the newest stage again.
    expectPlace(2, 2);
    press(Tag::PreviousPage);
    pressSlot(1);
    EXPECT_TRUE(showsReset());
    // Chapters are keyed from 1 and their stages indexed from 0, so this is the stage just won.
    // The stars depend on the fight, hence a lower bound.
    EXPECT_GE(CTownDemonChapters::getInstance()->chapters.at(1).at(0).evaluation, 1);
    EXPECT_TRUE(hero().elite.at(kFirstStage).foughtToday);
    EXPECT_GT(hero().elite.at(kFirstStage).bestSeconds, 0);
    EXPECT_EQ(label(Tag::Champion), Game::kHeroName);

    const int yuanbao = hero().yuanbao;
    press(Tag::Boss);
    game.screenshot("towndemon-reset-question");
    game.tapPicture(kOkCaption);
    game.settle();
    EXPECT_TRUE(game.awaitText(text("TOWN_DEMON_RESET_SUCCESS")));
    EXPECT_FALSE(showsReset());
    EXPECT_EQ(hero().yuanbao, yuanbao - 20);
    // Clearing this mark is what opens the stage again; the stars stay, as the check after the
    // restart shows.
    EXPECT_FALSE(hero().elite.at(kFirstStage).foughtToday);

    // The sandbox keeps it all across a restart.
    game.sandbox.restart();
    EXPECT_EQ(hero().elite.at(kFirstStage).resetsToday, 1);
    EXPECT_GE(hero().elite.at(kFirstStage).stars, 1);
}

TEST_F(TownDemon, ResetsAreRefusedAtTheLimitAndWhenShortOfYuanbao) {
    open([](Sandbox::Hero& hero) {
        hero.yuanbao = 5;
        // Each stage meets one refusal: this one has resets left but the hero's 5 yuanbao are
        // below the price of 20, while the first stage has used both of its resets.
        hero.elite[kLastStage] = {.stars = 2, .bestSeconds = 3725, .resetsToday = 0, .foughtToday = true};
        hero.elite[kFirstStage] = {.stars = 3, .bestSeconds = 60, .resetsToday = 2, .foughtToday = true};
    });
    EXPECT_TRUE(showsReset());
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The record shows the minutes within the
    // hour and the seconds, so 2 and 5.
    EXPECT_EQ(label(Tag::Record), "2" + text("TOWN_DEMON_TIME_MINUTE") + "5" + text("TOWN_DEMON_TIME_SECOND"));
    press(Tag::Boss);
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.awaitText(text("HANGUP_ERROR_YUANBAO")));
    EXPECT_TRUE(showsReset());
    EXPECT_TRUE(ladder()->isReady());

    press(Tag::PreviousPage);
    pressSlot(1);
    press(Tag::Boss);
    // The hero is still short of yuanbao, yet this message comes: the limit is looked at first,
    // before any question.
    EXPECT_TRUE(game.awaitText(text("TOWN_DEMON_RESET_TIME_OUT")));
    EXPECT_FALSE(game.findPicture(kOkCaption));
}

TEST_F(TownDemon, ARefusedChallengeOrSwitchLeavesTheBossButtonUsable) {
    open();
    game.sandbox->answerNext(702, R"({"res":1})");
    press(Tag::Boss);
    EXPECT_TRUE(game.awaitText(text("HANGUP_ERROR_UPDATE_1")));
    EXPECT_TRUE(ladder()->isReady());

    const int city = player().currentMapId;
    // A press asks for the challenge first and then for the change of map. The refusal above
    // served one request, so this press gets past the challenge and fails at the second step.
    game.sandbox->answerNext(kSwitchMap, R"({"res":1})");
    press(Tag::Boss);
    EXPECT_TRUE(game.awaitText(text("TOWN_DEMON_SWITCH_CJ_FAIL")));
    EXPECT_TRUE(ladder()->isReady());
    EXPECT_EQ(player().currentMapId, city);
    EXPECT_TRUE(game.isIn(SceneType::TownDemon));

    press(Tag::Back);
    EXPECT_TRUE(game.awaitScene(SceneType::MainCity));
}

}  // namespace
}  // namespace oblin::test
