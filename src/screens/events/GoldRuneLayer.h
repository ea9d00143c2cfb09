// The gold rune: yuanbao turned into coins, a number of times a day that grows with the VIP level.
#pragma once

#include "ui/BaseGameUILayer.h"

namespace oblin {

struct GoldRuneInfo;
class ClaimButton;

class GoldRuneLayer : public BaseGameUILayer {
public:
    bool init();

private:
    bool useGoldRune();
    void onAnswer(const NotifyData* data);
    void store(const GoldRuneInfo& rune, bool withCoins);
    void updateView();

    engine::Label* price_ = nullptr;
    engine::Label* coins_ = nullptr;
    engine::Label* uses_ = nullptr;
    ClaimButton* use_ = nullptr;
    int result_ = 1;
    int usesLeft_ = 0;
    int yuanbaoCost_ = 0;
    int coinsPerUse_ = 0;
    int usesAtNextVip_ = 0;
};

}  // namespace oblin
