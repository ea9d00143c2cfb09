/*
 * Plays fights through the touch dispatcher, and holds the helpers that bring a client into an
 * instance and out of its result screen. playUntil is the loop: each turn it deals with a title
 * card or a drama if one is open, or else lets think choose a target every reactionFrames, and
 * then passes a frame. think leads to attack or walkTo, which move the two thumbs. Thumb
 * positions, skill cooldowns and the stick's release are kept between frames and all count in
 * frame_, so every frame of the fight has to go through passFrame.
 */
#include "support/FightBot.h"

#include "core/GlobalManager.h"
#include "engine/input/TouchDispatcher.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "model/skill/SkillInfo.h"
#include "net/NetworkManager.h"
#include "screens/story/CDramaManager.h"
#include "screens/story/CNewPackagingUILayer.h"
#include "world/battle/FightingGameLayer.h"
#include "world/battle/InstDeliverEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/HeroClass.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"
#include "world/entity/Supplement.h"
#include "world/skill/SkillManager.h"

namespace oblin::test {
namespace {

using engine::TouchDispatcher;

constexpr Vec2 kStick{82, 75};
constexpr float kStickTravel = 40;
constexpr Vec2 kAttackButton{733, 61};
// Indexed by skill slot, as skillReadyAt_ is; the two must keep the same order and length.
constexpr std::array<Vec2, 5> kSkillButtons{{{622, 50}, {656, 144}, {749, 173}, {521, 50}, {749, 278}}};
constexpr Vec2 kTitleCardButton{400, 59};
constexpr Vec2 kResultBackButton{746, 25};
constexpr Vec2 kNothingInParticular{470, 250};

constexpr int kFramesPerSecond = 60;
constexpr int kReadingFrames = 30;
constexpr float kSameLane = 28;
constexpr float kCrateReach = 70;
constexpr int kInstancePurpose = 3;

// Looks at the scene's direct children only, not deeper.
template <class T>
bool sceneHolds(GameClient& game) {
    return std::ranges::any_of(game.scene().children(), [](engine::Node* child) { return dynamic_cast<T*>(child); });
}

// Null when no entity counts. Of two equally near, the earlier in the list stays, as only a
// strictly shorter distance replaces it.
template <class T>
const T* nearest(const Player& hero, EntityType type, const std::function<bool(const T&)>& counts) {
    const T* best = nullptr;
    for (const auto& entity : entities().getEntitysFromType<T>(type)) {
        if (!counts(*entity)) continue;
        if (!best || distance(hero.position(), entity->position()) < distance(hero.position(), best->position()))
            best = entity;
    }
    return best;
}

// He stands a little closer than his normal attack reaches.
float reachOf(const Player& hero) {
    const int firstAttack = heroClassOf(hero.getPlayerEntityType())->normalAttacks.front();
    return skills().getDBSkillInfo(firstAttack)->attackRect.width * 0.9f;
}

}  // namespace

void enterInstance(GameClient& game, int instanceId, bool firstTime) {
    Subscriptions answers;
    // Observed before the request goes out, so that the answer finds the observer; the
    // subscription lasts until this function returns.
    answers.observe(kFightAttributesAnswered,
                    [](const NotifyData* data) { player().updateRoleFightInfo(*data->as<DynamicEntityInfo>()); });
    player().currentInstanceId = instanceId;
    globals().instanceNotYetCleared = firstTime;
    network().postUpdateRoleFightInfo(kInstancePurpose);
    network().postEnterInsPotocol();
    game.settle();

    // The old map moves into previousMapId as the instance takes its place, so the order cannot be
    // muddled.
    player().previousMapId = std::exchange(player().currentMapId, instanceId);
    network().postSwitchCJProtocol();
    game.settle();
    // The city's layer has done this already, where there is one.
    globals().fightMode = FightMode::Instance;
    scenes().showScene(SceneType::InstanceFight);
    game.awaitScene(SceneType::InstanceFight);
}

FightingGameLayer* runningBattle() {
    // A layer of another kind casts to null, and a battle that has left the stage counts as none.
    auto* battle = dynamic_cast<FightingGameLayer*>(globals().getCurrentBaseGameLayer());
    return battle && battle->isOnStage() ? battle : nullptr;
}

std::vector<int> duelLives() {
    std::vector<int> lives;
    const Player* hero = entities().getMe();
    if (!hero) return lives;
    lives.push_back(hero->getEntityInfo().life);
    for (const auto& opponent : entities().getEntitysFromType<Player>(EntityType::PvpEnemy)) {
        lives.push_back(opponent->getEntityInfo().life);
    }
    return lives;
}

void leaveResultScreen(GameClient& game) {
    // Taps once a second until the switch to the city is pending, since the button may not answer
    // while the tally still runs. After 15 tries the wait below reports the failure.
    for (int seconds = 0; seconds < 15 && scenes().pendingType() != SceneType::MainCity; ++seconds) {
        game.wait(1);
        game.tap(kResultBackButton);
    }
    game.awaitScene(SceneType::MainCity);
}

bool FightBot::playUntil(const std::function<bool()>& condition, double seconds) {
    // The limit is in game frames, not real time: 300 seconds are 18000 frames from the present
    // one.
    const int lastFrame = frame_ + static_cast<int>(seconds * kFramesPerSecond);
    const auto canGoOn = [&] {
        const FightingGameLayer* battle = runningBattle();
        return battle && frame_ < lastFrame && battle->outcome() <= FightOutcome::Won;
    };
    bool met = condition();
    // The condition is asked again after each frame and before canGoOn, so one that comes true in
    // the very frame that ends the battle still counts as met.
    for (; !met && canGoOn(); met = condition()) {
        if (sceneHolds<CNewPackagingUILayer>(game_)) {
            tap(kTitleCardButton);
        } else if (sceneHolds<CDramaManager>(game_)) {
            liftBoth();
            // A tap every 30 frames is two a second, which leaves a page time to appear.
            if (frame_ % kReadingFrames == 0) tap(kNothingInParticular);
        } else if (frame_ % reactionFrames == 0) {
            think(*entities().getMe());
        }
        passFrame();
    }
    liftBoth();
    return met;
}

bool FightBot::winInstance() {
    bool won = false;
    Subscriptions result;
    // Declared after the flag that its observer writes to, so the subscription ends first.
    result.observe(kFightWon, [&won] { won = true; });
    return playUntil([&won] { return won; });
}

bool FightBot::winPrologue() {
    return playUntil([] { return scenes().pendingType() == SceneType::MainCity; });
}

// Picks one goal per decision, in this order: a supply when he is hurt or a portal is open, the
// nearest living monster, an opponent in a duel, the portal. playUntil calls it only while a
// battle runs, which the dereference below relies on.
void FightBot::think(const Player& hero) {
    const FightingGameLayer& battle = *runningBattle();
    const auto* monster = nearest<Monster>(hero, EntityType::Monster, [](const Monster& each) {
        return (each.isAIRunning() || each.isOnline()) && !each.isDead();
    });
    const auto* supply = nearest<Supplement>(hero, EntityType::Supply, [&](const Supplement& each) {
        return each.state() != Supplement::State::Used && battle.band().contains(each.position());
    });
    const bool isHurt = hero.getEntityInfo().life < hero.getEntityInfo().maxLife / 2;

    if (supply && (isHurt || battle.portal())) {
        if (supply->state() == Supplement::State::BoxStanding)
            attack(hero, supply->position(), kCrateReach);
        else
            walkTo(hero, supply->position());
    } else if (monster) {
        attack(hero, monster->position(), reachOf(hero));
    } else if (const auto* opponent =
                   nearest<Player>(hero, EntityType::PvpEnemy, [](const Player& each) { return !each.isDead(); })) {
        // A held button strikes once in a fight between players: each blow is a press of its own.
        lift(Thumb::Right);
        attack(hero, opponent->position(), reachOf(hero));
    } else if (battle.portal()) {
        walkTo(hero, battle.portal()->position() + Vec2{0, kSameLane});
    } else {
        liftBoth();
    }
}

// Closes in first and strikes only when the target is within reach, in front and in his lane. With
// a reach of 70 and a gap of 60 by 40 he is near enough sideways but 40 exceeds the lane's 28, so
// he steers straight along y.
void FightBot::attack(const Player& hero, Vec2 target, float reach) {
    const Vec2 gap = target - hero.position();
    const bool isFar = std::abs(gap.x) > reach;
    // Within 10 units the facing is ignored, or a target almost on top of him would keep him
    // turning.
    const bool isBehind = std::abs(gap.x) > 10 && faceToward(hero.x(), target.x) != hero.getFaceDirection();
    if (isFar || isBehind || std::abs(gap.y) > kSameLane) {
        lift(Thumb::Right);
        steer({isFar || isBehind ? gap.x : 0, gap.y});
        return;
    }
    lift(Thumb::Left);
    // Crates are attacked with exactly kCrateReach, so the strict comparison keeps skills from
    // being spent on them.
    const std::optional<int> slot = reach > kCrateReach ? readySkillSlot(hero) : std::nullopt;
    const bool isFree = hero.isDoing(EntityActionType::Ready, EntityActionType::Walk);
    // A button that was switched off under his thumb has forgotten the press.
    if (slot || isFree) lift(Thumb::Right);
    // With a skill ready but the hero still in another action, neither branch runs and the next
    // decision tries again.
    if (!slot) {
        hold(Thumb::Right, kAttackButton);
    } else if (isFree) {
        const auto index = static_cast<std::size_t>(*slot);
        tap(kSkillButtons[index]);
        const float coolDown = skills().getDBSkillInfo(hero.getSkillIDByPos(*slot))->coolDown;
        // Counted from after the tap, with one reaction added as a margin: a cooldown of 5 seconds
        // makes 300 + 18 frames.
        skillReadyAt_[index] = frame_ + static_cast<int>(coolDown * kFramesPerSecond) + reactionFrames;
    }
}

void FightBot::walkTo(const Player& hero, Vec2 point) {
    lift(Thumb::Right);
    steer(point - hero.position());
}

std::optional<int> FightBot::readySkillSlot(const Player& hero) const {
    // Goes from the pet's slot down to 0 and takes the first skill that is known, affordable and
    // cooled down. With usesSkills off the loop never starts.
    for (int slot = kWarPetSkillSlot; usesSkills && slot >= 0; --slot) {
        const SkillInfo* skill = skills().getDBSkillInfo(hero.getSkillIDByPos(slot));
        if (skill && skill->moraleCost <= hero.getEntityInfo().morale &&
            skillReadyAt_[static_cast<std::size_t>(slot)] <= frame_)
            return slot;
    }
    return std::nullopt;
}

// ---- Thumbs. They go straight to the dispatcher, so that both can move within one frame.

void FightBot::steer(Vec2 gap) {
    const Player& hero = *entities().getMe();
    // A stick that was hidden when the thumb came down has not taken it.
    if (hero.isDoing(EntityActionType::Ready)) lift(Thumb::Left);
    // Does nothing while the stick is already held, so a change of direction is a drag and not a
    // new press.
    hold(Thumb::Left, kStick);
    // The stick is pushed to its full travel however short the way: a gap of 30 by 40 puts the
    // thumb 24 right of and 32 above the centre.
    thumbs_[0] = kStick + gap.normalized() * kStickTravel;
    TouchDispatcher::instance().moved(static_cast<int>(Thumb::Left), *thumbs_[0]);
    // A short way is a flick: even a slow thumb does not walk him past a crate until the next look.
    const float perFrame = hero.getMoveSpeed() / kFramesPerSecond;
    const int frames = perFrame > 0 ? static_cast<int>(std::ceil(gap.length() / perFrame)) : reactionFrames;
    // At 3 units a frame, a gap of 30 takes 10 frames, so the stick is let go 10 frames on; a gap
    // of 90 takes 30, more than a reaction, and it stays held. At least one frame, because
    // passFrame counts up before it compares; -1 is never reached.
    stickLetGoAt_ = frames < reactionFrames ? frame_ + std::max(frames, 1) : -1;
}

// A thumb that is down stays where it is, so pressing another button needs a lift first.
void FightBot::hold(Thumb thumb, Vec2 point) {
    std::optional<Vec2>& down = thumbs_[static_cast<std::size_t>(thumb)];
    if (down) return;
    down = point;
    TouchDispatcher::instance().began(static_cast<int>(thumb), point);
}

// Ends the touch at the thumb's last point, and does nothing for a thumb that is up.
void FightBot::lift(Thumb thumb) {
    if (const auto point = std::exchange(thumbs_[static_cast<std::size_t>(thumb)], std::nullopt))
        TouchDispatcher::instance().ended(static_cast<int>(thumb), *point);
}

// The frame between press and release lets the game see the button held.
void FightBot::tap(Vec2 point) {
    hold(Thumb::Right, point);
    passFrame();
    lift(Thumb::Right);
}

void FightBot::liftBoth() {
    lift(Thumb::Left);
    lift(Thumb::Right);
}

// All frames of the bot pass here, those inside a tap too, so a flick of the stick ends on time
// during a skill.
void FightBot::passFrame() {
    stepFrame ? stepFrame() : game_.step();
    if (++frame_ == stickLetGoAt_) lift(Thumb::Left);
}

}  // namespace oblin::test
