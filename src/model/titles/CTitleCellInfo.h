// One row of the titles screen's list: a title the player owns, as "tbl_title_conf" describes it.
#pragma once

#include <string>

#include "base/Color.h"

namespace oblin {

struct CTitleCellInfo {
    int titleId = 0;
    std::string name;
    // Shown as its picture rather than as its name.
    bool isPicture = false;
    std::string pictureName;
    // That of the title's quality.
    Color color;
};

}  // namespace oblin
