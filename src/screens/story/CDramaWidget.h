// What a story dialogue looks like: a bar and a box that slide in, portraits, and a black screen for narration.
#pragma once

#include <functional>

#include "screens/story/DramaScript.h"
#include "ui/Screen.h"

namespace oblin {

class CDramaWidget : public Screen<engine::Node> {
public:
    using Done = std::function<void()>;
    static constexpr Size kSize{800, 600};

    bool init();

    // Hidden until it is shown. A speaker without a picture has none.
    void addPortrait(DramaRole role, std::string_view pictureName);
    void showRole(DramaRole role, bool shown);

    void setLabelName(std::string_view name, DramaSide side);
    void setLabelContent(std::string_view words, DramaSide side);
    void setLabelAside(std::string_view words);

    void runExpandAction(Done done);
    void runFoldAction(Done done);
    void runShowBlankScreenAction(Done done);
    void runHideBlankScreenAction(Done done = {});

private:
    void slide(float barY, float boxY, Done done);
    void fadeBlackScreen(engine::ActionPtr fade, Done done);

    Node* bar_ = nullptr;
    Node* box_ = nullptr;
    Node* blackScreen_ = nullptr;
    engine::Label* name_ = nullptr;
    std::array<engine::Label*, 2> speech_{};
    std::array<engine::Label*, 3> narration_{};
    std::map<DramaRole, Node*> portraits_;
};

}  // namespace oblin
