/*
 * Builds one line of the battle log by putting the two names in order of who challenged whom, then
 * adding the outcome and the rank change.
 */
#include "model/arena/ArenaLog.h"

namespace oblin {

std::string arenaLogLine(const ArenaFightInfo& entry, std::string_view rivalName, const ArenaLogWords& words) {
    const bool challenged = entry.wasChallenged != 0;
    const bool won = entry.result != 0;
    const std::string rival(rivalName);
    const std::string& first = challenged ? rival : words.you;
    const std::string& second = challenged ? words.you : rival;

    std::string change;
    // A lost challenge costs no rank, and a ranking of 0 also reads as no change. With ranking 5,
    // a win gives the "up" words and 5, a lost defence the "down" words and 5.
    if (entry.ranking == 0 || (!won && !challenged)) {
        change = words.noChange;
    } else {
        change = (won ? words.up : words.down) + std::to_string(entry.ranking);
    }
    return entry.time + first + words.fight + second + words.space + words.you + (won ? words.won : words.lost) +
           change;
}

}  // namespace oblin
