// The instance that is being fought: its waves, its limits and, at the end, its awards.
#pragma once

#include "base/Singleton.h"
#include "model/instance/CMonsterSingle.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace oblin {

struct InstAwardInfo {
    int goodsId = 0;
    std::string icon;
    int count = 0;

    bool operator==(const InstAwardInfo&) const = default;
};

/// By goods id.
using InstAwards = std::map<int, InstAwardInfo>;

struct CurInstInfo : Singleton<CurInstInfo> {
    std::map<int, std::vector<CMonsterSingle>> waves;  ///< By wave index.
    int timeLimit = 0;
    int monsterCount = 0;  ///< How many monsters of a wave are on the field at a time.
    InstAwards awards;

    void add(int waveIndex, CMonsterSingle monster) { waves[waveIndex].push_back(std::move(monster)); }

    /// Forgets the waves and the awards; the limits stay.
    void clear() {
        waves.clear();
        awards.clear();
    }
};

}  // namespace oblin
