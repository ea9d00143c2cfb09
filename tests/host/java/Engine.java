package com.tavelin.oblin;

/** The entries by which a host drives the game; the library binds them when it is loaded. Places are in pixels. */
final class Engine {
    static native void start(int width, int height);
    /** False once the game has ended. */
    static native boolean frame(double seconds, int width, int height);
    /** Phases: 0 began, 1 moved, 2 ended, 3 cancelled. */
    static native void touch(int phase, int finger, float x, float y);
    static native void text(String typed);
    static native void backKey();
    static native void background();
    static native void foreground();
}
