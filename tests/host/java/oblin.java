package com.tavelin.oblin;

import java.util.concurrent.atomic.AtomicBoolean;

/** A small host that writes down what it is asked. It lacks isExistSDCard and most of the device's identifiers. */
public final class oblin {
    private static final oblin activity = new oblin();
    private static final StringBuffer asked = new StringBuffer();
    private static final AtomicBoolean copyHasFailed = new AtomicBoolean();
    private static String folder;
    private static int logins;

    /** Plays until the login screen has asked who the player is, tapping the screen once on the way. */
    static String play(String library, String home) throws InterruptedException {
        folder = home;
        System.load(library);
        Engine.start(200, 120);
        Engine.background();
        Engine.foreground();
        Engine.text("nobody listens");
        Engine.backKey();
        for (int frame = 0; frame < 3000 && asked.indexOf("getUID") < 0 && Engine.frame(1 / 60.0, 200, 120); ++frame) {
            if (logins == 1) Engine.touch(0, 0, 100, 60);
            Thread.sleep(1);
        }
        return asked.toString();
    }

    static Object getActivity() { return activity; }
    static String getPackageFolder() { return folder; }
    static String getPrivateFolder() { return folder; }
    static String getpath() { return folder + "/card\uD83C\uDCCF"; }
    static String getCertificateAuthorityFile() { throw new IllegalStateException("a host may fail"); }

    static String getUID() {
        asked.append("getUID ");
        return null;
    }

    void copyFilesToSdCard() {
        asked.append("copy ");
        new Thread(() -> {
            CopyResCall.copySingleFileCall();
            CopyResCall.copyCompleteCall(copyHasFailed.getAndSet(true) ? 1 : 0);
        }).start();
    }

    static void openSDKLogin() {
        asked.append("login ");
        if (++logins == 2) new Thread(CopyResCall::loginSuccCall).start();
    }
}
