// One of today's donations: who gave how much contribution to the treasure.
#pragma once

#include "model/guild/Faction.h"
#include "ui/widgets/ExtendTableView.h"

namespace oblin {

class FactionDonateCell : public ExtendTableViewCell<MemberDonate, 409, 28> {
public:
    explicit FactionDonateCell(const MemberDonate& donor) : ExtendTableViewCell(donor, kWhite, kBlue) {}
    bool init();
};

}  // namespace oblin
