// The monsters and machines of a fight. All are built when it begins; this puts them on the layer as their waves come,
// steps them and sees them die.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Ref.h"
#include "world/battle/InstMonstInfo.h"
#include "world/entity/EntityTypes.h"

namespace oblin {

class BaseGameLayer;
class Monster;
struct AIBox;

class MonsterField {
public:
    using DeathHandler = std::function<void(Monster&)>;

    explicit MonsterField(BaseGameLayer& layer) : layer_(layer) {}

    // Builds those of CurInstInfo, a group for each of its waves. Tells how many there are.
    int loadMonsterList();
    void initAllMonsterAI();
    // Lets go of every monster, on the layer or not.
    void clear();

    InstMonstInfo& waves() { return waves_; }
    const InstMonstInfo& waves() const { return waves_; }
    // A group that does not exist makes an empty wave.
    void beginStage(std::span<const int> waveGroups);

    // The first few of the current wave, and its machines, take their places and wait.
    void createMonstersByIndex(int count);
    void startAll();
    // The monsters stand still again.
    void endAiAction();
    // Each death is reported once, and brings the next of the wave on.
    void step(float dt, const DeathHandler& onDeath);
    bool isEmpty() const;
    void killAll();
    void removeMachines();
    void setHeroTargeted(EntityType type, bool targeted);

private:
    using Groups = std::map<int, Wave>;

    // Takes a group out; nothing when there is none of that number.
    static std::optional<Wave> getMonsterByIndex(Groups& groups, int group);
    // A stage's waves of monsters, one for each group it names, and of machines, only for groups that exist.
    std::vector<Wave> getMonsterByConfig(std::span<const int> waveGroups);
    std::vector<Wave> getMachineByConfig(std::span<const int> waveGroups);

    Monster& spawn(int id, EntityType type);
    void spawnReplacement();
    void updateMonsterAI(Monster& monster) const;
    AIBox currentBox() const;

    BaseGameLayer& layer_;
    std::map<int, engine::Ref<Monster>> built_;
    Groups monsterGroups_;
    Groups machineGroups_;
    InstMonstInfo waves_;
    InstMonstInfo machines_;
};

}  // namespace oblin
