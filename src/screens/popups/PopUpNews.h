// What a pop-up window says about its piece of good news, as the database and the text table have it.
#pragma once

#include <string>

#include "base/Color.h"
#include "model/popup/CPopWinList.h"

namespace oblin {

struct PopUpNews {
    std::string iconId;       // the bare name
    std::string iconPicture;  // with its folder, if it has one
    std::string head;
    std::string title;
    Color titleColor = kYellow;
    std::string detail;

    static PopUpNews ofFunction(int functionId);
    static PopUpNews ofSkill(int skillId, bool passive);
    static PopUpNews ofGoods(int goodsId);
    // `awardIndex` counts the awards already taken today.
    static PopUpNews ofOnlineAward(int awardIndex);
    static PopUpNews getStronger();
};

}  // namespace oblin
