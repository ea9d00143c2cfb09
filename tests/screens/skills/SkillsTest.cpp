/*
 * Checks the skill screen by touch: raising a skill, putting it into a slot, taking it off, and
 * the order of the passive page. A hero with 100 yueli opens the screen; the tests pick skills by
 * id and buttons by tag. A slot change is then looked up in the panel, the client's player and the
 * sandbox's hero, because these must agree after an accepted change and stay untouched after a
 * refused one.
 */
#include "core/ResourceManager.h"
#include "engine/controls/TableView.h"
#include "model/player/CPersonalInfo.h"
#include "screens/common/Screens.h"
#include "screens/skills/PlayerSkillUILayer.h"
#include "support/Game.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/TabButton.h"

namespace oblin::test {
namespace {

// A warrior of level 2 knows his first two skills, in the first two slots; the next two are still closed.
constexpr int kRisingEdge = 210001;
constexpr int kWhirlwind = 210002;
constexpr int kLionCharge = 210003;
// A button tag, not an index. The slots' tags follow one another, so one less is the third slot.
constexpr int kFourthSlot = 118;

class Skills : public GameTest {
protected:
    void open() {
        game.startInCity([](Sandbox::Hero& hero) {
            hero.yueli = 100;
            hero.functions.insert(110);
        });
        ASSERT_TRUE(openScreen(screen::kSkills));
        game.settle();
    }
    PlayerSkillUILayer* panel() { return game.find<PlayerSkillUILayer>(); }
    void tapSkill(int id) {
        // A tag alone is not enough, since other kinds of nodes may carry the same number; the
        // type check narrows it to table rows.
        engine::Node* row = game.findLast(
            [&](engine::Node& node) { return node.tag() == id && dynamic_cast<engine::TableCell*>(&node); });
        ASSERT_TRUE(row) << id;
        game.tap(row);
    }
    void press(int tag) {
        // Hidden buttons are passed over, so a tag shared with a button that is not on display
        // does not catch the press.
        auto* pressed = game.findLast(
            [&](engine::Node& node) { return node.tag() == tag && dynamic_cast<Button*>(&node) && node.isVisible(); });
        ASSERT_TRUE(pressed) << tag;
        game.tap(&static_cast<Button*>(pressed)->item());
    }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
};

TEST_F(Skills, ASkillRisesWithItsPriceUpToTheHerosLevel) {
    open();
    EXPECT_EQ(panel()->selectedSkill(), kRisingEdge);
    ASSERT_EQ(panel()->activeSkills().size(), 4u);
    EXPECT_FALSE(panel()->activeSkills()[2].opened);
    game.screenshot("skills-active");
    const Sandbox::Hero before = hero();
    game.tapPicture("98010010");
    EXPECT_LT(hero().coin, before.coin);
    EXPECT_LT(hero().yueli, before.yueli);
    EXPECT_EQ(hero().skills.at(kRisingEdge).level, 2);
    EXPECT_EQ(panel()->activeSkills()[0].level, 2);
    EXPECT_TRUE(game.shows(text("SKILL_TIP_SUCCEESS_LEVELUP")));

    // The skill now stands at 2, the hero's own level, so the next rise is refused.
    game.wait(3);
    game.tapPicture("98010010");
    EXPECT_TRUE(game.shows(text("SKILL_TIP_ERROR_LEVELUP_ROLELEVEL")));
    EXPECT_EQ(hero().skills.at(kRisingEdge).level, 2);
}

TEST_F(Skills, SlotsChangeOnlyWhenTheServerAgrees) {
    open();
    tapSkill(kWhirlwind);
    press(kFourthSlot);
    // The skill moves rather than being copied: its old slot, the second, becomes empty.
    EXPECT_EQ(panel()->slotSkills(), (SkillSlots{kRisingEdge, -1, -1, kWhirlwind}));
    EXPECT_EQ(hero().skills.at(kWhirlwind).slot, 3);
    EXPECT_EQ(player().skills.at(kWhirlwind).slot, 3);
    game.screenshot("skills-slots");

    press(3);  // take off
    EXPECT_EQ(panel()->slotSkills(), (SkillSlots{kRisingEdge, -1, -1, -1}));
    EXPECT_EQ(hero().skills.at(kWhirlwind).slot, -1);

    // The planted refusal takes the place of the sandbox's own answer. Panel and player must both
    // keep the skill out of the slots.
    game.sandbox->answerNext(23, R"({"RES":1})");
    press(kFourthSlot - 1);
    EXPECT_TRUE(game.shows(text("SKILL_TIP_ERROR_EQUIP")));
    EXPECT_EQ(panel()->slotSkills(), (SkillSlots{kRisingEdge, -1, -1, -1}));
    EXPECT_EQ(player().skills.at(kWhirlwind).slot, -1);

    tapSkill(kLionCharge);
    press(2);  // equip
    EXPECT_TRUE(game.shows(text("SKILL_TIP_ERROR_EQUIP_LOCKED")));
}

TEST_F(Skills, ThePassivePageListsTheOpenedFirst) {
    open();
    game.tapPicture("9801008");
    EXPECT_EQ(panel()->pageIndex(), PlayerSkillUILayer::Passive);
    ASSERT_FALSE(panel()->passiveSkills().empty());
    EXPECT_TRUE(panel()->passiveSkills().front().opened);
    game.screenshot("skills-passive");
}

}  // namespace
}  // namespace oblin::test
