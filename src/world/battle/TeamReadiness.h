// Which team-mates' clients have shown up in a team fight, and which of their heroes are down. Each client's first
// record with a place only says that it has loaded; until every team-mate's has come, the places that team-mates send
// are old news and are dropped.
#pragma once

#include <map>
#include <set>

#include "model/pvp/OnlineSyncData.h"

namespace oblin {

class TeamReadiness {
public:
    void expect(int mateId) { ready_[mateId] = false; }
    // One who left is waited for no longer.
    void forget(int mateId) {
        ready_.erase(mateId);
        down_.erase(mateId);
    }
    bool canStart() const;
    // Whether the record is played; a team-mate's first place is taken as his arrival.
    bool admits(const OnlineSyncData& record);

    // A team-mate's figure is only shown: his life is on his own client, which says when he falls and rises.
    void fell(int mateId) { down_.insert(mateId); }
    void rose(int mateId) { down_.erase(mateId); }
    bool isDown(int mateId) const { return down_.contains(mateId); }

private:
    std::map<int, bool> ready_;
    std::set<int> down_;
};

}  // namespace oblin
