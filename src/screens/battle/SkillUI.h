// The skill buttons of a fight, each with a dial that shows its cool-down.
#pragma once

#include <map>
#include <string_view>

#include "ui/Screen.h"

namespace oblin {

class Button;
namespace engine {
class ProgressTimer;
}

// At every press, whether or not a skill follows.
inline constexpr Topic<> kSkillButtonPressed{272};

class SkillDelegate {
public:
    // True when the skill was used; only then does its button cool down.
    virtual bool onSkillUsed(int skillId, int slot) = 0;

protected:
    ~SkillDelegate() = default;
};

class SkillUI : public ScreenLayer {
public:
    void setDelegate(SkillDelegate* delegate) { delegate_ = delegate; }

    // `rim` lies over the button; it may be empty, but when it names a missing picture no button is added.
    void addskillButton(int slot, int skillId, Vec2 at, std::string_view pictureFile, float coolDown,
                        std::string_view rim);
    void setButtonsEnabled(bool enabled);

    void onButtondown(Node* button) override;

private:
    struct SkillUIInfo {
        Button* button = nullptr;
        engine::ProgressTimer* dial = nullptr;
        float coolDown = 0;
        int slot = 0;
        int skillId = 0;
        bool busy = false;
    };

    void startCoolDown(SkillUIInfo& skill);
    void cdok(Node* button);

    DelegatePtr<SkillDelegate> delegate_;
    std::map<const Node*, SkillUIInfo> skills_;
};

}  // namespace oblin
