// The stages of an instance and their pass rules, as the database has them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "model/battle/BattleTopics.h"

namespace oblin {

struct DramaConfigData {
    int dramaId = 0;
    int wave = 0;  // from 0
    DramaMoment when = DramaMoment::BeforeWave;
};

struct SupplyConfigData {
    int supplyId = 0;
    Vec2 position;
};

struct PassConfigData {
    std::vector<int> waveGroups;  // the monster group of each wave
    std::vector<DramaConfigData> dramas;
    std::vector<SupplyConfigData> supplies;
    int supplyRate = 0;  // percent, drawn for each supply
    Vec2 portal;

    std::optional<int> dramaAt(int wave, DramaMoment when) const;
};

// By stage, from 0.
std::map<int, PassConfigData> loadStages(int instanceId);

// The rule of a stage, or of a level that has no stages. Both change `rule` only where the row says something, so a
// stage with a time limit and no pass type goes on under the rule of the one before.
void getFightRuleFromDB(FightRuleData& rule, int instanceId, int stage);
void getFightRuleFromDB(FightRuleData& rule, int levelId);

}  // namespace oblin
