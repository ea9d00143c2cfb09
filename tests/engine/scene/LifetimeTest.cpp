/*
 * Checks when nodes and scenes enter, exit, are disposed and are freed, also when callbacks remove
 * the very nodes they run on. Witness nodes write these moments into `diary`, and heard() takes
 * the text out, so each comparison covers only what happened since the last one. Removal disposes
 * at once, but the memory goes only after the frame, which is what lets a callback finish on a
 * removed node. Further tests cover the stage's frame steps and the geometry of nodes.
 */
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "support/engine/Driver.h"

namespace oblin::engine {
namespace {

std::string diary;

// Writes what happens to it into the diary.
template <class Base = Node>
struct Witness : Base {
    explicit Witness(std::string called) : name(std::move(called)) {}
    ~Witness() override { note("freed"); }

    void note(std::string_view event) const { diary.append(name).append(":").append(event).append(" "); }
    void onEnter() override { note("enter"); }
    void onEnterFinished() override { note("entered"); }
    void onExit() override {
        note("exit");
        if (whenLeaving) whenLeaving();
    }
    void onDispose() override { note("disposed"); }

    std::string name;
    // Runs within onExit(), while the node is still being taken out of the tree.
    std::function<void()> whenLeaving;
};

struct Lifetime : testing::Test {
    std::string heard() { return std::exchange(diary, {}); }

    test::Driver game;
};

TEST_F(Lifetime, ARemovedTreeIsDisposedAtOnceAndFreedAfterTheFrame) {
    Ref<Node> parent = create<Witness<>>("parent");
    const Ref<Node> held = parent->addChild(create<Witness<>>("child"));
    const Weak<Node> watched = held;
    // The exchange gives up the test's own reference to the parent, so that it can be freed later.
    // `held` keeps the child, which is why no "child:freed" follows.
    Node* shown = game.show(std::exchange(parent, nullptr));
    EXPECT_EQ(heard(), "parent:enter child:enter parent:entered child:entered ");

    shown->removeFromParent();
    // Removing it a second time does nothing: the diary shows one exit and one disposal.
    shown->removeFromParent();
    EXPECT_EQ(heard(), "parent:exit child:exit parent:disposed child:disposed ");
    // Disposal ends weak references even though `held` still keeps the object itself.
    EXPECT_FALSE(watched);

    // The parent is disposed but not yet freed, so the raw pointer may be used until the frame
    // ends. It still takes a child, but timers and actions given to it don't run.
    shown->addChild(create<Node>());
    shown->after(0, [] { FAIL(); });
    shown->run(act::call([] { FAIL(); }));
    EXPECT_EQ(shown->children().size(), 1u);
    game.step();
    EXPECT_EQ(heard(), "parent:freed ");
}

TEST_F(Lifetime, ACallbackMayRemoveItsOwnAncestorAndGoOn) {
    struct Closer : Node {
        bool onTouchBegan(const Touch&) override {
            close();
            return true;
        }
        void close() {
            // This disposes the closer as well, and the next line still writes to it, which works
            // only because freeing waits.
            parent()->removeFromParent();
            setPosition({1, 1});
            diary += "closed ";
        }
    };
    // Three ways to call close(): from a touch, from a schedule and from an endless action. The
    // last two would repeat if disposal didn't stop them, and "closed " must be heard once.
    const std::function<void(Closer&)> ways[] = {
        [&](Closer& node) { node.setTouchEnabled(true); },
        [&](Closer& node) { node.schedule(&Closer::close); },
        [&](Closer& node) {
            node.run(act::forever(act::sequence({act::call([&] { node.close(); }), act::delay(0.01f)})));
        },
    };
    game.scene();
    const int nodesBefore = Node::liveCount();
    for (const auto& arm : ways) {
        arm(*game.show(create<Node>())->addChild(create<Closer>()));
        game.tap({5, 5});
        game.step(3);
        EXPECT_EQ(heard(), "closed ");
        EXPECT_EQ(Node::liveCount(), nodesBefore);
    }
}

TEST_F(Lifetime, AnExitHookMayRemoveItselfAndItsSibling) {
    Node* parent = game.show(create<Node>());
    auto* first = parent->addChild(create<Witness<>>("first"));
    Node* second = parent->addChild(create<Witness<>>("second"));
    // The hook removes a sibling that removeAllChildren() has yet to reach, then the node that is
    // already leaving. Each must still exit and be disposed just once.
    first->whenLeaving = [=] {
        second->removeFromParent();
        first->removeFromParent();
    };
    // Empties the diary of the two nodes' entering.
    heard();
    parent->removeAllChildren();
    EXPECT_EQ(heard(), "first:exit second:exit second:disposed first:disposed ");
}

TEST_F(Lifetime, ADetachedNodeGoesOnWhereItStoppedOnceAddedAgain) {
    Node* node = game.show(create<Node>());
    node->run(act::moveBy(1, {60, 0}));
    game.step(30);
    // Without this reference nothing would keep the node alive while it is off the stage.
    const Ref<Node> held = node->detach();
    game.step(100);
    // The move covers one unit a frame, so 30 frames give about 30, and the 100 frames spent
    // detached add nothing.
    EXPECT_NEAR(node->x(), 30, 1.01);
    game.show(held);
    game.step(31);
    EXPECT_EQ(node->x(), 60);
}

TEST_F(Lifetime, SceneChangesWaitForTheNextFrameAndTheLastOneWins) {
    Stage& stage = Stage::instance();
    stage.replaceScene(create<Witness<Scene>>("old"));
    game.step();
    Scene* old = stage.runningScene();
    // Asking for the scene that already runs changes nothing: it neither exits nor enters again.
    stage.replaceScene(old);
    game.step();
    EXPECT_EQ(heard(), "old:enter old:entered ");

    stage.replaceScene(create<Witness<Scene>>("lost"));
    stage.replaceScene(create<Witness<Scene>>("new"));
    EXPECT_EQ(stage.runningScene(), old);
    game.step();
    // "lost" was replaced before its frame came, so it is disposed without having entered.
    EXPECT_EQ(heard(), "lost:disposed old:exit old:disposed new:enter new:entered lost:freed old:freed ");

    stage.end();
    EXPECT_FALSE(stage.hasEnded());
    game.step();
    EXPECT_EQ(heard(), "new:exit new:disposed new:freed ");
}

TEST_F(Lifetime, TheLoopTakesSixtyStepsASecondOnAnyDisplay) {
    Stage& stage = Stage::instance();
    for (const int hertz : {30, 60, 144}) {
        const auto before = stage.frameCount();
        // Two seconds of display frames, be they 60, 120 or 288, must give 120 steps, with one to
        // spare for rounding.
        for (int frame = 0; frame < hertz * 2; ++frame) stage.advance(1.0 / hertz);
        EXPECT_NEAR(static_cast<double>(stage.frameCount() - before), 120, 1) << hertz;
    }
}

TEST_F(Lifetime, PlacesFollowAnchorScaleAndClockwiseRotation) {
    Node* parent = game.show(create<Node>(), {100, 100});
    parent->setSize({40, 20});
    parent->setAnchor({0.5f, 0.5f});
    parent->setScale(-2, 1);
    // The corner lies {-20, -10} from the anchor; the scale makes that {40, -10}, and adding the
    // position gives {140, 90}.
    EXPECT_EQ(parent->toWorld({0, 0}), Vec2(140, 90));
    EXPECT_EQ(parent->boundingBox(), Rect(60, 90, 80, 20));
    EXPECT_TRUE(parent->containsWorldPoint({140, 110}));

    parent->setScale(1);
    parent->setRotation(90);
    // The point lies 20 to the right of the anchor, and a clockwise quarter turn puts it 20 below.
    EXPECT_LT(distance(parent->toWorld({40, 10}), {100, 80}), 0.001f);
}

}  // namespace
}  // namespace oblin::engine
