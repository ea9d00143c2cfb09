// The card of one instance: its landscape, boss, name, level and stars. It stands centred on its position.
#pragma once

#include <string_view>

#include "ui/layout/Group.h"

namespace oblin {

struct CInstInfo;

class MissionInfoWidget : public Group {
public:
    bool init(const CInstInfo& instance);

    int getMissionLevel() const { return evaluation_; }

private:
    void setMissionImage(std::string_view name, Vec2 corner);
    void setBossHeadIcon(int bossId);
    void setMissionLevel(int evaluation);
    void setMissionInfo(std::string_view name, int levelNumber);

    Node* face_ = nullptr;
    int evaluation_ = 0;
};

}  // namespace oblin
