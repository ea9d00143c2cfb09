// The tower's screen by touch against the sandbox: its state, the palaces, the help and rank awards, the ranking,
// and award climbs bought and refused.
#include <regex>
#include <set>

#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "model/goods/BagView.h"
#include "model/goods/CommonInfo.h"
#include "model/goods/SQLquery.h"
#include "model/player/CPersonalInfo.h"
#include "screens/activity/ActivityUILayer.h"
#include "screens/tower/CClimbingTowerUILayer.h"
#include "screens/tower/RankingListUILayerExt.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "ui/Helper.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/Labels.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::test {
namespace {

using Tag = CClimbingTowerUILayer::Tag;

constexpr int kEvents = 42;
// The sandbox logs requests by these numbers, so a test can prove that something was sent and also
// that nothing was.
constexpr int kBuy = 4401;
constexpr int kStart = 4402;
constexpr int kRankingTag = 33347;

// Starts the game in the city and opens the tower's screen. Tests then act through press() and
// compare what the labels show with the hero that the sandbox holds.
class Tower : public GameTest {
protected:
    void open(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity(prepare);
        scenes().showScene(SceneType::ClimbingTower);
        ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTower));
        game.settle();
        ASSERT_TRUE(screen());
    }
    // Found anew on each call instead of being kept, since a test may show the scene again and
    // must then reach the new layer.
    CClimbingTowerUILayer* screen() { return game.find<CClimbingTowerUILayer>(); }
    Button* button(Tag tag) { return screen()->childByTag<Button>(tag); }
    // Taps the button's place whether or not the button will react. Tests rely on this to show
    // that a covered or disabled button does nothing, and that a tap beside an open panel only
    // closes it.
    void press(Tag tag) {
        ASSERT_TRUE(button(tag)) << "button " << int(tag);
        game.tap(&button(tag)->item());
        game.settle();
    }
    std::string label(Tag tag) { return screen()->childByTag<engine::Label>(tag)->text(); }
    // Panels and the ranking hang on the running scene, not on the tower's layer, so screen()
    // would not find them among its children.
    engine::Node* openTip() { return engine::Stage::instance().runningScene()->childByTag<engine::Node>(Tag::OpenTip); }
    engine::Node* ranking() { return engine::Stage::instance().runningScene()->childByTag<engine::Node>(kRankingTag); }
    // Returns a copy taken at the moment of the call. To see the effect of a purchase, call it
    // again; an earlier result does not change.
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    // Gives the bodies of all logged requests of one command, or an empty vector if none was sent.
    // The log covers the whole test, so counts add up from one step to the next.
    std::vector<std::string> bodies(int command) {
        std::vector<std::string> sent;
        for (const auto& request : game.sandbox->requests(command)) sent.push_back(request.body);
        return sent;
    }
};

TEST_F(Tower, TheActivitiesLeadInAndBackLeadsToTheCity) {
    game.startInCity([](Sandbox::Hero& hero) { hero.level = 30; });
    tapFunction(game, kEvents);
    ASSERT_TRUE(game.find<ActivityUILayer>());
    // The tower is the last of the activities, below those in view.
    for (int drags = 0;
         drags < 6 && (!game.findPicture("13204316") || game.findPicture("13204316")->toWorld({}).y < 90); ++drags) {
        // Each drag moves the finger by 180. The loop ends when the row's picture stands at y 90
        // or above, or after six drags, so a row that never comes cannot keep it running.
        game.drag({170, 150}, {170, 330});
    }
    game.tapPicture("13204316");
    // The awards the tower shows there are among those that the floors of an award climb pay.
    std::set<std::string> paid;
    for (const sql::Row& palace : db().query("SELECT AWARD || SIXTH_AWARD AS PAID FROM srv_tower_palace")) {
        // The regex iterators point into this string, so it has to be a named object that outlives
        // the loop.
        const std::string list = palace.getText("PAID");
        // The group captures the digits alone: from "ID":1203 it takes 1203, which std::stoi can
        // then turn into a number.
        const std::regex goodsId(R"re("ID":(\d+))re");
        for (auto found = std::sregex_iterator(list.begin(), list.end(), goodsId); found != std::sregex_iterator();
             ++found) {
            // The activity row lists pictures, not goods, so each paid good is reduced to its
            // picture before comparing. Goods that share a picture fall together in the set.
            paid.insert(BagView::pictureOf(std::stoi((*found)[1])));
        }
    }
    std::vector<int> shown;
    CommonInfo::decodeActivityAward(SQLquery::getActivityStrById(316, SQLquery::ActivityColumn::ResId), shown);
    // Without this check an empty list would skip the loop below and the test would pass with
    // nothing compared.
    EXPECT_FALSE(shown.empty());
    for (const int picture : shown) {
        const engine::TexturePtr icon =
            engine::textures().find(Helper::getJpgPath("20000/daoju_icon/", std::to_string(picture)));
        // Compares texture objects, not names. The test for a null icon comes first, since
        // otherwise a sprite without a texture would count as showing a picture that was never
        // loaded.
        EXPECT_TRUE(icon && game.findLast([&](engine::Node& node) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
            return sprite && sprite->texture() == icon;
        })) << picture;
        EXPECT_TRUE(paid.contains(std::to_string(picture))) << picture << " is shown but never paid";
    }
    game.screenshot("tower-activity-row");
    game.tapPicture("9805274");
    ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTower));
    game.settle();
    ASSERT_TRUE(screen());
    // A hero who has never climbed: nothing scored, no rank, the day's two free award climbs, the first palace.
    EXPECT_EQ(label(Tag::BestScore), text("CLIMBING_TOWER_FITHT_SCORE", 0));
    EXPECT_EQ(label(Tag::Rank), text("CLIMBING_TOWER_NOT_ON_RANK"));
    EXPECT_EQ(screen()->childByTag<engine::Label>(Tag::Rank)->tint(), kRed);
    EXPECT_EQ(label(Tag::AwardClimbs), text("CLIMBING_TOWER_AWARD_TIMES", 2));
    EXPECT_EQ(label(Tag::PalaceName), stackedLetters(text("CLIMBING_TOWER_FIRST_PALACE")));
    // With only the first palace open there is nowhere to go in either direction, so both arrows
    // are hidden.
    EXPECT_FALSE(button(Tag::NextPalace)->isVisible());
    EXPECT_FALSE(button(Tag::PreviousPalace)->isVisible());

    press(Tag::Back);
    EXPECT_TRUE(game.awaitScene(SceneType::MainCity));
}

TEST_F(Tower, APalaceIsChosenAmongThoseOpenedAndTheStateIsShown) {
    open([](Sandbox::Hero& hero) {
        hero.tower.highestPalace = 3;
        hero.tower.bestScore = 4321;
        hero.tower.bestLevel = 40;
        hero.tower.bought = 1;
    });
    EXPECT_EQ(label(Tag::BestScore), text("CLIMBING_TOWER_FITHT_SCORE", 4321));
    EXPECT_EQ(label(Tag::BestFloor), "(Floor 40)");
    const auto* score = screen()->childByTag<engine::Label>(Tag::BestScore);
    const auto* floor = screen()->childByTag<engine::Label>(Tag::BestFloor);
    // The floor's place is derived from the width of the score's text plus a gap of 15: a score at
    // x 100 and 80 wide puts the floor at 195.
    EXPECT_FLOAT_EQ(floor->x(), score->x() + score->width() + 15);
    // The only climber but for the stand-ins with more: ranked, and in yellow.
    EXPECT_NE(label(Tag::Rank), text("CLIMBING_TOWER_NOT_ON_RANK"));
    EXPECT_EQ(screen()->childByTag<engine::Label>(Tag::Rank)->tint(), kYellow);
    // One purchase is used and three are left, so a day allows four. The purchase test below meets
    // the refusal at bought = 4.
    EXPECT_EQ(screen()->purchasesLeft(), 3);

    // It opens on the highest palace, and goes down to the first and no further.
    EXPECT_EQ(screen()->selectedPalace(), 3);
    EXPECT_FALSE(button(Tag::NextPalace)->isVisible());
    press(Tag::PreviousPalace);
    EXPECT_EQ(label(Tag::PalaceName), stackedLetters(text("CLIMBING_TOWER_SECOND_PALACE")));
    EXPECT_TRUE(button(Tag::NextPalace)->isVisible() && button(Tag::PreviousPalace)->isVisible());
    // The choice is also written to the player's model, not only shown on the screen.
    EXPECT_EQ(player().towerPalace, 2);
    game.screenshot("tower-palace-2");
    press(Tag::PreviousPalace);
    EXPECT_FALSE(button(Tag::PreviousPalace)->isVisible());
    // Two steps lead from the first palace by way of the second to the third, which shows that the
    // arrows work again after an end was reached.
    press(Tag::NextPalace);
    press(Tag::NextPalace);
    EXPECT_EQ(screen()->selectedPalace(), 3);
}

TEST_F(Tower, TheHelpAndTheRankAwardsOpenOneAtATime) {
    open();
    press(Tag::Help);
    ASSERT_TRUE(openTip());
    EXPECT_TRUE(game.shows(text("CLIMBING_TOWER_HELP_LINE1")));
    EXPECT_TRUE(game.shows(text("CLIMBING_TOWER_HELP_LINE9")));
    game.screenshot("tower-help");

    // The first touch beside a panel closes it, and the next one opens another.
    press(Tag::FirstRankAward);
    // The press above landed on a medal, yet no panel is open: the touch was spent on closing the
    // help.
    EXPECT_FALSE(openTip());
    press(Tag::FirstRankAward);
    EXPECT_TRUE(game.shows("First place, each Monday:"));
    EXPECT_TRUE(game.shows("The title \"Tower Lord\""));
    game.screenshot("tower-rank-award");
    // It covers the medals beside, so the player taps it away first.
    game.tap({600, 30});
    press(Tag::LastRankAward);
    EXPECT_TRUE(game.shows("Places 4 to 10, each Monday:"));
    EXPECT_FALSE(game.shows("First place, each Monday:"));
    // Counts the panels instead of just looking for one, because a new panel laid over an old one
    // would satisfy openTip() as well.
    ASSERT_EQ(std::ranges::count_if(game.shownNodes(),
                                    [](engine::Node* node) { return dynamic_cast<GameTipsWidget*>(node); }),
              1);
    game.tap({400, 460});
    EXPECT_FALSE(openTip());
}

TEST_F(Tower, TheRankingTakesTheButtonsUntilItCloses) {
    // Assigning the whole struct puts every field not named here back to its default.
    open([](Sandbox::Hero& hero) { hero.tower = {.bestScore = 9999, .bestLevel = 12}; });
    press(Tag::Ranking);
    ASSERT_TRUE(ranking());
    // The tag alone only proves that some node is there; the cast proves that it is the ranking.
    EXPECT_TRUE(dynamic_cast<RankingListUILayerExt*>(ranking()));
    EXPECT_EQ(bodies(4407), std::vector<std::string>{R"({"F":1})"});
    // The hero's score leads the list; his row opens no menu.
    EXPECT_TRUE(game.shows(Game::kHeroName));
    EXPECT_FALSE(button(Tag::AwardClimb)->isEnable());
    EXPECT_FALSE(button(Tag::Back)->isEnable());
    EXPECT_FALSE(button(Tag::Back)->isVisible()) << "the ranking's close button stands over it";
    game.screenshot("tower-ranking");
    game.tapText(Game::kHeroName);
    EXPECT_FALSE(game.findPicture("9905075"));

    // Beneath it, the screen's buttons take no touch.
    press(Tag::Ranking);
    // The request from the first opening is still in the log, so one means that the second press
    // sent nothing.
    EXPECT_EQ(bodies(4407).size(), 1u);
    game.tap({778, 450});
    EXPECT_FALSE(ranking());
    EXPECT_TRUE(button(Tag::AwardClimb)->isEnable());
    EXPECT_TRUE(button(Tag::Back)->isEnable());
    EXPECT_TRUE(button(Tag::Back)->isVisible());
}

TEST_F(Tower, AnAwardClimbIsBoughtAfterTheQuestionAndRefusedWhenShortOrAtTheLimit) {
    open([](Sandbox::Hero& hero) {
        hero.tower.challengesLeft = 0;
        hero.tower.bought = 2;
    });
    // Taken before the purchase, so that the price can be checked as a difference, whatever the
    // hero starts with.
    const int yuanbao = hero().yuanbao;
    press(Tag::AwardClimb);
    // The third purchase of the day, at the third price.
    EXPECT_TRUE(game.shows(text("CLIMBING_TOWER_IS_BUY_AWARD_TIMES", text("CLIMBING_TOWER_BUY_TIMES_PRICE3"))));
    game.screenshot("tower-buy-question");
    game.tapPicture(kOkCaption);
    game.settle();
    EXPECT_EQ(hero().yuanbao, yuanbao - 60);
    EXPECT_EQ(hero().tower.challengesLeft, 1);
    // The climb must arrive on both sides: in the sandbox's hero above, and here in the screen's
    // own count.
    EXPECT_EQ(screen()->awardClimbsLeft(), 1);
    EXPECT_EQ(label(Tag::AwardClimbs), text("CLIMBING_TOWER_AWARD_TIMES", 1));
    EXPECT_EQ(label(Tag::Yuanbao), std::to_string(yuanbao - 60));
    // Buying a climb does not start it.
    EXPECT_TRUE(bodies(kStart).empty());

    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) {
        hero.yuanbao = 10;
        hero.tower.challengesLeft = 0;
    });
    // Shows the scene again after the change in the sandbox, so that the next press meets a screen
    // opened for a hero with 10 yuanbao and no climbs.
    scenes().showScene(SceneType::ClimbingTower);
    ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTower));
    game.settle();
    press(Tag::AwardClimb);
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.awaitText(text("CLIMBING_TOWER_NOT_ENOUGH_YB")));
    // The first purchase raised the count from 2 to 3; the refused one leaves it there.
    EXPECT_EQ(hero().tower.bought, 3);

    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.tower.bought = 4; });
    scenes().showScene(SceneType::ClimbingTower);
    ASSERT_TRUE(game.awaitScene(SceneType::ClimbingTower));
    game.settle();
    press(Tag::AwardClimb);
    EXPECT_TRUE(game.awaitText(text("CLIMBING_TOWER_NO_BUY_AWARD_TIMES")));
    // At the limit the refusal comes at once, without the question that precedes a purchase.
    EXPECT_FALSE(game.findPicture(kOkCaption));
    // One request was granted and one refused for want of yuanbao. At the limit none is sent, so a
    // third would mean that the screen had asked anyway.
    EXPECT_EQ(bodies(kBuy).size(), 2u);
}

TEST_F(Tower, ALostLineClosesTheRankingAndOffersANewLoginThatLeadsToTheServerList) {
    open();
    press(Tag::Ranking);
    ASSERT_TRUE(ranking());
    game.sandbox->cutConnections();
    ASSERT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
    // The ranking had disabled the screen's buttons, so it must go and give them back when the
    // line is lost.
    EXPECT_FALSE(ranking());
    EXPECT_TRUE(button(Tag::Back)->isEnable());
    game.screenshot("tower-line-lost");
    game.tapPicture(kOkCaption);
    ASSERT_TRUE(game.awaitScene(SceneType::Login));
    game.awaitServerList();
}

TEST_F(Tower, ARefusedStartStaysOnTheScreen) {
    open();
    // The answer has to be set before the press, since it serves the next request of this command.
    game.sandbox->answerNext(kStart, R"({"RES":2})");
    press(Tag::PracticeClimb);
    EXPECT_EQ(bodies(kStart), std::vector<std::string>{R"({"T":2,"P":1})"});
    // Gives a wrong change of scene or a follow-up request time to happen, as the two checks below
    // expect that nothing does.
    game.wait(1);
    EXPECT_TRUE(game.isIn(SceneType::ClimbingTower));
    EXPECT_TRUE(game.sandbox->requests(4403).empty());
}

}  // namespace
}  // namespace oblin::test
