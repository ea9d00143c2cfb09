// A climb by touch against the sandbox: floors won with their settlements and awards, a floor lost by time and by
// death, the final account, the crate's extra time, leaving early, and answers that are refused or never come.
#include "core/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "model/chat/Marquee.h"
#include "model/player/CPersonalInfo.h"
#include "screens/battle/Joystick.h"
#include "screens/tower/CClimbingTowerAccountsLayer.h"
#include "screens/tower/CClimbingTowerUILayer.h"
#include "screens/tower/ClimbingTowerFightingUILayer.h"
#include "support/FightBot.h"
#include "support/Game.h"
#include "ui/ItemTips.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CRollingBoard.h"
#include "ui/widgets/DialogWidget.h"
#include "world/battle/ClimbingTowerFightingLayer.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

using ScreenTag = CClimbingTowerUILayer::Tag;
using Tag = CClimbingTowerAccountsLayer::Tag;
using Settlement = CClimbingTowerAccountsLayer::Settlement;

// Command numbers, by which sent() counts the requests, lastBody() reads the latest and
// answerNext() replaces a reply.
constexpr int kFloor = 4403, kWon = 4404, kLost = 4405, kExtraTime = 4406, kExit = 4408, kStarted = 4409;
constexpr Vec2 kExitButton{56, 370};
// A second floor whose server pays four goods, and tells of a new record on a palace's last floor.
constexpr std::string_view kRichLastFloor =
    R"({"RES":0,"SC":345,"RS":100,"T":41,"TS":600,"NL":-1,"TL":1,"RB":1,)"
    R"("A":[{"id":1,"count":500},{"id":5,"count":50},{"id":1000003,"count":2},{"id":1000004,"count":1}]})";

// Fixture for a climb. The order is start(), awaitFight(), winFloor(), awaitStamp(), and for a
// further floor awaitFight() again after the next one is called. The helpers assert inside
// themselves, which leaves only the helper, so tests wrap them in ASSERT_NO_FATAL_FAILURE where
// going on would make no sense.
class Climb : public GameTest {
protected:
    // `firstFloor` answers the first floor in the server's place.
    void start(ScreenTag mode, std::string_view firstFloor = {}) {
        game.startInCity([&](Sandbox::Hero& hero) { hero.level = 30; });
        scenes().showScene(SceneType::ClimbingTower);
        ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTower));
        game.settle();
        auto* screen = game.find<CClimbingTowerUILayer>();
        ASSERT_TRUE(screen);
        // Queued before the mode is tapped, since the tap leads to the request for the first
        // floor. Without a given body the sandbox supplies the floor itself.
        if (!firstFloor.empty()) game.sandbox->answerNext(kFloor, std::string(firstFloor));
        game.tap(&screen->childByTag<Button>(mode)->item());
        ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTowerFight));
        ASSERT_TRUE(layer());
    }
    // Through the countdown, until the floor's fight has begun.
    void awaitFight() {
        // Requests pile up over the whole climb, so the start of this floor is seen as a rise
        // above the count so far. The call must come before the countdown ends; a start already
        // counted would leave it waiting for another.
        const std::size_t before = sent(kStarted);
        ASSERT_TRUE(game.waitUntil([&] { return sent(kStarted) > before; }, 6));
        game.settle();
    }
    void winFloor() {
        // The settlement, not the last monster's death, ends the bot's play: it appears only after
        // the server has accepted the win. Use it where an ordinary answer to kWon is expected.
        ASSERT_TRUE(FightBot{game}.playUntil([&] { return accounts().shown() == Settlement::Success; }, 120));
    }
    // A settlement is shown for a while before its buttons answer; isReady() marks the moment from
    // which they do.
    void awaitStamp() {
        ASSERT_TRUE(game.waitUntil([&] { return accounts().isReady(); }, 8));
    }
    void press(Tag tag) {
        // Hidden buttons are passed over, so a button of a settlement that is not on show cannot
        // be tapped by mistake.
        auto* button = dynamic_cast<Button*>(game.findLast([&](engine::Node& node) {
            return node.tag() == int(tag) && dynamic_cast<Button*>(&node) && node.isShown();
        }));
        ASSERT_TRUE(button) << "button " << int(tag);
        game.tap(&button->item());
        game.settle();
    }
    ClimbingTowerFightingLayer* layer() { return game.find<ClimbingTowerFightingLayer>(); }
    ClimbingTowerFightingUILayer* hud() { return game.find<ClimbingTowerFightingUILayer>(); }
    CClimbingTowerAccountsLayer& accounts() { return hud()->accounts(); }
    std::size_t sent(int command) { return game.sandbox->requests(command).size(); }
    std::string lastBody(int command) { return game.sandbox->requests(command).back().body; }
    // Returns a copy, which is why a hero taken before the sandbox restarts can be compared with
    // the one read after it.
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    static Player& fighter() { return *entities().getMe(); }
    static std::string floorName(int floor) {
        return text("CLIMBING_TOWER_FIRST_PALACE") + ":" + std::to_string(floor) + text("CLIMBING_TOWER_LAYER");
    }
    Button& exit() { return *hud()->childByTag<Button>(FightingUILayer::Tag::Exit); }
    // Counts the buttons whose tags run from FirstAward to FirstAward + 9 among the nodes on show.
    int awardIcons() {
        return static_cast<int>(std::ranges::count_if(game.shownNodes(), [](engine::Node* node) {
            return node->tag() >= int(Tag::FirstAward) && node->tag() < int(Tag::FirstAward) + 10 &&
                   dynamic_cast<Button*>(node);
        }));
    }
    // A tip hangs directly on the running scene, not on the settlement that raised it. Gives null
    // while none is open.
    engine::Node* openTip() {
        return engine::Stage::instance().runningScene()->childByTag<engine::Node>(ItemTips::kTag);
    }
};

TEST_F(Climb, AnAwardClimbWinsFloorsWithTheirSettlementsAndEndsOnThePalacesLastFloor) {
    start(ScreenTag::AwardClimb);
    // The first floor's answer came while the fight was still being built; it was kept for it.
    EXPECT_EQ(layer()->level(), 1);
    EXPECT_TRUE(game.shows(floorName(1)));
    // The award climb uses up a challenge as it starts; the practice climb further down leaves the
    // count at 2.
    EXPECT_EQ(hero().tower.challengesLeft, 1);
    // T tells the mode, 1 for an award climb and 2 for practice.
    EXPECT_EQ(lastBody(4402), R"({"T":1,"P":1})");
    // The clock waits for the countdown.
    const int full = layer()->timeLeft();
    game.wait(2);
    // Read again after two seconds of countdown, the clock must not have moved. It is compared
    // once more after the fight begins, when it must have.
    EXPECT_EQ(layer()->timeLeft(), full);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    EXPECT_TRUE(game.find<Joystick>()->isVisible());
    game.wait(1);
    EXPECT_LT(layer()->timeLeft(), full);
    game.screenshot("tower-floor-fight");

    ASSERT_NO_FATAL_FAILURE(winFloor());
    EXPECT_EQ(lastBody(kWon), R"({"P":1,"L":1,"BM":0,"SM":3})");
    EXPECT_GT(accounts().floorDamage(), 0);
    // Nothing answers before the stamp has landed.
    press(Tag::NextFloor);
    // The one request is that of the first floor. A press that took effect too early would make it
    // two.
    EXPECT_EQ(sent(kFloor), 1u);
    ASSERT_NO_FATAL_FAILURE(awaitStamp());
    EXPECT_EQ(awardIcons(), 2);
    press(Tag::NextFloor);
    EXPECT_EQ(lastBody(kFloor), R"({"P":1,"L":2})");
    EXPECT_FALSE(accounts().isVisible());
    // Damage and kills are kept per floor, so both must be back at zero before the second floor's
    // fight is counted.
    EXPECT_EQ(accounts().floorDamage(), 0);
    EXPECT_EQ(layer()->level(), 2);
    EXPECT_EQ(layer()->monstersKilled(), 0);
    EXPECT_TRUE(game.shows(floorName(2)));

    ASSERT_NO_FATAL_FAILURE(awaitFight());
    // The client reports the win by itself at the end of the fight, so this reply must be in place
    // before the bot plays.
    game.sandbox->answerNext(kWon, std::string(kRichLastFloor));
    ASSERT_NO_FATAL_FAILURE(winFloor());
    // Four awards, each with its icon though only three have a slot; none is left of the first floor's.
    game.wait(1);
    // The icon can already be found, but touching it before the stamp has landed must open no tip.
    press(Tag::FirstAward);
    EXPECT_FALSE(openTip());
    ASSERT_NO_FATAL_FAILURE(awaitStamp());
    EXPECT_EQ(awardIcons(), 4);
    EXPECT_TRUE(game.findPicture("1351001013"));
    game.wait(0.5);
    game.screenshot("tower-settlement-success");
    press(Tag::FirstAward);
    EXPECT_TRUE(openTip());
    // A touch away from the icons closes the tip.
    game.tap({700, 420});
    EXPECT_FALSE(openTip());

    press(Tag::ToFinal);
    EXPECT_TRUE(engine::audio().lastEffect().ends_with("pass_fight.ogg")) << engine::audio().lastEffect();
    game.wait(2.5);
    EXPECT_TRUE(game.findPicture("14701028"));
    game.screenshot("tower-settlement-final");
    press(Tag::Leave);
    EXPECT_TRUE(game.awaitScene(SceneType::ClimbingTower));
    // Leaving from the final account tells the server once, and not again as the scene changes.
    EXPECT_EQ(sent(kExit), 1u);

    // The sandbox keeps the climb's best across a restart.
    const Sandbox::Hero before = hero();
    EXPECT_GT(before.tower.bestScore, 0);
    // The second win was answered by the queued body and not by the sandbox's own reckoning, so
    // its record stays at floor 1.
    EXPECT_EQ(before.tower.bestLevel, 1);
    EXPECT_EQ(before.tower.mode, 0);
    game.sandbox.restart();
    EXPECT_EQ(hero().tower, before.tower);
}

TEST_F(Climb, TheMapBuiltAgainTakesTheOldOnesPlace) {
    start(ScreenTag::AwardClimb);
    // A weak reference does not keep the map alive, so its turning null shows that the old map was
    // really released and not just taken off the stage.
    const engine::Weak<engine::Node> old{layer()->midLayer()};
    ASSERT_TRUE(old.get());
    layer()->reloadMap(layer()->level());
    game.settle();
    EXPECT_FALSE(old.get());
    ASSERT_TRUE(layer()->midLayer());
    EXPECT_TRUE(layer()->midLayer()->isOnStage());
}

TEST_F(Climb, AFloorLostByTimeEndsThePracticeClimbInTheFinalAccount) {
    // A floor of two seconds, against a single slime far off.
    start(ScreenTag::PracticeClimb,
          R"({"RES":0,"LT":2,"P":1,"MC":1,"L":1,"MS":[{"ID":4000,"INDEX":1,"X":760,"Y":60,"LIFE":100000}]})");
    EXPECT_EQ(lastBody(4402), R"({"T":2,"P":1})");
    // Practice costs no challenge.
    EXPECT_EQ(hero().tower.challengesLeft, 2);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    // The hero cannot be brought down, so the floor can be lost in no other way than by the clock.
    fighter().setBeatable(false);
    ASSERT_TRUE(game.waitUntil([&] { return accounts().shown() == Settlement::Fail; }, 100));
    EXPECT_EQ(accounts().loss(), TowerLoss::ByTime);
    // The floor is reported with nothing killed, as the hero never fights.
    EXPECT_EQ(lastBody(kLost), R"({"P":1,"L":1,"BM":0,"SM":0})");
    EXPECT_TRUE(game.shows(text("CLIMBING_TOWER_TIME_FAIL_TIPS")));
    game.wait(0.6);
    game.screenshot("tower-settlement-fail");

    press(Tag::FailOk);
    EXPECT_EQ(accounts().shown(), Settlement::Final);
    EXPECT_TRUE(engine::audio().lastEffect().ends_with("fail.ogg")) << engine::audio().lastEffect();
    press(Tag::Leave);
    EXPECT_TRUE(game.awaitScene(SceneType::ClimbingTower));
}

TEST_F(Climb, AFloorLostByDeathTellsSoAndAPracticeFloorPaysNothing) {
    start(ScreenTag::PracticeClimb);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    // Takes away exactly the life he has, which brings it to zero without waiting for the slime to
    // do it.
    fighter().updateHSP(-fighter().getEntityInfo().life, 0);
    ASSERT_TRUE(game.waitUntil([&] { return accounts().shown() == Settlement::Fail; }, 5));
    EXPECT_EQ(accounts().loss(), TowerLoss::ByDeath);
    EXPECT_TRUE(game.shows(text("CLIMBING_TOWER_DEAD_FAIL_TIPS")));
    EXPECT_EQ(hero().tower.mode, 0);
}

TEST_F(Climb, APracticeFloorWonShowsOnlyTheStamp) {
    start(ScreenTag::PracticeClimb);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    ASSERT_NO_FATAL_FAILURE(winFloor());
    ASSERT_NO_FATAL_FAILURE(awaitStamp());
    // The win is still stamped, but no goods are laid out under it.
    EXPECT_EQ(awardIcons(), 0);
    EXPECT_EQ(hero().coin, 1000);
}

TEST_F(Climb, TheCratesExtraTimeRisesOverTheField) {
    start(ScreenTag::AwardClimb);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    const int full = layer()->timeLeft();
    int frames = 0;
    // Hurt, the bot goes for the crate first.
    fighter().updateHSP(-fighter().getEntityInfo().life * 2 / 3, 0);
    FightBot bot{game};
    // Takes the place of the bot's own step so that frames can be counted. It must still step the
    // game, or the fight would stand still.
    bot.stepFrame = [&] {
        game.step();
        ++frames;
    };
    ASSERT_TRUE(bot.playUntil([&] { return sent(kExtraTime) == 1; }, 60));
    game.settle();
    EXPECT_TRUE(game.findPicture("14701032"));
    // The first palace's crate holds ten seconds.
    EXPECT_NEAR(layer()->timeLeft(), full + 1000 - frames * 100 / 60, 30);
    game.wait(2.5);
    EXPECT_FALSE(game.findPicture("14701032"));
}

TEST_F(Climb, TheExitDialogStandsOverTheMarqueeAndLeavesTheClimbEarly) {
    start(ScreenTag::AwardClimb);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    // The text is set before the topic is posted, and is long enough to be still running when the
    // question opens.
    Marquee::g_arrTexts = {"Ada has reached the top of the tower, and the whole valley cheers her name!"};
    post(kMarqueeQueued);
    game.tap(kExitButton);
    game.wait(1.5);
    EXPECT_TRUE(game.shows(text("CLIMBING_TOWER_IS_EXIT")));
    // The nodes come in the order they are drawn, so a later place in the list means lying on top.
    const std::vector<engine::Node*> drawn = game.shownNodes();
    const auto board =
        std::ranges::find_if(drawn, [](engine::Node* node) { return dynamic_cast<CRollingBoard*>(node); });
    const auto question =
        std::ranges::find_if(drawn, [](engine::Node* node) { return dynamic_cast<DialogWidget*>(node); });
    // Both must have been found before either iterator is dereferenced below.
    ASSERT_TRUE(board != drawn.end() && question != drawn.end());
    // The order of drawing matters only where the two overlap, so the overlap is shown first.
    EXPECT_TRUE((*board)->children().front()->worldBox().intersects((*question)->worldBox()));
    EXPECT_GT(question, board) << "the marquee runs over the question";
    game.screenshot("tower-exit-question");
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.awaitScene(SceneType::ClimbingTower));
    EXPECT_EQ(sent(kExit), 1u);
    EXPECT_EQ(hero().tower.mode, 0);
}

TEST_F(Climb, ARefusedOrMissingAnswerLeavesOnlyTheExit) {
    start(ScreenTag::AwardClimb);
    ASSERT_NO_FATAL_FAILURE(awaitFight());
    game.sandbox->answerNext(kWon, R"({"RES":1})");
    // Waits for the report and not for the settlement: a refused win shows none, so winFloor()
    // would run until its time was up.
    ASSERT_TRUE(FightBot{game}.playUntil([&] { return sent(kWon) == 1; }, 120));
    game.settle();
    EXPECT_TRUE(game.shows("Fail res!!"));
    EXPECT_FALSE(accounts().isVisible());
    // With no settlement there is no button to go on with, so the exit has to stay usable.
    EXPECT_TRUE(exit().isEnable() && exit().isVisible());

    // The next climb's first floor is never answered: after the waiting time the exit leads back.
    game.tap(kExitButton);
    game.tapPicture(kOkCaption);
    ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTower));
    game.settle();
    // The clock is let go because the exit is enabled by the passing of the waiting time.
    game.holdsClock = false;
    game.sandbox->answerNext(kFloor, "");
    // start() is not used again, as it would begin a new game in the city; this climb follows the
    // last one in the same run.
    auto* screen = game.find<CClimbingTowerUILayer>();
    game.tap(&screen->childByTag<Button>(ScreenTag::PracticeClimb)->item());
    // The scene can be current before its controls are there, and exit() goes through hud(), so
    // both are awaited.
    ASSERT_TRUE(game.await([&] { return game.isIn(SceneType::ClimbingTowerFight) && hud(); }));
    EXPECT_TRUE(game.await([&] { return exit().isEnable(); }));
    game.tap(kExitButton);
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.awaitScene(SceneType::ClimbingTower));
}

}  // namespace
}  // namespace oblin::test
