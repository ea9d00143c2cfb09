/*
 * Puts a record through the fight's gate, then lets replaySync play it with hooks that look up the
 * fight's own actions by entry code.
 */
#include "world/battle/SyncReplayer.h"

namespace oblin {

void SyncReplayer::replay(const OnlineSyncData& record) const {
    if (gate_ && !gate_(record)) return;
    const SyncHooks hooks{
        .ownEntry =
            [this](const OnlineSyncData& sent, const ArenaSkillInfo& entry) {
                const auto action = actions_.find(entry.code);
                // False tells that the fight has no action for this code.
                if (action == actions_.end()) return false;
                action->second(sent);
                return true;
            },
        .recode = recode_,
    };
    replaySync(record, hooks);
}

}  // namespace oblin
