// One of the townspeople, with a name and, above it, the sign of a trade or of a task.
#pragma once

#include <array>

#include "model/entity/NPCStruct.h"
#include "world/entity/BaseGameEntity.h"

namespace oblin {

class FrameAnimationUnit;

class NPC : public BaseGameEntity {
public:
    enum class TaskMark { None, CanAccept, Accepted, Finished };

    // It stands where its definition says. Null when the body package does not load.
    static engine::Ref<NPC> createNPC(int id, const NPCStruct& definition);
    bool init(int id, const NPCStruct& definition);

    bool handleMessage(const Message& /*message*/) override { return false; }
    NPCStruct& getNPCStruct() { return definition_; }
    // The painted part of the body, in the NPC's own coordinates.
    Rect getEntityRect() const override;
    // On the map.
    Rect getTouchRect() const { return Rect{-40, 0, 80, 80}.moved(position()); }

    void createHeadupName(std::string_view name, Vec2 at);
    // A mark takes the place of the trade's sign; None brings that back.
    void setTaskMark(TaskMark mark);
    TaskMark getTaskMark() const { return mark_; }
    // Starts or stops the bobbing of the mark that shows.
    void taskIconJumpAciton(bool on);
    void stopOrStartEffect(bool on);

    std::vector<HeadWord> headWords() const override;

private:
    // The body, standing where the definition says; false when its package does not load.
    bool createNPCUnit();
    // The sign of its trade, above its name.
    void createHeadupTip();
    // The marks of its tasks, hidden until the city shows one.
    void createHeadTaskCanAcceptIcon() { createHeadTaskIcon(TaskMark::CanAccept); }
    void createHeadTaskAlreadyAcceptIcon() { createHeadTaskIcon(TaskMark::Accepted); }
    void createHeadTaskAlreadyFinishIcon() { createHeadTaskIcon(TaskMark::Finished); }
    void createHeadTaskIcon(TaskMark mark);
    Vec2 headPoint() const;

    NPCStruct definition_;
    FrameAnimationUnit* body_ = nullptr;
    engine::Node* name_ = nullptr;
    std::array<engine::Node*, 4> signs_{};  // by mark; the first is the trade's, if it has one
    engine::Node* effect_ = nullptr;
    TaskMark mark_ = TaskMark::None;
};

}  // namespace oblin
