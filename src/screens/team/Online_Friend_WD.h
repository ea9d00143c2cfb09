// One online friend in the team room's invite panel: name, level, fight power, and the button that invites him.
#pragma once

#include <string>

#include "screens/team/TeamRow.h"

namespace oblin {

class Online_Friend_WD : public TeamRow {
public:
    static engine::Ref<Online_Friend_WD> createList(Size size, bool withTopLine) {
        return engine::create<Online_Friend_WD>(size, withTopLine);
    }
    bool init(Size size, bool withTopLine);

    void setUid(int uid) { setId(uid); }
    void setFuncId(int functionId) { functionId_ = functionId; }
    void setRoomId(int roomId) { roomId_ = roomId; }
    void setLabName(const std::string& name);
    void setLabLevel(int level);
    void setLabFighting(int fightPower);

private:
    int functionId_ = -1;
    int roomId_ = -1;
    engine::Label* name_ = nullptr;
    engine::Label* level_ = nullptr;
    engine::Label* fighting_ = nullptr;
};

}  // namespace oblin
