// The button of a claim, a redemption, a purchase or a use. It lets one request out at a time: pressed, it stays
// disabled until the screen hands it the answer or the wait gives up, so a second tap never pays twice.
#pragma once

#include <functional>
#include <string_view>

#include "ui/Screen.h"
#include "ui/layout/Pictures.h"
#include "ui/widgets/Button.h"

namespace oblin {

struct ClaimLook {
    ButtonLook button{"9901010", "9901009", "9905049"};
    std::string_view caption = "9805110";
    std::string_view stamp = "9905120";  // none: the button only
};

class ClaimButton : public Screen<engine::Node> {
public:
    // The request brings up the waiting layer here, or its command shows one of its own and takes it down.
    enum class Wait { Layer, Own };
    static constexpr float kOwnWaitSeconds = 10;
    static constexpr Frames kGlow{"tb_900120", "900121", 1, 6};

    static engine::Ref<ClaimButton> create(std::function<void()> send, Wait wait = Wait::Layer,
                                           const ClaimLook& look = {}) {
        return engine::create<ClaimButton>(std::move(send), wait, look);
    }
    bool init(std::function<void()> send, Wait wait, const ClaimLook& look);

    // Enabled with its glow, or disabled without.
    void setClaimable(bool claimable);
    void setEnabled(bool enabled);
    bool isEnabled() const;
    bool inFlight() const { return inFlight_; }
    // The button and caption give way to the stamp.
    void showTaken();
    bool isTaken() const;

    // The guarded request, as a press makes it once its check has passed: for a confirmation that sends it.
    void request();
    // Asked before each request that a press makes; false sends nothing.
    void setCheck(std::function<bool()> check) { check_ = std::move(check); }

    // What the button does once its answer has come.
    enum class After { Done, Again };
    // For the screen's handler of the answer: false when this button has no request out, and then the answer is not
    // its own. Done leaves it disabled without its glow; Again enables it.
    bool answered(After after);

    Button* pressable() const { return button_; }

private:
    void press();
    void giveUp();
    void onDispose() override;

    std::function<void()> send_;
    std::function<bool()> check_;
    Wait wait_ = Wait::Layer;
    bool inFlight_ = false;
    Button* button_ = nullptr;
    engine::Node* caption_ = nullptr;
    engine::Node* stamp_ = nullptr;
    engine::Node* glow_ = nullptr;
};

}  // namespace oblin
