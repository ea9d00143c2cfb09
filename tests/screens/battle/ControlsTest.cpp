// The joystick and the skill buttons on their own.
#include "engine/input/TouchDispatcher.h"
#include "screens/battle/Joystick.h"
#include "screens/battle/SkillUI.h"
#include "support/PackTest.h"

namespace oblin::test {
namespace {

constexpr Vec2 kCentre{82, 75};

// The fixture is the stick's own delegate: it keeps the latest step and counts activations and
// releases.
class Stick : public PackTest, public JoystickDelegate {
protected:
    // The body runs after the member initialisers, so the stick exists by now.
    Stick() { stick->setDelegate(this); }
    // The stick lets go when the game is torn down, after this part of the fixture is gone.
    ~Stick() override { stick->setDelegate(nullptr); }

    void onJoyStickUpdate(engine::Node*, float dx, float dy) override { step = Vec2{dx, dy}; }
    void onJoyStickActivated(engine::Node*) override { ++activations; }
    void onJoyStickDeactivated(engine::Node*) override { ++releases; }

    // Clears the last step before the frame, so an empty result means that nothing was reported in
    // that very frame.
    std::optional<Vec2> nextReport() {
        step.reset();
        game.step();
        return step;
    }
    void pullRight() {
        game.press(kCentre);
        game.move(kCentre + Vec2{200, 0});
    }

    // The arguments used by the tests are the centre, the x limit of 400 for steering and a speed
    // of 5 per frame.
    Joystick* stick = game.show(engine::create<Joystick>(kCentre, 400.f, 5.f, "11701002"));
    std::optional<Vec2> step;
    int activations = 0;
    int releases = 0;
};

TEST_F(Stick, ReportsAStepOfItsSpeedEveryFrameFromTheFirstMoveUntilItIsLetGo) {
    game.press(kCentre + Vec2{10, 0});
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(nextReport());

    game.move(kCentre + Vec2{0, 200});
    // However far the finger is pulled, the step has length 5, and the knob stops 40 from the
    // centre.
    EXPECT_EQ(nextReport(), Vec2(0, 5));
    EXPECT_EQ(nextReport(), Vec2(0, 5));
    EXPECT_EQ(game.findPicture("11701002")->position(), kCentre + Vec2(0, 40)) << "the knob stays on its ring";

    game.release(kCentre + Vec2{0, 200});
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(nextReport());
    EXPECT_EQ(game.findPicture("11701002")->position(), kCentre);
}

TEST_F(Stick, SteersOnlyOnItsOwnSideOfTheScreen) {
    // This press lies beyond x = 400, so the stick is not activated. Sliding in to 290 steers, and
    // sliding out to 401 stops the reports.
    game.press({500, 75});
    EXPECT_EQ(activations, 0);
    game.move({300, 75});
    game.move({290, 75});
    EXPECT_EQ(nextReport(), Vec2(5, 0));
    game.move({401, 75});
    EXPECT_FALSE(nextReport());
    game.release({401, 75});
    EXPECT_EQ(releases, 1);
}

TEST_F(Stick, IsNotDisturbedByASecondFinger) {
    pullRight();
    // One stray touch lands on the far side and one on the stick's own side, both as finger 1.
    for (const Vec2 stray : {Vec2{600, 200}, Vec2{20, 300}}) {
        game.press(stray, 1);
        game.move(stray + Vec2{5, 5}, 1);
        game.release(stray, 1);
    }
    EXPECT_EQ(nextReport(), Vec2(5, 0));
    EXPECT_EQ(releases, 0);
}

TEST_F(Stick, LetsGoWhenItsTouchEndsWhileHiddenOrIsCancelled) {
    pullRight();
    stick->setVisible(false);
    game.release(kCentre);
    stick->setVisible(true);
    EXPECT_FALSE(nextReport());

    pullRight();
    engine::TouchDispatcher::instance().cancelAll();
    EXPECT_FALSE(nextReport());
    // One release from the touch that ended while the stick was hidden, one from the cancelled
    // touch.
    EXPECT_EQ(releases, 2);

    pullRight();
    stick->endtouch();
    EXPECT_FALSE(nextReport());
    EXPECT_EQ(releases, 2) << "endtouch tells nobody";
}

TEST_F(Stick, NearAnEdgeSteersAboutACentreThatIsPushedIn) {
    stick->reset({10, 200});
    game.press({70, 210});
    game.move({70, 220});
    // Straight up means that the centre's x became 70. About the requested x of 10 the finger
    // would lie 60 to the right and the step would lean sideways.
    EXPECT_EQ(nextReport(), Vec2(0, 5));
}

// The delegate's answer decides whether the button cools down, so accepts switches between a
// refused and a used skill.
class SkillButtons : public PackTest, public SkillDelegate {
protected:
    bool onSkillUsed(int skillId, int slot) override {
        uses.emplace_back(skillId, slot);
        return accepts;
    }

    std::vector<std::pair<int, int>> uses;
    bool accepts = false;
};

TEST_F(SkillButtons, CoolDownOnlyAfterASkillWasUsed) {
    constexpr Vec2 kAt{600, 100};
    SkillUI* bar = game.show(engine::create<SkillUI>());
    bar->setDelegate(this);
    bar->addskillButton(2, 210001, kAt, "20000/skill_icon/210001_1.png", 3, "11701005");

    game.tap(kAt);
    accepts = true;
    game.tap(kAt);
    // The first tap is refused and starts no cooldown, so the second is reported as well.
    EXPECT_EQ(uses, std::vector(2, std::pair{210001, 2}));

    // The cooldown is 3 seconds: at 2.8 a tap is ignored, at 3.1 it counts.
    game.wait(2.8);
    game.tap(kAt);
    EXPECT_EQ(uses.size(), 2);
    game.wait(0.3);
    game.tap(kAt);
    EXPECT_EQ(uses.size(), 3);
}

}  // namespace
}  // namespace oblin::test
