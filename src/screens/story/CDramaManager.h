// Plays one story dialogue over a scene, line by line, then posts kDramaClosed and removes itself.
#pragma once

#include "engine/scene/Layer.h"
#include "screens/story/DramaScript.h"

namespace oblin {

class CDramaWidget;

class CDramaManager : public engine::Layer {
public:
    // An unknown id gives a dialogue that closes without a word.
    bool init(int dramaId);

    bool onTouchBegan(const engine::Touch&) override;

private:
    void update(float dt) override;

    void dramaStep();
    void narrate(const DramaInfoCell& line);
    void speak(const DramaInfoCell& line, DramaSide side);
    void finish();
    void showSpeaker(std::optional<DramaRole> role);

    DramaScript script_;
    CDramaWidget* widget_ = nullptr;
    std::optional<DramaRole> speaker_;
    std::size_t next_ = 0;
    float lineSeconds_ = 0;
    bool boxExpanded_ = false;
    bool blackScreenShown_ = false;
    // While the box slides or the screen darkens, nothing moves the dialogue on.
    bool inTransition_ = false;
};

}  // namespace oblin
