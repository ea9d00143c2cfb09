// Heroes and monsters of the sample pack against each other.
#include "Field.h"
#include "base/Chance.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "core/SQLiteManager.h"
#include "core/notify/Observing.h"
#include "engine/io/Files.h"
#include "model/pets/CWarPetInfo.h"
#include "model/player/CPersonalInfo.h"
#include "world/ai/AIProcess.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityTopics.h"
#include "world/entity/HeroClass.h"
#include "world/entity/feedback/FollowSpotLayer.h"
#include "world/entity/feedback/HitEffectManager.h"
#include "world/skill/SkillFactoryUnit.h"
#include "world/skill/SkillManager.h"
#include "world/skill/SkillTables.h"
#include "world/skill/SpecialSkill.h"

namespace oblin::test {
namespace {

using Fight = Field;
using enum EntityActionType;
using Actions = std::vector<EntityActionType>;

constexpr int kRisingEdge = 210001, kWhirlwind = 210002, kLionCharge = 210003, kEarthsplitter = 210004;
// Joins both lists into one text that the callers split at the commas. In SQL a NULL on either
// side would make the whole text NULL.
constexpr std::string_view kSkillsOfRole = "SELECT pugong || ',' || juegong FROM tbl_role_conf WHERE ID=@id";
constexpr int kGaleArrow = 230001, kPartingGift = 230003;

// Of three steps of (-4, 1) from (200, 100) only two move him, which gives (192, 102). An attack
// under way then refuses the stick.
TEST_F(Fight, TheStickWalksAndTurnsTheHero) {
    addHero();
    for (int frame = 0; frame < 3; ++frame) walk({-4, 1});
    EXPECT_EQ(hero->position(), Vec2(192, 102)) << "the first step only starts the walk";
    EXPECT_TRUE(hero->getFrameAnimationUnit()->isFlipX());
    sendMessage(kHeroId, kHeroId, MessageId::StopWalking);
    EXPECT_EQ(hero->getFrameAnimationUnit()->currentSequenceName(), pose::kGuard);
    attack();
    EXPECT_FALSE(walk({4, 0}));
}

TEST_F(Fight, AHeldButtonChainsTheComboAndAPauseRestartsIt) {
    addHero();
    std::vector<int> used;
    // attack() is tried every frame, but only an accepted blow is noted, so the list holds the
    // order of the combo and not the number of tries.
    while (used.size() < 4) {
        if (attack()) used.push_back(hero->getCurrentSkillID());
        game.step();
    }
    EXPECT_EQ(used, (std::vector{100010, 100020, 100030, 100010}));
    // The last blow was 100010, so without the pause the next would be 100020. Getting 100010
    // again shows that the chain has lapsed.
    game.wait(1.5);
    attack();
    EXPECT_EQ(hero->getCurrentSkillID(), 100010);
}

TEST_F(Fight, ABlowHitsAllInFrontAndEarnsMoraleOnce) {
    // Starts at 0 with regeneration off, so the morale of 2 checked below comes from this one
    // blow.
    addHero()->getEntityInfo().morale = 0;
    const Monster* inFront[] = {addMonster(kSlime, {280, 100}), addMonster(kGoblin, {300, 120})};
    const Monster* behind = addMonster(kSlime, {100, 100});
    attack();
    ASSERT_TRUE(becomes(inFront[0], Beaten));
    for (const Monster* monster : inFront) EXPECT_EQ(lifeLost(monster), kHit);
    EXPECT_EQ(lifeLost(behind), 0);
    EXPECT_TRUE(game.shows("100"));
    EXPECT_EQ(hero->getAttackCount(), 2);
    EXPECT_EQ(hero->getEntityInfo().morale, 2);
    // Both the hit counter and the floating number have run out 2.1 seconds on, provided no
    // further blow lands.
    game.wait(2.1);
    EXPECT_EQ(hero->getAttackCount(), 0);
    EXPECT_FALSE(game.shows("100"));
}

// The hero stands in the middle, at x 400, so that there is room on both sides. Facing left, the
// goblins stand at 300 and 180; facing right, at 500 and 620. Their AI is not started, so nothing
// disturbs the skill.
TEST_F(Fight, EverySkillOfEveryClassHurtsBothWaysAndEnds) {
    for (const HeroClass& heroClass : kHeroClasses) {
        const auto role = db().first(kSkillsOfRole, heroClass.roleRow);
        for (const std::string& skill : splitText(role.getText(0), ",")) {
            for (const EntityFaceType face : {EntityFaceType::Right, EntityFaceType::Left}) {
                SCOPED_TRACE(skill + (face == EntityFaceType::Left ? " to the left" : ""));
                restart();
                addHero(heroClass.type, {400, 100})->setFaceDirection(face);
                const Monster* near = addMonster(kGoblin, hero->position() + turned(Vec2{100, 0}, face));
                const Monster* far = addMonster(kGoblin, hero->position() + turned(Vec2{220, 0}, face));
                ASSERT_TRUE(cast(toInt(skill)));
                // Must outlast the longest skill and also the time a thrown goblin needs to get
                // up, since all three fighters are expected to be ready afterwards.
                game.wait(4);
                // The two distances serve short and long skills, so harm to either goblin is
                // enough.
                EXPECT_GT(lifeLost(near) + lifeLost(far), 0);
                EXPECT_TRUE(hero->isDoing(Ready) && hero->getFrameAnimationUnit()->isVisible());
                EXPECT_TRUE(near->isDoing(Ready) && near->getBeatable() && !near->isFloating());
                EXPECT_FALSE(game.find<Skills::SpecialSkill>());
            }
        }
    }
}

TEST_F(Fight, EveryMonsterFindsTheHeroAndHurtsHim) {
    for (const sql::Row& row : db().query("SELECT ID, TYPE FROM tbl_monster_conf")) {
        restart();
        addHero();
        // TYPE 3 is a machine in addMonster(). It is placed 40 from the hero, while the others
        // start 500 away and have to walk to him within the 40 seconds.
        const bool standsStill = row.getInt("TYPE") == 3;
        addMonster(row.getInt("ID"), standsStill ? Vec2{240, 100} : Vec2{700, 200})->startAI();
        EXPECT_TRUE(game.waitUntil([&] { return lifeLost(hero) > 0; }, 40)) << row.getInt("ID");
    }
}

// The list holds only what a server would send. The table fills in the name, icon and weaknesses
// but leaves the given level 4 alone, and an entry whose id it lacks keeps its own name.
TEST_F(Fight, TheSkillTableCompletesWhatTheServerSaid) {
    SkillInfoList list;
    list.active[kWhirlwind].level = 4;
    list.active[999].name = "unknown";
    list.passive[300001];
    Skills::getSkillsDetailByList(&list);
    const SkillInfo& whirlwind = list.active[kWhirlwind];
    EXPECT_EQ(std::tie(whirlwind.name, whirlwind.level, whirlwind.secondIcon, whirlwind.weaknesses),
              std::tuple("Whirlwind", 4, "210002_2", std::vector{3, 2}));
    EXPECT_EQ(list.active[999].name, "unknown");
    EXPECT_EQ(list.passive[300001].name, "Vigour");
}

TEST_F(Fight, ASkillCostsMoraleAndIsRefusedWithoutIt) {
    // 20 is too little for the Whirlwind but enough for the Rising Edge, which costs 15 and leaves
    // the 5 checked below.
    addHero()->getEntityInfo().morale = 20;
    EXPECT_FALSE(cast(kWhirlwind));
    EXPECT_FALSE(cast(123456));
    EXPECT_TRUE(cast(kRisingEdge));
    EXPECT_FALSE(cast(kRisingEdge)) << "while casting";
    EXPECT_EQ(hero->getEntityInfo().morale, 5);
    // Turned on only now, so that the 5 above is exact. The following 2.5 seconds bring three
    // gains.
    hero->setMoraleRegeneration(true);
    game.wait(2.5);
    EXPECT_EQ(hero->getEntityInfo().morale, 5 + 3 * DynamicEntity::s_spDeltaTime);
}

// Spoils each blow of the warrior's combo in its own way: 100010 names a missing animation, 100020
// costs more than the maximum of 100 morale, and 100030 has no row. Whichever of them an attack
// picks, the hero must end up ready and visible.
TEST_F(Fight, AnAttackThatCannotStartLeavesItsUserReady) {
    db().execute("UPDATE tbl_skill_conf SET SKILL_ANM_NAME='gone' WHERE ID IN (100010, 40001, 210001)");
    db().execute("UPDATE tbl_skill_conf SET MORAL_COST=999 WHERE ID=100020");
    db().execute("DELETE FROM tbl_skill_conf WHERE ID=100030");
    addHero();
    for (int step = 0; step < 3; ++step) {
        attack();
        EXPECT_TRUE(hero->isDoing(Ready) && hero->getFrameAnimationUnit()->isVisible()) << step;
    }
    DynamicEntityInfo& stats = hero->getEntityInfo();
    // With full morale the refusal can only come from the missing animation, and the comparison
    // after it shows that nothing was charged.
    stats.morale = stats.maxMorale;
    EXPECT_FALSE(cast(210001));
    EXPECT_TRUE(hero->isDoing(Ready));
    EXPECT_EQ(stats.morale, stats.maxMorale) << "a skill that cannot play costs nothing";

    Monster* slime = addMonster(kSlime, {250, 100});
    // Enters the attack state by hand, without the AI, so the state itself has to notice that
    // 40001 cannot play and fall back to Ready.
    slime->setCurrentSkillID(40001);
    slime->enterState<MonsterStateAttack>();
    EXPECT_TRUE(slime->isDoing(Ready));
}

TEST_F(Fight, ARepeatedSkillCanBeSteeredAndKeepsItsEffectForTheLastPass) {
    addHero();
    Monster* goblin = addMonster(kGoblin, {220, 100});
    cast(kWhirlwind);
    // Unlike a walk from standing, where the first step only starts it, a step during the
    // Whirlwind moves him at once, from y 100 to 105.
    EXPECT_TRUE(walk({0, 5}));
    EXPECT_EQ(hero->y(), 105);
    ASSERT_TRUE(becomes(goblin, HitBack));
    // The goblin is pushed back only on the eighth pass. If an earlier pass carried the effect,
    // becomes() would stop sooner and the count would be lower.
    EXPECT_EQ(hero->getCurrentSkill()->getAttackCount(), 8);
    ASSERT_TRUE(becomes(hero, Ready));
    // The permission to steer belongs to the skill and must not outlive it.
    EXPECT_FALSE(hero->getIsMovableInSkill());
}

// TestMap only records shakes and zooms, so the counts tell what the skill asked for: two shakes,
// a zoom to 1.02 and one back to 1. The hero is carried 60 forward, from 200 to 260.
TEST_F(Fight, SkillsCarryTheHeroAndShakeTheMap) {
    addHero();
    cast(kEarthsplitter);
    ASSERT_TRUE(becomes(hero, Ready));
    EXPECT_NEAR(hero->x(), 260, 0.1);
    EXPECT_EQ(map->shakeCount, 2);
    EXPECT_EQ(map->zooms, (std::vector{1.02f, 1.f}));

    restart();
    addHero(PlayerEntityType::Ranger);
    cast(kPartingGift);
    ASSERT_TRUE(becomes(hero, Ready));
    // The Ranger starts at 200 too and faces the same way, so 50 means 150 backward.
    EXPECT_NEAR(hero->x(), 50, 0.1) << "backward";
}

// Feeds the pace event to the running skill by hand. No frame is stepped between the calls, so the
// skill, its unit and the current sequence stay the same throughout.
TEST_F(Fight, APaceWithoutATimeLeavesTheSkillAtItsSpeed) {
    addHero();
    cast(kEarthsplitter);
    Skills::Skill* skill = hero->getCurrentSkill();
    ASSERT_TRUE(skill);
    const auto* unit = dynamic_cast<Skills::SkillFactoryUnit*>(skill->children().front().get());
    ASSERT_TRUE(unit);
    const float speed = unit->getSequenceSpeed(unit->currentSequenceName());
    // moveTime is left at its default here, and the event must then not touch the speed.
    skill->onFrameEvent({.callbackID = static_cast<int>(FrameEvent::Pace)});
    EXPECT_EQ(unit->getSequenceSpeed(unit->currentSequenceName()), speed);
    skill->onFrameEvent({.callbackID = static_cast<int>(FrameEvent::Pace), .moveTime = 0.11f});
    // The speed is the frame delay divided by the wanted time, so a delay of 0.055 would give 0.5
    // and make each frame last 0.11 seconds.
    EXPECT_FLOAT_EQ(unit->getSequenceSpeed(unit->currentSequenceName()),
                    unit->getCurFrameAnimSequenceInfo()->frameDelay / 0.11f);
    EXPECT_TRUE(becomes(hero, Ready));
}

// Both goblins stand on the hero's line, at 320 and 480, so whatever reaches the second has to get
// past the first.
TEST_F(Fight, AShotStopsAtItsFirstVictimAndAWavePassesThrough) {
    addHero(PlayerEntityType::Ranger);
    const Monster* first = addMonster(kGoblin, {320, 100});
    const Monster* second = addMonster(kGoblin, {480, 100});
    attack();
    game.wait(2);
    EXPECT_EQ(lifeLost(first), kHit);
    EXPECT_EQ(lifeLost(second), 0);
    cast(kGaleArrow);
    game.wait(2);
    EXPECT_GT(lifeLost(second), 0);
}

TEST_F(Fight, AProjectileGoesWithItsOwner) {
    addHero();
    Monster* archer = addMonster(kArcher, {480, 100});
    // Kept because the archer must not be read once it has been removed.
    const int archerId = archer->getID();
    archer->runSkill(40071);
    ASSERT_TRUE(game.waitUntil([&] { return game.find<Skills::SpecialSkill>() != nullptr; }));
    // No frame is stepped before the next two checks, so the projectile and the registered skill
    // have to go during the removal itself. The wait afterwards shows that no late hit reaches the
    // hero.
    entities().removeEntityFromID(archerId);
    EXPECT_FALSE(game.find<Skills::SpecialSkill>());
    EXPECT_FALSE(skills().getSkillWithSkillID(archerId, 40071));
    game.wait(2);
    EXPECT_EQ(lifeLost(hero), 0);
}

TEST_F(Fight, AThrownMonsterLiesOutOfReachAndGetsUp) {
    addHero();
    Monster* goblin = addMonster(kGoblin, {420, 100});
    cast(kLionCharge);
    ASSERT_TRUE(becomes(goblin, LieDown));
    ASSERT_TRUE(becomes(hero, Ready));
    const int lostBefore = lifeLost(goblin);
    // Puts the hero 60 in front of the goblin, near enough for a blow to land if it could be hit.
    // Only its lying down protects it, as the unbroken list of actions and the unchanged life
    // show.
    hero->setPosition(goblin->position() - Vec2{60, 0});
    attack();
    EXPECT_EQ(watch(goblin, 3), (Actions{LieDown, StandUp, Ready}));
    EXPECT_EQ(lifeLost(goblin), lostBefore);
    EXPECT_TRUE(goblin->getBeatable());
}

TEST_F(Fight, AHitBreaksOffAMonstersAttackAndItFightsOn) {
    addHero();
    Monster* goblin = addMonster(kGoblin, {270, 100});
    goblin->startAI();
    // The AI chooses its own moment, hence 20 seconds instead of the usual 5.
    ASSERT_TRUE(becomes(goblin, Attack, 20));
    // Enters the state directly, without any damage. The blow in progress must be dropped, so the
    // hero is still unhurt once the goblin is ready again.
    goblin->enterState<MonsterStateBeaten>();
    EXPECT_TRUE(goblin->getFrameAnimationUnit()->isVisible());
    ASSERT_TRUE(becomes(goblin, Ready));
    EXPECT_EQ(lifeLost(hero), 0);
    EXPECT_TRUE(becomes(goblin, Attack, 20));
}

TEST_F(Fight, AHitBackOfNoSpeedStillLandsAndAMonsterOfNoSpeedStillDecides) {
    db().execute("UPDATE tbl_skill_conf SET HIT_BACK_MOVE_SPEED=0");
    // Has to run before addMonster(), which reads SPEED from the row and hands it to the AI.
    db().execute("UPDATE tbl_monster_conf SET SPEED=0");
    addHero();
    Monster* slime = addMonster(kSlime, {400, 100});
    // Names the skill that the hit-back state takes as the cause. The slime must land 70 further
    // on, at 470, even with a push speed of 0.
    slime->setEnemySkillID(100030);
    slime->enterState<MonsterStateHitBack>();
    ASSERT_TRUE(becomes(slime, Ready, 0.4));
    EXPECT_NEAR(slime->x(), 470, 0.1);

    const Vec2 standing = slime->position();
    slime->startAI();
    game.wait(5);
    EXPECT_EQ(slime->position(), standing) << "it cannot walk";
    // The slime cannot come nearer, so the hero is put within its reach to show that its AI still
    // makes decisions.
    hero->setPosition(slime->position() - Vec2{40, 0});
    EXPECT_TRUE(becomes(slime, Attack, 20));
}

TEST_F(Fight, ASlainMonsterFallsBurstsAndRewardsItsKiller) {
    addHero()->getEntityInfo().morale = 0;
    // With a life of kHit, a single blow kills it, so the hero earns the morale for one attack and
    // for one kill.
    Monster* slime = addMonster(kSlime, {280, 100}, kHit);
    attack();
    ASSERT_TRUE(game.waitUntil([&] { return slime->isDead(); }));
    EXPECT_TRUE(game.find<FollowSpotLayer>());
    EXPECT_EQ(hero->getEntityInfo().morale, DynamicEntity::s_spDeltaAttack + DynamicEntity::s_spDeltaDead);
    // Follows the slime until it is removed, which the weak reference in watch() allows. After
    // this line the pointer is no longer used, and the checks ask the manager and the scene.
    EXPECT_EQ(watch(slime, 5).back(), Dead);
    EXPECT_EQ(entities().count(EntityType::Monster), 0u);
    EXPECT_FALSE(game.find<FollowSpotLayer>());
}

// Each blow weighs 100 against a threshold of 300. The ogre ignores the first blow, as no
// threshold is set yet, flinches at the second and is thrown by the third.
TEST_F(Fight, ABossIsThrownByWeightAndRisesAttacking) {
    db().execute("UPDATE tbl_skill_conf SET PROTECT_ATTACK=100");
    addHero();
    Monster* ogre = addMonster(kOgre, {300, 100});
    // Moves the hero back to 100 in front of the ogre, since a blow may have shifted either of
    // them. It casts 100010 itself, because attack() would go on to the next blow of the combo.
    // The action is read in the frame in which the life drops.
    const auto strike = [&] {
        const int lost = lifeLost(ogre);
        EXPECT_TRUE(becomes(hero, Ready));
        hero->setPosition(ogre->position() - Vec2{100, 0});
        cast(100010);
        EXPECT_TRUE(game.waitUntil([&] { return lifeLost(ogre) > lost; }));
        return ogre->getEntityActionType();
    };
    EXPECT_EQ(strike(), Ready) << "without a threshold it never flinches";
    ogre->getEntityInfo().knockDownThreshold = 300;
    EXPECT_EQ(strike(), Beaten);
    EXPECT_EQ(strike(), HitFly);
    ASSERT_TRUE(becomes(ogre, StandUp));
    // Asks the AI directly while the ogre is getting up, so the answer does not depend on when it
    // would next decide by itself.
    str_ai_info decision;
    EXPECT_EQ(ogre->getAIProcess()->getAI(decision), AICode::Attack);
}

// The sync message takes effect at once, so the first action watched is already the reaction and
// not Ready. Three seconds suffice for the longest chain. The hero is not put back between cases,
// so each push is measured from where the last one left him.
TEST_F(Fight, TheHeroReelsFromEachKindOfHitAndRecovers) {
    const std::pair<SyncCode, Actions> cases[] = {
        {SyncCode::Stagger, {Beaten, Ready}},
        {SyncCode::HitBack, {HitBack, Ready}},
        {SyncCode::HitFly, {HitFly, LieDown, StandUp, Ready}},
        {SyncCode::HitFloat, {HitFloat, LieDown, StandUp, Ready}},
        {SyncCode::LieDown, {LieDown, StandUp, Ready}},
    };
    addHero();
    for (const auto& [code, actions] : cases) {
        const float before = hero->x();
        sendSync(kHeroId, kHeroId, code);
        EXPECT_EQ(watch(hero, 3), actions);
        EXPECT_LT(hero->x(), before);
        EXPECT_TRUE(hero->getBeatable() && !hero->isFloating());
    }
}

TEST_F(Fight, AThrownHeroComesDownAsHisThrowLeftHimAndAStandingOneFalls) {
    addHero();
    // The lambda shares its name with the namespace, but pose::kFall still finds the namespace,
    // because a name before :: is never looked up as a variable.
    const auto pose = [&] { return hero->getFrameAnimationUnit()->currentSequenceName(); };
    sendSync(kHeroId, kHeroId, SyncCode::HitFly);
    ASSERT_TRUE(becomes(hero, LieDown));
    // A thrown hero is still marked as floating when he lies down and does not play the fall. One
    // told to lie down while standing does play it, as checked below.
    EXPECT_TRUE(hero->isFloating());
    EXPECT_NE(pose(), pose::kFall);
    ASSERT_TRUE(becomes(hero, Ready));

    sendSync(kHeroId, kHeroId, SyncCode::LieDown);
    EXPECT_EQ(pose(), pose::kFall);
}

// Offline the push follows the row's 45, from 300 to 345. Online it is 100, to 400, whatever the
// row says.
TEST_F(Fight, AHitBackGoesAsFarAsTheBlowSaysUnlessThePlayerIsSeenFromAfar) {
    db().execute("UPDATE tbl_skill_conf SET HIT_BACK_LEN=45 WHERE ID=40022");
    for (const bool online : {false, true}) {
        restart();
        addHero(PlayerEntityType::Warrior, {300, 100})->setOnline(online);
        Monster* goblin = addMonster(kGoblin, {140, 100});
        goblin->runSkill(40022);
        ASSERT_TRUE(becomes(hero, HitBack)) << online;
        ASSERT_TRUE(becomes(hero, Ready)) << online;
        // Its peers only hear of the push, and all push it equally far.
        EXPECT_NEAR(hero->x(), online ? 400 : 345, 0.5) << online;
    }
}

TEST_F(Fight, TheHeroDiesInMidAttackAndIsRevivedInvincible) {
    addHero()->getEntityInfo().life = 1;
    Monster* goblin = addMonster(kGoblin, {140, 100});
    goblin->runSkill(40021);
    // Gives the goblin at most 120 frames to land its hit. The hero is put back to 200 each frame,
    // so that neither his own blows nor a push takes him out of its reach.
    for (int frame = 0; frame < 120 && !hero->isDead(); ++frame, game.step()) {
        hero->setX(200);
        attack();
    }
    // isDead() already holds while he is falling, so the watch begins with LieDown and reaches the
    // action Dead later.
    EXPECT_EQ(watch(hero, 3), (Actions{LieDown, Dead}));
    EXPECT_TRUE(hero->getFrameAnimationUnit()->isVisible());
    EXPECT_FALSE(attack());

    hero->changeToReadyState();
    hero->becomeInvincible();
    hero->setX(200);
    goblin->runSkill(40021);
    game.wait(2.9);
    // He had 1 life of 10,000 when he was hit, so a loss of 0 shows both that the revival refilled
    // his life and that the goblin's new attack took nothing.
    EXPECT_EQ(lifeLost(hero), 0);
    // By now 3.1 seconds have passed since he became invincible, and he can be hit again.
    game.wait(0.2);
    EXPECT_TRUE(hero->getBeatable());
}

TEST_F(Fight, ThePetStrikesWithTheHerosStrengthAndLeavesHisBarsAlone) {
    // Without a chosen pet there is nothing to create, and the result is null.
    EXPECT_FALSE(CWarPet::createFightingWarPet());
    player().fightingWarPet = 5000001;
    // This goes into the profile, not into the hero on the map, whose attack stays at the 120 from
    // fighter().
    player().heroes[0].attack.magic = 500;
    CWarPetInfo::getInstance()->skillIds = {"240001"};
    addHero();
    map->addChild(CWarPet::createFightingWarPet());
    const Monster* slime = addMonster(kSlime, {400, 100}, 400);
    game.step();

    int heroBarUpdates = 0;
    Subscriptions hud;
    hud.observe(kBattleEvent, [&](const NotifyData* data) {
        if (!data->is(BattleEvent::EntityChanged)) return;
        // Adds 1 for an event about the local player and 0 for one about the slime or another
        // fighter. The count must stay 0 while the pet strikes.
        heroBarUpdates += data->as<DynamicEntityInfo>()->kind == AttributeKind::LocalPlayer;
    });
    sendMessage(kHeroId, kHeroId, MessageId::WarPetSkill);
    ASSERT_TRUE(game.waitUntil([&] { return slime->isDead(); }));
    game.screenshot("entities-pet");
    EXPECT_EQ(heroBarUpdates, 0);
}

TEST_F(Fight, AComputersHeroPlaysTheWholeCombo) {
    addHero();
    Monster* rival = addMonster(kGoblin, {260, 100});
    // A copy, so the changes reach the AI only through the second initAI(). With a skill chance of
    // 0 the rival is left with its normal attack, which now starts the hero's combo.
    str_ai_property property = rival->getAIProcess()->property();
    property.normalSkill = 100010;
    property.skillChance = 0;
    rival->initAI(property);
    rival->startAI();
    // Only the first blow is configured. The other two must follow from the chain, and the waits
    // run in turn, so the order counts as well.
    for (const int skillId : {100010, 100020, 100030}) {
        EXPECT_TRUE(game.waitUntil([&] { return rival->getCurrentSkillID() == skillId; }, 20)) << skillId;
    }
}

TEST_F(Fight, QuickBlowsWriteTheirNumbersAboveEachOtherAndTheNextFightStartsLow) {
    Monster* slime = addMonster(kSlime, {400, 100});
    constexpr std::string_view kDamages[] = {"194", "175", "163"};
    // All three appear in the same frame, the worst case for overlapping. std::stoi takes no
    // string_view, hence the std::string.
    for (const auto damage : kDamages) slime->showBeatenNum(std::stoi(std::string(damage)));
    std::vector<Rect> boxes;
    for (const auto damage : kDamages) {
        ASSERT_TRUE(game.findText(damage)) << damage;
        boxes.push_back(game.findText(damage)->worldBox());
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a box with itself, three pairs for
        // three numbers.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << j;
    }
    game.wait(2.1);
    EXPECT_FALSE(game.shows("163"));
    EXPECT_EQ(slime->floatingTextPoint(), slime->headPoint()) << "once they have gone, numbers start at the head";
}

// A number drifts away from whoever the fighter faces, but not off the screen at its edge: there it drifts inward.
TEST_F(Fight, ADamageNumberAtTheScreensEdgeDriftsInwardAndIsReadWhole) {
    const std::pair<Vec2, EntityFaceType> edges[] = {{{15, 100}, EntityFaceType::Right},
                                                     {{785, 100}, EntityFaceType::Left}};
    for (const auto& [at, face] : edges) {
        Monster* slime = addMonster(kSlime, at);
        slime->setFaceDirection(face);
        slime->showBeatenNum(188);
        // Late in the drift but with the number still showing, so it has had time to leave the
        // screen if it were going to.
        game.wait(0.9);
        ASSERT_TRUE(game.findText("188"));
        const Rect number = game.findText("188")->worldBox();
        EXPECT_GE(number.x, 0) << at.x;
        EXPECT_LE(number.right(), 800) << at.x;
        // Lets this number vanish, so that the search for 188 at the second edge finds the new
        // one.
        game.wait(1);
    }
}

// 60 sparks are asked for and 50 appear, the most that can be out at once. The second round starts
// while the first 50 are still on a monster that restart() removes, so it reaches 50 only if those
// are given back.
TEST_F(Fight, SparksComeBackEvenWhenTheirFighterGoes) {
    const auto sparksOnANewMonster = [&] {
        restart();
        Monster* slime = addMonster(kSlime, {400, 100});
        for (int hit = 0; hit < 60; ++hit) slime->showHitEffect();
        return std::ranges::count_if(slime->children(),
                                     [](const auto& child) { return dynamic_cast<HitEffectUnit*>(child.get()); });
    };
    EXPECT_EQ(sparksOnANewMonster(), 50);
    EXPECT_EQ(sparksOnANewMonster(), 50);
    game.wait(1);
    EXPECT_FALSE(game.find<HitEffectUnit>());
}

TEST_F(Fight, ABrawlLoadsNothingAndReplaysExactly) {
    const auto brawl = [&](PlayerEntityType type, std::string_view picture) {
        restart();
        // The clock and the random numbers are reset before any fighter exists, so both runs of a
        // class start alike and make the same draws.
        Clock::set(Driver::kStartMilliseconds);
        Chance::seed(5);
        addHero(type, {330, 110})->getEntityInfo().ratings = {.crit = 0.2f, .dodge = 0.1f};
        for (int index = 0; const int roleId : {4000, 4002, 4004, 4007, 4008, 4009, kOgre, kTotem}) {
            // Spreads the monsters over x 440 to 720. The remainder scatters y between 20 and 165:
            // index 3 gives 201 % 190 = 11 and so y 31.
            addMonster(roleId, {440 + 40 * index, 20 + index * 67 % 190}, roleId == kOgre ? 9000 : 1500)->startAI();
            ++index;
        }
        entities().getEntitysFromType<Monster>(EntityType::Monster).back()->createFootNimbus(FootNimbus::Boss);

        const auto role = db().first(kSkillsOfRole, heroClassOf(type)->roleRow);
        // Creates the hero's skills beforehand, so that what they load is not counted as loaded
        // during the fight.
        for (const int skillId : Skills::splitNumbers(role.getText(0))) skills().createSkillWithID(hero, skillId);

        // Read once everything is set up. The same totals after 1200 frames mean that the fight
        // opened no file and compiled no statement.
        const std::size_t opened = engine::files().openedCount(), compiled = db().compiledCount();
        std::vector<float> trace;
        for (int frame = 0; frame < 1200; ++frame, game.step()) {
            hero->updateHSP(0, 1);
            // In every 300 frames the first 240 only attack, and the last 60 try a skill and
            // attack if it is refused. The skill changes each round: for a type of 0, frames 240
            // to 299 try 210001 and frames 1140 to 1199 try 210004.
            if (frame % 300 < 240 || !cast(210001 + 10000 * static_cast<int>(type) + frame / 300)) attack();
            // Keeps the hero near the crowd, however far pushes and his own skills carry him.
            hero->setX(std::clamp(hero->x(), 100.f, 450.f));
            // Records the place of every entity and then the hero's loss, so a difference in any
            // frame, or in the number of entities, makes the two traces unequal.
            for (const auto& entity : entities().getAllEntitys()) trace.insert(trace.end(), {entity->x(), entity->y()});
            trace.push_back(static_cast<float>(lifeLost(hero)));
            if (frame == 285 && !picture.empty()) game.screenshot(picture);
        }
        EXPECT_GT(lifeLost(hero), 0);
        EXPECT_EQ(engine::files().openedCount(), opened);
        EXPECT_EQ(db().compiledCount(), compiled);
        return trace;
    };
    for (const HeroClass& heroClass : kHeroClasses) {
        const auto first = brawl(heroClass.type, "entities-brawl-" + std::string(heroClass.body));
        // The second run takes no picture but must otherwise match to the last bit, as the floats
        // are compared without a tolerance.
        EXPECT_TRUE(brawl(heroClass.type, "") == first);
    }
}

}  // namespace
}  // namespace oblin::test
