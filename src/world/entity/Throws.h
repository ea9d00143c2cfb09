// The motions that hits give monsters and players alike.
#pragma once

namespace oblin {

class DynamicEntity;

// Points a second.
inline constexpr float kFallSpeed = 500;

// Each ends in the entity's landingCallback(), `rest` seconds after the motion.
void slideAway(DynamicEntity& entity, float length, float seconds, float rest);
void liftBody(DynamicEntity& entity, float height, float seconds, float rest = 0);
void dropBody(DynamicEntity& entity, float seconds, float rest);

// For somebody who is floored while standing: a hop backward, so that there is something to fall from. False, and
// nothing happens, for a body in the air.
bool knockOffFeet(DynamicEntity& entity);
// The flinch with which a float starts.
void flinchQuickly(DynamicEntity& entity);

}  // namespace oblin
