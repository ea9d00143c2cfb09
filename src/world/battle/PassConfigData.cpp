/*
 * Reads tbl_pass_config and tbl_level into stages and pass rules. List columns are split into
 * entries, then into numbers, and the numbers that count from 1 become indices from 0. Both rule
 * loaders end in readRule, which writes into a rule the caller already holds, so what a row leaves
 * open stays from before.
 */
#include "world/battle/PassConfigData.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/Text.h"
#include "core/SQLiteManager.h"

namespace oblin {
namespace {

std::vector<std::string> piecesOf(std::string_view list, std::string_view separator) {
    return splitText(list, separator, Pieces::DropEmptyLast);
}

// "1#2#3,4#5#6"; an entry with fewer numbers is passed over.
std::vector<std::array<int, 3>> triplesOf(std::string_view list) {
    std::vector<std::array<int, 3>> triples;
    for (const std::string& entry : piecesOf(list, ",")) {
        const auto numbers = piecesOf(entry, "#");
        // Numbers after the third are ignored.
        if (numbers.size() >= 3) triples.push_back({toInt(numbers[0]), toInt(numbers[1]), toInt(numbers[2])});
    }
    return triples;
}

// The tables count from 1. Anything lower names nothing.
int indexOf(int number) {
    // 3 gives 2, while 0 and -7 both give -1. Raising the number to 0 first also keeps the
    // subtraction from overflowing.
    return std::max(number, 0) - 1;
}

PassConfigData stageOf(const sql::Row& row) {
    PassConfigData stage;
    // A group of -1 stays in the list, so the later waves keep their numbers: "2,0,3" becomes 1,
    // -1, 2.
    for (const std::string& group : piecesOf(row.getText("ORDER_NO"), ","))
        stage.waveGroups.push_back(indexOf(toInt(group)));
    for (const auto [id, wave, when] : triplesOf(row.getText("DRAMA_ID")))
        stage.dramas.push_back({id, indexOf(wave), static_cast<DramaMoment>(when)});
    for (const auto [id, x, y] : triplesOf(row.getText("SUPPLY_RES"))) stage.supplies.push_back({id, {x, y}});
    stage.supplyRate = row.getInt("SUPPLY_RATE");
    stage.portal = {row.getInt("TRANSFER_POINT_X"), row.getInt("TRANSFER_POINT_Y")};
    return stage;
}

// The pass type is "type" or "type:kills".
void readRule(FightRuleData& rule, int seconds, std::string_view passType) {
    constexpr int kLongest = std::numeric_limits<int>::max() / kCentisecondsPerSecond;
    // Clamped before it is multiplied, so a huge value cannot overflow, and -5 becomes 0. The time
    // limit is written every time, unlike the type and the kill target.
    rule.timeLimit = std::clamp(seconds, 0, kLongest) * kCentisecondsPerSecond;

    const auto numbers = piecesOf(passType, ":");
    if (numbers.size() == 1 || numbers.size() == 2) rule.type = static_cast<PassRule>(toInt(numbers[0]));
    // "2:30" sets type 2 and 30 kills; "2" alone leaves the kill target as it was.
    if (numbers.size() == 2) rule.killTarget = toInt(numbers[1]);
    if (passType.empty() && rule.timeLimit == 0) rule.type = PassRule::None;
}

}  // namespace

// If two dramas share a wave and a moment, the one listed first is taken.
std::optional<int> PassConfigData::dramaAt(int wave, DramaMoment when) const {
    const auto drama = std::ranges::find_if(
        dramas, [&](const DramaConfigData& each) { return each.wave == wave && each.when == when; });
    return drama == dramas.end() ? std::nullopt : std::optional{drama->dramaId};
}

std::map<int, PassConfigData> loadStages(int instanceId) {
    std::map<int, PassConfigData> stages;
    // Rows with the same LEVEL_ID overwrite each other, and the last one read stays. An unknown
    // instance gives an empty map.
    for (const sql::Row& row : db().query("SELECT * FROM tbl_pass_config WHERE ID=@ID", instanceId))
        stages[indexOf(row.getInt("LEVEL_ID"))] = stageOf(row);
    return stages;
}

void getFightRuleFromDB(FightRuleData& rule, int instanceId, int stage) {
    const auto row =
        db().first("SELECT * FROM tbl_pass_config WHERE ID=@ID AND LEVEL_ID = @LEVEL_ID", instanceId, stage + 1);
    // Without a row the rule stays wholly as it was, ids included.
    if (!row) return;
    rule.instanceId = instanceId;
    rule.levelId = stage + 1;
    readRule(rule, row.getInt("PASS_TIME"), row.getText("PASS_TYPE"));
}

// levelId in the rule is left alone here, since such a level has no stage to name.
void getFightRuleFromDB(FightRuleData& rule, int levelId) {
    const auto row = db().first("SELECT * FROM tbl_level WHERE ID=@ID", levelId);
    if (!row) return;
    rule.instanceId = levelId;
    readRule(rule, row.getInt("TIMELIMIT"), row.getText("PASSTYPE"));
}

}  // namespace oblin
