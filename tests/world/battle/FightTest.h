// The fixture of the battle's tests: a logged-in hero, the bot, and a record of what the battle announced.
#pragma once

#include "core/SQLiteManager.h"
#include "support/FightBot.h"
#include "world/battle/FightingGameLayer.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"

namespace oblin::test {

class FightTest : public GameTest {
protected:
    static constexpr int kMossyTrail = 101;
    static constexpr int kOgreDen = 103;
    static constexpr int kStoneBridge = 107;

    FightTest() {
        heard_.observe(kDramaDue, [this](const NotifyData* drama) { dramas.push_back(drama->type()); });
        heard_.observe(kFightLost, [this](const InstFailedMsg* failure) { loss = *failure; });
    }

    // A hero who has come this far by the shortest way: he is of the instance's level, and wears nothing.
    void logInFor(int instance, int occupation = 0) {
        usePack();
        const int level = db().first("SELECT LEVEL_NUM FROM tbl_level WHERE ID=@id", instance).getInt(0);
        const int before = db().first("SELECT PRE_ID FROM tbl_level WHERE ID=@id", instance).getInt(0);
        game.startLoggedIn(
            [&](Sandbox::Hero& hero) {
                hero.level = level;
                if (before != 0) hero.stars[before] = 1;
            },
            occupation);
    }

    // Until the countdown is over.
    void enterAndStart(int instance) {
        enterInstance(game, instance, false);
        ASSERT_TRUE(game.waitUntil([] { return !monsters().empty() && monsters().front()->isAIRunning(); }));
    }

    static FightingGameLayer& battle() { return *runningBattle(); }
    static Player& hero() { return *entities().getMe(); }
    static std::vector<engine::Ref<Monster>> monsters() {
        return entities().getEntitysFromType<Monster>(EntityType::Monster);
    }

    FightBot bot{game};
    std::vector<int> dramas;
    std::optional<InstFailedMsg> loss;

private:
    Subscriptions heard_;
};

}  // namespace oblin::test
