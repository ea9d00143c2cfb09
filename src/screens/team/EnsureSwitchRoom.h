// The question whether to leave one's room for another, as a panel of its own. The room screen asks it with the
// usual dialog instead; this panel remembers both rooms, and OK asks the server to switch.
#pragma once

#include "ui/BaseGameUILayer.h"

namespace oblin {

class EnsureSwitchRoom : public BaseGameUILayer {
public:
    enum class Tag { Confirm = 0, Cancel = 1 };

    static engine::Ref<EnsureSwitchRoom> create(int oldRoomId, int newRoomId) {
        return engine::create<EnsureSwitchRoom>(oldRoomId, newRoomId);
    }
    bool init(int oldRoomId, int newRoomId);

    // Either button closes it.
    void onButtondown(Node* button) override;

private:
    int oldRoomId_ = -1;
    int newRoomId_ = -1;
};

}  // namespace oblin
