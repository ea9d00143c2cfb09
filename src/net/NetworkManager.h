// The one door from the game to its servers. Each feature's requests come from the command group it inherits.
#pragma once

#include "base/Singleton.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/DailyTaskCommands.h"
#include "net/commands/InstanceCommands.h"
#include "net/commands/MailCommands.h"
#include "net/commands/MapCommands.h"
#include "net/commands/PvpCommands.h"
#include "net/commands/RankingCommands.h"
#include "net/commands/SweepCommands.h"
#include "net/commands/TaskCommands.h"
#include "net/commands/TeamFightCommands.h"
#include "net/commands/TeamRoomCommands.h"
#include "net/commands/TowerCommands.h"

namespace oblin {

/// Requests return at once; their answers are posted as notifications.
class NetworkManager : public Singleton<NetworkManager>,
                       // One group a line, in alphabetical order.
                       public ArenaCommands,
                       public DailyTaskCommands,
                       public InstanceCommands,
                       public MailCommands,
                       public MapCommands,
                       public PvpCommands,
                       public RankingCommands,
                       public SweepCommands,
                       public TaskCommands,
                       public TeamFightCommands,
                       public TeamRoomCommands,
                       public TowerCommands {
public:
    static NetworkManager* instance() { return getInstance(); }
};

inline NetworkManager& network() {
    return *NetworkManager::instance();
}

}  // namespace oblin
