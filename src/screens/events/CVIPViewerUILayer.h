// The player's VIP level: what he has recharged against what the next level needs, the award of every level with a
// claim for his own, and the rights of each level, a page a level.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/BaseGameUILayer.h"

namespace oblin {

class ClaimButton;
class TabButton;

class CVIPViewerUILayer : public BaseGameUILayer, public TabDelegate {
public:
    bool init();

    void onTabButtonDown(unsigned index) override;
    // Turns the rights page; nothing past either end.
    void refreshCurPage(bool next);

    int rightsPage() const { return rightsPage_; }

private:
    void initBG();
    void initExt();
    void createTab();
    void createProgress(bool topLevel);
    void getAwardInfoFromDB();
    void getRightInfoFromDB();
    void onGetVIPInfoCompleted(const NetworkState* state);
    void onGetVIPAwardCompleted(const NetworkState* state);
    void initInfo();
    void initAward();
    void initRight();
    void initRightPage();
    void clearAward();
    void clearRight();
    void onClosing() override;

    std::map<int, std::vector<std::string>> rights_;  // by VIP level
    int rightsPage_ = 0;
    TabButton* tabs_ = nullptr;
    ClaimButton* claim_ = nullptr;  // of the player's own level
};

}  // namespace oblin
