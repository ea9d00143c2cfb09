/*
 * Passes the host's calls on to the application, the touch dispatcher and the text input, and
 * keeps no state of its own.
 */
#include "app/Entries.h"

#include "app/GameApp.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Stage.h"

using oblin::GameApp;
using oblin::engine::Stage;
using oblin::engine::TouchDispatcher;

namespace {

// Raises each side to at least 1: a window reported as 0 by 480 goes on as 1 by 480.
oblin::Size pixels(int width, int height) {
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

void oblin_start(int width, int height) {
    GameApp::instance().start(pixels(width, height));
}

bool oblin_frame(double seconds, int width, int height) {
    return GameApp::instance().frame(seconds, pixels(width, height));
}

void oblin_touch(OblinTouchPhase phase, int finger, float x, float y) {
    TouchDispatcher& touches = TouchDispatcher::instance();
    // The dispatcher works in design coordinates, so the window's pixels are converted first. A
    // cancelled touch goes on without its place.
    const oblin::Vec2 location = Stage::instance().toDesign({x, y});
    switch (phase) {
        case kOblinTouchBegan: return touches.began(finger, location);
        case kOblinTouchMoved: return touches.moved(finger, location);
        case kOblinTouchEnded: return touches.ended(finger, location);
        case kOblinTouchCancelled: return touches.cancelled(finger);
    }
}

void oblin_text(const char* text) {
    if (!text) return;
    // Deletes only when the text is exactly one backspace; within a longer text it goes to
    // insertText with the rest.
    if (std::string_view{text} == "\b") return oblin::engine::TextInput::deleteBackward();
    oblin::engine::TextInput::insertText(text);
}

void oblin_back_key() {
    TouchDispatcher::instance().backKey();
}

void oblin_background() {
    GameApp::instance().enterBackground();
}

void oblin_foreground() {
    GameApp::instance().enterForeground();
}
