// A small battlefield for the entities' tests: one screen of meadow that steps its fighters as a fight layer does.
#pragma once

#include "support/PackTest.h"
#include "world/entity/EntityManager.h"
#include "world/entity/GameMap.h"
#include "world/entity/MessageDispatcher.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"

namespace oblin::test {

class TestMap : public engine::Node, public GameMap {
public:
    bool init();

    void shakes(std::span<const float>, std::span<const float>) override { ++shakeCount; }
    void scaleMap(int, float, float scale) override { zooms.push_back(scale); }

    int shakeCount = 0;
    std::vector<float> zooms;

private:
    void update(float dt) override;
};

class Field : public PackTest {
protected:
    using Action = EntityActionType;

    static constexpr int kHeroId = 77;
    static constexpr int kSlime = 4000, kGoblin = 4002, kArcher = 4007, kTotem = 4100, kOgre = 5015;
    // What a hit with the factor 1 does, either way.
    static constexpr int kHit = 100;

    Field();
    ~Field() override;

    // A fresh map, as for the next fight.
    void restart();
    // He knows every skill, each with the factor 1.
    Player* addHero(PlayerEntityType type = PlayerEntityType::Warrior, Vec2 at = {200, 100});
    Player* addPlayer(int id, EntityType kind, PlayerEntityType type, Vec2 at);
    // Its AI is set up, but not started.
    Monster* addMonster(int roleId, Vec2 at, int life = 100'000);

    bool attack() { return sendMessage(kHeroId, kHeroId, MessageId::NormalAttack); }
    bool cast(int skillId) { return sendMessage(kHeroId, kHeroId, skillButtonMessage(0), skillId); }
    bool walk(Vec2 step) { return sendMessage(kHeroId, kHeroId, MessageId::Walk, step); }
    bool becomes(const DynamicEntity* entity, Action action, double seconds = 5);
    // Every action it goes through, from the present one on.
    std::vector<Action> watch(DynamicEntity* entity, double seconds);
    static int lifeLost(const DynamicEntity* entity);

    TestMap* map = nullptr;
    Player* hero = nullptr;
};

}  // namespace oblin::test
