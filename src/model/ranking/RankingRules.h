// What the ranking screen shows of a page, worked out without a window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/ranking/Rankings.h"

namespace oblin::ranking {

inline constexpr int kColumns = 6;
using RowTexts = std::array<std::string, kColumns>;

// A page of another list than the one on show came too late, and is dropped whole.
bool belongsTo(const AllPlayerRankingInfo& page, RankingList shown);

// A drag that reaches page `wanted` asks for every page after `asked` up to it, in order.
std::vector<int> pagesToAsk(int asked, int wanted);

// The six columns of a row: rank, name, value, occupation, guild, camp; for the tower rank, name, score, floor,
// guild, fight power. The name is as received: the row fits it to its column.
RowTexts rowTexts(const PlayerRankingInfo& row, RankingList list);

// "-" for no guild and an unknown camp, nothing for an unknown occupation.
std::string guildText(const std::string& guild);
std::string campText(int camp);
std::string occupationText(int occupation);
std::string floorName(int floorId);

// The tower's own value: the score of the page's row that has the player's rank, or 0.
int ownTowerScore(const AllPlayerRankingInfo& page);

}  // namespace oblin::ranking
