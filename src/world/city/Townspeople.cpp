/*
 * Spawns a city's NPCs from their table rows and keeps the player's tasks visible on them, both as
 * lists in each NPC's data and as the mark it shows. One small table ties a task status to the NPC
 * field, list and mark it concerns, and both refreshes walk it. Nothing is cached here: the entity
 * manager says who is present and the task model what is in which status, so a refresh reaches
 * only NPCs that createNPC() has already registered.
 */
#include "world/city/Townspeople.h"

#include "core/SQLiteManager.h"
#include "model/tasks/CTaskInfos.h"
#include "world/entity/EntityManager.h"
#include "world/entity/NPC.h"

namespace oblin::Townspeople {
namespace {

// Whose business a task of some status is.
struct Duty {
    TaskStatus status;
    // Pointers to members let one loop serve all three statuses: a completed task is matched by
    // endNpc, the other two by beginNpc.
    int CTaskInfo::*npcId;
    std::vector<int> NPCStruct::*list;
    NPC::TaskMark mark;
};

// The mark of a later row covers that of an earlier one.
constexpr Duty kDuties[] = {
    {TaskStatus::Available, &CTaskInfo::beginNpc, &NPCStruct::offeredTasks, NPC::TaskMark::CanAccept},
    {TaskStatus::Accepted, &CTaskInfo::beginNpc, &NPCStruct::acceptedTasks, NPC::TaskMark::Accepted},
    {TaskStatus::Completed, &CTaskInfo::endNpc, &NPCStruct::tasksToHandIn, NPC::TaskMark::Finished},
};

auto everyone() {
    return entities().getEntitysFromType<NPC>(EntityType::Npc);
}

const CTaskInfos::Tasks& tasksOf(TaskStatus status) {
    return CTaskInfos::getInstance()->tasks(status);
}

NPCStruct readNpc(const sql::Row& row) {
    NPCStruct npc;
    npc.id = row.getInt("ID");
    npc.name = row.getText("NAME");
    npc.type = row.getInt("TYPE");
    npc.content = row.getText("CONTENT");
    npc.animationId = row.getInt("ANIM_ID");
    npc.headId = row.getInt("HEAD_ID");
    npc.sceneId = row.getInt("SCENE_ID");
    npc.x = row.getInt("POSX");
    npc.y = row.getInt("POSY");
    return npc;
}

}  // namespace

void createNPC(int sceneId, engine::Node& ground) {
    // Rows of TYPE 20 and above do not appear in the city, though getNPCInfoByID() still reads
    // them.
    for (const sql::Row& row : db().query("SELECT * FROM tbl_npc WHERE SCENE_ID=@sceneID and TYPE<20", sceneId)) {
        const NPCStruct definition = readNpc(row);
        if (NPC* npc = ground.addChild(NPC::createNPC(definition.id, definition))) {
            entities().registerEntity(EntityType::Npc, npc);
        }
    }
}

bool getNPCInfoByID(NPCStruct& npc, int id) {
    const auto row = db().first("select * from tbl_npc where ID=@id", id);
    // The caller's struct is left as it was for an unknown id.
    if (!row) return false;
    npc = readNpc(row);
    return true;
}

NPC* find(int id) {
    return entities().getEntityFromTypeAndID<NPC>(EntityType::Npc, id);
}

NPC* collideNPC(Vec2 point) {
    for (const auto& npc : everyone()) {
        // Where touch areas overlap, the first NPC in the manager's list wins.
        if (npc->getTouchRect().contains(point)) return npc;
    }
    return nullptr;
}

void refreshTaskOfNPC() {
    for (const auto& npc : everyone()) {
        for (const Duty& duty : kDuties) {
            std::vector<int>& list = npc->getNPCStruct().*duty.list;
            // Emptied even if no task follows, or else a task that changed status would stay in
            // its old list and a second refresh would list it twice.
            list.clear();
            for (const auto& [id, task] : tasksOf(duty.status)) {
                if (task.*duty.npcId == npc->getID()) list.push_back(id);
            }
        }
    }
}

void changeNPCheadIcon() {
    // The loops below reach only NPCs that have a task, so old marks have to go first.
    for (const auto& npc : everyone()) npc->setTaskMark(NPC::TaskMark::None);
    for (const Duty& duty : kDuties) {
        for (const auto& [id, task] : tasksOf(duty.status)) {
            // A task may belong to an NPC of another city, who is not found here.
            if (NPC* npc = find(task.*duty.npcId)) npc->setTaskMark(duty.mark);
        }
    }
}

void markTaskGoals() {
    for (const auto& [id, task] : tasksOf(TaskStatus::Accepted)) {
        NPC* goal = find(task.endNpc);
        // Fills in only where no mark stands, so that an NPC with a task to offer or to take back
        // keeps the more useful mark.
        if (goal && goal->getTaskMark() == NPC::TaskMark::None) goal->setTaskMark(NPC::TaskMark::Accepted);
    }
}

}  // namespace oblin::Townspeople
