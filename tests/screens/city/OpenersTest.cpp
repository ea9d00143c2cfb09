/*
 * Opens city windows through the HUD's own openers and checks which screens appear, where they
 * stand and who still takes touches. Plain panels are registered in place of real screens before
 * an opener runs, so a test sees placement and flags rather than contents. Team messages and
 * pushed events start the flows that a server would start, and a test waits or settles before it
 * reads a position or looks for a screen.
 */
#include "HudTest.h"
#include "model/activity/FirstCost.h"
#include "model/team/TeamRooms.h"
#include "ui/kit/UiHelper.h"

namespace oblin::test {
namespace {

using engine::create;

// Two of the hooks set the same flag, so a test learns that the bag was told to step aside, but
// not by which call. The third passes the request on to the HUD's opener and leaves the flag
// alone.
struct Bag : BlankPanel, BagScreen {
    void moveToTarget(int) override { movedAside = true; }
    void showPlayerAttAni() override { movedAside = true; }
    void showSpiritLoadUILayer() override { cityHud()->openSpiritLoader(); }
    bool movedAside = false;
};

class Openers : public HudTest {
protected:
    Openers() {
        startWith({func::kAttributes, func::kAwards});
        registerScreen(screen::kBag, [](const BagArgs&) { return create<Bag>(); });
    }
    Bag* bag() { return findScreen<Bag>(screen::kBag); }
    // Probes by pressing the menu's button and comparing the state before and after. A press that
    // gets through leaves the menu toggled, so the answer is a change of state and not a fixed
    // value; the probe can therefore be repeated within one test.
    bool hudTakesPresses() {
        const bool wasOpen = hud().isMenuOpen();
        toggleMenu();
        return hud().isMenuOpen() != wasOpen;
    }
};

TEST_F(Openers, EachTradeOpensItsShopBesideTheBag) {
    int tab = 0;
    standIn(screen::kSpiritHouse);
    registerScreen(screen::kMerchant, [&](const MerchantArgs& args) {
        tab = args.tab;
        return create<BlankPanel>();
    });
    // A tab of 0 means that the merchant is not opened. Kind 2 expects the merchant on tab 3
    // beside the bag, kind 3 the spirit house without the bag, kind 4 nothing and kind 0 the bag
    // alone.
    const struct {
        int kind, tab;
        bool bag, spiritHouse;
    } cases[] = {{1, 1, true, false}, {5, 1, true, false},  {2, 3, true, false}, {100, 4, true, false},
                 {3, 0, false, true}, {4, 0, false, false}, {0, 0, true, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.kind);
        // The factory writes the tab only when it runs, so without this reset a kind that opens no
        // merchant would still show the tab of the case before.
        tab = 0;
        hud().openBusinessUI(TradeKind{expected.kind});
        EXPECT_EQ(tab, expected.tab);
        EXPECT_EQ(bag() != nullptr, expected.bag);
        EXPECT_EQ(findScreen(screen::kSpiritHouse) != nullptr, expected.spiritHouse);
        if (tab != 0) {
            EXPECT_EQ(findScreen(screen::kMerchant)->x(), 100);
            EXPECT_EQ(bag()->x(), 400);
        }
        // The next case must start with no window open, or its lookups would find the bag or the
        // spirit house of this one.
        globals().closeAllSys();
    }
}

TEST_F(Openers, TheFirstRechargeStandsALittleLeftOfTheMiddleOnce) {
    standIn(screen::kFirstRecharge);
    push(4200, R"({"RES":0,"C":0})", kFirstCostEvent);
    press(HudTag::FirstRecharge);
    // The screen must still be open after a second press, so the button may not act as a switch.
    press(HudTag::FirstRecharge);
    engine::Node* shown = findScreen(screen::kFirstRecharge);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->position(), com::tavelin::UiHelper::getDialogInitPosition(shown->size()) + Vec2(-108, -5));
}

TEST_F(Openers, PanelsThatShareTheWindowWithTheBagMoveItAside) {
    standIn(screen::kAttributes);
    for (const auto& id : {screen::kRockMerge, screen::kRockFillIn, screen::kSpiritSlots}) standIn(id);
    hud().openSpiritLoader();
    game.wait(0.3);
    EXPECT_NEAR(findScreen(screen::kSpiritSlots)->x(), 5, 0.01);

    hud().openRockMergeUILayer();
    // Set by hand before the next opener runs; the merge screen is then expected to give way to
    // the fill-in screen.
    globals().setRockMergeDlgOpended(true);
    hud().openRockFillInUILayer();
    EXPECT_TRUE(findScreen(screen::kRockFillIn) && !findScreen(screen::kRockMerge));
    // Reads the flag and clears it in one go. Left set, it would let the last check of this test
    // pass without a second move.
    EXPECT_TRUE(std::exchange(bag()->movedAside, false));

    hud().openPlayerAttUILayer();
    EXPECT_FALSE(findScreen(screen::kAttributes)) << "not before the equipment has come";
    game.settle();
    EXPECT_TRUE(findScreen(screen::kAttributes) && bag()->movedAside);
}

TEST_F(Openers, OnlyTheTopmostKindOfWindowTakesTouches) {
    hud().openPlayBagUI(0);
    EXPECT_FALSE(hudTakesPresses());

    hud().openMoreStrongUILayer();
    EXPECT_FALSE(bag()->isTouchEnabled());
    // With the pop-up gone the bag takes touches again, but the HUD does not, because the bag is
    // still open above it.
    closeScreen(screen::kAnyPopUp);
    EXPECT_TRUE(bag()->isTouchEnabled());
    EXPECT_FALSE(hudTakesPresses());

    showOrCloseDlg(screen::kBag);
    EXPECT_TRUE(hudTakesPresses());

    hud().openMoreStrongUILayer();
    EXPECT_FALSE(hudTakesPresses());
    closeScreen(screen::kAnyPopUp);
    EXPECT_TRUE(hudTakesPresses());
}

TEST_F(Openers, BlinkingButtonsCloseRanksOnlyBehindOneThatWasThere) {
    post(kTeamEvent, {TeamEvent::Invited, PVEinvitation{}});
    // Removing and creating the button again puts it behind the invitation, whatever the start had
    // already shown. The invitation then holds 360 and the award 270, and the award climbs those
    // 90 once the invitation is pressed away.
    hud().removeOnlineAwardBtn();
    hud().createOnlineAwardBtn();
    game.wait(0.6);
    EXPECT_EQ(shown(HudTag::Invitation)->y(), 360);
    EXPECT_EQ(shown(HudTag::OnlineAward)->y(), 270);

    press(HudTag::Invitation);
    game.wait(0.6);
    EXPECT_FALSE(shown(HudTag::Invitation));
    EXPECT_NEAR(shown(HudTag::OnlineAward)->y(), 360, 0.01);
}

TEST_F(Openers, AnAcceptedInvitationLeadsIntoTheInvitersRoom) {
    constexpr int kEnterRoom = 2208;
    standIn(screen::kTeamInvitation);
    standIn(screen::kTeamRoom);
    // Plays one round: the invitation arrives, its button is pressed, and the given result comes
    // in as the answer. Settling at the end lets whatever follows finish before the caller looks.
    const auto accept = [this](int result) {
        post(kTeamEvent, {TeamEvent::Invited, PVEinvitation{7, "Ann", 33, 401}});
        press(HudTag::Invitation);
        // A later invitation does not change the one that the prompt shows.
        post(kTeamEvent, {TeamEvent::Invited, PVEinvitation{8, "Bo", 44, 402}});
        post(kTeamEvent, {TeamEvent::InstanceChosen, PVE_AllTeamInfo{result, 0, {}}});
        game.settle();
    };

    accept(2209);
    EXPECT_TRUE(game.shows(text("PVE_MEMBERS_FULL")));
    EXPECT_FALSE(game.find<BlankPanel>());

    accept(0);
    EXPECT_TRUE(game.find<BlankPanel>() && CurPveInstInfo::getInstance()->roomScreenOpen);
    // The sandbox has kept the requests of both rounds, so a count of one also proves that the
    // refused round sent none. The body must carry 33 from the first invitation, not 44 from the
    // later one.
    const auto requests = game.sandbox->requests(kEnterRoom);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].body.find(":33"), std::string::npos) << requests[0].body;
}

}  // namespace
}  // namespace oblin::test
