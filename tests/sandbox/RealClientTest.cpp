// The game's own commands against the sandbox: the two ends share no code, so each checks the other.
#include "model/instance/CurInstInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/tasks/CTaskInfos.h"
#include "net/NetworkManager.h"
#include "support/Game.h"

namespace oblin::test {
namespace {

// Takes one hero through a whole task by posting the client's own requests and reading the answers
// from its singletons. Each post is followed by a settle, because the next step needs what the
// reply filled in. The last checks compare the client's player with the sandbox's record of the
// same hero.
TEST(SandboxAndClient, AgreeOnTheFirstTaskFromOfferToNewLevel) {
    Game game;
    game.startLoggedIn();
    // Takes a plain function pointer, so a lambda passed here must capture nothing, like the one
    // that wraps the argument 3.
    const auto send = [&](void (*post)()) {
        post();
        game.settle();
    };
    const auto isFiled = [](TaskStatus status, int task) { return CTaskInfos::getInstance()->find(status, task); };

    network().postPushUpdateFuncsProtocol();
    player().selectedTaskId = 10001;
    send(NetworkManager::postTaskInfoProtocol);
    send(NetworkManager::postAcceptTaskProtocol);
    ASSERT_TRUE(isFiled(TaskStatus::Accepted, 10001));

    player().currentInstanceId = 101;
    send(NetworkManager::postEnterInsPotocol);
    // Held by reference, so that the awards read further down are the ones that arrive after this
    // line.
    const CurInstInfo& instance = *CurInstInfo::getInstance();
    ASSERT_EQ(instance.waves.size(), 2u);
    const CMonsterSingle& slime = instance.waves.at(1).front();
    EXPECT_EQ(slime.name, "Moss Slime");
    EXPECT_GT(slime.life, 0);
    EXPECT_EQ(slime.knockBack, 1);
    EXPECT_GE(instance.monsterCount, 1);

    send([] { NetworkManager::postGetInsAwardPotocol(3); });
    EXPECT_EQ(instance.awards.at(1000001).count, 1);
    send(NetworkManager::postDeliverTaskProtocol);
    EXPECT_TRUE(isFiled(TaskStatus::Available, 10002));

    const Sandbox::Hero hero = game.sandbox->hero(Game::kHeroName);
    EXPECT_EQ(player().mainHero()->level, 2);
    EXPECT_EQ(player().coin, hero.coin);
    EXPECT_EQ(player().stamina, hero.stamina);
    EXPECT_TRUE(player().isFunctionOpen(109));
}

}  // namespace
}  // namespace oblin::test
