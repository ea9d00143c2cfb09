/*
 * Runs actions and schedules on nodes and compares where the nodes end up, or which callbacks were
 * heard and in what order. Callbacks append single characters to `heard`, so one string shows both
 * what ran and when. Time moves either in ordinary frames through the driver or in one long step
 * straight through the stage, which is how late frames are imitated.
 */
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "support/engine/Driver.h"

namespace oblin::engine {
namespace {

struct Actions : testing::Test {
    ActionPtr say(char what) {
        return act::call([this, what] { heard += what; });
    }

    test::Driver game;
    Node* node = game.show(create<Node>(), {0.1f, 0.7f});
    std::string heard;
};

TEST_F(Actions, UndisturbedMovesEndExactlyAndConcurrentOnesAddUp) {
    node->run(act::elasticOut(act::moveTo(0.37f, {333.3f, 77.7f})));
    game.wait(1);
    EXPECT_EQ(node->position(), Vec2(333.3f, 77.7f));
    node->run(act::moveBy(0.41f, {0.3f, -11.1f}));
    game.wait(1);
    // An exact comparison: the move must land on start plus offset, without rounding gathered over
    // the frames.
    EXPECT_EQ(node->position(), Vec2(333.3f, 77.7f) + Vec2(0.3f, -11.1f));

    node->setPosition({});
    node->run(act::moveBy(0.5f, {100, 0}));
    node->run(act::bezierBy(0.8f, {0, 90}, {20, 90}, {20, 50}));
    game.wait(1);
    // The offsets add up: {100, 0} from the move and {20, 50} from the end of the curve.
    EXPECT_LT(distance(node->position(), {120, 50}), 0.01f);
}

TEST_F(Actions, ALongFrameSkipsNoCallbackAndKeepsTheirOrder) {
    node->run(act::sequence(
        {say('<'), act::repeat(act::sequence({act::delay(0.1f), say('a'), act::moveBy(-1, {1, 0}), say('b')}), 3),
         say('>')}));
    node->run(say('2'));
    Stage::instance().step(5);
    // One step of five seconds runs all three rounds, each with its delay and its move of negative
    // duration, before the second action gets its turn.
    EXPECT_EQ(heard, "<ababab>2");

    heard.clear();
    node->run(act::forever(act::sequence({say('['), act::delay(1), say(']')})));
    game.step();
    Stage::instance().step(2.5f);
    // The first frame says "[". The next 2.5 seconds pass the ends of two delays, adding "][" each
    // time.
    EXPECT_EQ(heard, "[][][");
}

TEST_F(Actions, AStoppedActionRunsNothingMoreButARemovedNodeRunsItsInstantSteps) {
    node->run(act::sequence({act::call([&] { node->stopActionByTag(7); }), say('x')}), 7);
    node->run(act::sequence({act::removeSelf(), say('a'), say('b'), act::delay(0.001f), say('y')}));
    node->run(say('z'));
    game.step(3);
    // The first action stops itself by its tag, so 'x' stays out. After removeSelf() the steps
    // that take no time still run, up to the delay; 'y' and the separate action's 'z' don't.
    EXPECT_EQ(heard, "ab");
}

TEST_F(Actions, ShapesOfMotion) {
    // Expected angles half a second in. For instance, easing in at rate 3 gives 0.5^3 = 0.125 of
    // 100, and four seconds at double speed are a quarter done. The reversed sequence starts with
    // its last part, hence -30.
    const struct {
        ActionPtr action;
        float halfway;
    } cases[] = {
        {act::rotateTo(1, 720), 360},
        {act::sineIn(act::rotateBy(1, 100)), 29.29f},
        {act::sineOut(act::rotateBy(1, 100)), 70.71f},
        {act::easeIn(act::rotateBy(1, 100), 3), 12.5f},
        {act::easeOut(act::rotateBy(1, 100), 2), 70.71f},
        {act::speed(act::rotateBy(4, 100), 2), 25},
        {act::sequence({act::rotateBy(0.5f, 10), act::rotateBy(0.5f, 30)})->reversed(), -30},
    };
    for (const auto& [action, halfway] : cases) {
        node->stopAllActions();
        node->setRotation(0);
        node->run(action->copy());
        Stage::instance().step(0);
        Stage::instance().step(0.5f);
        EXPECT_NEAR(node->rotation(), halfway, 0.01);
    }
}

struct Ticker : Node {
    void tick(float dt) {
        ticks.push_back(dt);
        if (ticks.size() == 3) unschedule(&Ticker::tick);
    }
    std::vector<float> ticks;
};

TEST_F(Actions, AScheduleWaitsForTheStageTicksOnceAFrameAndCanCancelItself) {
    const Ref<Ticker> ticker = create<Ticker>();
    ticker->schedule(&Ticker::tick, 0.5f);
    // Scheduling the same method again must not make it tick twice.
    ticker->schedule(&Ticker::tick, 0.5f);
    game.wait(2);
    game.show(ticker);
    game.step(29);
    EXPECT_TRUE(ticker->ticks.empty());
    game.step();
    // A frame of three seconds gives one tick that carries all the time, not six ticks of half a
    // second.
    Stage::instance().step(3);
    Stage::instance().setTimeScale(0.5f);
    // At half speed 59 frames come to about 0.49 seconds, just short of the next tick.
    game.step(59);
    ASSERT_EQ(ticker->ticks.size(), 2u);
    EXPECT_EQ(ticker->ticks[1], 3);
    game.wait(5);
    EXPECT_EQ(ticker->ticks.size(), 3u);
}

TEST_F(Actions, AScheduleOfNoNodeOutlivesScenes) {
    Schedule schedule([&](float) { heard += '.'; });
    Stage::instance().replaceScene(create<Scene>());
    game.step(2);
    schedule.cancel();
    game.step();
    EXPECT_EQ(heard, "..");
}

}  // namespace
}  // namespace oblin::engine
