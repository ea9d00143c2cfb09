// The main city: the map under its HUD, the opening story of a new hero, and the guide over everything.
#pragma once

#include "ui/SceneEx.h"
#include "world/city/GuideHost.h"

namespace oblin {

class MainGameScene : public SceneEx, public GuideHost {
public:
    bool init();

    void addNewGuideLayer(int guideId) override;
    // Builds the map anew from the player's current map id; the HUD stays.
    void switchMap();

private:
    bool addCity();
    void showHud(bool shown);
    void uncoverHud();
    void openStory();
    void onStoryClosed();

    bool storyOpen_ = false;
};

}  // namespace oblin
