// What the guild war's screens read from the client's tables: the help lines and the price of a yuanbao bet.
#pragma once

#include <string>
#include <vector>

#include "model/guildwar/WarRules.h"

namespace oblin {

/// The three help texts of the war areas' table, each kept in its first row as lines joined by "|".
enum class WarHelp { Lobby, Rules, Betting };
/// Empty without a row.
std::vector<std::string> warHelpLines(WarHelp which);

/// The whole price table of yuanbao bets.
ChipPrices readChipPrices();

}  // namespace oblin
