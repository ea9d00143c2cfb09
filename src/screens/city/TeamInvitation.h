// An invitation to a team instance, from its blinking button through the prompt into the inviter's room.
#pragma once

#include "core/notify/Topic.h"
#include "engine/scene/Ref.h"
#include "model/team/CurPveInstInfo.h"

namespace oblin {

namespace engine {
class Node;
}
struct PVE_AllTeamInfo;

class TeamInvitation {
public:
    explicit TeamInvitation(engine::Node& hud) : hud_(hud) {}

    // Of the latest invitation, in place of an older prompt. A prompt that is refused removes itself.
    void showPrompt();
    // Accepting asks for the instance's rooms. Without a prompt they are someone else's answer.
    void onRoomsListed(const PVE_AllTeamInfo& rooms);

private:
    void enterRoom(const PVE_AllTeamInfo& rooms);
    void removePrompt();

    engine::Node& hud_;
    engine::Weak<engine::Node> prompt_;
    PVEinvitation prompted_;
};

}  // namespace oblin
