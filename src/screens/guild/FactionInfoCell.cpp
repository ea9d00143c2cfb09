/*
 * Lays out a guild as one row of six columns, with a picture at its right end if the player has
 * applied.
 */
#include "screens/guild/FactionInfoCell.h"

#include "base/Format.h"
#include "model/goods/GoodsNames.h"

namespace oblin {

bool FactionInfoCell::init() {
    const FactionSimpleInfo& guild = info();
    const GuildColumn columns[] = {{60, formatText("%d", guild.index)},
                                   {151, common_utils::getCampNameByID(guild.campId)},
                                   {272, guild.name},
                                   {388, formatText("%d", guild.level)},
                                   {490, formatText("%d/%d", guild.memberCount, guild.memberLimit)},
                                   {628, guild.leaderName}};
    addColumns(columns, 773);
    // The flag is read as the cell is built; the list shows a new application by inserting the row
    // again.
    if (guild.applied) place(this, picture("9805160"), {748, 20});
    return true;
}

}  // namespace oblin
