// Which team-mates' clients have shown up in a team fight. Each client's first record with a place only says that it
// has loaded; until every team-mate's has come, the places that team-mates send are old news and are dropped.
#pragma once

#include <map>

#include "model/pvp/OnlineSyncData.h"

namespace oblin {

class TeamReadiness {
public:
    void expect(int mateId) { ready_[mateId] = false; }
    // One who left is waited for no longer.
    void forget(int mateId) { ready_.erase(mateId); }
    bool canStart() const;
    // Whether the record is played; a team-mate's first place is taken as his arrival.
    bool admits(const OnlineSyncData& record);

private:
    std::map<int, bool> ready_;
};

}  // namespace oblin
