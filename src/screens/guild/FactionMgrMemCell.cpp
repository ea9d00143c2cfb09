/*
 * Lays the columns from memberColumns out over a row 638 wide.
 */
#include "screens/guild/FactionMgrMemCell.h"

#include "screens/guild/FactionMemberCell.h"

namespace oblin {

bool FactionMgrMemCell::init() {
    addColumns(memberColumns(info(), {63, 183, 288, 409, 553}), 638);
    return true;
}

}  // namespace oblin
