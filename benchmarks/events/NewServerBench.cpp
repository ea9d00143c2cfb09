// The new-server races at their largest: building the panel with seven kinds of twelve rows, and a frame with a kind
// whose rows all glow, each with three glowing icons.
#include <fmt/format.h>

#include "model/activity/NewServerRows.h"
#include "screens/common/CityHud.h"
#include "screens/events/NewServerUiLayer.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/game/TimedFrame.h"

namespace oblin::test {
namespace {

using NewServer = bench::WithoutRasteriser<GameTest>;

constexpr int kKinds = 7;
constexpr int kRows = 12;
constexpr int kFramesPerSecond = 60;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredSeconds = 30;

NewServerRows largestRows() {
    NewServerRows rows;
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int row = 0; row < kRows; ++row) {
            // Ids are the kind times 100 plus the row, so kind 3, row 5 is 305. They stay distinct
            // as long as a kind has at most a hundred rows. The prepared reply below uses the same
            // sum, and its entries must keep naming these rows.
            rows.kinds()[kind].push_back({.id = kind * 100 + row,
                                          .kind = kind,
                                          .finishRequirement = row,
                                          .giftsLeft = 10,
                                          .giftsTotal = 10,
                                          .award = {{1000006, 1}, {1000007, 2}, {1100004, 1}},
                                          .demon = 4005,
                                          .detail = "The first line#The second line",
                                          .colour = "255,255,255"});
        }
    }
    return rows;
}

std::string everyRowClaimable(int kind) {
    std::string entries;
    for (int row = 0; row < kRows; ++row) {
        // NUM is the row's own number, the same as that row's finishRequirement, and SUR repeats
        // giftsLeft. The comma goes before each entry but the first, which keeps the array valid
        // JSON.
        entries += fmt::format(R"({}{{"ID":{},"CT":0,"NUM":{},"SUR":10}})", row ? "," : "", kind * 100 + row, row);
    }
    return fmt::format(R"({{"RES":0,"T":{},"TIME":90000,"L":[{}]}})", kind, entries);
}

TEST_F(NewServer, SevenKindsOfTwelveRowsAndAKindThatAllGlows) {
    game.startInCity();
    // Set before the panel is built, so that the answer for kind 1 is in place by the time the
    // panel can ask for it.
    game.sandbox->answerNext(3900, everyRowClaimable(1));
    engine::Node* hud = screenHost();
    ASSERT_TRUE(hud);
    // Built ahead of the timed call, so that the opening figure holds the panel's creation and
    // adding but not the making of its data.
    const NewServerRows rows = largestRows();
    const double opening =
        bench::milliseconds([&] { hud->addChild(engine::create<NewServerUiLayer>(false, rows), 1, 184); });
    game.settle();
    ASSERT_TRUE(game.find<NewServerUiLayer>());

    game.holdsClock = false;
    bench::Samples frames;
    // Counts from -60 to 1799: the first 60 frames run but are not sampled, which leaves 1800
    // samples. The 99th percentile is then the 1782nd smallest, so up to 18 slower frames do not
    // move it.
    for (int frame = -kWarmUpFrames; frame < kMeasuredSeconds * kFramesPerSecond; ++frame) {
        const double cost = bench::timedFrame(game);
        if (frame >= 0) frames.add(cost);
    }
    bench::report("newserver_open_ms", opening, 100);
    bench::report("newserver_p99_ms", frames.percentile(99), 2);
}

}  // namespace
}  // namespace oblin::test
