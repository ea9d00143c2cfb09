// What the battle's HUD shows for what the battle reports, with no battle behind it.
#include "core/GlobalManager.h"
#include "model/arena/ArenaOffline.h"
#include "screens/battle/FighterBars.h"
#include "screens/battle/FighterPanel.h"
#include "screens/battle/FightingUILayer.h"
#include "support/PackTest.h"
#include "support/PictureNumbers.h"
#include "ui/Layout.h"
#include "ui/widgets/ProgressEx.h"

namespace oblin::test {
namespace {

constexpr Vec2 kExit{56, 370};

// Posts the messages a battle would send and reads the pictures the HUD draws for them, so every
// number and moment is set by the test.
class HudDisplay : public PackTest {
protected:
    void showHud(FightMode mode = FightMode::Instance) {
        // Set before the HUD is created, which is built for the mode of the moment. An earlier HUD
        // is removed first, so its pictures cannot answer for the new one.
        globals().fightMode = mode;
        if (hud) hud->removeFromParent();
        hud = game.show(engine::create<FightingUILayer>());
    }
    // life is what remains after the change, out of 100: a hit of -30 that leaves 70.
    void hit(AttributeKind kind, std::string name, int life, int change) {
        DynamicEntityInfo info{.kind = kind, .level = 3, .maxLife = 100, .lastLifeChange = change, .life = life};
        info.name = std::move(name);
        post(kBattleEvent, {BattleEvent::EntityChanged, info});
    }
    // Reads the digit pictures in a band two units high around y, which keeps the clock's line
    // apart from that of the kills. Without digits it gives "".
    std::string smallDigitsAt(float y) const {
        return digitsIn(game, {300, y - 1, 200, 2}, [](int digit) { return "9801009" + std::to_string(digit); });
    }

    FightingUILayer* hud = nullptr;
    Subscriptions watch;
};

TEST_F(HudDisplay, TheRuleDecidesWhetherClockAndKillsAreShown) {
    constexpr float kClockY = 405, kKillsY = 375;
    showHud();
    // With neither a time limit nor a number of kills to reach, both lines stay empty.
    post(kFightRuleSet, {.type = PassRule::KillAll});
    EXPECT_EQ(smallDigitsAt(kClockY) + smallDigitsAt(kKillsY), "");

    post(kFightRuleSet, {.timeLimit = 9000, .type = PassRule::KillCount, .killTarget = 12});
    // Time is in hundredths of a second, shown as minutes, seconds and hundredths: 9000 is 90
    // seconds, 01 30 00.
    EXPECT_EQ(smallDigitsAt(kClockY), "013000");
    // Two digits for the kills so far and two for the target.
    EXPECT_EQ(smallDigitsAt(kKillsY), "0012");
    post(kKillCountChanged, {7, 12});
    EXPECT_EQ(smallDigitsAt(kKillsY), "0712");
    // 61234 hundredths are 10 minutes, 12 seconds and 34. A time below zero is shown as zero.
    for (const auto& [left, shown] : {std::pair{61234, "101234"}, {6000, "010000"}, {-3, "000000"}}) {
        post(kTimeLeftChanged, left);
        EXPECT_EQ(smallDigitsAt(kClockY), shown);
    }
}

TEST_F(HudDisplay, TheComboComesAndGoesAndTheLongestIsKept) {
    showHud();
    // Goes up and down across one, two and three digits. At 0 the count and its caption vanish.
    for (const auto& [hits, shown] : {std::pair{9, "9"}, {109, "109"}, {10, "10"}, {0, ""}}) {
        post(kBattleEvent, {BattleEvent::Combo, hits});
        EXPECT_EQ(numberIn(game, {590, 320, 100, 10}, "135030100"), shown);
        EXPECT_EQ(game.findPicture("11701014") != nullptr, hits > 0);
    }
    EXPECT_EQ(hud->highestCombo(), 109);
}

TEST_F(HudDisplay, AFallenMonstersPanelGoesUnlessAnotherTakesItOverAndTheBossPanelStays) {
    showHud();
    hit(AttributeKind::Monster, "Slime", 0, -30);
    game.wait(0.8);
    EXPECT_TRUE(game.shows("LV3  Slime"));
    // Takes over the panel while the fallen Slime's is on its way out. Two seconds later the
    // Slime's removal must not have taken the Totem's panel along.
    hit(AttributeKind::Machine, "Totem", 70, -30);
    game.wait(2);
    EXPECT_TRUE(game.shows("LV3  Totem"));
    EXPECT_EQ(game.find<FighterPanel>()->life().getNowValue(), 70);

    hit(AttributeKind::Machine, "Totem", 0, -70);
    game.wait(1.1);
    EXPECT_FALSE(game.shows("Totem"));

    hit(AttributeKind::Monster, "Slime", 50, -50);
    // The boss replaces the Slime at once and, though his life is 0, is still shown after 3
    // seconds, where the Totem's panel was gone after 1.1.
    hit(AttributeKind::Boss, "Grum", 0, -100);
    EXPECT_FALSE(game.shows("Slime"));
    game.wait(3);
    EXPECT_TRUE(game.shows("LV3  Grum"));
}

TEST_F(HudDisplay, TheArenasRivalIsNamedByHisCard) {
    *ArenaOfflineInfo::getInstance() = {{}, {.rivalLevel = 12, .rivalName = "Brann", .rivalOccupation = 2}, 800};
    showHud(FightMode::OfflineArena);
    game.find<FighterBars>()->showEnemyMonsterBar();
    game.wait(2);
    EXPECT_TRUE(game.shows("LV12  Brann"));
    // The rival's life is the 800 from the arena's record, as no entity exists to report it.
    EXPECT_EQ(game.find<FighterPanel>()->life().getNowValue(), 800);
}

// The instance posts the start and shows no controls yet. The two fights between players post
// nothing but bring the stick, and of these the guild war keeps the exit hidden.
TEST_F(HudDisplay, TheCountdownStartsTheWaveOrBetweenPlayersOnlyTheControls) {
    struct Case {
        FightMode mode;
        int startsPosted;
        bool stickShown, exitShown;
    };
    int starts = 0;
    watch.observe(kStartCountdownEnded, [&] { ++starts; });
    for (const Case& expected : {Case{FightMode::Instance, 1, false, false}, Case{FightMode::OnlinePvp, 0, true, true},
                                 Case{FightMode::GuildWar, 0, true, false}}) {
        starts = 0;
        showHud(expected.mode);
        hud->startWaitTime();
        // Shifts the checks off the moments at which pictures change: they fall at 0.9, 1.7, 2.5
        // and 3.3 seconds.
        game.wait(0.1);
        for (const char* beat : {"13501004", "13501003", "13501002", "11501022"}) {
            game.wait(0.8);
            EXPECT_TRUE(game.findPicture(beat)) << beat;
        }
        // At 4.1 seconds the last picture still stands and nothing has started. By 4.4 it is gone
        // and the start, if any, has been posted.
        game.wait(0.8);
        EXPECT_TRUE(game.findPicture("11501022"));
        EXPECT_EQ(starts, 0);
        game.wait(0.3);
        EXPECT_FALSE(game.findPicture("11501022"));
        EXPECT_EQ(starts, expected.startsPosted);
        EXPECT_EQ(game.find<Joystick>() != nullptr, expected.stickShown);
        EXPECT_EQ(game.findPicture("9905044") != nullptr, expected.exitShown);
    }
}

TEST_F(HudDisplay, TheExitButtonAsksTheQuestionOfItsFightAndThePrologueHasNone) {
    for (const auto& [mode, key] : {std::pair{FightMode::OfflineArena, "EXIT_FIGHT_SHOW_TEXT"},
                                    {FightMode::ClimbingTower, "CLIMBING_TOWER_IS_EXIT"},
                                    {FightMode::OnlinePvp, "PVE_ENSURE_EXIT_FIGHT_FAIL_AREADY"}}) {
        showHud(mode);
        hud->setUITouchEnable(true);
        game.tap(kExit);
        EXPECT_TRUE(game.shows(text(key))) << key;
    }
    showHud(FightMode::Prologue);
    // Touch is enabled here as well, so the missing dialog is due to the mode and not to input
    // being off.
    hud->setUITouchEnable(true);
    game.tap(kExit);
    EXPECT_FALSE(game.find<DialogWidget>());
}

TEST_F(HudDisplay, EachStampShakesTheScreenAndTheBattleIsToldWhenTheyAreGone) {
    int shakes = 0, ends = 0;
    watch.observe(kScreenShakeDue, [&] { ++shakes; });
    watch.observe(kEndTextsStamped, [&] { ++ends; });
    showHud();
    post(kEndTextsDue);
    game.wait(1.2);
    // After 1.2 seconds all four stamps have shaken the screen, but the end is reported later,
    // once, when the texts are gone.
    EXPECT_EQ(std::pair(shakes, ends), std::pair(4, 0));
    game.wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(game.findPicture("10501013"));
}

}  // namespace
}  // namespace oblin::test
