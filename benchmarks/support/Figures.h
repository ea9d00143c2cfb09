// What a benchmark needs beyond the test harness: timing, percentiles, and the report of a figure.
//
// A benchmark is a GoogleTest test in a *Bench.cpp file, and runs in a process of its own:
//
//     using Battle = bench::WithoutRasteriser<SomeFixture>;
//     TEST_F(Battle, ThirtyMonsters) {
//         bench::Samples frames;
//         for (int i = 0; i < 600; ++i) frames.add(bench::milliseconds([&] { stepAndDraw(); }));
//         bench::report("battle_p99_ms", frames.percentile(99), /*limit=*/2);
//     }
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace oblin::bench {

// Prints "name value". A value above its limit also fails the run.
void report(std::string_view name, double value, std::optional<double> limit = {});

// The real time that the work takes, whatever a test has done to the game's clock.
double milliseconds(const std::function<void()>& work);

class Samples {
public:
    void add(double value) { values_.push_back(value); }

    // The smallest sample that at least this percentage of the samples do not exceed.
    double percentile(double percentage) const;
    double median() const { return percentile(50); }

private:
    std::vector<double> values_;
};

struct RasteriserSwitchedOff {
    RasteriserSwitchedOff();
};

// A fixture whose driver accepts draw calls and paints nothing, so that a frame's time is logic and submission alone.
// The order of the bases matters: the driver must hear of it before the fixture opens its window.
template <class Fixture>
class WithoutRasteriser : RasteriserSwitchedOff, public Fixture {};

}  // namespace oblin::bench
