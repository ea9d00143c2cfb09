// The overlay that walks a new player through a feature: it points at one button after another, lets only that one be
// touched, and goes on when the screen reports progress. A player who does nothing is let go after a while.
#pragma once

#include "core/notify/Observing.h"
#include "engine/scene/Layer.h"
#include "screens/guide/CGuideInfo.h"

namespace oblin {

class CNewComerGuide : public Observing<engine::Layer> {
public:
    bool init();

    // Starts the guide.
    void setGuideID(int guideId);
    int currentStep() const { return step_; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onExit() override;

    void createArrowByType();
    void drawArrow(const CGuideInfo& step);
    void onProgress(const NotifyData* report);
    void advance();
    void wait();
    void startWatching();
    void watchForScreen();
    void closeAllSys();
    void giveUpIn(float seconds);
    void endGuide();

    std::map<int, CGuideInfo> steps_;
    int guideId_ = 0;
    int step_ = 0;
    GuideShowType showType_ = GuideShowType::AtOnce;
    bool gateUp_ = false;
    bool waiting_ = false;
};

}  // namespace oblin
