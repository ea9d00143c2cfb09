// The windows that come by themselves, as a player meets them: the online award behind its button, and the camp choice
// and the new function that a level brings.
#include "gallery/Tour.h"
#include "screens/common/Screens.h"
#include "ui/layout/Buttons.h"

namespace oblin::test {
namespace {

constexpr std::string_view kOnlineAwardButton = "13401041";
constexpr std::string_view kDawn = "901301";
constexpr Vec2 kPopUpButton{400, 160};
constexpr int kGuildLevel = 10;
// More than any award of the day asks to have been played.
constexpr int kLongDay = 100000;

class PopUpsTour : public Tour {
protected:
    // The window goes once its icon has flown to its button.
    void pressItsButton() {
        game.tap(kPopUpButton);
        game.wait(2);
    }
};

TEST_F(PopUpsTour, TheOnlineAwardAndTheLevelsNewFunctionComeUpAndAreAnswered) {
    part_ = "pop-ups";
    game.startInCity([](Sandbox::Hero& hero) {
        hero.level = kGuildLevel - 1;
        hero.rewards.onlineSeconds = kLongDay;
    });
    game.wait(1);
    shoot("city");
    visit({
        {"online-award", [this] { game.tapPicture(kOnlineAwardButton); }, showsScreen(screen::kOnlineAwardPopUp), [] {},
         [this] { pressItsButton(); }},
    });
    // The level opens the camps, whose choice comes first, and the guild, whose window tells so and lets its button fly
    // into the menu.
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.level = kGuildLevel; });
    visit({
        {"camp-choice", [] {}, showsScreen(screen::kCampChoice),
         [this] {
             game.tapPicture(kDawn);
             shoot("camp-question");
         },
         [this] {
             game.tapPicture(kOkCaption);
             game.wait(2);
         }},
        {"new-function", [] {}, showsScreen(screen::kFunctionPopUp), [] {}, [this] { pressItsButton(); }},
    });
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).camp, 1);
}

}  // namespace
}  // namespace oblin::test
