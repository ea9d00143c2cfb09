// The sandbox started at a moment of the week: the moments it reads, how far ahead of now it sets its clock, and a war
// area that bids on that evening found bidding by a client on any day.
#include "Client.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/GuildWar.h"
#include "sandbox/game/WeekClock.h"
#include "support/Programs.h"

namespace oblin::test {
namespace {

using sandbox::kSecondsPerDay;
using sandbox::kSecondsPerWeek;

constexpr std::int64_t kHour = 3600;

TEST(WeekClock, ReadsAWeekdayAndATimeOfDayAndNothingElse) {
    const std::vector<std::pair<std::string_view, std::optional<std::int64_t>>> cases{
        {"sun-00:00", 0},
        {"mon-20:05", kSecondsPerDay + 20 * kHour + 5 * 60},
        {"sat-23:59", 6 * kSecondsPerDay + 23 * kHour + 59 * 60},
        {"", std::nullopt},
        {"mon", std::nullopt},
        {"mon-20", std::nullopt},
        {"mon-24:00", std::nullopt},
        {"mon-20:60", std::nullopt},
        {"mon-2:05", std::nullopt},
        {"mon-+1:05", std::nullopt},
        {"mon 20:05", std::nullopt},
        {"Mon-20:05", std::nullopt},
        {"mon-20:05x", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) EXPECT_EQ(sandbox::parseWeekTime(text), seconds) << text;
}

TEST(WeekClock, CountsToTheNextSuchMomentFromAThursdayOn) {
    // Day 0 of the clock, 1 January 1970, was a Thursday.
    const std::int64_t thursday = 4 * kSecondsPerDay;
    EXPECT_EQ(sandbox::weekdayOf(0), 4);
    EXPECT_EQ(sandbox::weekdayOf(3), 0);
    EXPECT_EQ(sandbox::secondsUntil(thursday, 0), 0);
    EXPECT_EQ(sandbox::secondsUntil(thursday + kHour, 0), kHour);
    EXPECT_EQ(sandbox::secondsUntil(thursday, 1), kSecondsPerWeek - 1);
    EXPECT_EQ(sandbox::secondsUntil(kSecondsPerDay, 0), 4 * kSecondsPerDay) << "Monday after Thursday";
    EXPECT_EQ(sandbox::secondsUntil(kSecondsPerDay, 5 * kSecondsPerWeek + 2 * kSecondsPerDay), 2 * kSecondsPerDay);
}

TEST(WeekClock, TheProgramStartedOnABiddingEveningFindsThatAreaBiddingAndTheOthersIdle) {
    int uid = 0;
    const auto makeHero = [&uid](const std::filesystem::path& data) {
        const int first = freePorts();
        const auto servers =
            sandbox::Sandbox::start({programPath("oblin-sandbox").parent_path().parent_path() / "package/assets",
                                     data,
                                     {first, first + 1, first + 2, first + 3},
                                     {}});
        uid = servers->createHero("a1", "Ann", 0);
    };
    // Jade Valley bids on Mondays from 20:00 to 20:10, Iron Pass on Thursdays.
    SandboxProgram program(makeHero, {"--clock", "mon-20:05"});
    Client client(program.gamePort());
    client.enterCity(uid);
    const Json areas = client.ask(3218)["AL"];
    ASSERT_EQ(areas.size(), 3u);
    for (const Json& area : areas) {
        if (area["ID"] == 9101) {
            EXPECT_EQ(area["S"], sandbox::kWarBidding);
            EXPECT_GT(area["LT"], 5 * 60 - 30) << "the clock runs from 20:05";
            EXPECT_LE(area["LT"], 5 * 60);
        } else {
            EXPECT_EQ(area["S"], sandbox::kWarIdle) << area["ID"];
        }
    }
}

}  // namespace
}  // namespace oblin::test
