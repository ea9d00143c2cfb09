/*
 * Walks the login screens by tapping fixed points and then waiting, so that a step returns once
 * the next screen or scene switch is on its way. A failed wait is recorded as a test failure and
 * the steps carry on.
 */
#include "support/LoginSteps.h"

#include "screens/login/PrologueChapter.h"
#include "screens/login/RoleView.h"
#include "ui/kit/UiEditBox.h"

namespace oblin::test {
namespace {

constexpr Vec2 kMainButton{400, 42};

void awaitSwitchTo(Game& game, SceneType type) {
    // Looks at the pending scene, not the running one, so it returns while the switch is still
    // under way.
    EXPECT_TRUE(game.waitUntil([&] { return scenes().pendingType() == type; }, 3));
}

}  // namespace

void logInTo(Game& game, std::string_view server) {
    game.tapText(server);
    game.tap(kMainButton);
    awaitRoleView(game);
}

void awaitRoleView(Game& game) {
    // The roles come after the login's answer and the scene's fade; a servers' restart may still be reconnecting.
    game.wait(2.5);
    EXPECT_TRUE(game.awaitNode<RoleView>());
}

void tapCard(Game& game, int card) {
    // Card 0 is tapped at x 200, card 1 at 400, card 2 at 600.
    game.tap({200 + 200 * static_cast<float>(card), 274});
}

void typeName(Game& game, std::string_view name) {
    const auto* box = game.find<kit::UiEditBox>();
    ASSERT_TRUE(box);
    game.tap(box);
    game.backspace(static_cast<int>(box->getString().size()));
    game.type(name);
}

void createHero(Game& game, std::string_view name, int occupation) {
    tapCard(game, occupation);
    typeName(game, name);
    game.tap(kMainButton);
    game.wait(2.1);
}

void skipPrologue(Game& game) {
    // Stops at the first look that finds no chapter; the limit of four keeps a stuck chapter from
    // looping forever.
    for (int taps = 0; taps < 4 && game.find<PrologueChapter>(); ++taps) game.tap({400, 240});
    awaitSwitchTo(game, SceneType::Prologue);
}

void enterGame(Game& game) {
    game.tap(kMainButton);
    awaitSwitchTo(game, SceneType::MainCity);
}

}  // namespace oblin::test
