/*
 * Turns a received ranking page into the texts of its rows and works out which pages to request.
 * rowTexts fills the six columns and leaves guild, camp, occupation and floor to their own
 * helpers. Nothing is kept between calls.
 */
#include "model/ranking/RankingRules.h"

#include <algorithm>

#include "base/Format.h"
#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"

namespace oblin::ranking {
namespace {

constexpr std::string_view kNone = "-";

// The range is checked before the key is built: camp 2 looks up CAMPSELECT_NAME_2, while camp 4
// returns the fallback without a lookup.
std::string numbered(std::string_view pattern, int value, int first, int last, std::string_view otherwise) {
    if (value < first || value > last) return std::string(otherwise);
    return text(formatText(pattern, value));
}

}  // namespace

bool belongsTo(const AllPlayerRankingInfo& page, RankingList shown) {
    return page.list == shown;
}

// With asked 2 and wanted 5 the result is 3, 4, 5; it is empty when wanted is not beyond asked.
// The lower bound of 1 keeps a negative asked from requesting page 0.
std::vector<int> pagesToAsk(int asked, int wanted) {
    std::vector<int> pages;
    for (int page = std::max(asked + 1, 1); page <= wanted; ++page) pages.push_back(page);
    return pages;
}

std::string guildText(const std::string& guild) {
    return guild.empty() ? std::string(kNone) : guild;
}

std::string campText(int camp) {
    return numbered("CAMPSELECT_NAME_%d", camp, 1, 3, kNone);
}

std::string occupationText(int occupation) {
    return numbered("ROLE_INFO_OCCU_%d", occupation, 0, 2, "");
}

std::string floorName(int floorId) {
    return db().first("SELECT LAYER_NAME FROM tbl_ClimbingTower_Config_conf WHERE ID=@id", floorId).getText(0);
}

RowTexts rowTexts(const PlayerRankingInfo& row, RankingList list) {
    const std::string rank = formatText("%d", row.rank);
    if (list == RankingList::Tower) {
        return {rank,
                row.name,
                formatText("%d", row.towerScore),
                floorName(row.floorId),
                guildText(row.guildName),
                formatText("%d", row.fightPower)};
    }
    return {rank,
            row.name,
            formatText("%d", row.value),
            occupationText(row.occupation),
            guildText(row.guildName),
            campText(row.camp)};
}

// The player's row is found by rank, not by player id, so a page that does not reach his rank
// gives 0.
int ownTowerScore(const AllPlayerRankingInfo& page) {
    const auto mine = std::ranges::find(page.rows, page.ownRank, &PlayerRankingInfo::rank);
    return mine == page.rows.end() ? 0 : mine->towerScore;
}

}  // namespace oblin::ranking
