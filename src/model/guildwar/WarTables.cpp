/*
 * Reads the guild war's configuration tables afresh on each call and turns their rows into plain
 * values.
 */
#include "model/guildwar/WarTables.h"

#include "base/CommonUtils.h"
#include "core/SQLiteManager.h"

namespace oblin {

std::vector<std::string> warHelpLines(WarHelp which) {
    static constexpr const char* kColumns[] = {"INSTRUCTION_A", "INSTRUCTION_B", "INSTRUCTION_C"};
    std::vector<std::string> lines;
    const auto row = db().first("SELECT * FROM tbl_FactionFighting_Base_conf");
    if (!row) return lines;
    // The column is chosen by the enumerator's position, so kColumns must follow the order of
    // WarHelp.
    const std::string joined = row.getText(kColumns[static_cast<int>(which)]);
    if (!joined.empty()) common_utils::split_string(joined, lines, "|");
    return lines;
}

ChipPrices readChipPrices() {
    ChipPrices prices;
    for (const sql::Row& row : db().query("SELECT * FROM tbl_FactionFighting_BuyChip_Cost_conf ")) {
        const int times = row.getInt("TIMES");
        // A repeated TIMES overwrites the earlier row. The map's ordering is what lets chipPrice
        // take its last entry as the highest count.
        prices[times] = {.times = times, .costYuanbao = row.getInt("COSTYB"), .chips = row.getInt("GETCHIPS")};
    }
    return prices;
}

}  // namespace oblin
