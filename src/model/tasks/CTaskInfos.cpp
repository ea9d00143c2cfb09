/*
 * Loads story tasks from the client database and moves them between the lists of the four
 * statuses, one step forward at a time. The list a task is filed in and the status in its record
 * are separate: advanceTo changes only the first, complete changes both.
 */
#include "model/tasks/CTaskInfos.h"

#include "core/SQLiteManager.h"
#include "model/goods/Decoders.h"
#include "model/goods/GoodsId.h"

namespace oblin {
namespace {

int takeOut(GoodsCounts& goods, int goodsId) {
    // Extracting reads and removes in one step; an absent id gives an empty node and so 0.
    const auto entry = goods.extract(goodsId);
    return entry ? entry.mapped() : 0;
}

}  // namespace

std::optional<TaskStatus> taskStatusOf(int number) {
    // The enum's underlying type is int, so an out-of-range number can be cast first and checked
    // after.
    const auto status = static_cast<TaskStatus>(number);
    if (status < TaskStatus::Locked || status > TaskStatus::Completed) return std::nullopt;
    return status;
}

CTaskInfo CTaskInfo::load(int taskId) {
    CTaskInfo task;
    const auto row = db().first(
        "select NAME, TYPE, IID, PRE_GRADE, BEGIN_NPC, END_NPC, DES, AWARD, END_CONDITION "
        "from tbl_task_basicconf where ID=@id",
        taskId);
    if (!row) return task;

    task.name = row.getText("NAME");
    task.type = row.getInt("TYPE");
    task.instanceId = row.getInt("IID");
    task.requiredLevel = row.getInt("PRE_GRADE");
    task.beginNpc = row.getInt("BEGIN_NPC");
    task.endNpc = row.getInt("END_NPC");
    task.description = row.getText("DES");
    Helper::decodeTaskEndCondition(row.getText("END_CONDITION"), task.targetCount);
    Helper::decodeAward(row.getText("AWARD"), task.awards);

    // The four currencies leave the plain award for fields of their own, so code that lists both
    // does not count them twice. Awards of other types keep theirs.
    if (const auto plain = task.awards.find(kPlainAward); plain != task.awards.end()) {
        GoodsCounts& goods = plain->second.goods;
        task.experienceAward = takeOut(goods, currency::kExperience);
        task.coinAward = takeOut(goods, currency::kCoin);
        task.yuanbaoAward = takeOut(goods, currency::kYuanbao);
        task.yueliAward = takeOut(goods, currency::kYueli);
    }
    return task;
}

CTaskInfo* CTaskInfos::find(TaskStatus status, int taskId) {
    const auto task = tasks(status).find(taskId);
    return task == tasks(status).end() ? nullptr : &task->second;
}

bool CTaskInfos::advanceTo(TaskStatus status, int taskId) {
    // Accepted (2) looks in Available (1); Locked (0) gives -1, which is no status, so nothing can
    // advance to it.
    const auto previous = taskStatusOf(static_cast<int>(status) - 1);
    if (!previous || !find(*previous, taskId)) return false;
    // The map node itself moves, so pointers to the record stay valid. If the target list already
    // holds the id, that record stays and the moved one is dropped.
    tasks(status).insert(tasks(*previous).extract(taskId));
    return true;
}

void CTaskInfos::complete(int taskId) {
    if (advanceTo(TaskStatus::Completed, taskId)) find(TaskStatus::Completed, taskId)->status = TaskStatus::Completed;
}

}  // namespace oblin
