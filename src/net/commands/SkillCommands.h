// The hero's skills: their list, their slots and their levels.
#pragma once

#include "net/ReplyHandler.h"

namespace oblin {

struct BasicSkillInfo;

class SkillCommands {
public:
    static void postGetSkillList();
    /// While the skill panel is open the answer goes to it; otherwise straight into the player's skills.
    static void postEquipSkill(int skillId, int slot, int type);
    static void postLevelSkill(int skillId);
    /// Listens for newly opened skills, and queues their pop-ups.
    static void setPushOpenSkill();

    /// Fills in what the skill's next level costs; at the top level it changes nothing.
    static void getLevelUpCostByDB(BasicSkillInfo& skill, bool passive);

private:
    static void onGetSkillList(const Reply& reply);
    static void onEquipSkill(const Reply& reply);
    static void onLevelSkill(const Reply& reply);
    static void onOpenSkill(const Reply& reply);
};

}  // namespace oblin
