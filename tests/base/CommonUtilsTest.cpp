/*
 * Pins down results of the common_utils and Helper functions that a caller could easily guess
 * wrongly. Most cases compare literal input with exact output, while the random ones count or
 * collect many draws. Some splitter cases reuse their output variables from call to call, so the
 * order of those calls matters.
 */
#include "base/CommonUtils.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <ctime>
#include <set>

#include "base/Chance.h"

namespace oblin::test {
namespace {

using Texts = std::vector<std::string>;

TEST(CommonUtils, ARateOfNSucceedsNPlusOneTimesInAHundred) {
    constexpr int kDraws = 20'000;
    const auto successes = [](int percent) {
        // Reseeding gives each percentage the same sequence of draws, so the counts repeat from
        // run to run. For 0 about 200 of the 20'000 draws should succeed.
        Chance::seed(7);
        int count = 0;
        for (int i = 0; i < kDraws; ++i) count += common_utils::match_rate(percent);
        return count;
    };
    EXPECT_EQ(successes(-1), 0);
    EXPECT_NEAR(successes(0), kDraws / 100, 60);
    EXPECT_EQ(successes(99), kDraws);
}

TEST(CommonUtils, RandomNumbersCoverTheirRangeWithinOneSecond) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(common_utils::get_rand_num(4));
    EXPECT_EQ(seen, (std::set{0, 1, 2, 3}));
    EXPECT_EQ(common_utils::get_rand_num(0), 0);
}

TEST(CommonUtils, TheTwoSplittersDifferInTheLastPieceAndInClearing) {
    Texts pieces{"old"};
    // The old content is replaced and the empty piece after the last comma is dropped, whereas
    // Helper::split below appends and keeps that piece.
    common_utils::split_string("a,,b,", pieces, ",");
    EXPECT_EQ(pieces, (Texts{"a", "", "b"}));
    Helper::split("c,", ",", pieces);
    EXPECT_EQ(pieces, (Texts{"a", "", "b", "c", ""}));
}

TEST(CommonUtils, SplittingOnceCanConsumeItsOwnTail) {
    std::string head, tail = "k=v=w";
    // The tail is source and output at once, so each round splits what the previous one left.
    // Without a separator the whole text becomes the head and the tail ends empty.
    for (const auto& [wantedHead, wantedTail] : {std::pair{"k", "v=w"}, {"v", "w"}, {"w", ""}, {"", ""}}) {
        common_utils::split_string_once(tail, head, tail, "=");
        EXPECT_EQ(head, wantedHead);
        EXPECT_EQ(tail, wantedTail);
    }
}

TEST(CommonUtils, OnlyAWellFormedBraceListIsSplit) {
    Texts pieces;
    for (const char* text : {static_cast<const char*>(nullptr), "", "a,b", "{a,b", "a,b}", "}a{", "{}", "{a{b}"}) {
        EXPECT_FALSE(Helper::splitWithForm(text, pieces)) << (text ? text : "null");
    }
    EXPECT_TRUE(Helper::splitWithForm("x{a.png,b.png}{c}", pieces));
    EXPECT_EQ(pieces, (Texts{"a.png", "b.png"}));
}

TEST(CommonUtils, WireNumbersAreBigEndianButTimestampsOnlySwapHalves) {
    char bytes[4]{};
    EXPECT_EQ(std::string_view(common_utils::h2n_32(bytes, -0x7EFDFC04), 4), "\x81\x02\x03\xFC");
    EXPECT_EQ(common_utils::n2h_32(bytes), -0x7EFDFC04);
    EXPECT_EQ(std::string_view(common_utils::h2n_16(bytes, -2), 2), "\xFF\xFE");
    EXPECT_EQ(common_utils::n2h_16(bytes), -2);
    // Just the 32-bit halves trade places: 08070605 04030201 becomes 04030201 08070605.
    EXPECT_EQ(common_utils::ntohll(0x0807060504030201), 0x0403020108070605U);
    // 1.5 is stored as 0x3FF8000000000000, so its upper half has to come from the lower one.
    EXPECT_EQ(common_utils::ntoh_double(std::bit_cast<double>(std::uint64_t{0x3FF80000})), 1.5);
}

TEST(CommonUtils, CalendarTimesPadOnlyTheTimeOfDay) {
    // The expected texts hold in UTC alone, and tzset makes the C library take up the new zone.
    setenv("TZ", "UTC", 1);
    tzset();
    // Months count from 0 and years from 1900, so 2 and 114 mean March 2014.
    std::tm fields{.tm_sec = 0, .tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 2, .tm_year = 114};
    const std::int64_t morning = timegm(&fields);
    EXPECT_EQ(Helper::convertCalendarTimeToStr(morning, Helper::kTimeOfDay), "09:05:00");
    EXPECT_EQ(Helper::convertCalendarTimeToStr(morning, Helper::kDateAndTime), "2014-3-7|09:05:00");
    EXPECT_EQ(Helper::convertCalendarTimeToStr(morning, 3), "");
    EXPECT_EQ(Helper::convertCalendarTimeToStr(-1, Helper::kTimeOfDay), "error");
}

}  // namespace
}  // namespace oblin::test
