// Modal panels, the warning box, and what every scene does.
#include "core/GlobalManager.h"
#include "engine/scene/Stage.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "support/PackTest.h"
#include "ui/CWarningBoxUILayer.h"
#include "ui/Layout.h"
#include "ui/SceneEx.h"
#include "ui/UiTopics.h"
#include "ui/widgets/CRollingBoard.h"

namespace oblin::test {
namespace {

using engine::create;
using Ids = std::vector<int>;

// A panel to test with. Its buy button asks through the warning box, and a yes comes back to
// onWarningOpation with the kind that was passed to confirmSpending.
struct Shop : BaseGameUILayer {
    bool init() {
        close = createDialogWithCloseBtn({600, 380});
        buy = place(button(kPanelButton), {60, 40}).onPress([this] { confirmSpending("255,0,0##5 ingots", kind); });
        setPositionToCenterAnchorZero();
        return true;
    }
    void onWarningOpation(int agreed) override {
        spent.push_back(agreed);
        if (closesOnSpending) removeFromParent();
    }

    Button* close = nullptr;
    Button* buy = nullptr;
    int kind = 0;
    bool closesOnSpending = false;
    Ids spent;
};

class Panels : public PackTest {
protected:
    Panels() {
        for (Topic<> topic : {kPanelOpened, kLastPanelClosed, kPopUpOpened, kPopUpClosed, kPanelCloseButtonPressed}) {
            listener_.observe(topic, [this, topic] { heard_.push_back(topic.id); });
        }
        listener_.observe(kHeroHalted, [this] { heard_.push_back(kHeroHalted.id); });
    }

    // Hands over the record and empties it, so each check sees only what was sent since the one
    // before.
    Ids heard() { return std::exchange(heard_, {}); }
    Shop* openShop(int tag = 193) { return game.scene().addChild(create<Shop>(), 1, tag); }
    void answer(CWarningBoxUILayer::Tag tag) { game.tap(&game.findTag<Button>(tag)->item()); }

private:
    Subscriptions listener_;
    Ids heard_;
};

using BoxTag = CWarningBoxUILayer::Tag;

TEST_F(Panels, AreCountedAndOnlyTheLastToCloseSaysSo) {
    Shop* first = openShop();
    // The ids tell the order: 107 is the opening and 119 the halt of the hero, which the second
    // panel, opened with inCity off, does not bring. A close button sends 255, and 106 follows
    // when the count reaches zero.
    EXPECT_EQ(heard(), (Ids{107, 119}));
    EXPECT_EQ(first->position(), Vec2(100, 34));
    globals().inCity = false;
    Shop* second = openShop();
    EXPECT_EQ(heard(), Ids{107});

    game.tap(&second->close->item());
    EXPECT_EQ(heard(), Ids{255});
    EXPECT_EQ(globals().openPanelCount, 1);
    game.tap(&first->close->item());
    EXPECT_EQ(heard(), (Ids{255, 106}));
}

TEST_F(Panels, APopUpHasItsOwnNotificationsAndIsNotCounted) {
    globals().inCity = false;
    const auto popUp = create<Shop>();
    // Set before the panel is shown, since the opening is announced then and the choice of topic
    // depends on it.
    popUp->setPopUp(true);
    game.show(popUp);
    EXPECT_EQ(popUp->userData(), BaseGameUILayer::kPopUpMark);
    EXPECT_EQ(globals().openPanelCount, 0);
    popUp->removeFromParent();
    EXPECT_EQ(heard(), (Ids{274, 273}));
}

TEST_F(Panels, TheWarningBoxLocksThePanelUntilItIsAnswered) {
    Shop* shop = openShop();
    shop->kind = 4;
    game.tap(&shop->buy->item());
    const engine::Weak<Shop> alive = shop;
    game.tap(&shop->close->item());
    ASSERT_TRUE(alive);

    answer(BoxTag::Cancel);
    EXPECT_EQ(shop->spent, Ids{});
    game.tap(&shop->buy->item());
    answer(BoxTag::Ok);
    EXPECT_EQ(shop->spent, Ids{4});
    EXPECT_FALSE(game.find<CWarningBoxUILayer>());

    game.tap(&shop->close->item());
    EXPECT_FALSE(alive);
    EXPECT_EQ(globals().openPanelCount, 0);
}

TEST_F(Panels, OnlyATickedOkSilencesAndOnlyThatKindOnThatScreen) {
    const auto asks = [](int screen, int kind) {
        return CWarningInfo::getInstance()->isShowConsumerWarning(screen, kind);
    };
    Shop* shop = openShop();
    // Neither round may silence the box: the first ticks but cancels, the second ticks twice,
    // which clears the tick, and then agrees.
    for (const std::vector<BoxTag>& presses :
         {std::vector{BoxTag::TickBox, BoxTag::Cancel}, {BoxTag::TickBox, BoxTag::TickBox, BoxTag::Ok}}) {
        game.tap(&shop->buy->item());
        for (BoxTag press : presses) answer(press);
        EXPECT_TRUE(asks(193, 0));
    }

    // Now the panel removes itself while the answer is being handled, and the tick must be stored
    // even so.
    shop->closesOnSpending = true;
    game.tap(&shop->buy->item());
    answer(BoxTag::TickBox);
    answer(BoxTag::Ok);
    EXPECT_TRUE(asks(193, 1));
    EXPECT_TRUE(asks(192, 0));

    // A fresh panel under the same tag spends at once with no box. Its record starts empty, so the
    // single 0 comes from this one tap.
    shop = openShop();
    game.tap(&shop->buy->item());
    EXPECT_EQ(shop->spent, Ids{0});
}

TEST(WarningText, MalformedColoursReadAsZero) {
    // Pieces end at && and the first ## parts colour from text, so A##B stays whole. A missing
    // number counts as 0, which makes 255 red, and a number keeps its low eight bits, so 257
    // becomes 1; x reads as 0. The empty piece gives black with no text, and the last && opens no
    // fifth piece.
    const auto segments = CWarningLabel::parse("0,255,0##A##B&&255##C&&&&257,x,3&&");
    const std::pair<Color, std::string> expected[] = {{kGreen, "A##B"}, {kRed, "C"}, {kBlack, ""}, {{1, 0, 3}, ""}};
    ASSERT_EQ(segments.size(), std::size(expected));
    for (std::size_t i = 0; i < segments.size(); ++i) {
        EXPECT_EQ(std::pair(segments[i].color, segments[i].text), expected[i]) << i;
    }
}

struct QuietScene : SceneEx {
    bool allowsMarquee() const override { return false; }
};

class Scenes : public PackTest {
protected:
    template <class Scene>
    void enter() {
        const auto scene = create<Scene>();
        scene->iniExt();
        engine::Stage::instance().replaceScene(scene);
        game.step();
    }
    static void hear(const std::string& words, int senderUid = 1) {
        post(kChatHistoryEvent, NotifyData(ChatEvent::Message, ChatMsg({}, words, {}, {senderUid, "Ann"})));
    }
};

TEST_F(Scenes, KeepTheLastTwentyChatMessagesOnceForAsLongAsOneLives) {
    player().uid = 7;
    auto first = create<SceneEx>();
    auto second = create<SceneEx>();
    // Two scenes are alive, yet each message is stored once. After 1 to 20 the empty message is
    // ignored and "mine" is the 21st, so 1 drops out and 2 leads; had the empty one counted, 3
    // would lead.
    for (int i = 1; i <= 20; ++i) hear(std::to_string(i));
    first.reset();
    hear("");
    hear("mine", 7);

    const auto& history = SceneEx::g_arrChatMsgs;
    ASSERT_EQ(history.size(), 20u);
    EXPECT_EQ(history.front().text, "2");
    EXPECT_FALSE(history.front().sender.isMe);
    EXPECT_TRUE(history.back().sender.isMe);

    // The history is shared by the scenes and is cleared with the last of them; a later message
    // finds nobody to store it.
    second.reset();
    hear("unheard");
    EXPECT_TRUE(history.empty());
}

TEST_F(Scenes, TellOfAFailedConnection) {
    enter<SceneEx>();
    post(kConnectionFailed);
    EXPECT_TRUE(game.shows(text("TIP_ERROR_CONNECTION")));
}

TEST_F(Scenes, AnnouncementsWaitForASceneThatAllowsThemAndScrollInOrder) {
    enter<QuietScene>();
    Marquee::g_arrTexts = {"First news", "Second news"};
    post(kMarqueeQueued);
    game.wait(3);
    EXPECT_FALSE(game.find<CRollingBoard>());

    enter<SceneEx>();
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("First news"); }, 1.1));
    const engine::Node* words = game.findText("First news");
    // A text leaves the queue only when it has scrolled out: its right edge is at 0 at the moment
    // one text is left.
    ASSERT_TRUE(game.waitUntil([] { return Marquee::g_arrTexts.size() == 1; }));
    EXPECT_NEAR(words->boundingBox().right(), 0, 0.1);
    EXPECT_TRUE(game.waitUntil([&] { return game.shows("Second news"); }, 1.1));
    EXPECT_TRUE(game.waitUntil([&] { return !game.find<CRollingBoard>(); }));
    EXPECT_TRUE(Marquee::g_arrTexts.empty());
}

}  // namespace
}  // namespace oblin::test
