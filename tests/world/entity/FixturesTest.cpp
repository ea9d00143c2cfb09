// Supplies, and what stands about in the city.
#include "Field.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/city/CPlayersInfo.h"
#include "model/player/CPersonalInfo.h"
#include "ui/widgets/ShowNumTip.h"
#include "world/entity/CTargetPoint.h"
#include "world/entity/CTeleport.h"
#include "world/entity/CWarPet.h"
#include "world/entity/NPC.h"
#include "world/entity/Supplement.h"

namespace oblin::test {
namespace {

// Puts supplies, boxes, people, a teleport and pets on a small map, lets game time run, and checks
// what the player would see or gain. One fixture adds supplies to a field and breaks boxes with a
// skill; the other turns the field into a city before a test makes its first figure. Time moves
// only through the step and wait calls, so an effect has to be waited for before it is checked.
// The last tests need no figure on the map: factories that refuse an unknown body, and a number
// built from digit pictures.
class Supplies : public Field {
protected:
    static constexpr int kCrate = 7001, kLifePotion = 7002, kMoralePotion = 7003;

    Supplement* addSupply(int supplyId, Vec2 at) {
        Supplement* supply = map->addChild(Supplement::create(supplyId, at));
        supply->initAutomaticID();
        entities().registerEntity(EntityType::Supply, supply);
        game.step();
        return supply;
    }
    void breakOpen() {
        cast(100010);
        game.wait(1.5);
    }
};

TEST_F(Supplies, AnItemIsPickedUpAtTheEdgeOfItsArea) {
    addHero()->updateHSP(-5000, -100);
    addSupply(kCrate, {600, 60});
    addSupply(kMoralePotion, {480, 160});
    const Supplement* potion = addSupply(kLifePotion, {246, 100});
    game.step(2);
    EXPECT_EQ(lifeLost(hero), 5000);
    // This puts him 45 units left of the potion at 246, just far enough in. Of the 5000 life lost
    // 3000 come back, which leaves 2000 and is the number the tip shows.
    hero->setX(201);
    game.step(15);
    EXPECT_EQ(lifeLost(hero), 2000);
    EXPECT_EQ(game.find<ShowNumTip>()->value(), 3000);
    EXPECT_FALSE(potion->parent());
    game.screenshot("entities-supplies");

    hero->setPosition({480, 160});
    game.wait(2);
    EXPECT_EQ(hero->getEntityInfo().morale, 50);
    EXPECT_FALSE(game.find<ShowNumTip>());
}

TEST_F(Supplies, ABoxDropsWhatItsListAllows) {
    // Each list holds entries of supply ID and weight. A weight of 0 or none at all keeps an entry
    // from being drawn, so "7002:1;7003" can only give 7002. In the last list only 9 can be drawn,
    // which is no supply, and the box goes without a drop.
    const std::pair<const char*, std::optional<SupplyKind>> cases[] = {
        {"7002:0;7003:5", SupplyKind::Morale},
        {"7002:1;7003", SupplyKind::Life},
        {"7010:100", SupplyKind::Time},
        {"7002:0;9:50", std::nullopt},
    };
    for (const auto& [list, drop] : cases) {
        restart();
        addHero();
        // The list has to be in the table before the box is made and broken. Every round
        // overwrites the same row, so no list leaks into the next one.
        db().execute("UPDATE tbl_supply_config SET EFFECT=@list WHERE ID=@id", list, kCrate);
        const Supplement* box = addSupply(kCrate, {320, 100});
        const Supplement* outOfReach = addSupply(kCrate, {600, 100});
        breakOpen();
        // The box itself turns into what it drops, so its own kind is read. If nothing drops it
        // leaves the map, and the missing parent stands for that.
        EXPECT_EQ(box->parent() ? std::optional(box->kind()) : std::nullopt, drop) << list;
        EXPECT_EQ(outOfReach->state(), Supplement::State::BoxStanding);
    }
}

class Town : public Field {
protected:
    Town() { globals().inCity = true; }
};

TEST_F(Town, ShowsItsPeopleWithNamesTitlesAndMarks) {
    player().titleId = 4000002;
    player().vipLevel = 3;
    // The other player's level and name come from this record, so it is filled in before his
    // figure is added.
    CPlayersInfo::getInstance()->players[5] = {.level = 12, .name = "Garth Thorn"};
    addHero(PlayerEntityType::Ranger, {330, 40});
    addPlayer(5, EntityType::OtherPlayer, PlayerEntityType::Mage, {520, 30});
    const NPCStruct smith{.name = "Smith", .type = 2, .animationId = 3002, .x = 250, .y = 220};
    NPC* npc = map->addChild(NPC::createNPC(1, smith));
    EXPECT_TRUE(game.findPicture("900103"));
    npc->setTaskMark(NPC::TaskMark::Finished);
    npc->stopOrStartEffect(true);
    EXPECT_TRUE(game.findPicture("900106") && !game.findPicture("900103"));
    map->addChild(NPC::createNPC(2, {.name = "Trader", .type = 1, .animationId = 3001, .x = 430, .y = 220}));
    EXPECT_TRUE(
        map->addChild(CTeleport::createTeleport(10, {700, 150}, "blue"))->getCollideRect().contains({630, 150}));
    const engine::Weak<CTargetPoint> ripple = map->addChild(CTargetPoint::createTargetPoint({620, 40}));
    CWarPet* pet =
        map->addChild(CWarPet::createWarPet(-kHeroId, 3, "Ember Whelp", "6001", PlayerEntityType::Ranger, 1, false));
    pet->setPosition({130, 40});
    pet->setWarPetChat(text("WAR_PET_TALK_5"), true);
    game.wait(0.4);
    game.screenshot("entities-town");

    EXPECT_EQ(entities().getWarPet(), pet);
    EXPECT_TRUE(game.shows("Lv.7  Wren") && game.shows("Ogre Bane") && game.shows("Lv.12  Garth Thorn"));
    // The plate takes turns between its lines: the level stood beside the name earlier, now the
    // VIP rank does. The same wait outlasts the ripple, whose weak pointer is then null.
    game.wait(6);
    EXPECT_TRUE(game.shows("Vip.3  Wren"));
    EXPECT_FALSE(ripple);
}

TEST_F(Town, APetSaysOneLineACycle) {
    CWarPet* pet = map->addChild(CWarPet::createWarPet(-5, 3, "Fox", "6002", PlayerEntityType::Mage, 1, true));
    const auto talks = [&] { return game.findPicture("9905124") != nullptr; };
    pet->beginToChat();
    game.wait(3.3);
    EXPECT_TRUE(talks());
    // A second call starts the cycle over: the line vanishes at once and needs the full wait to
    // come back.
    pet->beginToChat();
    EXPECT_FALSE(talks());
    game.wait(3.3);
    EXPECT_TRUE(talks());
    game.wait(3.2);
    // Waits for the line to return and expects to wait in vain, as a cycle that has spoken stays
    // silent until the next call.
    EXPECT_FALSE(game.waitUntil(talks));
}

TEST_F(Town, WhatHasNoBodyIsNotMade) {
    game.log.expect("nobody");
    EXPECT_FALSE(Player::createPlayer(1, "nobody", PlayerEntityType::Mage, false));
    EXPECT_FALSE(Monster::createMonster(kFigureFolder, "nobody", 2, {}));
    EXPECT_FALSE(CWarPet::createWarPet(-1, 1, "Pet", "nobody", PlayerEntityType::Mage, 1, false));
    // A factory that gives up must not leave a half-made figure in the registry.
    EXPECT_TRUE(entities().getAllEntitys().empty());
}

TEST_F(Town, ANumberIsSpeltInDigitPictures) {
    game.show(ShowNumTip::create(109, "135050100", {100, 100}, 22, 1));
    // A picture's name is the prefix followed by the digit plus one: 1 gives "2", 0 gives "1" and
    // 9 gives "10". With 22 between digits they stand at 100, 122 and 144; the exchange hands out
    // the current place and moves on to the next.
    for (float x = 100; const char* name : {"1350501002", "1350501001", "1350501010"}) {
        ASSERT_TRUE(game.findPicture(name)) << name;
        EXPECT_EQ(game.findPicture(name)->x(), std::exchange(x, x + 22));
    }
}

}  // namespace
}  // namespace oblin::test
