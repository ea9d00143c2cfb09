// The cost of a frame on the gem draw while a draw of ten goods is shown and both lists fold and unfold.
#include "sandbox/features/Bag.h"
#include "screens/common/Screens.h"
#include "screens/gems/ElasticUI.h"
#include "screens/gems/GemUiLayer.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/game/TimedFrame.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

using GemDraw = bench::WithoutRasteriser<GameTest>;

constexpr int kStarToken = 1000024;
constexpr int kStarKind = 3;
constexpr int kDraws = 4;
constexpr int kFramesPerShow = 20 * 60;
// A list's slide takes a little over a second.
constexpr int kFramesPerSlide = 80;

TEST_F(GemDraw, TenGoodsBurstWhileBothListsFoldAndUnfold) {
    game.startInCity([](Sandbox::Hero& hero) {
        hero.functions.insert(306);
        hero.level = 12;
        sandbox::putIntoBag(hero, kStarToken, kDraws);
    });
    ASSERT_TRUE(openScreen(screen::kGemDraw));
    game.settle();
    auto* gems = game.find<GemUiLayer>();
    ASSERT_TRUE(gems);
    // A null node, or one that is not a Button, is passed over without a word, so a list whose
    // button is not found is simply not pressed.
    const auto press = [&](engine::Node* node) {
        if (auto* button = dynamic_cast<Button*>(node)) game.tap(&button->item());
    };
    // Both lists use the same two tags, so the button is told apart by its grandparent, which must
    // be the list asked for. Taking whichever of Collapse and Expand is shown lets the caller
    // press again and again without keeping track of the list's state.
    const auto listButton = [&](ElasticUI* list) -> engine::Node* {
        return game.findLast([&](engine::Node& node) {
            const bool shown = node.isShown() && dynamic_cast<Button*>(&node);
            return shown &&
                   (node.tag() == static_cast<int>(ElasticUI::Tag::Collapse) ||
                    node.tag() == static_cast<int>(ElasticUI::Tag::Expand)) &&
                   node.parent() && node.parent()->parent() == list;
        });
    };

    bench::Samples frames;
    int drawn = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        press(gems->kindButton(kStarKind));
        // Read straight after the press and before the show's frames, while the goods of this draw
        // are the ones held. Four draws of ten must add up to 40 at the end, or the figures would
        // describe a smaller show.
        drawn += static_cast<int>(GemInfo::getInstance()->drawn.size());
        for (int frame = 0; frame < kFramesPerShow; ++frame) {
            // With 1200 frames to a show and 80 to a slide, the lists are pressed at frames 0, 80
            // and so on up to 1120, fifteen times a draw. The presses fall outside the timed
            // frame.
            if (frame % kFramesPerSlide == 0) {
                press(listButton(gems->leftList()));
                press(listButton(gems->rightList()));
            }
            frames.add(bench::timedFrame(game));
        }
    }
    EXPECT_EQ(drawn, 10 * kDraws);
    bench::report("gemdraw_p99_ms", frames.percentile(99), 2);
    bench::report("gemdraw_median_ms", frames.median());
}

}  // namespace
}  // namespace oblin::test
