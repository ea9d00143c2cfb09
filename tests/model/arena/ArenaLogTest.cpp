/*
 * Checks the line of text that arenaLogLine builds for one arena fight, by comparing the whole
 * line for each pairing of challenger, outcome and rank.
 */
#include "model/arena/ArenaLog.h"

#include <gtest/gtest.h>

namespace oblin::test {
namespace {

// Each piece brings its own spaces and commas, as does the time in the entry, because the expected
// lines show nothing added between the pieces.
const ArenaLogWords kWords{"you", " challenged ", ", ", " won", " lost", ", rank kept", ", up to ", ", down to "};

TEST(ArenaLog, ALineNamesBothSidesTheOutcomeAndTheChangeOfRank) {
    struct Case {
        int challengedBy;
        int result;
        int ranking;
        std::string line;
    };
    // A ranking of 0 reads as rank kept even after a win.
    const Case cases[] = {
        {0, 1, 7, "12:30 you challenged Bo, you won, up to 7"},
        {0, 0, 7, "12:30 you challenged Bo, you lost, rank kept"},  // a lost challenge of his own costs nothing
        {1, 1, 7, "12:30 Bo challenged you, you won, up to 7"},
        {1, 0, 9, "12:30 Bo challenged you, you lost, down to 9"},
        {1, 1, 0, "12:30 Bo challenged you, you won, rank kept"},
        {0, 1, 0, "12:30 you challenged Bo, you won, rank kept"},
    };
    for (const Case& c : cases) {
        const ArenaFightInfo entry{
            .time = "12:30 ", .wasChallenged = c.challengedBy, .result = c.result, .ranking = c.ranking};
        EXPECT_EQ(arenaLogLine(entry, "Bo", kWords), c.line);
    }
}

}  // namespace
}  // namespace oblin::test
