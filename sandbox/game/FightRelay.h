// The fights in which the clients of several players play together. What one member sends under the relayed command,
// the other members receive as it stands; fights are kept apart. Each kind of real-time fight has one of its own.
#pragma once

#include <map>
#include <vector>

#include "sandbox/Json.h"

namespace sandbox {

class Server;

class FightRelay {
public:
    explicit FightRelay(int command) : command_(command) {}

    /// Returns the new fight's id.
    int open(std::vector<int> members);
    void close(int fight) { fights_.erase(fight); }
    /// 0 when he is in none.
    int fightOf(int uid) const;
    /// Empty for a fight that is over.
    std::vector<int> membersOf(int fight) const;
    /// Takes him out of his fight; a fight whose last member has gone is over. Returns the fight, or 0.
    int remove(int uid);

    /// To the other members of the sender's fight who are playing; nothing when he fights in none.
    void relay(const Server& server, int sender, const Json& record) const;
    /// To every member of the fight who is playing.
    void pushToFight(const Server& server, int fight, int command, const Json& body, int except = 0) const;

private:
    int command_;
    int lastId_ = 0;
    std::map<int, std::vector<int>> fights_;
};

}  // namespace sandbox
