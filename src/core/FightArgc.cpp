/*
 * Fills the battle motion settings from a row of `tbl_common_fight`, pairing each field with its
 * column by name.
 */
#include "core/FightArgc.h"

#include "core/SQLiteManager.h"

namespace oblin {

FightArgc FightArgc::fromDatabase() {
    const auto row = db().first("SELECT * FROM tbl_common_fight");
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field needs the same place in both. One left out here would compile and keep its default
    // of 0.
    return {
        .canDeadFly = row.getInt("CAN_DEAD_FLY"),
        .deadFlyFactor = row.getInt("DEAD_FLY_FACTOR"),
        .deadFlyHeight = row.getInt("DEAD_FLY_HEIGHT"),
        .deadFlyLen = row.getInt("DEAD_FLY_LEN"),
        .deadFlyTime = row.getFloat("DEAD_FLY_TIME"),
        .deadFlyDownLen = row.getInt("DEAD_FLY_DOWN_LEN"),
        .deadFlyDownTime = row.getFloat("DEAD_FLY_DOWN_TIME"),
        .deadFlyDownStopTime = row.getFloat("DEAD_FLY_DOWN_STOP_TIME"),
        .flyHeight = row.getInt("FLY_HEIGHT"),
        .flyLen = row.getInt("FLY_LEN"),
        .flyTime = row.getFloat("FLY_TIME"),
        .downLen = row.getInt("DOWN_LEN"),
        .downTime = row.getFloat("DOWN_TIME"),
        .floatHeight = row.getInt("FLOAT_HEIGHT"),
        .floatAddHeight = row.getInt("FLOAT_ADD_HEIGHT"),
        .floatTime = row.getFloat("FLOAT_TIME"),
        .beatenLen = row.getInt("BEATEN_LEN"),
        .beatenTime = row.getFloat("BEATEN_TIME"),
    };
}

}  // namespace oblin
