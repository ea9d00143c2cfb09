// The team instance the player is gathering for or fighting in.
#pragma once

#include "base/Singleton.h"
#include "model/instance/CurInstInfo.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace oblin {

struct PVEMonsterSingle : MonsterValues {
    int resourceId = 0;
};

struct CurPvePlayInfo {
    int id = 0;
    int level = 0;
    std::string name;
    int occupation = 0;
    int title = 0;
    std::vector<int> skillIds;
};

struct PVEinvitation {
    int inviterId = 0;
    std::string inviterName;
    int roomId = 0;
    int functionId = 0;
};

struct CurPveInstInfo : Singleton<CurPveInstInfo> {
    int fightId = 0;
    int functionId = 0;
    bool roomScreenOpen = false;
    bool lobbyOpen = false;
    /// Set on the way back from a fight, whose city is built only later: its HUD opens the lobby again.
    bool lobbyOnReturn = false;
    PVEinvitation invitation;                            ///< The latest one received.
    std::map<int, std::vector<PVEMonsterSingle>> waves;  ///< By wave index.
    InstAwards awards;
    std::vector<CurPvePlayInfo> members;

    void add(int waveIndex, PVEMonsterSingle monster) { waves[waveIndex].push_back(std::move(monster)); }

    /// Forgets the last fight; the ids, the flags and the invitation stay.
    void clear() {
        waves.clear();
        awards.clear();
        members.clear();
    }
};

}  // namespace oblin
