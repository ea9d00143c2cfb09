// The system menu, the settings and the notice.
#include "core/GlobalManager.h"
#include "core/MusicManager.h"
#include "model/chat/Marquee.h"
#include "model/city/HudTopics.h"
#include "screens/city/FunctionRow.h"
#include "screens/common/Screens.h"
#include "screens/system/SlideText.h"
#include "screens/system/SystemNoticeUiLayer.h"
#include "screens/system/SystemUiLayer.h"
#include "screens/system/SystemUiLayer_setting.h"
#include "support/CitySteps.h"
#include "support/LoginSteps.h"
#include "ui/layout/Buttons.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

constexpr std::string_view kSettingsEntry = "13401029";
constexpr std::string_view kAccountEntry = "13401027";
constexpr std::string_view kQuitEntry = "13401028";
constexpr std::string_view kNoticeEntry = "13401030";

// Starts logged in but outside the city, so the menu is opened directly on the scene instead of
// through the city's row of functions.
class SystemScreens : public GameTest {
protected:
    SystemScreens() { game.startLoggedIn(); }

    void openMenu() { openScreenOn(&game.scene(), screen::kSystemMenu); }
    // Points are given in the panel's own coordinates and turned into the scene's. The panel is
    // looked up at each tap, so it must be open, and a reopened one is found as well.
    void tapInSettings(Vec2 point) { game.tap(game.find<SystemUiLayer_setting>()->toWorld(point)); }
};

TEST_F(SystemScreens, QuittingAsksFirst) {
    openMenu();
    game.screenshot("system-menu");
    game.tapPicture(kQuitEntry);
    game.screenshot("system-quit");
    game.tapPicture(kCancelCaption);
    EXPECT_FALSE(game.hasEnded());

    game.tapPicture(kQuitEntry);
    game.tapPicture(kOkCaption);
    // The game gets one more step after the OK before its end is checked.
    game.step();
    EXPECT_TRUE(game.hasEnded());
}

TEST_F(SystemScreens, MutingHoldsTheSlidersAndGivesTheirVolumesBack) {
    // These points belong to the settings panel. On the music slider x 348 stands for full volume
    // and x 180 for a quarter, and on the effects slider x 230 stands for half.
    constexpr Vec2 kMute{60, 186};
    constexpr Vec2 kEffectsHalf{230, 151};
    constexpr Vec2 kMusicQuarter{180, 112};
    constexpr Vec2 kMusicEnd{348, 112};
    const auto expectVolumes = [](float effects, float tune) {
        EXPECT_NEAR(music().getEffectVolume(), effects, 0.01);
        EXPECT_NEAR(music().getBGVolume(), tune, 0.01);
    };
    openMenu();
    game.tapPicture(kSettingsEntry);
    // The settings take the menu's place, which is why the menu has to be opened again further
    // down.
    EXPECT_FALSE(game.find<SystemUiLayer>());
    tapInSettings(kMusicEnd);
    tapInSettings(kEffectsHalf);
    expectVolumes(0.5f, 1);
    // The music is moved from full to a quarter before muting, so the value that comes back at the
    // end can be told from both full volume and the effects' half.
    tapInSettings(kMusicQuarter);

    tapInSettings(kMute);
    game.screenshot("system-settings");
    EXPECT_FALSE(globals().getMusicState());
    // The mute must hold in a panel that is opened anew as well.
    game.tapPicture(kCloseButton.normal);
    openMenu();
    game.tapPicture(kSettingsEntry);
    // A touch on a slider while muted must neither sound nor be remembered: both volumes stay 0
    // here, and after the mute is lifted the music is back at 0.25, not at the 1 that this point
    // stands for.
    tapInSettings(kMusicEnd);
    expectVolumes(0, 0);

    tapInSettings(kMute);
    EXPECT_TRUE(globals().getMusicState());
    expectVolumes(0.5f, 0.25f);
}

TEST_F(SystemScreens, ALongNoticeScrollsToItsVeryEnd) {
    // The limit lies between these two lengths: 77 letters give no height at all, 78 give 20.
    EXPECT_EQ(SlideText::createWithText(std::string(77, 'a'))->height(), 0);
    EXPECT_EQ(SlideText::createWithText(std::string(78, 'a'))->height(), 20);

    std::string notice = "First";
    for (int line = 0; line < 15; ++line) notice += "\n[color=ffff00]-[/color]";
    openScreenOn(&game.scene(), screen::kSystemNotice, {std::string(25, '\n') + notice});
    game.drag({400, 180}, {400, 300});
    // The second lets any movement left over from the drag die down before positions are compared.
    game.wait(1);
    // The view's lower edge is at height 70 in the layer. It is turned into scene coordinates so
    // that it can be compared with the text's own origin.
    const float viewBottom = game.find<SystemNoticeUiLayer>()->toWorld({0, 70}).y;
    EXPECT_NEAR(game.findText("First")->toWorld({}).y, viewBottom, 1);
}

TEST_F(SystemScreens, TheNoticeLetsThePopUpsGoOnHoweverItCloses) {
    int allowed = 0;
    Subscriptions ears;
    // A report of false adds 0, so only permissions count. Two closings, one by the OK button and
    // one from outside, must give exactly 2.
    ears.observe(kPopUpsAllowed, [&](const bool* yes) { allowed += *yes; });
    openScreenOn(&game.scene(), screen::kSystemNotice, {"Short"});
    EXPECT_TRUE(game.shows("Short"));
    game.tapPicture(kOkCaption);
    openScreenOn(&game.scene(), screen::kSystemNotice, {"Short"});
    closeScreen(screen::kSystemNotice, &game.scene());
    EXPECT_EQ(allowed, 2);
}

// Enters the city with a hero who has a pet and opens the system menu the way a player does, so
// each test begins with that menu on the screen.
class SystemInTheCity : public GameTest {
protected:
    SystemInTheCity() {
        game.startInCity([](Sandbox::Hero& hero) { hero.pet = 5000001; });
        tapFunction(game, func::kSystem);
    }
};

TEST_F(SystemInTheCity, HidingTheOthersSparesTheHeroAndHisPet) {
    const auto shown = [](EntityType type) {
        return std::ranges::count_if(entities().getEntitysFromType(type), &engine::Node::isVisible);
    };
    game.screenshot("system-city-menu");
    game.tapPicture(kSettingsEntry);
    // The point is worked out once and used for both taps, the first to hide the others and the
    // second to bring them back.
    const Vec2 tickBox = game.find<SystemUiLayer_setting>()->toWorld({38, 37});
    game.tap(tickBox);
    game.screenshot("system-city-settings");
    EXPECT_EQ(shown(EntityType::OtherPlayer), 0);
    // Two pets are in the city, as the count after the second tap shows. The one left must be the
    // hero's own, which the next check makes sure of.
    EXPECT_EQ(shown(EntityType::WarPet), 1);
    EXPECT_TRUE(entities().getMe()->isVisible() && entities().getWarPet()->isVisible());

    game.tap(tickBox);
    EXPECT_EQ(shown(EntityType::OtherPlayer), 3);
    EXPECT_EQ(shown(EntityType::WarPet), 2);
}

TEST_F(SystemInTheCity, TheNoticeComesFromTheServer) {
    game.tapPicture(kNoticeEntry);
    ASSERT_TRUE(game.awaitText("Welcome to Oblin!"));
    game.screenshot("system-city-notice");
    game.drag({400, 180}, {400, 300});
    game.wait(1);
    game.screenshot("system-city-notice-end");
    game.tapPicture(kOkCaption);
    EXPECT_FALSE(game.find<SystemNoticeUiLayer>());
}

TEST_F(SystemInTheCity, TheSettingsMakeWayForTheOfferOfANewLogin) {
    game.tapPicture(kSettingsEntry);
    game.sandbox->cutConnections();
    ASSERT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
    // The panel must be gone by the time the dialog shows, and the dialog's OK then leads to the
    // login.
    EXPECT_FALSE(game.find<SystemUiLayer_setting>());
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.awaitScene(SceneType::Login));
}

TEST_F(SystemInTheCity, SwitchingTheAccountLeadsToTheServerListAndBackIn) {
    // The marquee is filled first, so that finding it empty later proves that the switch cleared
    // it.
    Marquee::g_arrTexts.assign(3, "Old news");
    game.tapPicture(kAccountEntry);
    // The newest request of command 6 is the one that the tap has just caused.
    EXPECT_EQ(game.sandbox->requests(6).back().body, R"({"to":-1})");
    EXPECT_TRUE(Marquee::g_arrTexts.empty());
    EXPECT_FALSE(game.shows(text("TOWN_DEMON_SWITCH_CJ_FAIL")));

    game.awaitText("Green Meadow");
    logInTo(game);
    enterGame(game);
    game.awaitScene(SceneType::MainCity);
    // Opening the menu once more shows that the city works after the second login.
    tapFunction(game, func::kSystem);
    EXPECT_TRUE(game.find<SystemUiLayer>());
}

}  // namespace
}  // namespace oblin::test
