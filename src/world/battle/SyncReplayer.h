// The replay of what the other clients of a real-time fight relay. The fight decides which records it lets through
// and takes the entries that are its own business (a monster's coming and going); the rest become entity messages.
#pragma once

#include <functional>
#include <map>

#include "world/entity/Sync.h"

namespace oblin {

class SyncReplayer {
public:
    // False swallows the whole record.
    using Gate = std::function<bool(const OnlineSyncData&)>;
    using Action = std::function<void(const OnlineSyncData&)>;
    using Recode = std::function<int(int code, int receiver)>;

    void setGate(Gate gate) { gate_ = std::move(gate); }
    // The fight does this for an entry of the sender's own with that code, in place of a message.
    void on(SyncCode code, Action action) { actions_[static_cast<int>(code)] = std::move(action); }
    void setRecode(Recode recode) { recode_ = std::move(recode); }

    void replay(const OnlineSyncData& record) const;

private:
    Gate gate_;
    std::map<int, Action> actions_;
    Recode recode_;
};

}  // namespace oblin
