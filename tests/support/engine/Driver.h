// Plays the part of the player: it steps the clock, touches and types through the dispatchers, and looks at the stage.
// The engine's state is the process's, so each test runs in a process of its own, as ctest arranges.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/scene/Layer.h"
#include "support/engine/LogWatch.h"

namespace oblin::test {

// build/<preset>, found from where the test program lies.
std::string buildFolder();

class Driver {
public:
    // A Saturday at noon UTC, where every test's clock starts.
    static constexpr std::int64_t kStartMilliseconds = 1'798'286'400'000;

    // Opens the off-screen window, stops the clock and seeds chance.
    Driver();
    virtual ~Driver();

    LogWatch log;

    // ---- Stage.
    // The running scene; an empty one is put on when there is none.
    engine::Scene& scene();
    // Adds a node to it.
    template <class T>
    T* show(const engine::Ref<T>& node, Vec2 position) {
        if (node) node->setPosition(position);
        return show(node);
    }
    template <class T>
    T* show(const engine::Ref<T>& node) {
        return scene().addChild(node);
    }

    // ---- Time. Nothing is drawn unless the test looks.
    void step(int frames = 1);
    void wait(double seconds);
    // False when it has not come true after so much game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 10);

    // ---- Hands. Each lets a frame pass.
    void press(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void release(Vec2 point, int finger = 0);
    void tap(Vec2 point);
    // At its middle. The test fails for a node that is null or hidden.
    void tap(const engine::Node* node);
    void tapText(std::string_view words);
    // Lifts in full motion, which flings a list; a `rest` of some frames before lifting does not.
    void drag(Vec2 from, Vec2 to, int frames = 10, int rest = 0);
    void type(std::string_view text);
    void backspace(int times = 1);
    void pressBack();

    // ---- Eyes. Look-ups pass over hidden nodes.
    // In the order they are drawn, so the last is the topmost.
    std::vector<engine::Node*> shownNodes() const;
    engine::Node* findLast(const std::function<bool(engine::Node&)>& matches) const;
    // The topmost node with exactly these words, or else the topmost whose words include them.
    engine::Node* findText(std::string_view words) const;
    bool shows(std::string_view words) const { return findText(words) != nullptr; }
    // All words on screen, a line for each node: for failure messages.
    std::string shownTexts() const;
    template <class T>
    T* find() const {
        return dynamic_cast<T*>(findLast([](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; }));
    }
    template <class T = engine::Node>
    T* findTag(engine::Tag tag) const {
        const auto matches = [&](engine::Node* node) { return node->tag() == tag.value && dynamic_cast<T*>(node); };
        return dynamic_cast<T*>(findLast([&](engine::Node& node) { return matches(&node); }));
    }

    // Draws the stage as it is.
    engine::Image look();
    Color pixel(Vec2 point);
    // Into build/gallery/<name>.png.
    void screenshot(std::string_view name);

protected:
    // One frame of game time. A game that talks to servers waits for them here.
    virtual void stepFrame();
};

}  // namespace oblin::test
