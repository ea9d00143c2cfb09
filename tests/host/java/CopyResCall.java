package com.tavelin.oblin;

/** What a host reports back, from any thread. */
final class CopyResCall {
    static native void loginSuccCall();
    static native void copySingleFileCall();
    static native void copyCompleteCall(int result);
}
