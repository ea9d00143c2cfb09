// How a host drives the game. Install a Host first; make every call on the thread that owns the OpenGL ES 2.0 context.
#pragma once

#define OBLIN_ENTRY extern "C" __attribute__((visibility("default")))

enum OblinTouchPhase : int { kOblinTouchBegan, kOblinTouchMoved, kOblinTouchEnded, kOblinTouchCancelled };

// Once, when the window exists. Sizes and places are in pixels, from the window's top left.
OBLIN_ENTRY void oblin_start(int width, int height);
// Plays `seconds` of real time and draws. False once the game has ended: the host should then close.
OBLIN_ENTRY bool oblin_frame(double seconds, int width, int height);

OBLIN_ENTRY void oblin_touch(OblinTouchPhase phase, int finger, float x, float y);
// UTF-8 from the input method. "\n" is Enter and "\b" deletes backward.
OBLIN_ENTRY void oblin_text(const char* text);
OBLIN_ENTRY void oblin_back_key();

OBLIN_ENTRY void oblin_background();
OBLIN_ENTRY void oblin_foreground();
