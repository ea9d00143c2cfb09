// What the game asks of the program that it runs inside: a phone activity, the desktop window or a test.
#pragma once

#include <atomic>
#include <string>

namespace oblin {

// A host overrides what it can do. For the rest, texts are empty, checks pass and nothing starts.
class Host {
public:
    virtual ~Host() = default;

    // The installed host, or one that can do nothing.
    static Host& current();
    // The host must outlive its use; null takes it out again.
    static void install(Host* host);

    // The folder that holds the packaged "assets/".
    virtual std::string packageFolder() { return {}; }
    // A folder for the application alone, which outlives the resource folder.
    virtual std::string privateFolder() { return {}; }
    // The authorities to trust for https in place of the system's.
    virtual std::string certificateAuthorityFile() { return {}; }

    virtual std::string externalStoragePath() { return {}; }
    virtual bool hasExternalStorage() { return true; }
    virtual bool hasFreeSpace(int /*needed*/) { return true; }
    // Reports through `hostSignals`, possibly from another thread.
    virtual void copyPackagedResources() {}
    virtual void installPackage(const std::string& /*path*/) {}
    virtual void makeDifference() {}

    // Reports success through `hostSignals`.
    virtual void openAccountLogin() {}
    virtual std::string accountId() { return {}; }

    virtual std::string imei() { return {}; }
    virtual std::string hardwareOrDeviceId() { return {}; }
    virtual std::string machineInfo() { return {}; }
    virtual std::string memoryInfo() { return {}; }
    virtual std::string macAddress() { return {}; }
    virtual std::string cpuSerial() { return {}; }

    // Its window can grow, so a small one at the start does not mean a small device.
    virtual bool hasResizableWindow() { return false; }
    virtual void showMessageBox(const std::string& /*message*/, const std::string& /*title*/) {}
    virtual void showKeyboard(bool /*shown*/) {}
};

// What the host reports back, from any thread. The update screen polls it.
struct HostSignals {
    static constexpr int kStillCopying = -1;
    static constexpr int kCopyFailed = 0;
    static constexpr int kCopySucceeded = 1;

    void onLoginSucceeded();
    void onFileCopied() { ++copiedFiles; }
    void onCopyComplete(int result) { copyResult = result; }

    std::atomic<bool> sdkLoginDone = false;
    std::atomic<int> copiedFiles = 0;
    std::atomic<int> copyResult = kStillCopying;
};

HostSignals& hostSignals();

// The bridge functions: each asks the current host.
std::string getCurSDCardPath_JNI();
void copyFilesToSdCard_JNI();
void callSDKLogin_JNI();
std::string getIMEI_JNI();
std::string getMacAddrOrAndroidID();
std::string getMachineInfo();
std::string getUID_JNI();
std::string getCurMemInfo_JNI();
std::string getMacAddress();
std::string getCPUSerial();
void callDiff_JNI();

}  // namespace oblin
