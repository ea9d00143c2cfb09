// The vocabulary that all entities share: kinds, facing, activities and the names of the body sequences.
#pragma once

#include <string_view>

#include "base/Geometry.h"

namespace oblin {

// The keys of the registry.
enum class EntityType {
    Me = 0,
    OtherPlayer = 1,
    Monster = 2,
    Npc = 3,
    Teleport = 4,
    TargetPoint = 5,
    PvpEnemy = 7,
    TeamMate = 8,
    Machine = 10,
    Supply = 11,
    WarPet = 12,  // under minus its owner's id
};

// A hero's class, which the server calls its occupation.
enum class PlayerEntityType { None = -1, Warrior = 0, Mage = 1, Ranger = 2 };

// Figures are drawn looking right, so Left is the flipped one.
enum class EntityFaceType { Right = 0, Left = 1 };

enum class EntityActionType {
    None = -1,
    StandUp = 0,
    Ready = 1,
    Walk = 2,
    Attack = 8,
    Combo1 = 9,
    Combo2 = 10,
    Combo3 = 11,
    Cast = 12,
    Beaten = 15,
    HitBack = 16,
    HitFly = 17,
    HitFloat = 18,
    LieDown = 19,
    Dead = 21,
};

constexpr bool canChangeAction(EntityActionType from, EntityActionType to) {
    using enum EntityActionType;
    if (to >= Attack && to <= Cast) return from < Attack;
    // A figure that is thrown, floats or lies cannot be staggered or pushed back as well.
    if (to == Beaten || to == HitBack) return from != Cast && from <= HitBack;
    if (to == HitFly || to == HitFloat) return from != Cast;
    if (to == LieDown) return from != Cast && from != LieDown;
    return true;
}

constexpr EntityFaceType opposite(EntityFaceType face) {
    return face == EntityFaceType::Right ? EntityFaceType::Left : EntityFaceType::Right;
}

// Which way somebody at `from` looks at `to`; right when they are level.
constexpr EntityFaceType faceToward(float from, float to) {
    return to >= from ? EntityFaceType::Right : EntityFaceType::Left;
}

// An offset or an area given for a figure that looks right, turned the way it really looks.
constexpr Vec2 turned(Vec2 offset, EntityFaceType face) {
    return {face == EntityFaceType::Left ? -offset.x : offset.x, offset.y};
}
constexpr Rect turned(const Rect& area, EntityFaceType face) {
    return {face == EntityFaceType::Left ? -area.right() : area.x, area.y, area.width, area.height};
}

// The sequences of a body package.
namespace pose {
inline constexpr std::string_view kStand = "100";
inline constexpr std::string_view kWalk = "101";
inline constexpr std::string_view kStrike = "102";
inline constexpr std::string_view kHurt = "105";
inline constexpr std::string_view kFall = "107";
inline constexpr std::string_view kRise = "108";
inline constexpr std::string_view kThrown = "110";
inline constexpr std::string_view kGuard = "115";
}  // namespace pose

// What an event between two frames of a sequence asks for.
enum class FrameEvent {
    End = 1,
    Attack = 2,
    Move = 3,
    Bind = 4,
    Show = 5,
    Hide = 6,
    Finisher = 20,  // an attack whose effect counts on the last pass only
    Projectile = 40,
    Missile = 41,  // a projectile that ends at its first victim
    SkillCallStart = 42,
    SkillCallEnd = 43,
    Sound = 50,
    Zoom = 60,
    Pace = 100,
};

}  // namespace oblin
