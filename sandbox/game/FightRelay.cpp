/*
 * Groups uids into numbered fights and passes one member's records on to the others through the
 * sessions that the server lists.
 */
#include "sandbox/game/FightRelay.h"

#include "sandbox/game/Server.h"

namespace sandbox {

int FightRelay::open(std::vector<int> members) {
    // Counting up first makes 1 the first id, which leaves 0 free to mean no fight.
    fights_[++lastId_] = std::move(members);
    return lastId_;
}

int FightRelay::fightOf(int uid) const {
    for (const auto& [fight, members] : fights_) {
        if (std::ranges::find(members, uid) != members.end()) return fight;
    }
    return 0;
}

std::vector<int> FightRelay::membersOf(int fight) const {
    const auto found = fights_.find(fight);
    return found == fights_.end() ? std::vector<int>{} : found->second;
}

int FightRelay::remove(int uid) {
    const int fight = fightOf(uid);
    if (fight == 0) return 0;
    std::vector<int>& members = fights_.at(fight);
    std::erase(members, uid);
    // Closing destroys the list that the reference names, so nothing may use it afterwards.
    if (members.empty()) close(fight);
    return fight;
}

void FightRelay::relay(const Server& server, int sender, const Json& record) const {
    if (const int fight = fightOf(sender)) pushToFight(server, fight, command_, record, sender);
}

void FightRelay::pushToFight(const Server& server, int fight, int command, const Json& body, int except) const {
    // The loop runs over a copy of the list. In a fight of 7 and 9, with 7 as the exception, only
    // 9 gets the body, and only while he plays.
    for (const int uid : membersOf(fight)) {
        if (Session* member = uid == except ? nullptr : server.player(uid)) member->push(command, body);
    }
}

}  // namespace sandbox
