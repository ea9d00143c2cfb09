// The cost of a frame in an arena fight: the hero against the computer's copy of a rival, both using every skill.
#include <fmt/core.h>

#include "core/SceneManager.h"
#include "net/NetworkManager.h"
#include "screens/arena/ArenaEnemyWidgetLayer.h"
#include "screens/arena/ArenaOfflineLayer.h"
#include "support/Game.h"
#include "support/game/FightFrames.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"
#include "world/battle/ZXVsLXFightLayer.h"
#include "world/entity/Monster.h"

namespace oblin::test {
namespace {

using ArenaFight = bench::WithoutRasteriser<GameTest>;

constexpr int kChallenge = 2605;
constexpr int kSwitchMap = 6;

// A warrior who takes much and gives nothing, so that the fight lasts, with all four of his class's skills.
std::string everySkillRival() {
    std::string skills;
    for (int slot = 0; slot < 4; ++slot) {
        // Doubled braces are fmt's escape for a literal one. The slots give skills 210001 to
        // 210004 at positions 0 to 3, with a comma before each entry but the first, as JSON allows
        // none after the last.
        skills += fmt::format(R"({}{{"ID":{},"LV":1,"FAT":1.0,"EH":0,"POS":{},"OPEN":1}})", slot == 0 ? "" : ",",
                              210001 + slot, slot);
    }
    return fmt::format(R"({{"RES":0,"IF":{{"ID":9101,"NM":"Valka Ironbrow","OCCU":0,"LV":20,"LF":100000000,"POS":1,)"
                       R"("OB":0.0,"ANOB":0.0,"HIT":0.0,"DOD":0.0,"BS":0.0,"TOU":0.0,"PIE":0.0,"RESI":0.0,"AH":0.0,)"
                       R"("DH":0.0,"NA":0,"ND":1,"SA":0,"SD":1,"MA":0,"MD":1,"SK":[{}]}}}})",
                       skills);
}

TEST_F(ArenaFight, AHeroAgainstARivalWithEverySkill) {
    game.startInCity([](Sandbox::Hero& hero) { hero.level = 12; });
    network().postUpdateRoleFightInfo(2);
    scenes().showScene(SceneType::OfflineArenaLobby);
    ASSERT_TRUE(game.awaitScene(SceneType::OfflineArenaLobby));
    game.settle();
    auto* lobby = game.find<ArenaOfflineLayer>();
    // The tap below goes to the rival at index 0, so the list must hold at least one card.
    ASSERT_TRUE(lobby && lobby->rivals().cardCount() > 0);
    // Both answers are queued before the taps that lead to the fight, so that they are in place
    // when the requests for it go out. Queued later, they could miss them, and the fight would be
    // against some other rival.
    game.sandbox->answerNext(kChallenge, everySkillRival());
    game.sandbox->answerNext(kSwitchMap, R"({"res":0,"usrs":[]})");
    auto* head = lobby->rivals().childByTag<Button>(ArenaEnemyWidgetLayer::GetEnemyBtnTag(0));
    ASSERT_TRUE(head);
    game.tap(&head->item());
    game.settle();
    game.tapPicture(kOkCaption);
    ASSERT_TRUE(game.awaitScene(SceneType::OfflineArenaFight));
    // The scene may be there before the rival is, and the rival before his AI runs. All three are
    // awaited, so that the measured frames don't begin with an idle opponent. The layer is looked
    // up anew at each poll, since it may not exist at the first.
    ASSERT_TRUE(game.waitUntil([&] {
        const auto* fight = game.find<ZXVsLXFightLayer>();
        return fight && fight->rival() && fight->rival()->isAIRunning();
    }));

    // A set, because a skill can stay current for many frames and come round again, yet must count
    // once.
    std::set<int> rivalSkills;
    const FightFrames fight =
        measureFight(game, {.afterFrame = [&] {
                         if (const auto* layer = game.find<ZXVsLXFightLayer>(); layer && layer->rival()) {
                             // The bound lets the rival's own skills through, 210001 to 210004,
                             // and leaves out lower IDs, such as a 0. The layer and the rival are
                             // checked for null in each frame, so a frame without them adds
                             // nothing.
                             if (const int skill = layer->rival()->getCurrentSkillID(); skill > 200000)
                                 rivalSkills.insert(skill);
                         }
                     }});

    bench::report("arena_fight_p99_ms", fight.frames.percentile(99), 2);
    // Two different skills of the four are enough to show that he fought. The check comes after
    // the report and doesn't stop the test, so the figure is given even when it fails.
    EXPECT_GE(rivalSkills.size(), 2u) << "the rival used his skills";
}

}  // namespace
}  // namespace oblin::test
