/*
 * Times work on the steady clock, picks percentiles out of the samples and prints each figure,
 * failing the test when it is over its limit.
 */
#include "support/Figures.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace oblin::bench {

void report(std::string_view name, double value, std::optional<double> limit) {
    fmt::print("{} {}\n", name, std::round(value * 1000) / 1000);
    std::fflush(stdout);
    // Written as a negation so that NaN, which percentile gives for no samples, fails too.
    if (limit && !(value <= *limit)) ADD_FAILURE() << name << " is above its limit of " << *limit;
}

double milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Samples::percentile(double percentage) const {
    if (values_.empty()) return NAN;
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // The rank counts from 1: of 600 samples, the 99th percentile is the 594th smallest. The clamp
    // lifts rank 0, which a percentage of 0 gives, to the first sample.
    const auto rank = static_cast<std::size_t>(std::ceil(percentage * static_cast<double>(sorted.size()) / 100));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

RasteriserSwitchedOff::RasteriserSwitchedOff() {
    setenv("GALLIUM_NOOP", "1", /*overwrite=*/1);
    // With its worker thread, the driver that paints nothing writes outside its own memory when textures are many.
    setenv("GALLIUM_THREAD", "0", /*overwrite=*/1);
}

}  // namespace oblin::bench
