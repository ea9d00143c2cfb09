/*
 * Plays the game frame by frame in place of a window's loop: time passes only when a step is asked
 * for, and touches and keys go straight to the dispatcher and the text input, each followed by a
 * frame. Looking works on the same stage, either through the nodes in drawing order or through the
 * pixels of a fresh draw. The constructor fixes time zone, clock and random seed, so that a test
 * starts from the same state each time.
 */
#include "support/engine/Driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "base/Chance.h"
#include "base/Clock.h"
#include "base/Singleton.h"
#include "engine/draw/Renderer.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Stage.h"
#include "support/engine/OffscreenWindow.h"

namespace oblin::test {
namespace {

using engine::Node;
using engine::Stage;
using engine::TouchDispatcher;

int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Stage::kStepSeconds));
}

// Lists nodes in drawing order, back to front: children with z of -1 come before their parent,
// those with 0 or 2 after it. An invisible node leaves out its whole subtree. The sort works on a
// copy and is stable, so siblings of equal z keep their order and the node's own list is
// untouched.
void collectShown(Node& node, std::vector<Node*>& shown) {
    if (!node.isVisible()) return;
    std::vector<Node*> children(node.children().begin(), node.children().end());
    std::ranges::stable_sort(children, {}, &Node::z);
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) collectShown(**child, shown);
    shown.push_back(&node);
    for (; child != children.end(); ++child) collectShown(**child, shown);
}

}  // namespace

std::string buildFolder() {
    // Two levels up from the running program: build/<preset>/bin/<name> gives build/<preset>,
    // whatever the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

Driver::Driver() {
    // A test before this one in the same program may have ended the stage, which never starts again.
    if (Stage::instance().hasEnded()) Singleton<Stage>::releaseInstance();
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the changed TZ, so that local times do not depend on the
    // machine.
    tzset();
    openOffscreenWindow();
    Clock::set(kStartMilliseconds);
    Chance::seed(1);
}

// Whatever the scene does as it goes is part of the test.
Driver::~Driver() {
    Stage& stage = Stage::instance();
    if (stage.isEnding()) return;
    TouchDispatcher::instance().cancelAll();
    stage.replaceScene(engine::create<engine::Scene>());
    // A step of no length puts the replacement scene in place without any game time passing.
    stage.step(0);
}

engine::Scene& Driver::scene() {
    Stage& stage = Stage::instance();
    if (!stage.runningScene()) {
        stage.replaceScene(engine::create<engine::Scene>());
        stage.step(0);
    }
    return *stage.runningScene();
}

// ---- Time

void Driver::stepFrame() {
    // The clock goes on even while the stage is paused, as time does for a player who has left the
    // game.
    Clock::advance(Stage::kStepSeconds);
    if (!Stage::instance().isPaused()) Stage::instance().step();
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) stepFrame();
}

void Driver::wait(double seconds) {
    step(framesIn(seconds));
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: a span of 3 frames
    // gives up to 4 tests, and one that already holds costs no frame.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        step();
    }
    return true;
}

// ---- Hands

void Driver::press(Vec2 point, int finger) {
    TouchDispatcher::instance().began(finger, point);
    step();
}

void Driver::move(Vec2 point, int finger) {
    TouchDispatcher::instance().moved(finger, point);
    step();
}

void Driver::release(Vec2 point, int finger) {
    TouchDispatcher::instance().ended(finger, point);
    step();
}

void Driver::tap(Vec2 point) {
    press(point);
    release(point);
}

void Driver::tap(const Node* node) {
    // A failed assertion returns from this function only: the test is marked as failed and its
    // caller runs on.
    ASSERT_TRUE(node && node->isOnStage() && node->isShown()) << "nothing there to tap; on screen:\n" << shownTexts();
    tap(node->worldBox().center());
}

void Driver::tapText(std::string_view words) {
    SCOPED_TRACE(words);
    tap(findText(words));
}

void Driver::drag(Vec2 from, Vec2 to, int frames, int rest) {
    press(from);
    // Over 4 frames from x 0 to 100 the finger passes 25, 50, 75 and 100, so the last move lands
    // exactly on the target. The rest then holds it there before the release.
    for (int i = 1; i <= frames; ++i) move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    step(rest);
    release(to);
}

void Driver::type(std::string_view text) {
    engine::TextInput::insertText(text);
    step();
}

void Driver::backspace(int times) {
    for (int i = 0; i < times; ++i) engine::TextInput::deleteBackward();
    step();
}

void Driver::pressBack() {
    TouchDispatcher::instance().backKey();
    step();
}

// ---- Eyes

std::vector<Node*> Driver::shownNodes() const {
    std::vector<Node*> shown;
    if (Node* root = Stage::instance().runningScene()) collectShown(*root, shown);
    return shown;
}

Node* Driver::findLast(const std::function<bool(Node&)>& matches) const {
    const std::vector<Node*> shown = shownNodes();
    // Searched from the back, so of several matches the one drawn last, on top of the others, is
    // found.
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [&](Node* node) { return matches(*node); });
    return found == shown.rend() ? nullptr : *found;
}

Node* Driver::findText(std::string_view words) const {
    // Empty words would be contained in every text and so match whatever node is on top.
    if (words.empty()) return nullptr;
    // A whole match wins even when a node above it merely contains the words.
    if (Node* exact = findLast([&](Node& node) { return node.shownText() == words; })) return exact;
    return findLast([&](Node& node) { return node.shownText().find(words) != std::string_view::npos; });
}

std::string Driver::shownTexts() const {
    std::string texts;
    for (const Node* node : shownNodes()) {
        if (!node->shownText().empty()) texts.append("  ").append(node->shownText()).append("\n");
    }
    return texts;
}

engine::Image Driver::look() {
    Stage::instance().draw();
    return engine::Renderer::instance().readPixels();
}

Color Driver::pixel(Vec2 point) {
    const engine::Image image = look();
    const Vec2 scale = engine::Renderer::instance().pixelScale();
    // Points count y from the bottom and image rows from the top: in an image 480 high at scale 1,
    // y 0 reads row 479.
    return image.at(static_cast<int>(point.x * scale.x), image.height - 1 - static_cast<int>(point.y * scale.y));
}

void Driver::screenshot(std::string_view name) {
    // Beside the preset's folder, so builds of different presets share one gallery and a later
    // shot of the same name replaces the earlier.
    const std::filesystem::path gallery = std::filesystem::path(buildFolder()).parent_path() / "gallery";
    std::filesystem::create_directories(gallery);
    EXPECT_TRUE(look().savePng(gallery / fmt::format("{}.png", name)));
}

}  // namespace oblin::test
