// The system menu, the settings and the notice by themselves.
#include "core/GlobalManager.h"
#include "core/MusicManager.h"
#include "model/city/HudTopics.h"
#include "screens/common/Screens.h"
#include "screens/system/SlideText.h"
#include "screens/system/SystemNoticeUiLayer.h"
#include "screens/system/SystemUiLayer.h"
#include "screens/system/SystemUiLayer_setting.h"
#include "support/Game.h"

namespace oblin::test {
namespace {

constexpr std::string_view kSettingsEntry = "13401029";
constexpr std::string_view kQuitEntry = "13401028";
constexpr std::string_view kOk = "9805039";
constexpr std::string_view kCancel = "9801020";

class SystemScreens : public GameTest {
protected:
    SystemScreens() { game.startLoggedIn(); }

    void openMenu() { openScreenOn(&game.scene(), screen::kSystemMenu); }
    void tapPicture(std::string_view name) { game.tap(game.findPicture(name)); }
    void tapInSettings(Vec2 point) { game.tap(game.find<SystemUiLayer_setting>()->toWorld(point)); }
};

TEST_F(SystemScreens, QuittingAsksFirst) {
    openMenu();
    game.screenshot("system-menu");
    tapPicture(kQuitEntry);
    game.screenshot("system-quit");
    tapPicture(kCancel);
    EXPECT_FALSE(game.hasEnded());

    tapPicture(kQuitEntry);
    tapPicture(kOk);
    game.step();
    EXPECT_TRUE(game.hasEnded());
}

TEST_F(SystemScreens, MutingHoldsTheSlidersAndGivesTheirVolumesBack) {
    constexpr Vec2 kMute{60, 186};
    constexpr Vec2 kEffectsHalf{230, 151};
    constexpr Vec2 kMusicQuarter{180, 112};
    constexpr Vec2 kMusicEnd{348, 112};
    const auto expectVolumes = [](float effects, float tune) {
        EXPECT_NEAR(music().getEffectVolume(), effects, 0.01);
        EXPECT_NEAR(music().getBGVolume(), tune, 0.01);
    };
    openMenu();
    tapPicture(kSettingsEntry);
    EXPECT_FALSE(game.find<SystemUiLayer>());
    tapInSettings(kMusicEnd);
    tapInSettings(kEffectsHalf);
    expectVolumes(0.5f, 1);
    tapInSettings(kMusicQuarter);

    tapInSettings(kMute);
    game.screenshot("system-settings");
    EXPECT_FALSE(globals().getMusicState());
    // The mute must hold in a panel that is opened anew as well.
    tapPicture("9901001");
    openMenu();
    tapPicture(kSettingsEntry);
    tapInSettings(kMusicEnd);
    expectVolumes(0, 0);

    tapInSettings(kMute);
    EXPECT_TRUE(globals().getMusicState());
    expectVolumes(0.5f, 0.25f);
}

TEST_F(SystemScreens, ALongNoticeScrollsToItsVeryEnd) {
    EXPECT_EQ(SlideText::createWithText(std::string(77, 'a'))->height(), 0);
    EXPECT_EQ(SlideText::createWithText(std::string(78, 'a'))->height(), 20);

    std::string notice = "First";
    for (int line = 0; line < 15; ++line) notice += "\n[color=ffff00]-[/color]";
    openScreenOn(&game.scene(), screen::kSystemNotice, {std::string(25, '\n') + notice});
    game.drag({400, 180}, {400, 300});
    game.wait(1);
    const float viewBottom = game.find<SystemNoticeUiLayer>()->toWorld({0, 70}).y;
    EXPECT_NEAR(game.findText("First")->toWorld({}).y, viewBottom, 1);
}

TEST_F(SystemScreens, TheNoticeLetsThePopUpsGoOnHoweverItCloses) {
    int allowed = 0;
    Subscriptions ears;
    ears.observe(kPopUpsAllowed, [&](const bool* yes) { allowed += *yes; });
    openScreenOn(&game.scene(), screen::kSystemNotice, {"Short"});
    EXPECT_TRUE(game.shows("Short"));
    tapPicture(kOk);
    openScreenOn(&game.scene(), screen::kSystemNotice, {"Short"});
    closeScreen(screen::kSystemNotice, &game.scene());
    EXPECT_EQ(allowed, 2);
}

}  // namespace
}  // namespace oblin::test
