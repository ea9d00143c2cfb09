// The story dialogue and the prologue's title card.
#include "core/SQLiteManager.h"
#include "engine/draw/Sprite.h"
#include "model/battle/BattleTopics.h"
#include "model/player/CPersonalInfo.h"
#include "screens/story/CDramaManager.h"
#include "screens/story/CNewPackagingUILayer.h"
#include "support/LoginSteps.h"
#include "support/PackTest.h"
#include "ui/Layout.h"
#include "ui/layout/Buttons.h"

namespace oblin::test {
namespace {

using engine::create;

// Rows that addLine writes go under this number. Before its first call the number has none, which
// OddScriptsStillEnd uses for its first showing.
constexpr int kOwnDrama = 7;
constexpr Vec2 kAnywhere{400, 300};

// Gives the player one hero, whose name the opening must show, and counts the reports of
// kDramaClosed, so that a test can tell a story that ended once from one that ended twice or not
// at all.
class Drama : public PackTest {
protected:
    Drama() {
        CRoleInfo& hero = player().heroes.emplace_back();
        hero.name = "Isolde";
        hero.occupation = 1;
        watch.observe(kDramaClosed, [this] { ++closings; });
    }

    // The row number is raised before it is used, so rows run from 1 in the order of the calls,
    // even when a test adds more after a first showing.
    void addLine(int speaker, int type, const std::string& words, double seconds = 3) {
        db().execute("INSERT INTO tbl_drama_info_conf VALUES (?, ?, ?, ?, ?, ?)", kOwnDrama, ++lines, speaker, type,
                     words, seconds);
    }

    int lines = 0;
    int closings = 0;
    Subscriptions watch;
};

TEST_F(Drama, TheOpeningRunsByItselfUpToItsLastLineWhichWaitsForATouch) {
    game.show(picture("40000/town_1.png"), {400, 240});
    game.show(create<CDramaManager>(10131));
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("That night"); }));
    // The town picture lies under this point, so black means that the narration covers what is
    // behind it.
    EXPECT_EQ(game.pixel({400, 100}), kBlack);
    game.screenshot("story-narration");

    ASSERT_TRUE(game.waitUntil([&] { return game.shows("Welcome, stranger"); }));
    EXPECT_TRUE(game.shows("Elder Rowan"));
    EXPECT_FALSE(game.shows("That night"));
    game.wait(1);
    game.screenshot("story-right");

    ASSERT_TRUE(game.waitUntil([&] { return game.shows("That ogre"); }));
    EXPECT_TRUE(game.shows("Isolde"));
    EXPECT_FALSE(game.findTag(3001));
    game.screenshot("story-left");

    game.wait(30);
    EXPECT_TRUE(game.shows("Then come and talk"));
    // These are more taps than the last line needs, and the end must still be reported only once.
    for (int i = 0; i < 3; ++i) game.tap(kAnywhere);
    game.wait(2);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(game.find<CDramaManager>());
}

TEST_F(Drama, ATouchSkipsALineOnlyAfterItsFirstSecondAndASpeakerHasAPortraitOnEachSide) {
    addLine(3001, 3, "From the left");
    addLine(3001, 4, "From the right");
    game.show(create<CDramaManager>(kOwnDrama));
    game.wait(1);
    // This touch comes too early and is ignored. The next one falls about 1.6 seconds into the
    // line, well before the 3 seconds after which the line would go by itself.
    game.tap(kAnywhere);
    ASSERT_TRUE(game.shows("From the left"));
    EXPECT_EQ(game.findTag(3001)->x(), 127);

    game.wait(0.6);
    game.tap(kAnywhere);
    ASSERT_TRUE(game.shows("From the right"));
    // 127 and 673 add up to 800, so the two places mirror each other about x 400, and the picture
    // is flipped to match.
    EXPECT_EQ(game.findTag(3001)->x(), 673);
    EXPECT_TRUE(game.findTag<engine::Sprite>(3001)->isFlipX());
}

TEST_F(Drama, OddScriptsStillEnd) {
    game.show(create<CDramaManager>(kOwnDrama));
    game.wait(0.6);
    EXPECT_EQ(closings, 1) << "no rows";

    addLine(0, 9, "Of no known type");
    addLine(555, 1, "By nobody", 0.1);
    addLine(0, 0, "Dusk", 0.2);
    // The last row goes after its 0.2 seconds without a touch and brings the second closing, the
    // first being that of the script without rows.
    addLine(0, 0, "Dawn", 0.2);
    game.show(create<CDramaManager>(kOwnDrama));
    for (const char* words : {"By nobody", "Dusk", "Dawn"}) {
        EXPECT_TRUE(game.waitUntil([&] { return game.shows(words); })) << words;
    }
    EXPECT_TRUE(game.waitUntil([&] { return closings == 2; }));
}

TEST(DramaRows, AreCutByBytesButNeverInsideACharacter) {
    const auto lengths = [](const std::string& words) {
        const auto [first, second, third] = narrationRows(words);
        return std::array{first.size(), second.size(), third.size()};
    };
    using Lengths = std::array<std::size_t, 3>;
    EXPECT_EQ(lengths(std::string(81, 'a')), (Lengths{81, 0, 0}));
    EXPECT_EQ(lengths(std::string(82, 'a')), (Lengths{81, 1, 0}));
    EXPECT_EQ(lengths(std::string(172, 'a')), (Lengths{81, 90, 1}));
    // The character takes three bytes. After 80 letters it would end at byte 83, past the 81 of
    // the first row, so it opens the second: 3 + 86 = 89. The next one would make 92, past 90, and
    // goes to the third.
    EXPECT_EQ(lengths(std::string(80, 'a') + "剑" + std::string(86, 'a') + "剑"), (Lengths{80, 89, 3}));
}

TEST_F(Drama, TheTitleCardLetsNothingButItsStartButtonBeTouched) {
    int pressesBelow = 0;
    std::vector<DramaMoment> requests;
    watch.observe(kDramaRequested, [&](const DramaMoment* moment) { requests.push_back(*moment); });
    game.show(picture("40000/ruins_1.png"), {400, 240});
    game.show(create<CNewPackagingUILayer>());
    // The button lies beneath the card and counts the touches that the card lets through.
    place(&game.scene(), button(kDialogButton), {733, 61}).z(-1).onPress([&] { ++pressesBelow; });
    game.screenshot("story-title-card");

    game.tap({733, 61});
    EXPECT_EQ(pressesBelow, 0);
    game.tap({400, 59});
    // A second press must not make a second request. The tap after it reaches the button below,
    // because the card no longer holds touches back.
    game.tap({400, 59});
    game.tap({733, 61});
    EXPECT_EQ(requests, std::vector{DramaMoment::BeforeWave});
    EXPECT_EQ(pressesBelow, 1);
}

using TitleCard = GameTest;

TEST_F(TitleCard, StepsAsideForALostConnectionsDialog) {
    game.startAtServerList();
    logInTo(game);
    createHero(game, Game::kHeroName, 0);
    skipPrologue(game);
    ASSERT_TRUE(game.awaitScene(SceneType::Prologue));
    game.sandbox->cutConnections();
    ASSERT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
    EXPECT_FALSE(game.find<CNewPackagingUILayer>());
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.awaitScene(SceneType::Login));
}

}  // namespace
}  // namespace oblin::test
