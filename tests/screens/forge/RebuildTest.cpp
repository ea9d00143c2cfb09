/*
 * Drives the forge's rebuild and upgrade tabs against the sandbox server, then checks the rebuild
 * rules without a screen. A test opens the forge on a prepared hero, picks a tab and a slot, reads
 * the panel's text and presses OK. Results are read on two sides, the sandbox hero through
 * server() and serverWeapon() and the client's own piece through weapon(), since a refused, lost
 * or late answer could leave the two apart. Such answers are staged by command number.
 */
#include "model/equipment/ForgeRules.h"
#include "sandbox/features/Bag.h"
#include "screens/forge/ForgeScreen.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::test {
namespace {

constexpr int kRefineCommand = 143;
enum Material { kIronOre = 1000003, kWolfFang = 1000002, kOldBone = 1000005 };

class Rebuild : public ForgeTest {
protected:
    // The level and the materials are set inside the callback given to open(), so the preview is
    // built from them and nothing has to be refreshed afterwards.
    void openAtLevel(int level, bool withMaterials) {
        open([&](Sandbox::Hero& hero) {
            hero.worn[kWeaponSlot].level = level;
            if (withMaterials) giveMaterials(hero);
        });
    }
    // Exactly enough for one rebuild: the preview asks for 3 of the first material and 1 of the
    // third. It is static so that a lambda without captures can call it, as the late-answer test
    // does.
    static void giveMaterials(Sandbox::Hero& hero) {
        for (const auto& [goods, count] : {std::pair{kIronOre, 3}, {kWolfFang, 2}, {kOldBone, 1}})
            sandbox::putIntoBag(hero, goods, count);
    }
    // Needs an open forge. The tab is chosen first and the slot second, so the weapon is picked on
    // the rebuild tab itself.
    void showRebuild() {
        showTab(enumUpgradeType::Rebuild);
        selectSlot(kWeaponSlot);
    }
    // Gives an empty string when there is no such label, so a test can ask about a material the
    // piece does not need. materialColor has no such way out and needs an index that is on the
    // panel.
    std::string materialCount(int index) {
        const auto* count = forge()->childByTag<engine::Label>(static_cast<int>(Part::FirstCount) + index);
        return count ? count->text() : "";
    }
    Color materialColor(int index) { return forge()->childByTag(static_cast<int>(Part::FirstCount) + index)->tint(); }
};

TEST_F(Rebuild, ThePreviewShowsWhatThePieceBecomesAndTheMaterialsItNeeds) {
    openAtLevel(4, false);
    showRebuild();
    EXPECT_EQ(line(1), "Iron Sword");
    EXPECT_EQ(resultLine(1), "Knight Sword");
    // The plus shown is the level less one: level 4 loses two and becomes 2, shown as +1. With the
    // level kept, 4 is shown as +3.
    EXPECT_EQ(resultLine(2), "Plain +1") << "two levels lower";
    EXPECT_EQ(resultLine(3), "Attack +40");
    EXPECT_EQ(materialCount(0), "0/3");
    EXPECT_EQ(materialCount(2), "0/1");
    EXPECT_EQ(materialColor(0), kRed);
    EXPECT_TRUE(game.shows(text("REINFORCEUI_ASS_DZ_PRE") + "20" + text("REINFORCEUI_ASS_TAIL")));
    tickAssistance();
    EXPECT_EQ(resultLine(2), "Plain +3") << "kept";

    press(forge()->childByTag(static_cast<int>(Part::Boxes))->childByTag<Button>(static_cast<int>(Part::FirstBox)));
    EXPECT_TRUE(game.find<GameTipsWidget>() || game.shows("Iron Ore"));
    game.screenshot("forge-rebuild-materials");
    game.tap({20, 460});  // away from the tip, which closes

    pressOk();
    EXPECT_TRUE(game.shows(text("REINFORCEUI_DA_TYPE") + text("CAMPSELECT_ERROR_TAIL") +
                           text("REINFORCEUI_EQUIP_MATERIAL_NOTENOUGH")))
        << game.shownTexts();
    // The goods id is the sign that nothing was rebuilt: 1100001 is the Iron Sword that went in,
    // 1100005 the Knight Sword it would have become.
    EXPECT_EQ(serverWeapon().goods, 1100001);
}

TEST_F(Rebuild, ThePieceBecomesTheTargetAndLosesItsLevelsOrKeepsThemForYuanbao) {
    openAtLevel(4, true);
    showRebuild();
    EXPECT_EQ(materialCount(0), "3/3");
    EXPECT_EQ(materialColor(0), kWhite);
    pressOk();
    // The server's piece and the client's are checked apart. A client that redrew the panel
    // without updating its own piece, or the reverse, would pass only one half.
    EXPECT_EQ(serverWeapon().goods, 1100005);
    EXPECT_EQ(serverWeapon().level, 2);
    EXPECT_EQ(weapon().goodsId, 1100005);
    EXPECT_EQ(weapon().level, 2);
    EXPECT_EQ(forge()->slotPictures().at(kWeaponSlot), 1100005);
    EXPECT_TRUE(game.shows(text("REINFORCEUI_DA_TYPE") + text("CAMPSELECT_SUCCESS_TAIL")));
    game.wait(1);
    EXPECT_EQ(line(1), "Knight Sword");

    // The knight sword has no rule: the sandbox says so, and the server takes nothing.
    pressOk();
    EXPECT_EQ(serverWeapon().goods, 1100005);
}

TEST_F(Rebuild, KeepingTheLevelCostsYuanbao) {
    openAtLevel(4, true);
    showRebuild();
    tickAssistance();
    pressOk();
    EXPECT_EQ(serverWeapon().level, 4);
    EXPECT_EQ(server().yuanbao, 200 - 20);
    EXPECT_EQ(weapon().level, 4);
}

TEST_F(Rebuild, RefusalsAndALostAnswerChangeNothing) {
    openAtLevel(4, true);
    showRebuild();
    // A copy, not a reference, so the comparison at the end of the test is with the bag as it was
    // before the first request.
    const auto bag = server().bag;
    const std::pair<const char*, const char*> refusals[] = {{R"({"RES":7})", "REINFORCEUI_EQUIP_MATERIAL_NOTENOUGH"},
                                                            {R"({"RES":9})", "REINFORCEUI_EQUIP_YUANBAO_NOTENOUGH"},
                                                            {R"({"RES":5})", "REINFORCEUI_EQUIP_LEVEL_NOTENOUGH"},
                                                            {R"({"RES":4})", "REINFORCEUI_EQUIP_NOT_SUPPORT"}};
    // Each pass stages one answer and uses it up with one press of OK. The materials are all in
    // the bag, so a refusal can come only from the staged answer.
    for (const auto& [answer, tip] : refusals) {
        game.sandbox->answerNext(kRefineCommand, answer);
        pressOk();
        EXPECT_TRUE(game.shows(text("REINFORCEUI_DA_TYPE") + text("CAMPSELECT_ERROR_TAIL") + text(tip))) << answer;
        EXPECT_EQ(weapon().goodsId, 1100001);
        game.wait(3);
    }
    loseTheAnswer(game, kRefineCommand, [this] { pressOk(); });
    EXPECT_EQ(weapon().goodsId, 1100001);
    EXPECT_EQ(serverWeapon().goods, 1100001);
    EXPECT_EQ(server().bag, bag);
}

TEST_F(Rebuild, AnAnswerThatFindsAnotherTabStillRebuildsThePieceThatWasSent) {
    open([](Sandbox::Hero& hero) {
        hero.functions.insert(CUpGradeBaseUILayer::kUpgradeFunction);
        hero.level = 12;
        hero.worn[kWeaponSlot].level = 4;
        giveMaterials(hero);
    });
    showRebuild();
    // The answer comes after the waiting layer has given up, when the player has gone on to the upgrade tab.
    game.holdsClock = false;
    game.sandbox->answerNext(kRefineCommand, "");
    pressOk();
    // The request must have gone out before the time is let run, or the waiting layer's limit
    // would pass with nothing under way.
    EXPECT_TRUE(game.await([&] { return game.sandbox->requests(kRefineCommand).size() == 1; }));
    game.wait(11);
    showTab(enumUpgradeType::Upgrade);
    ASSERT_EQ(forge()->currentTab(), enumUpgradeType::Upgrade);
    game.sandbox->push(kRefineCommand, R"({"RES":0})");
    EXPECT_TRUE(game.await([&] { return game.shows(text("REINFORCEUI_DA_TYPE") + text("CAMPSELECT_SUCCESS_TAIL")); }));
    game.holdsClock = true;
    // The tab on view is now Upgrade, so a handler that looked up the current tab's rule would
    // pick the wrong target. Level 2 is the rebuild's result too: 4 less 2.
    EXPECT_EQ(weapon().goodsId, 1100005) << "the rebuild's target, not the upgrade's";
    EXPECT_EQ(weapon().level, 2);
    EXPECT_EQ(forge()->slotPictures().at(kWeaponSlot), 1100005);
}

TEST_F(Rebuild, TheUpgradeTabWaitsForItsFunction) {
    open();
    showTab(enumUpgradeType::Upgrade);
    std::string warning;
    Helper::getWarningByOpenFuncID(warning, CUpGradeBaseUILayer::kUpgradeFunction);
    EXPECT_TRUE(game.shows(warning));
    // The refused tab leaves the forge on the reinforce tab, where it stood after opening.
    EXPECT_EQ(forge()->currentTab(), enumUpgradeType::Reinforce);
}

TEST_F(Rebuild, TheUpgradeTabShowsItsTwoMaterials) {
    open([](Sandbox::Hero& hero) {
        hero.functions.insert(CUpGradeBaseUILayer::kUpgradeFunction);
        hero.level = 12;
    });
    showTab(enumUpgradeType::Upgrade);
    selectSlot(kWeaponSlot);
    EXPECT_EQ(resultLine(1), "Rune Sword");
    EXPECT_EQ(materialCount(0), "0/1");
    EXPECT_EQ(materialCount(1), "0/1");
    // The empty string means that no third count is shown, as distinct from "0/1" for a material
    // that is needed and not held.
    EXPECT_EQ(materialCount(2), "");
    game.screenshot("forge-upgrade");
}

TEST(ForgeRules, ARebuildLowersTheLevelToOneAtLeastUnlessItIsKept) {
    struct Case {
        int level, decrease;
        bool keep;
        int after;
    };
    // The lowered level stops at 1: 4 - 2 gives 2, but 2 - 2 and 1 - 2 both give 1. Keeping the
    // level ignores the decrease altogether, so 4 stays 4.
    const Case cases[] = {{4, 2, false, 2}, {2, 2, false, 1}, {1, 2, false, 1}, {4, 2, true, 4}, {1, 0, false, 1}};
    for (const Case& each : cases) {
        CEquipInfo piece{.goodsId = 1100001, .level = each.level};
        piece.transferRules.push_back(
            {.targetGoodsId = 1100005, .levelDecrease = each.decrease, .type = enumUpgradeType::Rebuild});
        // Both previews come before applyTransfer, which changes the piece's level and goods.
        // Afterwards a preview would start from the lowered level.
        EXPECT_EQ(previewRebuild(piece, enumUpgradeType::Rebuild, each.keep).newLevel, each.after);
        EXPECT_EQ(previewRebuild(piece, enumUpgradeType::Upgrade, each.keep).targetGoodsId, 0) << "no such rule";
        applyTransfer(piece, piece.transferRules.front(), each.keep);
        EXPECT_EQ(piece.level, each.after);
        EXPECT_EQ(piece.goodsId, 1100005);
    }
}

}  // namespace
}  // namespace oblin::test
