/*
 * Lays out an application as one row of four columns, each an x position and its text.
 */
#include "screens/guild/FactionApplicantCell.h"

#include "base/Format.h"
#include "core/ResourceManager.h"
#include "model/player/CPersonalInfo.h"

namespace oblin {

bool FactionApplicantCell::init() {
    const FactionApplicant& applicant = info();
    // In the last column a spare of 0 takes a fixed text instead of a role's name.
    const GuildColumn columns[] = {
        {63, applicant.name},
        {221, formatText("LV%d", applicant.level)},
        {373, applicant.age},
        {552, applicant.spare != 0 ? getFactionRoleName(applicant.spare) : text("FACTION_APPLICANT_ROLENAME")}};
    addColumns(columns, 638);
    return true;
}

}  // namespace oblin
