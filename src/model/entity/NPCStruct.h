// One NPC as "tbl_npc" defines it, with the tasks that the main city attaches to it.
#pragma once

#include <string>
#include <vector>

namespace oblin {

struct NPCStruct {
    int id = -1;
    std::string name;
    int type = -1;
    std::string content;  ///< What it says when spoken to.
    int animationId = -1;
    int headId = -1;
    int sceneId = -1;
    int x = -1;
    int y = -1;
    std::vector<int> offeredTasks;
    std::vector<int> acceptedTasks;
    std::vector<int> tasksToHandIn;
};

}  // namespace oblin
