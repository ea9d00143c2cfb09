/*
 * Builds a lobby scene and a fight scene around tiny layers and checks what they hold. It also
 * checks that the result is null when the main layer cannot be made, be it because its create()
 * gives nothing or because its init() fails.
 */
#include "app/scenes/FightingScene.h"
#include "app/scenes/ScreenScene.h"
#include "core/Ladder.h"
#include "screens/battle/FightingUILayer.h"
#include "support/PackTest.h"
#include "ui/widgets/CRollingBoard.h"
#include "world/battle/FightingGameLayer.h"

namespace oblin::test {
namespace {

using engine::Node;
using engine::Ref;

struct Lobby : engine::Layer {
    static Ref<Lobby> create() { return engine::create<Lobby>(); }
};
struct MissingLobby : engine::Layer {
    static Ref<MissingLobby> create() { return nullptr; }
};
struct MissingBattle : FightingGameLayer {
    bool init() { return false; }
};

using SceneShapes = PackTest;

TEST_F(SceneShapes, ALobbyHoldsItsScreenUnderTheMarqueeAndFailsWithoutIt) {
    const Ref<engine::Scene> lobby = ScreenScene::of<Lobby, 193>();
    ASSERT_TRUE(lobby);
    const Node* screen = lobby->childByTag(193);
    // The cast of a null child is null as well, so this also stops the test before `screen` is
    // used.
    ASSERT_TRUE(dynamic_cast<const Lobby*>(screen));
    EXPECT_LT(screen->z(), ladder::kMarquee);
    int boards = 0;
    // The comparison adds 1 for a marquee and 0 for another child, so a second marquee would show
    // up too.
    for (const auto& child : lobby->children()) boards += dynamic_cast<const CRollingBoard*>(child.get()) != nullptr;
    EXPECT_EQ(boards, 1);

    EXPECT_FALSE(ScreenScene::of<MissingLobby>());
}

TEST_F(SceneShapes, AFightWithoutItsBattleIsNotBuilt) {
    // The extra parentheses keep the macro from splitting the template arguments at their comma.
    EXPECT_FALSE((FightingScene::of<MissingBattle, FightingUILayer>()));
}

}  // namespace
}  // namespace oblin::test
