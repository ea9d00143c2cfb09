/*
 * Reads the configuration of guild-war battlefields and activities from the database. The
 * single-value readers translate an enum column into a database column name and leave the query to
 * one shared helper; a column that a reader does not cover is answered without a query. The bulk
 * reader turns whole rows into records instead.
 */
#include "model/goods/SQLquery.h"

#include "base/Text.h"
#include "core/SQLiteManager.h"

namespace oblin {
namespace {

constexpr std::string_view kBattlefield = "SELECT * FROM tbl_FactionFighting_Base_conf where ID=@ID";
constexpr std::string_view kActivity = "SELECT * FROM tbl_activity_open_conf where FUN_ID=@ID";

// Each row overwrites the value of the one before, so the whole result is walked and the last row
// wins. Without rows the text stays empty.
std::string lastValue(std::string_view query, int id, const char* column) {
    std::string value;
    for (const sql::Row& row : db().query(query, id)) value = row.getText(column);
    return value;
}

}  // namespace

int SQLquery::getFactionFightingBaseInt(int id, BattlefieldColumn column) {
    // Numbers are read as text and converted here, so the helper serves both types.
    return column == BattlefieldColumn::CountDownTime ? toInt(lastValue(kBattlefield, id, "CountDown_time")) : 0;
}

std::string SQLquery::getFactionFightingBaseStr(int id, BattlefieldColumn column) {
    using enum BattlefieldColumn;
    // Built on the first call and kept. CountDownTime has no entry, so asking for it as text gives
    // an empty string.
    static const std::map<BattlefieldColumn, const char*> kTextColumns{{Name, "NAME"},
                                                                       {NormalRes, "NORMAL_RES"},
                                                                       {SelectRes, "SELECT_RES"},
                                                                       {NameRes, "NAME_RES"},
                                                                       {TitleRes, "TITLE_RES"}};
    const auto name = kTextColumns.find(column);
    return name == kTextColumns.end() ? "" : lastValue(kBattlefield, id, name->second);
}

void SQLquery::getFactionFightingAllResInfo(std::map<int, DongTianIconInfo>& out) {
    for (const sql::Row& row : db().query("SELECT * FROM tbl_FactionFighting_Base_conf")) {
        // An entry already in the map is left as it is: of two rows with one id the first stays,
        // unlike in lastValue, and a map filled earlier keeps its old records. Pass an empty map
        // to get fresh ones.
        out.emplace(row.getInt("ID"), DongTianIconInfo{
                                          .beginTime = row.getInt("begin_time"),
                                          .bidStartHour = row.getInt("bid_start_hour"),
                                          .bidStartMinute = row.getInt("bid_start_minus"),
                                          .bidEndHour = row.getInt("bid_end_hour"),
                                          .bidEndMinute = row.getInt("bid_end_minus"),
                                          .normalPicture = row.getText("NORMAL_RES"),
                                          .selectedPicture = row.getText("SELECT_RES"),
                                          .position = {row.getInt("RES_POS_X"), row.getInt("RES_POS_Y")},
                                          .namePicture = row.getText("NAME_RES"),
                                          .namePosition = {row.getInt("NAME_POS_X"), row.getInt("NAME_POS_Y")},
                                      });
    }
}

int SQLquery::getActivityIntById(int functionId, ActivityColumn column) {
    using enum ActivityColumn;
    // The two numeric columns; a column added to the enum must be entered here or in the text
    // reader's map, or both readers give their empty answer for it.
    static const std::map<ActivityColumn, const char*> kIntColumns{{Position, "POSITION"}, {OpenLevel, "OPEN_LV"}};
    const auto name = kIntColumns.find(column);
    return name == kIntColumns.end() ? 0 : toInt(lastValue(kActivity, functionId, name->second));
}

std::string SQLquery::getActivityStrById(int functionId, ActivityColumn column) {
    using enum ActivityColumn;
    static const std::map<ActivityColumn, const char*> kTextColumns{{ResId, "RES_ID"},     {OpenTime, "OPEN_TIME"},
                                                                    {Desc1, "ACT_DESC_1"}, {Desc2, "ACT_DESC_2"},
                                                                    {Desc3, "ACT_DESC_3"}, {Desc4, "ACT_DESC_4"}};
    const auto name = kTextColumns.find(column);
    return name == kTextColumns.end() ? "" : lastValue(kActivity, functionId, name->second);
}

}  // namespace oblin
