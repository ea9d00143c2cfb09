/*
 * Plays the toy sequences on a Listener and checks which frame shows and which events are heard.
 * Time passes in ordinary steps or in one very long frame, and events must come in the same order
 * either way. Handlers that start another sequence or remove the unit in the middle of a frame are
 * tried as well, along with flips, held poses, speeds, removal and clones. Each test starts from a
 * freshly loaded unit.
 */
#include "engine/scene/Stage.h"
#include "support/engine/PixelTest.h"
#include "ui/animation/Packages.h"

namespace oblin::test {
namespace {

using Heard = std::vector<int>;

class Playback : public PackageTest {
protected:
    static void longFrame(float seconds) { engine::Stage::instance().step(seconds); }

    // Two frames, event 2, two frames, event 1.
    const std::string blow = part(0, 0, 1) + part(2) + part(0, 2, 3) + part(1);
    // A repeat count of 0 loops for ever. A Listener records the index of an event in its sequence
    // and not its callbackID, so blow is heard as 1 and 3, the places of its two events among its
    // four parts.
    Listener* unit = loadToy(sequence("walk", 0) + sequence("blow", 1, blow) + sequence("flurry", 3, blow));
};

TEST_F(Playback, FramesAndEventsKeepTheirTimes) {
    unit->setPosition({100, 100});
    ASSERT_TRUE(unit->playAnimation("blow", false));
    EXPECT_TRUE(looksLike(game.pixel({105, 105}), {255, 0, 0}));
    // The first event is due after two frames of 0.1 seconds, which is step 12; eleven steps are
    // just short.
    game.step(11);
    EXPECT_EQ(shownFrame(*unit), 1);
    EXPECT_EQ(unit->heard, Heard{});
    game.step();
    EXPECT_EQ(unit->heard, Heard{1});
    EXPECT_EQ(unit->getSubSeqInfo(1)->endX, 8);
    for (const int notAnEvent : {-1, 0, 4}) EXPECT_EQ(unit->getSubSeqInfo(notAnEvent), nullptr);
    game.wait(1);
    EXPECT_EQ(unit->heard, (Heard{1, 3}));
    EXPECT_EQ(shownFrame(*unit), 3);
}

TEST_F(Playback, ALongFrameLosesNoEvent) {
    unit->playAnimation("flurry", false);
    // Three passes take 1.2 seconds, so a single frame of 5 has to deliver all six events.
    longFrame(5);
    EXPECT_EQ(unit->heard, (Heard{1, 3, 1, 3, 1, 3}));
}

TEST_F(Playback, AnEventThatStartsAnotherSequenceCancelsTheRestEvenInALongFrame) {
    unit->onEvent = [this] { unit->playAnimation("walk", false); };
    unit->playAnimation("blow", false);
    longFrame(5);
    EXPECT_EQ(unit->heard, Heard{1});
    EXPECT_EQ(shownFrame(*unit), 0);
}

TEST_F(Playback, AnEventMayRemoveItsUnit) {
    // Counted outside the unit, which may be gone after its first event.
    int events = 0;
    unit->onEvent = [&] {
        ++events;
        unit->removeMySelf();
    };
    unit->playAnimation("flurry", false);
    longFrame(5);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(game.find<Listener>(), nullptr);
}

TEST_F(Playback, ARunningSequenceRestartsOnlyForTheOtherFlipOfPlayEx) {
    EXPECT_FALSE(unit->playAnimation("dance", false));
    EXPECT_FALSE(unit->playAnimationEx("dance", true));
    unit->playAnimation("walk", false);
    // 0.25 seconds at 0.1 a frame reaches the third frame, number 2. It still shows after the two
    // refused calls, so neither restarted the walk.
    game.wait(0.25);
    EXPECT_FALSE(unit->playAnimation("walk", true));
    EXPECT_FALSE(unit->playAnimationEx("walk", false));
    EXPECT_EQ(shownFrame(*unit), 2);
    EXPECT_EQ(unit->getColoredRect(), Rect(0, 0, 10, 10));

    EXPECT_TRUE(unit->playAnimationEx("walk", true));
    EXPECT_EQ(shownFrame(*unit), 0);
    EXPECT_EQ(unit->getColoredRect(), Rect(-10, 0, 10, 10));
    // The flip mirrors the box at x = 0: 0 to 10 becomes -10 to 0, with its middle at -5.
    EXPECT_EQ(unit->getColoredRectPosition(), Vec2(-5, 0));
}

TEST_F(Playback, ASequenceThatEndedOrLostItsActionPlaysAgain) {
    unit->playAnimation("blow", false);
    game.wait(1);
    EXPECT_TRUE(unit->playAnimation("blow", false));
    unit->stopAllActions();
    EXPECT_TRUE(unit->playAnimation("blow", false));
}

TEST_F(Playback, TheLastFrameIsHeld) {
    unit->playAnimation("blow", true);
    unit->stopCurrentAnimationAndDisplayLastFrame();
    game.wait(3);
    // The held pose is a sequence of its own with one frame, named after the frames (run) and not
    // after blow.
    EXPECT_EQ(unit->currentSequenceName(), "run_end");
    EXPECT_EQ(shownFrame(*unit), 3);
    EXPECT_TRUE(unit->isFlipX());
    EXPECT_EQ(unit->heard, Heard{});
    // The held pose keeps the record of its sequence, events and all, but fires none of them.
    EXPECT_EQ(unit->getSubSeqInfo(1)->endX, 8);
    EXPECT_EQ(unit->getFrameAnimSequenceInfo("run_end")->frameCount, 1u);
}

TEST_F(Playback, ASpeedStaysWithItsSequence) {
    unit->playAnimation("blow", false);
    unit->setCurrentAnimationSpeed(4);
    unit->stopCurrentAnimation();
    unit->playAnimation("blow", false);
    // At speed 4 the 0.4 seconds of blow shrink to 0.1, which is 6 steps. The speed must outlast
    // the stop and the new start.
    game.step(6);
    EXPECT_EQ(unit->heard, (Heard{1, 3}));
    EXPECT_EQ(unit->getSequenceSpeed("blow"), 4);
    EXPECT_EQ(unit->getSequenceSpeed("walk"), 1);
}

TEST_F(Playback, RemovingAnIdleSequenceLeavesAnActionWithoutARecord) {
    unit->playAnimation("walk", false);
    EXPECT_TRUE(unit->removeAnimation(unit->currentSequenceName()));
    EXPECT_FALSE(unit->playAnimation("walk", false));
    EXPECT_FALSE(unit->removeAnimation("walk"));
    EXPECT_TRUE(game.log.faults().empty());

    EXPECT_TRUE(unit->removeAnimation("blow"));
    EXPECT_FALSE(unit->playAnimation("blow", false));
    game.log.expect("iter == m_anmSeqInfoMap.end()");
}

TEST_F(Playback, ACloneHearsItsOwnEventsAndOutlivesItsSource) {
    Listener* clone = game.show(engine::create<Listener>());
    unit->playAnimation("blow", false);
    ASSERT_TRUE(unit->cloneTo(clone));
    EXPECT_EQ(clone->anchor(), Vec2(0.5, 0.5));
    EXPECT_EQ(clone->nameDispOffset(), Vec2(0, 4));
    // The source goes before the clone plays, so the clone must not lean on it for frames or
    // events.
    unit->removeMySelf();
    clone->playAnimation("blow", false);
    game.wait(1);
    EXPECT_EQ(clone->heard, (Heard{1, 3}));
}

}  // namespace
}  // namespace oblin::test
