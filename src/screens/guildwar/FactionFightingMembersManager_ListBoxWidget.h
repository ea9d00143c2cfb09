// One member's row in the guild war's members manager: name, level, whether he is online, and the button that puts
// him out of the battlefield where the viewer's rank allows it.
#pragma once

#include "model/guild/Faction.h"
#include "model/guildwar/GuildWar.h"
#include "screens/team/TeamRow.h"

namespace oblin {

class FactionFightingMembersManager_ListBoxWidget : public TeamRow {
public:
    static constexpr Size kSize{294, 38};

    static engine::Ref<FactionFightingMembersManager_ListBoxWidget> create(Size size, const FacFigMemInfo& member,
                                                                           FactionRole viewerRole, bool firstRow) {
        return engine::create<FactionFightingMembersManager_ListBoxWidget>(size, member, viewerRole, firstRow);
    }
    bool init(Size size, const FacFigMemInfo& member, FactionRole viewerRole, bool firstRow);

    int getUid() const { return member_.id; }

private:
    FacFigMemInfo member_;
};

}  // namespace oblin
