// Toasts, tip panels, and the texts that fly or flutter.
#include "support/PackTest.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/widgets/CFlyingText.h"
#include "ui/widgets/GameTipsWidget.h"
#include "ui/widgets/MultitypeContentWidget.h"
#include "ui/widgets/MyActionSprite.h"
#include "ui/widgets/ShowFlutterLabel.h"
#include "ui/widgets/TipWidget.h"

namespace oblin::test {
namespace {

using Tips = PackTest;
// Checks messages that come up over the scene and leave by themselves or at a touch, and the texts
// they are made of. The tests show a widget, let time or taps act on it, and look it up again by
// text or type; a lookup that finds nothing after the wait proves that the widget has removed
// itself. Panel placement, goods lines and the splitting of text are plain calls and are checked
// on their results alone.
constexpr int kWolfFang = 1000002;

TEST_F(Tips, AToastHoldsItsWholeTextAndFadesAfterASecond) {
    std::string words;
    while (words.size() < 200) words += "Much too long. ";
    Helper::showTip(words);
    const engine::Node* message = game.findText(words);
    const Rect frame = message->parent()->worldBox();
    EXPECT_GT(frame.x, 0);
    // The intersection equals the text's box only when the frame covers it whole, so no part of
    // the 210 letters may stick out.
    EXPECT_EQ(frame.intersection(message->worldBox()), message->worldBox());

    game.wait(1.25);
    // About half of the full 255 is left a quarter of a second after the fade began, and 0.3
    // seconds later the toast is gone.
    EXPECT_NEAR(message->opacity(), 128, 12);
    game.wait(0.3);
    EXPECT_FALSE(game.find<TipWidget>());
}

TEST_F(Tips, APanelOpensTowardsTheMiddleAndStaysOnTheScreen) {
    struct Case {
        Vec2 touched;
        float height;
        Vec2 centre;
    };
    // The touched cell is 60 wide and the panel 100, so the centre lies 30 + 50 to the side: 100 +
    // 80 = 180 on the left of the screen, 400 - 80 = 320 on the right. Near an edge the panel is
    // shifted to fit: at height 100 a centre of 430 puts its top at 480, and at height 400 a
    // centre of 200 puts its bottom at 0.
    const Case cases[] = {{{100, 100}, 100, {180, 150}},
                          {{400, 300}, 100, {320, 250}},
                          {{100, 450}, 100, {180, 430}},
                          {{100, 100}, 400, {180, 200}},
                          {{100, 230}, 300, {180, 230}}};
    for (const auto& [touched, height, centre] : cases) {
        EXPECT_EQ(GameTipsWidget::placeBeside(touched, {60, 60}, {100, height}), centre) << touched.y;
    }
}

TEST_F(Tips, APanelsButtonWorksAndATouchOutsideOnlyClosesIt) {
    struct : GameTipDelegate {
        void onTipTouchBegan(const engine::Touch&) override { log += "began "; }
        void onTipTouchEnded(const engine::Touch&) override { log += "ended "; }
        std::string log;
    } owner;
    const auto use = button(kDialogButton);
    use->setOnPress([&] { owner.log += "use "; });
    GameTipsWidget* tip = game.show(GameTipsWidget::create());
    tip->addString("Top");
    tip->addString("Bottom");
    tip->addButton(use);
    tip->setDelegate(&owner);
    tip->showTips({300, 200});
    // y grows upwards, so the string added first stands on top.
    EXPECT_GT(game.findText("Top")->y(), game.findText("Bottom")->y());

    game.tapText("Top");
    game.tap(&use->item());
    // Neither tap inside the panel reports a began, and the panel stays open for the next tap. The
    // exchange empties the log, so that the touch outside is judged alone.
    EXPECT_EQ(std::exchange(owner.log, {}), "ended use ");
    game.tap({700, 50});
    EXPECT_EQ(owner.log, "began ended ");
    EXPECT_FALSE(game.find<GameTipsWidget>());
}

TEST_F(Tips, TheWidestLineStandsInsideThePanel) {
    GameTipsWidget* tip = game.show(GameTipsWidget::create());
    tip->addString("First place, each Monday:");
    // A little narrower, and laid out before it.
    tip->addString("First place, each Mon");
    tip->showTips({300, 200});
    const engine::Node* panel = tip->background();
    for (const std::string_view line : {"First place, each Monday:", "First place, each Mon"}) {
        const engine::Node* words = game.findText(line);
        // Both right edges are turned into world coordinates first, since each node measures in
        // its own.
        EXPECT_LT(words->toWorld({words->width(), 0}).x, panel->toWorld({panel->width(), 0}).x - 5) << line;
    }
}

TEST_F(Tips, AnAwardCellOpensOneTipForItsGoods) {
    EXPECT_FALSE(MyActionSprite::createSprite(LotteryAward{.goodsId = 3000000}));
    game.show(MyActionSprite::createSprite(LotteryAward{.goodsId = kWolfFang}), {100, 100})->setTipShowPos({100, 100});
    game.tap({100, 100});
    EXPECT_TRUE(game.shows("Wolf Fang"));

    int presented = 0;
    ItemTips::setPresenter([&](int goodsId, auto...) { presented = goodsId; });
    // With a presenter set, the goods id goes to it, and the tip that the tap had opened is gone.
    game.find<MyActionSprite>()->showItemTips({});
    EXPECT_EQ(presented, kWolfFang);
    EXPECT_FALSE(game.shows("Wolf Fang"));
}

TEST_F(Tips, GoodsWithoutANameFlyAnEmptyWhiteLine) {
    // An empty info as the expected value means no text and the default colour. Ids without a
    // named item, -1 among them, must give just that.
    const std::pair<int, CFlyingTextInfo> cases[] = {{1, {"Coins + 3", kOrange}},
                                                     {kWolfFang, {"Got [Wolf Fang] * 3", kGreen}},
                                                     {9, {}},
                                                     {-1, {}},
                                                     {1099999, {}},
                                                     {3000000, {}}};
    for (const auto& [goodsId, expected] : cases) {
        // The old text and colour show that initByGoodsID overwrites the line even when it finds
        // no name.
        CFlyingTextInfo line{"stale", kRed};
        line.initByGoodsID(goodsId, 3);
        EXPECT_EQ(line.text, expected.text);
        EXPECT_EQ(line.color, expected.color);
    }
}

TEST_F(Tips, FlyingLinesArriveStackedAndThenGo) {
    Helper::flyText(std::vector<GoodsFly>{{1, 5}, {2, 6}});
    EXPECT_FALSE(game.shows("Ingots"));
    // By now both lines have arrived, the later one 20 below the first.
    game.wait(2.35);
    EXPECT_NEAR(game.findText("Coins")->y(), 420, 0.1);
    EXPECT_NEAR(game.findText("Ingots")->y(), 400, 0.1);
    game.wait(0.5);
    EXPECT_FALSE(game.find<CFlyingText>());
}

TEST_F(Tips, FlutteringTextsEachPlayOnceAndTheLayerThenGoes) {
    {
        // The layer's handle goes out of scope with this block, before time runs, so the texts
        // play on without it.
        const auto layer = ShowFlutterLabel::instance();
        for (const char* name : {"Attack", "Defence"}) layer->addFlutterWidget(name, kWhite, "+1", kGreen);
        layer->show({});
        layer->start();
    }
    game.wait(1.2);
    EXPECT_GT(game.findText("Attack")->worldBox().y, game.findText("Defence")->worldBox().y);
    game.wait(1.5);
    EXPECT_FALSE(game.find<ShowFlutterLabel>());
}

TEST_F(Tips, TaggedPiecesPileUpInTheirOwnColours) {
    // # parts the pieces, and the empty one between ## is dropped. The lnk piece adds no label,
    // and a colour of two numbers instead of three falls back to white.
    const auto widget =
        MultitypeContentWidget::createWidget("cc=255,0,0:Hello##lnk=x:no#World#cc=1,2:!", {200, 0}, "Arial", 16);
    std::vector<std::tuple<std::string_view, Color, int>> labels;
    for (const auto& child : widget->children()) labels.emplace_back(child->shownText(), child->tint(), child->z());
    // Each label repeats all the text before it and lies one z lower, so the earlier labels cover
    // its beginning and just its last piece is seen in its own colour.
    EXPECT_EQ(labels,
              (decltype(labels){{"Hello", kRed, 100}, {"HelloWorld", kWhite, 99}, {"HelloWorld!", kWhite, 98}}));

    std::vector<std::string> pieces{"kept"};
    // Each character of the second argument is a separator by itself. The pieces are appended, so
    // what the vector held before stays in front.
    MultitypeContentWidget::split(",a;;b,c", ",;", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"kept", "a", "b", "c"}));
}

}  // namespace
}  // namespace oblin::test
