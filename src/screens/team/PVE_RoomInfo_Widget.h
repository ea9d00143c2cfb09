// One member of the player's team room: level, name and fight power on a plate, and for the host a button that
// puts him out.
#pragma once

#include <string>

#include "screens/team/TeamRow.h"

namespace oblin {

class PVE_RoomInfo_Widget : public TeamRow {
public:
    static engine::Ref<PVE_RoomInfo_Widget> createList(Size size, int memberId, bool withKickButton, int roomId) {
        return engine::create<PVE_RoomInfo_Widget>(size, memberId, withKickButton, roomId);
    }
    bool init(Size size, int memberId, bool withKickButton, int roomId);

    int getId() const { return id(); }
    void setRoomId(int roomId) { roomId_ = roomId; }
    void setLabLevel(int level);
    void setLabName(const std::string& name);
    void setLabFighting(int fightPower);

private:
    void kick() const;

    int roomId_ = -1;
    // Where the name must end: before the kick button, or the row's edge.
    float nameEnd_ = 0;
    // As typed, to be cut again when the level moves it.
    std::string typedName_;
    engine::Label* level_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* fighting_ = nullptr;
};

}  // namespace oblin
