// The one door from the game to its servers. Each feature's requests come from the command group it inherits.
#pragma once

#include "base/Singleton.h"
#include "net/commands/MapCommands.h"

namespace oblin {

/// Requests return at once; their answers are posted as notifications.
class NetworkManager : public Singleton<NetworkManager>,
                       // One group a line, in alphabetical order.
                       public MapCommands {
public:
    static NetworkManager* instance() { return getInstance(); }
};

inline NetworkManager& network() {
    return *NetworkManager::instance();
}

}  // namespace oblin
