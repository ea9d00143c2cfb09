/*
 * Checks the order in which nodes are drawn, how children are found by tag, which points count as
 * inside a node, and how time scale, pause and speed act on a running action. For the drawing
 * order, nodes append their names to the fixture's string when a frame is drawn, and drawOrder()
 * draws one and takes the string, leaving it empty for the next.
 */
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/scene/Stage.h"
#include "support/engine/Driver.h"

namespace oblin::engine {
namespace {

// Writes its name into `drawn` whenever it is drawn.
struct Drawn : Node {
    Drawn(char called, std::string& into) : name(called), drawn(into) {}
    void draw(Renderer&, const Affine&) override { drawn += name; }

    char name;
    // A reference to the fixture's string, which must outlive the node's last drawing.
    std::string& drawn;
};

struct Nodes : testing::Test {
    Node* add(Node& parent, char name) { return parent.addChild(create<Drawn>(name, drawn)); }
    std::string drawOrder() {
        game.look();
        return std::exchange(drawn, {});
    }

    test::Driver game;
    std::string drawn;
};

TEST_F(Nodes, ChildrenAreDrawnByZThenInTheOrderAddedAndNegativeOnesBehindTheParent) {
    Node* parent = game.show(create<Drawn>('P', drawn));
    Node* a = add(*parent, 'a');
    add(*parent, 'b')->setZ(-1);
    Node* c = add(*parent, 'c');
    Node* d = add(*parent, 'd');
    d->setZ(-1);
    const Ref<Node> e = create<Drawn>('e', drawn);
    // Z is set before the node has a parent and must count once it is added.
    e->setZ(3);
    parent->addChild(e);
    EXPECT_EQ(drawOrder(), "bdPace");

    a->setZ(5);
    c->setZ(-2);
    EXPECT_EQ(drawOrder(), "cbdPea");
    a->setZ(0);
    d->setZ(0);
    // Back at equal z, a precedes d again because it was added first.
    EXPECT_EQ(drawOrder(), "cbPade");

    // Detaching and adding again makes a the newest child at its z, so it now follows d. `held`
    // keeps it alive in between.
    const Ref<Node> held = a->detach();
    parent->addChild(held);
    EXPECT_EQ(drawOrder(), "cbPdae");
}

TEST_F(Nodes, TagsMayRepeatOrBeNegativeAndAMissingOneIsHarmless) {
    Node* parent = game.show(create<Node>());
    parent->addChild(create<Node>(), 0, 3);
    Node* first = parent->addChild(create<Node>(), 0, -5);
    Node* second = parent->addChild(create<Node>(), 0, -5);
    EXPECT_EQ(parent->childByTag(-5), first);
    // Only the first child with the tag goes; the second then answers to it.
    parent->removeChildByTag(-5);
    EXPECT_EQ(parent->childByTag(-5), second);
    parent->removeChildByTag(99);
    parent->stopActionByTag(99);
    EXPECT_EQ(parent->childByTag(99), nullptr);
    EXPECT_EQ(parent->children().size(), 2u);
}

TEST_F(Nodes, EdgesAreInsideAndOpacityStaysWithItsNode) {
    Node* node = game.show(create<Node>(), {10, 10});
    node->setSize({20, 20});
    for (const Vec2 point : {Vec2{10, 10}, Vec2{30, 30}, Vec2{10, 30}}) {
        EXPECT_TRUE(node->containsWorldPoint(point)) << point.x << "," << point.y;
        EXPECT_TRUE(node->boundingBox().contains(point));
    }
    EXPECT_FALSE(node->containsWorldPoint({30.01f, 20}));

    const Node* child = node->addChild(create<ColorLayer>(kRed, Size{5, 5}));
    node->run(act::fadeOut(0.1f));
    // Ten frames are more than the 0.1 seconds of the fade, which takes six.
    game.step(10);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(child->opacity(), 255);
}

TEST_F(Nodes, TimeCanBeScaledPausedAndSpedUpWhileAnActionRuns) {
    Stage& stage = Stage::instance();
    Node* node = game.show(create<Node>());
    const auto paced = act::speed(act::moveBy(1, {60, 0}), 1);
    node->run(paced);
    stage.setTimeScale(0.5f);
    game.step(60);
    // Sixty frames at half speed are half a second, so half of the 60 units are done.
    EXPECT_NEAR(node->x(), 30, 0.01);

    stage.setTimeScale(1);
    stage.pause();
    for (int frame = 0; frame < 10; ++frame) stage.advance(1.0 / 60);
    EXPECT_NEAR(node->x(), 30, 0.01);
    stage.resume();

    // run() uses this very action rather than a copy, so the change takes effect midway. The 30
    // units left go at two a frame: 14 frames fall short and the 15th ends the move.
    paced->setSpeed(2);
    for (int frame = 0; frame < 14; ++frame) stage.advance(1.0 / 60);
    EXPECT_FALSE(paced->isDone());
    stage.advance(1.0 / 60);
    EXPECT_TRUE(paced->isDone());
    EXPECT_EQ(node->x(), 60);
}

}  // namespace
}  // namespace oblin::engine
