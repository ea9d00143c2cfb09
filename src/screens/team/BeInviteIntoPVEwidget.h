// The prompt of an invitation to a team room: who asks, and whether to go. Accepting asks for the instance's rooms,
// and the city's HUD takes it from there.
#pragma once

#include "model/team/CurPveInstInfo.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class BeInviteIntoPVEwidget : public BaseGameUILayer {
public:
    enum class Tag { Accept = 0, Refuse = 1 };

    static engine::Ref<BeInviteIntoPVEwidget> create(const PVEinvitation& invitation) {
        return engine::create<BeInviteIntoPVEwidget>(invitation);
    }
    bool init(const PVEinvitation& invitation);

    int getRoomId() const { return invitation_.roomId; }
    int getFunctionId() const { return invitation_.functionId; }

    void onButtondown(Node* button) override;

private:
    PVEinvitation invitation_;
};

}  // namespace oblin
