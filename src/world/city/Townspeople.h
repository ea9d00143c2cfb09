// The NPCs of the city on screen: where they stand, which tasks they deal with, and the marks over their heads.
#pragma once

#include "base/Geometry.h"

namespace oblin {

namespace engine {
class Node;
}
class NPC;
struct NPCStruct;

namespace Townspeople {

// Registers those of the city and adds them to `ground`.
void createNPC(int sceneId, engine::Node& ground);
// From the database, so also of another city. False for an unknown id.
bool getNPCInfoByID(NPCStruct& npc, int id);

// Both give null when there is none.
NPC* find(int id);
NPC* collideNPC(Vec2 point);

// Files the player's tasks with those who give and take them.
void refreshTaskOfNPC();
void changeNPCheadIcon();
// Until the marks change again, shows to whom the accepted tasks lead.
void markTaskGoals();

}  // namespace Townspeople
}  // namespace oblin
