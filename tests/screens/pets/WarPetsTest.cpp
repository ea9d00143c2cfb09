/*
 * Drives the war pet screen through its buttons and checks that the screen, the client's player
 * data and the sandbox's hero agree after each change. The tests cover following, fighting and
 * releasing, skill tips, a refused change, an empty list, training with locked elements and
 * strengthening up to a new stage. The helpers find cells by pet uid and buttons by tag, and
 * press() settles the game so that the server's answer is in before the next check. Locks, stars
 * and stage live in the CWarPetInfo singleton, which the tests read and in part reset by hand.
 */
#include "engine/controls/TableView.h"
#include "model/pets/CWarPetInfo.h"
#include "model/player/CPersonalInfo.h"
#include "sandbox/features/Bag.h"
#include "screens/common/Screens.h"
#include "screens/pets/CWarPetListDetail.h"
#include "screens/pets/CWarPetUILayer.h"
#include "screens/pets/WarPetStrengthPanel.h"
#include "screens/pets/WarPetTrainingPanel.h"
#include "support/Game.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::test {
namespace {

constexpr int kWhelp = 5000001;
constexpr int kFox = 5000002;
constexpr int kDrake = 5000003;
// Coins paid back for releasing the fox.
constexpr int kFoxPrice = 1200;
constexpr int kGrain = 1000031;
// Element numbers count from 1, which the tag sums in tapElement() and lockShown() rely on.
constexpr int kWood = 2;
constexpr int kFire = 4;

class WarPets : public GameTest {
protected:
    // Prepares the hero before the city opens. petUids equals the highest uid in the pet list, and
    // grain is what one training uses up.
    void open(bool withPets = true, int grain = 0) {
        game.startInCity([withPets, grain](Sandbox::Hero& hero) {
            if (grain > 0) sandbox::putIntoBag(hero, kGrain, grain);
            hero.functions.insert(119);
            if (withPets)
                hero.pets = {{.uid = 1, .id = kWhelp, .force = 15, .stunt = 10, .magic = 20},
                             {.uid = 2, .id = kFox, .force = 10, .stunt = 25, .magic = 20}};
            hero.petUids = 2;
        });
        ASSERT_TRUE(openScreen(screen::kWarPets));
        game.settle();
    }
    CWarPetUILayer* screen() { return game.find<CWarPetUILayer>(); }
    // Cells carry the pet's uid as their tag. The type is checked too, because small numbers like
    // 1 and 2 may also tag other nodes.
    void tapCell(int uid) {
        engine::Node* cell = game.findLast(
            [&](engine::Node& node) { return node.tag() == uid && dynamic_cast<engine::TableCell*>(&node); });
        ASSERT_TRUE(cell) << uid;
        game.tap(cell);
    }
    // Gives nullptr when no visible button has the tag, which is how the tests check that a button
    // is absent. The static_cast holds because the search accepts nothing but a Button.
    Button* button(int tag) {
        return static_cast<Button*>(game.findLast(
            [&](engine::Node& node) { return node.tag() == tag && dynamic_cast<Button*>(&node) && node.isVisible(); }));
    }
    // Taps the button's inner item, the part that takes the touch, and waits for the answer. A
    // missing button ends this helper but not the calling test.
    void press(int tag) {
        Button* pressed = button(tag);
        ASSERT_TRUE(pressed) << tag;
        game.tap(&pressed->item());
        game.settle();
    }
    CWarPetListDetail* detailOf(int uid) {
        return dynamic_cast<CWarPetListDetail*>(game.findLast([&](engine::Node& node) {
            auto* detail = dynamic_cast<CWarPetListDetail*>(&node);
            return detail && detail->uniqueId() == uid;
        }));
    }
    // Also false when the pet is not listed.
    bool battleMarkOf(int uid) {
        CWarPetListDetail* detail = detailOf(uid);
        return detail && detail->showsBattleMark();
    }
    // Element 1 sits on the first tag, so fire, number 4, is kFirstElement + 3.
    void tapElement(int type) { press(WarPetTrainingPanel::kFirstElement + type - 1); }
    // A closed panel or a missing mark counts as not locked.
    bool lockShown(int type) {
        engine::Node* panel = game.find<WarPetTrainingPanel>();
        engine::Node* mark = panel ? panel->childByTag(WarPetTrainingPanel::kFirstLockMark + type - 1) : nullptr;
        return mark && mark->isVisible();
    }
    // In the order of the hero's pet list, so {5, 2} means 5 for the whelp and 2 for the fox.
    std::vector<int> serverStatuses() {
        std::vector<int> statuses;
        for (const auto& pet : game.sandbox->hero(Game::kHeroName).pets) statuses.push_back(pet.status);
        return statuses;
    }
};

TEST_F(WarPets, OneFollowsOneFightsAndAReleasedRestingPetLeavesTheWalkerInPlace) {
    open();
    EXPECT_EQ(screen()->shownPet().uniqueId, 2) << "the top cell holds the newest pet";
    press(CWarPetUILayer::kFollow);
    EXPECT_EQ(screen()->shownPet().status, 3);
    EXPECT_EQ(player().warPet, kFox) << "the fox walks behind the hero";
    EXPECT_TRUE(button(CWarPetUILayer::kStopFollowing));

    tapCell(1);
    EXPECT_EQ(screen()->shownPet().uniqueId, 1);
    EXPECT_TRUE(detailOf(1)->isSelected());
    EXPECT_FALSE(detailOf(2)->isSelected()) << "the frame moved in every cell";
    press(CWarPetUILayer::kGoToBattle);
    EXPECT_EQ(player().fightingWarPet, kWhelp);
    EXPECT_TRUE(battleMarkOf(1));
    EXPECT_FALSE(battleMarkOf(2));
    EXPECT_TRUE(button(CWarPetUILayer::kLeaveBattle));

    // The whelp is already fighting, so following takes it to 5, where the resting fox went to 3.
    // One pet walks at a time, so the fox falls back to 2.
    press(CWarPetUILayer::kFollow);
    EXPECT_EQ(screen()->shownPet().status, 5);
    EXPECT_EQ(player().warPet, kWhelp);
    EXPECT_EQ(serverStatuses(), (std::vector{5, 2})) << "the first follower rests";

    tapCell(2);
    const int coins = game.sandbox->hero(Game::kHeroName).coin;
    press(CWarPetUILayer::kRelease);
    // Releasing asks first; the button tagged 999 confirms it.
    press(999);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).coin, coins + kFoxPrice);
    EXPECT_EQ(player().warPet, kWhelp) << "the walking pet stays";
    EXPECT_EQ(player().fightingWarPet, kWhelp);
    EXPECT_EQ(screen()->shownPet().uniqueId, 1) << "the list is rebuilt";
    EXPECT_EQ(serverStatuses(), (std::vector{5}));
}

TEST_F(WarPets, ThePetOfTwoSkillsShowsBothAndItsTips) {
    // Does not use open(), because it needs a third pet, the one with two skills.
    game.startInCity([](Sandbox::Hero& hero) {
        hero.functions.insert(119);
        hero.pets = {{.uid = 1, .id = kWhelp}, {.uid = 2, .id = kFox}, {.uid = 3, .id = kDrake, .force = 40}};
        hero.petUids = 3;
    });
    ASSERT_TRUE(openScreen(screen::kWarPets));
    game.settle();
    EXPECT_EQ(screen()->shownPet().uniqueId, 3);
    press(CWarPetUILayer::kGoToBattle);
    EXPECT_TRUE(battleMarkOf(3));
    engine::Node* info = screen()->childByTag(CWarPetUILayer::kInfoPanel);
    // The icon and the tip button inside it both carry the skill's number as their tag. A missing
    // icon gives a null button, which the ASSERT reports with the skill.
    for (const int skill : {6, 7}) {
        engine::Node* icon = info->childByTag(skill);
        auto* tipButton = dynamic_cast<Button*>(icon ? icon->childByTag(skill) : nullptr);
        ASSERT_TRUE(tipButton) << skill;
        game.tap(&tipButton->item());
        game.settle();
        EXPECT_TRUE(game.find<GameTipsWidget>()) << skill;
        EXPECT_TRUE(game.shows(skill == 6 ? "Cinder Burst" : "Ash Wing"));
        game.tap({600, 60});  // away from the tip, which closes
    }
    game.screenshot("war-pets-information");
}

TEST_F(WarPets, ARefusedChangeLeavesEveryStatus) {
    open();
    // Has to be prepared before the press whose request it answers. After the refusal the pet must
    // still have status 2, with no fighter set and no battle mark.
    game.sandbox->answerNext(4101, R"({"RES":4101})");
    press(CWarPetUILayer::kGoToBattle);
    EXPECT_TRUE(game.shows(text("WAR_PET_WAR_ILL")));
    EXPECT_EQ(screen()->shownPet().status, 2);
    EXPECT_EQ(player().fightingWarPet, 0);
    EXPECT_TRUE(button(CWarPetUILayer::kGoToBattle));
    EXPECT_FALSE(battleMarkOf(2));
}

TEST_F(WarPets, WithoutAPetTheButtonsAreOff) {
    open(false);
    EXPECT_TRUE(game.shows(text("WAR_PET_NO_PET")));
    // The button is still visible, since button() finds it, but it takes no touch.
    Button* follow = button(CWarPetUILayer::kFollow);
    ASSERT_TRUE(follow);
    EXPECT_FALSE(follow->item().isEnabled());
}

TEST_F(WarPets, TrainingLeavesTheLockedElementsAloneAndSpendsOnlyWhatTheServerTook) {
    // The locks are kept in the singleton and not in the panel, so they are cleared before the
    // panel opens and again at the end.
    for (auto& [type, locked] : CWarPetInfo::getInstance()->locks) locked = false;
    // One grain pays for a single training; the second attempt below depends on running out.
    open(true, 1);
    game.tapPicture("14601013");
    game.settle();
    ASSERT_TRUE(game.find<WarPetTrainingPanel>()->isVisible());
    for (int type : {kFire, kWood}) {
        tapElement(type);
        press(WarPetTrainingPanel::kLock);
        EXPECT_TRUE(lockShown(type));
    }
    // With elements 1 and 3 added to 4 and 2, four of the five are locked and the last one offers
    // no lock button.
    tapElement(1);
    press(WarPetTrainingPanel::kLock);
    tapElement(3);
    press(WarPetTrainingPanel::kLock);
    tapElement(5);
    EXPECT_FALSE(button(WarPetTrainingPanel::kLock)) << "four locks already";
    game.screenshot("war-pets-training");
    tapElement(3);  // the first touch outside closes the open tip
    tapElement(3);
    press(WarPetTrainingPanel::kUnlock);
    EXPECT_FALSE(lockShown(3));

    const int yuanbao = game.sandbox->hero(Game::kHeroName).yuanbao;
    press(WarPetTrainingPanel::kFirstTraining);
    EXPECT_EQ(game.sandbox->requests(4103).size(), 0u) << "three locks wait for the player's word";
    press(10);  // the box's confirmation
    const auto sent = game.sandbox->requests(4103);
    ASSERT_EQ(sent.size(), 1u);
    // The locks were set in the order 4, 2, 1 but are sent in ascending order. Element 3 is
    // missing because it was unlocked again.
    EXPECT_NE(sent[0].body.find(R"("L":[{"T":1},{"T":2},{"T":4}])"), std::string::npos) << sent[0].body;
    // The price with three elements locked.
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, yuanbao - 8);
    // Only 3 and 5 were left open, and the server picks between them.
    const int trained = CWarPetInfo::getInstance()->lastTrainedElement;
    EXPECT_TRUE(trained == 3 || trained == 5) << trained;

    press(WarPetTrainingPanel::kFirstTraining);
    press(10);
    EXPECT_TRUE(game.shows(text("WAR_PET_MATERIAL_NOT_ENOUGH")));
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, yuanbao - 8) << "a refusal takes nothing";
    for (auto& [type, locked] : CWarPetInfo::getInstance()->locks) locked = false;
}

TEST_F(WarPets, StrengtheningLightsTenStarsAndThenOnlyTheLevelUpLeadsOn) {
    open();
    // The sandbox is changed before the panel opens, so that the panel loads nine stars.
    game.sandbox->alterHero(Game::kHeroName, [](auto& hero) {
        hero.coin = 100000;
        hero.petTraining = {.stage = 1, .star = 9};
    });
    game.tapPicture("14601050");
    game.settle();
    EXPECT_EQ(CWarPetInfo::getInstance()->star, 9);
    // Presses until the tenth star is lit, without assuming how many payments that takes. Running
    // out of coins also ends the loop, and the ASSERT after it then fails.
    while (CWarPetInfo::getInstance()->star < 10 && game.sandbox->hero(Game::kHeroName).coin > 0) {
        press(WarPetStrengthPanel::kWithCoins);
        game.wait(1);
    }
    ASSERT_EQ(CWarPetInfo::getInstance()->star, 10);
    EXPECT_TRUE(game.shows(text("WAR_PET_UP_TO_LEVEL_UP")));
    ASSERT_TRUE(button(WarPetStrengthPanel::kLevelUp));
    game.screenshot("war-pets-strengthening");

    const int coins = game.sandbox->hero(Game::kHeroName).coin;
    press(WarPetStrengthPanel::kWithCoins);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).coin, coins) << "ten stars take no more";

    const int yuanbao = game.sandbox->hero(Game::kHeroName).yuanbao;
    press(WarPetStrengthPanel::kLevelUp);
    press(10);  // the box's confirmation
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, yuanbao - 20);
    // Levelling up turns stage 1 with ten stars into stage 2 with none, so the button for it goes
    // away again.
    EXPECT_EQ(CWarPetInfo::getInstance()->stage, 2);
    EXPECT_EQ(CWarPetInfo::getInstance()->star, 0);
    EXPECT_FALSE(button(WarPetStrengthPanel::kLevelUp));
}

}  // namespace
}  // namespace oblin::test
