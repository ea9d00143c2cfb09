/*
 * Drives the hero's attribute sheet through taps and checks each change in up to three places:
 * what the sheet shows, the client's player model and the hero kept by the sandbox server. Most
 * tests start from a hero who wears a helm and carries a crown, then equip, take off or try to
 * reinforce through the item tip that a tap on a piece opens. The rest follow the detail panel
 * beside the sheet and the sheet of another player, which is filled from the server and lacks the
 * owner's buttons. The sheet must be open before its slots are looked up, as the slot helpers
 * dereference it.
 */
#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "engine/text/Label.h"
#include "model/player/CPersonalInfo.h"
#include "screens/bag/BaseBagItemTip.h"
#include "screens/bag/ItemTipEquip.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/city/MainGameUILayer.h"
#include "screens/common/Screens.h"
#include "screens/hero/PlayerAttributeUILayer.h"
#include "screens/hero/PlayerDetailAttributeUILayer.h"
#include "support/Game.h"
#include "support/TipButtons.h"
#include "ui/Helper.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/PackWidget.h"
#include "ui/widgets/TabButton.h"

namespace oblin::test {
namespace {

constexpr int kHelm = 1100011;
constexpr int kCrown = 1100041;
constexpr int kHeadSlot = 2;
constexpr int kGlowTag = 1911;
using Tag = PlayerAttributeUILayer::Tag;

class Attributes : public GameTest {
protected:
    // The helm of the starting bag is worn, and the crown lies in its grid.
    void startWearingTheHelm(const std::function<void(Sandbox::Hero&)>& more = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.level = 5;
            hero.bag.resize(80);
            // The helm is copied out of grid 1 before the crown overwrites that grid.
            hero.worn[kHeadSlot] = hero.bag[1];
            hero.bag[1] = {.goods = kCrown, .count = 1, .piece = 500};
            // Runs last, so a test's own changes see the finished bag and can override it.
            if (more) more(hero);
        });
    }
    void openSheet() {
        game.find<MainGameUILayer>()->openPlayerAttUILayer();
        game.settle();
    }
    PlayerAttributeUILayer* sheet() { return game.find<PlayerAttributeUILayer>(); }
    PlayerBagUILayer* bag() { return game.find<PlayerBagUILayer>(); }
    engine::Node* slotFrame(int slot) { return sheet()->childByTag(slot); }
    // A slot's frame and the button of the piece in it carry the same tag, the slot number. The
    // result is null when the frame is absent or the slot is empty, which is how the tests tell
    // that a piece is gone.
    Button* worn(int slot) { return slotFrame(slot) ? slotFrame(slot)->childByTag<Button>(slot) : nullptr; }
    // The qualified name reaches the shared helper. Unqualified, it would find this method again.
    void pressTipButton(int tag) { test::pressTipButton(game, tag); }
    void press(Tag tag) { game.tap(&game.findTag<Button>(tag)->item()); }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
};

TEST_F(Attributes, EquippingFromTheBagSwapsThePiecesBetweenSlotAndGrid) {
    startWearingTheHelm();
    ASSERT_TRUE(openScreen(screen::kBag, {BagArgs::kItems}));
    game.settle();
    game.tap(bag()->packOf(0)->getItem(1));
    pressTipButton(ItemTipEquip::Equip);
    game.wait(0.5);
    ASSERT_TRUE(sheet());
    // The sheet has to end where the bag begins, with one unit of tolerance, so that both can be
    // used side by side.
    EXPECT_LT(sheet()->worldBox().right(), bag()->worldBox().x + 1);
    ASSERT_TRUE(worn(kHeadSlot));
    EXPECT_EQ(sheet()->shown().equipment.at(kHeadSlot).goodsId, kCrown);
    EXPECT_TRUE(slotFrame(kHeadSlot)->childByTag(kGlowTag));
    // The helm lies in the grid that the crown left, here and on the server.
    EXPECT_TRUE(bag()->packOf(0)->getItem(1)->childByTag(0));
    // From here on the server's hero is checked, and then the client's own model, since the sheet
    // could show the swap without either having made it.
    EXPECT_EQ(hero().worn.at(kHeadSlot).goods, kCrown);
    EXPECT_EQ(hero().bag[1].goods, kHelm);
    EXPECT_EQ(player().mainHero()->equipment.at(kHeadSlot).goodsId, kCrown);
    game.screenshot("attributes-with-bag");
}

TEST_F(Attributes, TakingOffNeedsRoomInTheBag) {
    startWearingTheHelm([](Sandbox::Hero& hero) {
        // Fills just the open grids, as a bag counts as full when these are taken even though the
        // list holds 80. Grid 1 is skipped because the crown lies there.
        for (int grid = 0; grid < hero.openGrids; ++grid) {
            if (hero.bag[grid].isEmpty()) hero.bag[grid] = {.goods = 1000001, .count = 1};
        }
    });
    openSheet();
    game.screenshot("attributes-own");
    // The portrait, at the sheet's own scale, stands inside its frame.
    const Rect portrait = game.findTag(Tag::Portrait)->worldBox();
    const Rect frame = game.findPicture("9901015")->worldBox();
    // The lower left and upper right corners lying inside the frame mean that the whole portrait
    // does.
    EXPECT_TRUE(frame.contains(portrait.origin()) && frame.contains({portrait.right(), portrait.top()}));
    EXPECT_GT(portrait.width * portrait.height, frame.width * frame.height / 2) << "lost in its frame";
    game.tap(&worn(kHeadSlot)->item());
    pressTipButton(ItemTipEquip::TakeOff);
    EXPECT_TRUE(game.shows(text("PERSON_TIP_ERROR_UNLOAD_BAGFULL")));
    EXPECT_TRUE(worn(kHeadSlot));
    EXPECT_EQ(hero().worn.at(kHeadSlot).goods, kHelm);

    // Frees one grid on the server while the sheet stays open. It is the only empty one among the
    // open grids, so the helm has to land in grid 5.
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& h) { h.bag[5] = {}; });
    game.tap(&worn(kHeadSlot)->item());
    pressTipButton(ItemTipEquip::TakeOff);
    EXPECT_FALSE(worn(kHeadSlot));
    EXPECT_FALSE(hero().worn.contains(kHeadSlot));
    EXPECT_EQ(hero().bag[5].goods, kHelm);
    EXPECT_FALSE(player().mainHero()->equipment.contains(kHeadSlot));
}

TEST_F(Attributes, ReinforcingWaitsForItsFunction) {
    startWearingTheHelm();
    openSheet();
    game.tap(&worn(kHeadSlot)->item());
    pressTipButton(ItemTipEquip::Reinforce);
    std::string warning;
    // Fetches the warning for function 4 from the game itself, so the test does not depend on its
    // wording.
    Helper::getWarningByOpenFuncID(warning, 4);
    EXPECT_TRUE(game.shows(warning)) << game.shownTexts();
    EXPECT_TRUE(sheet());
}

TEST_F(Attributes, TheDetailsShowEveryFigureTwoAboveAndTheBagClosesThem) {
    startWearingTheHelm();
    openSheet();
    press(Tag::Details);
    game.wait(0.5);
    auto* detail = game.find<PlayerDetailAttributeUILayer>();
    ASSERT_TRUE(detail);
    const DynamicEntityInfo& shown = sheet()->shown().entity;
    // The panel shows life two higher than the sheet's own value: a life of 100 would read 102.
    // The level below is shown unchanged.
    EXPECT_TRUE(game.shows(std::to_string(shown.life + 2))) << game.shownTexts();
    EXPECT_TRUE(game.shows(std::to_string(shown.level)));
    EXPECT_TRUE(game.findPicture("98010057"));
    game.screenshot("attribute-detail-own");

    game.tapPicture("98010062");
    EXPECT_TRUE(game.shows(text("TIP_FUNC_NOT_OPEN")));
    // The life figure serves as the mark of the first page: it goes when the other picture is
    // tapped and returns with the next tap.
    EXPECT_FALSE(game.shows(std::to_string(shown.life + 2)));
    game.tapPicture("98010064");
    EXPECT_TRUE(game.shows(std::to_string(shown.life + 2)));

    // The bag and the detail panel are not open together, so opening the one must remove the
    // other.
    press(Tag::Bag);
    game.wait(0.5);
    EXPECT_TRUE(bag());
    EXPECT_FALSE(game.find<PlayerDetailAttributeUILayer>());
}

TEST_F(Attributes, AnotherPlayersSheetComesFromTheServerAndOffersNothing) {
    game.startInCity();
    const int bob = game.sandbox->createHero("b2", "Bob", 1);
    game.sandbox->alterHero("Bob", [](Sandbox::Hero& hero) {
        hero.level = 7;
        hero.worn[kHeadSlot] = {.goods = kCrown, .count = 1, .piece = 9};
    });
    // The uid in the arguments makes this another player's sheet. The crown and level 7 were set
    // on the server alone, so seeing them shows that the sheet asked for them.
    ASSERT_TRUE(openScreen(screen::kAttributes, {bob}));
    game.settle();
    ASSERT_TRUE(sheet());
    EXPECT_FALSE(sheet()->shown().isMe);
    EXPECT_FALSE(game.findTag<Button>(Tag::Bag));
    EXPECT_TRUE(game.shows(text("ROLE_INFO_OCCU_1")));
    EXPECT_TRUE(game.shows("7"));
    ASSERT_TRUE(worn(kHeadSlot));
    game.screenshot("attributes-other");
    game.tap(&worn(kHeadSlot)->item());
    EXPECT_TRUE(game.find<BaseBagItemTip>());
    // The tip still opens on another player's piece, but without this picture.
    EXPECT_FALSE(game.findPicture("9805011"));
    game.tap(game.findPicture("10301010"));  // a touch beside the tip closes it

    press(Tag::Details);
    game.wait(0.5);
    ASSERT_TRUE(game.find<PlayerDetailAttributeUILayer>());
    // Both pictures are present in the hero's own details, where the test above taps the first and
    // finds the second.
    EXPECT_FALSE(game.findPicture("98010062"));
    EXPECT_FALSE(game.findPicture("98010057"));
    game.screenshot("attribute-detail-other");
}

}  // namespace
}  // namespace oblin::test
