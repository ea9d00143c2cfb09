/*
 * Drives the instance selection through taps, drags and posted events against a sandbox that plays
 * the server, then checks the player's state, what the screen shows and which requests went out.
 * Most tests follow one path: the hero's stars are set before the city starts, the selection is
 * opened, and a card or button is pressed. Stars decide which instance is open, so they must be in
 * place first. Replies set with answerNext must likewise be queued before the tap or opening that
 * sends the request.
 */
#include "ScreenButton.h"
#include "core/GlobalManager.h"
#include "model/city/HudTopics.h"
#include "model/player/CPersonalInfo.h"
#include "screens/common/Screens.h"
#include "screens/instances/CleanUpInstUILayer.h"
#include "screens/instances/InstancePager.h"
#include "screens/instances/MissionInfoWidget.h"
#include "screens/instances/MissionUILayer.h"
#include "support/Game.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/TextFieldTTFWithCursor.h"

namespace oblin::test {
namespace {

// Request numbers, by which the sandbox counts requests and queues replies.
constexpr int kSwitchMap = 6;
constexpr int kEnterInstance = 112;
constexpr int kOakvale = 100;
constexpr int kFirstCardTag = InstancePager::kFirstCardTag;
constexpr int kFrameTag = InstancePager::kFrameTag;
constexpr int kFirstDot = InstancePager::kFirstDotTag;
constexpr auto kSweepTag = MissionUILayer::Tag::Sweep;
constexpr auto kEnterTag = MissionUILayer::Tag::Enter;
// The pager's middle, on the screen.
constexpr Vec2 kPager{395, 261};

// Slots count from 0 on the page in view: slot s of the first page is instance 101 + s, so slot 7
// is 108, and 109 is slot 0 of the second.
class Selection : public GameTest {
protected:
    // Oakvale has nine instances: a full page, and one on the second.
    void startWithStars(int lastCleared, int stars = 2) {
        game.startInCity([&](Sandbox::Hero& hero) {
            // The bound is included: 108 gives stars to 101 through 108, which leaves 109 as the
            // highest open instance.
            for (int instance = 101; instance <= lastCleared; ++instance) hero.stars[instance] = stars;
        });
    }
    void open() {
        post(kInstanceSelectionWanted, false);
        game.settle();
        ASSERT_TRUE(screen());
    }
    MissionUILayer* screen() { return game.find<MissionUILayer>(); }

    Button* button(engine::Tag tag) { return screenButton(game, tag); }
    void press(engine::Tag tag) {
        // Ends only this helper when the button is missing, which keeps the next line from
        // dereferencing null.
        ASSERT_TRUE(button(tag)) << "button " << tag.value;
        game.tap(&button(tag)->item());
    }
    // On the page in view; the neighbours are filled too.
    MissionInfoWidget* card(int slot) {
        // Spans x 108 to 683 and y 141 to 381, as 575 / 2 is whole-number division and gives 287.
        // A neighbour page's card may bear the same tag, but its centre lies outside.
        constexpr Rect kView{kPager - Vec2{575 / 2, 240 / 2}, {575, 240}};
        return dynamic_cast<MissionInfoWidget*>(game.findLast([&](engine::Node& node) {
            return node.tag() == kFirstCardTag + slot && dynamic_cast<MissionInfoWidget*>(&node) &&
                   kView.contains(node.worldBox().center());
        }));
    }
    // The frame stands in the card's slot, where the card stands too.
    bool isFramed(int slot) {
        // Positions are compared only under the same parent, since they are relative to it. A
        // missing frame or card gives false.
        const engine::Node* frame = game.findTag(kFrameTag);
        return frame && card(slot) && frame->parent() == card(slot)->parent() &&
               frame->position() == card(slot)->position();
    }
    // A positive distance drags to the right and brings the previous page, a negative one the
    // next.
    void swipe(float by) {
        game.drag(kPager, kPager + Vec2{by, 0});
        game.wait(1);
    }
};

TEST_F(Selection, ItOpensOnTheHighestOpenInstanceAndTheChoiceFollowsThePage) {
    startWithStars(108);
    open();
    game.screenshot("instances-second-page");
    EXPECT_EQ(player().currentInstanceId, 109);
    ASSERT_TRUE(card(0));
    EXPECT_TRUE(isFramed(0));
    EXPECT_FALSE(card(1));
    EXPECT_TRUE(game.shows("Lv.9") && game.shows("The Ogre King guards the border now"));
    EXPECT_FALSE(button(kSweepTag));  // not cleared yet, so the fight will tell its story
    EXPECT_TRUE(globals().instanceNotYetCleared);
    // Nine instances at eight to a page make two pages, so a third dot must not exist.
    EXPECT_TRUE(game.findTag(kFirstDot) && game.findTag(kFirstDot + 1) && !game.findTag(kFirstDot + 2));

    // Back on the first page, its last open instance is the choice, and everything about it shows.
    swipe(300);
    EXPECT_EQ(player().currentInstanceId, 108);
    EXPECT_TRUE(isFramed(7));
    EXPECT_TRUE(game.shows("The only road to Ashford"));
    EXPECT_TRUE(button(kSweepTag) && button(kEnterTag));
    EXPECT_FALSE(globals().instanceNotYetCleared);
    EXPECT_EQ(game.findTag(InstancePager::kMarkerTag)->position(), game.findTag(kFirstDot)->position());

    game.tap(card(2));
    game.screenshot("instances-first-page");
    EXPECT_EQ(player().currentInstanceId, 103);
    EXPECT_TRUE(isFramed(2));
    EXPECT_TRUE(game.shows("wake the King"));
}

TEST_F(Selection, LockedCardsIgnoreTapsAndAPageOfThemKeepsTheChoice) {
    startWithStars(101, 3);
    open();
    EXPECT_EQ(player().currentInstanceId, 102);
    EXPECT_TRUE(isFramed(1));

    // Slot 5 is 106, still locked, as only 102 follows the cleared 101.
    game.tap(card(5));
    EXPECT_EQ(player().currentInstanceId, 102);
    EXPECT_TRUE(isFramed(1));

    // The second page is all locked: the choice and its frame stay where they were.
    swipe(-300);
    EXPECT_EQ(player().currentInstanceId, 102);
    swipe(300);
    EXPECT_TRUE(isFramed(1));

    game.tap(card(0));
    EXPECT_TRUE(button(kSweepTag));
    EXPECT_FALSE(globals().instanceNotYetCleared);
}

TEST_F(Selection, TheLastChoiceIsWhereTheNextOpeningStarts) {
    startWithStars(108);
    open();
    // The screen opened on 109, so the first page must come into view before card(3) can find 104.
    swipe(300);
    game.tap(card(3));
    globals().closeAllSys();
    game.settle();
    EXPECT_FALSE(screen());

    open();
    // By stars alone it would be 109 again; 104 shows that the earlier choice was kept.
    EXPECT_EQ(player().currentInstanceId, 104);
    EXPECT_TRUE(isFramed(3));
    EXPECT_TRUE(game.shows("Half the mushrooms"));
}

TEST_F(Selection, EnterLeadsIntoTheFight) {
    startWithStars(102);
    open();
    press(kEnterTag);
    ASSERT_TRUE(game.awaitScene(SceneType::InstanceFight));
    EXPECT_EQ(player().currentMapId, 103);
    EXPECT_EQ(player().previousMapId, kOakvale);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).run, 103);
}

TEST_F(Selection, ARefusedSwitchPutsTheScenesBackForTheNextTry) {
    startWithStars(102);
    // Read before the try, since a switch changes it and the refusal must bring this very value
    // back.
    const int previous = player().previousMapId;
    open();
    game.sandbox->answerNext(kSwitchMap, R"({"res":1})");
    press(kEnterTag);
    EXPECT_TRUE(game.awaitText(text("TOWN_DEMON_SWITCH_CJ_FAIL")));
    EXPECT_TRUE(game.isIn(SceneType::MainCity));
    EXPECT_EQ(player().currentMapId, kOakvale);
    EXPECT_EQ(player().previousMapId, previous);
    // Only a refusal of the instance itself gives the button back; the panel is opened again instead.
    EXPECT_FALSE(button(kEnterTag)->isEnable());

    game.tapPicture(kCloseButton.normal);
    EXPECT_FALSE(screen());
    open();
    // The queued refusal was used up by the first try, so this one gets the sandbox's usual
    // answer.
    press(kEnterTag);
    ASSERT_TRUE(game.awaitScene(SceneType::InstanceFight));
    EXPECT_EQ(player().previousMapId, kOakvale);
}

TEST_F(Selection, ARefusedEntryIsToldAndEnterComesBack) {
    startWithStars(102);
    open();
    // A baseline for the end of the test: a refused entry must not go on to ask for the map
    // switch.
    const std::size_t switches = game.sandbox->requests(kSwitchMap).size();
    const struct {
        const char* reply;
        std::string_view tip;
    } cases[] = {{R"({"res":1})", "HANGUP_ERROR_UPDATE_1"}, {R"({"res":7})", "TOWN_DEMON_UNKNOW_ERROR"}};
    // Both refusals run on one open screen, so the second round can press Enter only because the
    // first gave it back.
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.tip);
        game.sandbox->answerNext(kEnterInstance, refusal.reply);
        press(kEnterTag);
        EXPECT_TRUE(game.shows(text(refusal.tip)));
        EXPECT_TRUE(button(kEnterTag)->isEnable());
        EXPECT_EQ(player().currentMapId, kOakvale);
        game.wait(2);
    }
    EXPECT_EQ(game.sandbox->requests(kSwitchMap).size(), switches);
}

TEST_F(Selection, SweepOpensOnTheChosenInstanceAndTakesThePlaceOfTheSelection) {
    startWithStars(102);
    open();
    // The opening chose 103, so this tap makes the request below prove that the sweep follows the
    // choice.
    game.tap(card(0));
    press(kSweepTag);
    EXPECT_FALSE(screen());
    EXPECT_TRUE(game.find<CleanUpInstUILayer>());
    const auto asked = game.sandbox->requests(3500);
    // Must stop the test on an empty list, as asked[0] is read next.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].body.find(R"("id":101)"), std::string::npos);
}

TEST_F(Selection, AnErrandLeadsByHintsFromTheCardToTheSweepsStart) {
    static constexpr int kJellyBusiness = 10051;  // three clearings of Mossy Trail
    game.startInCity([](Sandbox::Hero& hero) {
        hero.stars[101] = 1;
        // One clearing of three is done, so the sweep should offer the remaining 3 - 1 = 2,
        // checked below as the field's text.
        hero.tasks[kJellyBusiness] = {sandbox::TaskStatus::Accepted, 1};
    });
    player().selectedTaskId = kJellyBusiness;
    player().currentInstanceId = 101;
    // The errand's state has to stand before the event is posted. The event carries true here,
    // unlike in open(), so that helper cannot be used.
    player().walking = true;
    post(kInstanceSelectionWanted, true);
    game.settle();
    game.screenshot("instances-errand");
    EXPECT_TRUE(game.shows(text("HANGUP_TIP_AUTO_SEARCH")) && game.shows(text("CLEANUP_CLICK_BTN_CLEANUP")));

    // A touch on the cards puts the first hint away for good.
    game.tap(kPager + Vec2{0, -100});
    EXPECT_FALSE(game.shows(text("HANGUP_TIP_AUTO_SEARCH")));
    EXPECT_FALSE(player().walking);

    press(kSweepTag);
    ASSERT_TRUE(game.find<CleanUpInstUILayer>());
    EXPECT_TRUE(game.shows(text("CLEANUP_CLICK_BTN_BEGIN")));
    EXPECT_EQ(game.find<TextFieldTTFWithCursor>()->getString(), "2");
    game.screenshot("sweep-errand");
    game.tap(&button(104)->item());
    EXPECT_FALSE(game.shows(text("CLEANUP_CLICK_BTN_BEGIN")));
}

TEST_F(Selection, AListThatComesForAnotherCityLeavesThePanelEmpty) {
    startWithStars(102);
    // The list is for city 200 while the hero stands in 100. Its instance 201 is valid in itself,
    // so only the mismatch of cities keeps the cards and buttons away; the panel still opens, as
    // open() asserts.
    game.sandbox->answerNext(110, R"({"res":0,"id":200,"il":[{"id":201,"status":1,"eva":1,"award":[]}]})");
    open();
    EXPECT_FALSE(card(0));
    EXPECT_FALSE(button(kEnterTag));
    EXPECT_FALSE(button(kSweepTag));
}

}  // namespace
}  // namespace oblin::test
