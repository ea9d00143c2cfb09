// The rules that need no stage: damage, steadiness, reactions and the AI's decisions.
#include <gtest/gtest.h>

#include "base/Chance.h"
#include "base/Clock.h"
#include "world/ai/AIProcess.h"
#include "world/entity/Damage.h"
#include "world/entity/HitReaction.h"
#include "world/entity/Steadiness.h"

namespace oblin::test {
namespace {

// Checks the fight's arithmetic and decisions as plain calls, without a map or figures. Damage
// takes its roll as an argument, so each outcome can be chosen exactly. Steadiness and the AI read
// the time from a clock that the tests set and push forward, so cooldowns and pauses pass at once.
// The AI sees the world through an interface that its fixture implements with a map of positions.
// This roll is the highest there is and gives a plain blow where the ratings are empty.
constexpr int kPlainRoll = kHurtRollRange;

TEST(Damage, FollowsAttackLevelAndExtras) {
    struct Case {
        int attack, defence, level;
        float factor;
        int extra, damage;
    };
    // The first case is (500 - 200) * 1.5 = 450. An extra of 7 is added, 300 to 307, while -7 is
    // ignored and leaves 300. The last case would overflow an int many times over and has to stop
    // at INT32_MAX.
    for (const Case c : {Case{500, 200, 1, 1.5f, 0, 450}, Case{500, 200, 11, 1.2f, 0, 418},
                         Case{100, 300, 25, 1, 0, 88}, Case{500, 200, 1, 1, 7, 307}, Case{500, 200, 1, 1, -7, 300},
                         Case{INT32_MAX, INT32_MIN, 1, 9, 0, INT32_MAX}}) {
        const DynamicEntityInfo attacker{.level = c.level, .attack = {.magic = c.attack}};
        // The normal defence of 999 is a decoy: if it were used for a magic blow, the results
        // would not fit.
        const DynamicEntityInfo defender{.level = 1, .defence = {.normal = 999, .magic = c.defence}};
        const SkillInfoEx skill{.damageFactor = c.factor, .extraDamage = c.extra};
        EXPECT_EQ(computeHurt(attacker, defender, DamageKind::Magic, skill, kPlainRoll).damage, c.damage);
    }
}

TEST(Damage, TheRollPicksCritThenDodgeThenBlock) {
    using enum HitOutcome;
    struct Case {
        Ratings<float> attacker, defender;
        int roll;
        Hurt hurt;
    };
    // A chance of 0.25 covers the rolls up to and including 25,000, so the cases come in pairs on
    // both sides of a border. As 0 is included, a roll of 0 is a crit even without any crit
    // rating. Toughness 0.75 cuts a crit chance of 1 to 0.25 and also takes the crit's bonus, yet
    // the damage does not fall below the plain 100. In the same way hit 0.25 leaves 0.25 of a
    // dodge of 0.5, and a block halves the blow.
    const Case cases[] = {
        {{}, {}, 0, {150, Crit}},
        {{}, {}, 1, {100, Plain}},
        {{.crit = 0.5f, .critDamage = 1}, {}, 50'000, {200, Crit}},
        {{.crit = 1}, {.toughness = 0.75f}, 25'000, {100, Crit}},
        {{.crit = 1}, {.toughness = 0.75f}, 25'001, {100, Plain}},
        {{.hit = 0.25f}, {.dodge = 0.5f, .resist = 0.25f}, 25'000, {0, Dodge}},
        {{.hit = 0.25f}, {.dodge = 0.5f, .resist = 0.25f}, 25'001, {50, Block}},
        // Scaled in turn, these two cover every roll, although 0.6 and 0.6 would be halves.
        {{.crit = 0.6f}, {.dodge = 0.6f}, 50'001, {0, Dodge}},
        {{.crit = 0.6f}, {.dodge = 0.6f}, kHurtRollRange, {0, Dodge}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(computeHurt({.ratings = c.attacker, .attack = {100}}, {.ratings = c.defender}, DamageKind::Normal,
                              {.damageFactor = 1}, c.roll),
                  c.hurt)
            << "case " << &c - cases;
    }
}

TEST(Steadiness, ABossGetsUsedToASkillForHalfAMinute) {
    Clock::set(1'000'000);
    Steadiness boss;
    // The boss reacts to three hits and then to two more; from the sixth on he absorbs them.
    const std::vector weaknesses{3, 2};
    std::string reactions;
    for (int hit = 0; hit < 12; ++hit) reactions += boss.absorbs(1, 100, weaknesses, true) ? '-' : 'x';
    EXPECT_EQ(reactions, "xxxxx-------");
    EXPECT_FALSE(boss.absorbs(2, 100, weaknesses, true)) << "another attacker";
    // Without weaknesses there is nothing to use up, and the skill is never absorbed here. The
    // count also belongs to attacker and skill together, so skill 100 has no effect on 101.
    EXPECT_FALSE(boss.absorbs(1, 101, {}, true));
    Clock::advance(30.1);
    EXPECT_FALSE(boss.absorbs(1, 100, weaknesses, true));
}

TEST(Steadiness, ARestartedHalfMinuteBeginsWithTheFirstWeaknessAgain) {
    Clock::set(1'000'000);
    Steadiness boss;
    const std::vector weaknesses{3, 2};
    for (int hit = 0; hit < 8; ++hit) boss.absorbs(1, 100, weaknesses, true);
    ASSERT_TRUE(boss.absorbs(1, 100, weaknesses, true));
    // Had the new round begun with the second weakness, 2, the third hit below would already be
    // absorbed.
    boss.resetParamByTimeOut(1, 100, weaknesses);
    std::string reactions;
    for (int hit = 0; hit < 3; ++hit) reactions += boss.absorbs(1, 100, weaknesses, true) ? '-' : 'x';
    EXPECT_EQ(reactions, "xxx");

    // A round past the end of the list counts as 0, as does any round of an empty list, so the
    // index needs no check by the caller.
    const std::pair<std::size_t, int> rounds[] = {{0, 3}, {1, 2}, {2, 0}, {9, 0}};
    for (const auto& [round, weakness] : rounds)
        EXPECT_EQ(Steadiness::getSkillInvalidCount(weaknesses, round), weakness);
    EXPECT_EQ(Steadiness::getSkillInvalidCount({}, 0), 0);
}

TEST(ActionChange, NoStaggerReachesAFigureInTheAirOrOnTheGroundAndNoBlowCutsACast) {
    using enum EntityActionType;
    // The answer depends on direction: a flying figure can come to lie down but cannot stagger,
    // and a lying one can be lifted again but not knocked down twice. A combo step does not lead
    // to the next by this rule either.
    const struct {
        EntityActionType from, to;
        bool allowed;
    } cases[] = {
        {Ready, Attack, true},     {Walk, Cast, true},      {Combo1, Combo2, false}, {Ready, Beaten, true},
        {Beaten, HitBack, true},   {HitBack, Beaten, true}, {HitFly, Beaten, false}, {HitFloat, HitBack, false},
        {LieDown, Beaten, false},  {Cast, Beaten, false},   {Cast, HitFly, false},   {LieDown, HitFloat, true},
        {LieDown, LieDown, false}, {HitFly, LieDown, true}, {Cast, LieDown, false},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(canChangeAction(expected.from, expected.to), expected.allowed)
            << static_cast<int>(expected.from) << " to " << static_cast<int>(expected.to);
    }
}

TEST(HitReaction, ARefusedEffectBecomesAStaggerOrNothing) {
    using enum EntityActionType;
    const auto reaction = [](AttackEffect effect, std::uint8_t flags, EntityActionType doing) {
        // Null means that no reaction is possible; None stands in for it so that the cases can be
        // compared.
        const HitReaction* chosen = chooseReaction(effect, {.reactionFlags = flags}, doing);
        return chosen ? chosen->action : None;
    };
    EXPECT_EQ(reaction(AttackEffect::HitFly, 0xFF, HitFloat), HitFly);
    // Clearing the lowest flag forbids flying, and the stagger takes its place. It has to be
    // possible too: in the air or during a cast it is not, and with no flags at all it is
    // forbidden as well.
    EXPECT_EQ(reaction(AttackEffect::HitFly, 0xFE, Walk), Beaten);
    EXPECT_EQ(reaction(AttackEffect::HitBack, 0xFF, HitFloat), None);
    EXPECT_EQ(reaction(AttackEffect::KnockDown, 0xFF, Cast), None);
    // An effect outside the known ones is treated as a stagger.
    EXPECT_EQ(reaction(AttackEffect{9}, 0xFF, Attack), Beaten);
    EXPECT_EQ(reaction(AttackEffect::KnockDown, 0, Ready), None);
}

class MonsterAI : public testing::Test, public AISenses {
protected:
    static constexpr int kBite = 40, kRoar = 41;

    MonsterAI() {
        Clock::set(1'000'000);
        // A fixed seed makes the random choices the same in every run.
        Chance::seed(1);
    }
    std::optional<Sighting> look(int id) const override {
        // An ID missing from the field stands for a target that is gone.
        if (!field.contains(id)) return std::nullopt;
        return Sighting{field.at(id), Rect{-30, 0, 60, 80}.moved(field.at(id))};
    }
    Rect reachOf(int) const override { return {0, -10, 100, 20}; }
    AICode decide() {
        // Just over a tenth of a second, since the AI gives no new decision when it is asked too
        // soon.
        Clock::advance(0.101);
        return ai.getAI(out);
    }

    std::map<int, Vec2> field{{1, {100, 50}}};
    // Both chances are 100, so luck does not decide whether he attacks or uses a skill. At speed
    // 250 a path time of 1000 milliseconds makes one stretch 250 long.
    str_ai_property property{.position = {600, 50},
                             .targets = {1},
                             .skills = {{{kRoar, 5}}},
                             .normalSkill = kBite,
                             .skillChance = 100,
                             .box = {200, 800, 0},
                             .pathTime = 1000,
                             .alarmRadius = 900,
                             .attackChance = 100,
                             .speed = 250};
    AIProcess ai{*this};
    str_ai_info out;
};

TEST_F(MonsterAI, NoticesChasesAndAttacks) {
    ai.init(property);
    EXPECT_EQ(ai.getAI(out), AICode::None) << "too soon";
    // He chases from 600 to 350, one full stretch. Another would take him to 100, but he stops at
    // 200, where the reach of 100 meets the target. The roar comes first; it then cools down for 5
    // seconds, so the second attack is the bite.
    const std::pair<AICode, str_ai_info> expected[] = {
        {AICode::Ready, {600, 50}},   {AICode::Chase, {350, 50}},         {AICode::Wander, {200, 50}},
        {AICode::InRange, {200, 50}}, {AICode::Attack, {200, 50, kRoar}}, {AICode::Ready, {200, 50}},
        {AICode::InRange, {200, 50}}, {AICode::Attack, {200, 50, kBite}},
    };
    for (const auto& [code, decision] : expected) {
        EXPECT_EQ(decide(), code);
        EXPECT_EQ(out, decision);
    }
    Clock::advance(5);
    EXPECT_EQ(ai.chooseSkill(), kRoar) << "cooled down";
    // The target at 150 is only 50 away from his 200, so x stays and y alone follows.
    EXPECT_EQ(ai.getFinalPos({150, 180}), (str_ai_info{200, 180})) << "within reach it only lines up";
}

TEST_F(MonsterAI, PicksTheNearestTargetThatIsLeft) {
    // Seen from 600, the first two are both 100 away. The tie goes to 1, and again after it was
    // removed and resumed.
    field = {{1, {500, 50}}, {2, {700, 50}}, {3, {0, 0}}};
    property.targets = {1, 2, 3};
    ai.init(property);
    EXPECT_EQ(ai.getNearestTarget().id, 1);
    ai.removeTarget(1);
    EXPECT_EQ(ai.getNearestTarget().id, 2);
    ai.resumeTarget(1);
    EXPECT_EQ(ai.getNearestTarget().id, 1);
}

TEST_F(MonsterAI, WandersWhileNobodyIsNearEvenInAnEmptyBox) {
    property.alarmRadius = 100;
    property.box = {0, 0, 300};
    ai.init(property);
    EXPECT_EQ(decide(), AICode::Wander);
    // The target is 500 away, far outside the radius of 100. A box without width or height leaves
    // a single point to wander to, (300, 0).
    EXPECT_EQ(out, (str_ai_info{300, 0}));
}

}  // namespace
}  // namespace oblin::test
