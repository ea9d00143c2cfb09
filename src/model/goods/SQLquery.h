// Column readers of the guild-war battlefields and of the events' menu entries.
#pragma once

#include <map>
#include <string>

#include "base/Geometry.h"

namespace oblin {

/// A battlefield on the guild-war map.
struct DongTianIconInfo {
    int beginTime = 0;
    int bidStartHour = 0;
    int bidStartMinute = 0;
    int bidEndHour = 0;
    int bidEndMinute = 0;
    std::string normalPicture;
    std::string selectedPicture;
    Vec2 position;
    std::string namePicture;
    Vec2 namePosition;
};

/// A reader gives 0 or an empty text for a column of the other type and for a missing row; of several rows the last
/// one counts.
class SQLquery {
public:
    enum class Enum_tbl_FactionFighting_Base_conf { CountDownTime, Name, NormalRes, SelectRes, NameRes, TitleRes };
    enum class Enum_tbl_Activity_open_conf { ResId, Position, OpenTime, Desc1, Desc2, Desc3, Desc4, OpenLevel };
    using BattlefieldColumn = Enum_tbl_FactionFighting_Base_conf;
    using ActivityColumn = Enum_tbl_Activity_open_conf;

    static int getFactionFightingBaseInt(int id, BattlefieldColumn column);
    static std::string getFactionFightingBaseStr(int id, BattlefieldColumn column);
    /// Adds every battlefield under its id.
    static void getFactionFightingAllResInfo(std::map<int, DongTianIconInfo>& out);

    static int getActivityIntById(int functionId, ActivityColumn column);
    static std::string getActivityStrById(int functionId, ActivityColumn column);
};

}  // namespace oblin
