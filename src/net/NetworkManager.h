// The one door from the game to its servers. Each feature's requests come from the command group it inherits.
#pragma once

#include "base/Singleton.h"
#include "net/commands/AccountCommands.h"
#include "net/commands/ArenaCommands.h"
#include "net/commands/AwardCommands.h"
#include "net/commands/BagCommands.h"
#include "net/commands/ChatCommands.h"
#include "net/commands/ClickStoneCommands.h"
#include "net/commands/DailyTaskCommands.h"
#include "net/commands/EquipmentCommands.h"
#include "net/commands/EventCommands.h"
#include "net/commands/FateCommands.h"
#include "net/commands/FriendCommands.h"
#include "net/commands/GemCommands.h"
#include "net/commands/GuildCommands.h"
#include "net/commands/GuildShopCommands.h"
#include "net/commands/GuildWarCommands.h"
#include "net/commands/InstanceCommands.h"
#include "net/commands/LoginCommands.h"
#include "net/commands/MailCommands.h"
#include "net/commands/MapCommands.h"
#include "net/commands/PetCommands.h"
#include "net/commands/PlayerCommands.h"
#include "net/commands/PvpCommands.h"
#include "net/commands/RankingCommands.h"
#include "net/commands/ReputationCommands.h"
#include "net/commands/SkillCommands.h"
#include "net/commands/StoreCommands.h"
#include "net/commands/SweepCommands.h"
#include "net/commands/TaskCommands.h"
#include "net/commands/TeamFightCommands.h"
#include "net/commands/TeamRoomCommands.h"
#include "net/commands/TowerCommands.h"

namespace oblin {

/// Requests return at once; their answers are posted as notifications.
class NetworkManager : public Singleton<NetworkManager>,
                       // One group a line, in alphabetical order.
                       public AccountCommands,
                       public ArenaCommands,
                       public AwardCommands,
                       public BagCommands,
                       public ChatCommands,
                       public ClickStoneCommands,
                       public DailyTaskCommands,
                       public EquipmentCommands,
                       public EventCommands,
                       public FateCommands,
                       public FriendCommands,
                       public GemCommands,
                       public GuildCommands,
                       public GuildShopCommands,
                       public GuildWarCommands,
                       public InstanceCommands,
                       public LoginCommands,
                       public MailCommands,
                       public MapCommands,
                       public PetCommands,
                       public PlayerCommands,
                       public PvpCommands,
                       public RankingCommands,
                       public ReputationCommands,
                       public SkillCommands,
                       public StoreCommands,
                       public SweepCommands,
                       public TaskCommands,
                       public TeamFightCommands,
                       public TeamRoomCommands,
                       public TowerCommands {
public:
    // The bases are built first, in the order they are listed, so init() runs when every command
    // group already exists. This class declares no init() itself, so the name is looked up in the
    // bases and must be found in one of them only: a second group with a member of that name would
    // make this call ambiguous, even if its parameters differ.
    NetworkManager() { init(); }

    // Gives the singleton's pointer under a second name. Being declared here, it hides any
    // instance() of a base, so the call stays unambiguous whatever the groups add.
    static NetworkManager* instance() { return getInstance(); }
};

// The short form for callers, who write network() and then the request. No copy is made: the
// reference is to the object that instance() points to, and the pointer is not tested. Two groups
// must not share a request name, since overloads are not merged across bases and a call through
// this reference would be ambiguous.
inline NetworkManager& network() {
    return *NetworkManager::instance();
}

}  // namespace oblin
