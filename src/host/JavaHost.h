// The phone's host, reached through the Java native interface. Each call looks its method up when it is made; a class
// or method that is not there is no error, and leaves the answer of a host that can do nothing.
#pragma once

#include <jni.h>

#include <string_view>

#include "host/Host.h"

namespace oblin {

// Java's strings are UTF-16, and its own "UTF" is not quite UTF-8.
std::string fromJava(JNIEnv& java, jstring text);
jstring toJava(JNIEnv& java, std::string_view text);

class JavaHost : public Host {
public:
    explicit JavaHost(JavaVM& machine) : machine_(machine) {}

    std::string packageFolder() override { return text(Static, "getPackageFolder"); }
    std::string privateFolder() override { return text(Static, "getPrivateFolder"); }
    std::string certificateAuthorityFile() override { return text(Static, "getCertificateAuthorityFile"); }

    std::string externalStoragePath() override { return text(Static, "getpath"); }
    bool hasExternalStorage() override;
    bool hasFreeSpace(int needed) override;
    void copyPackagedResources() override;
    void installPackage(const std::string& path) override;
    void makeDifference() override;

    void openAccountLogin() override;
    std::string accountId() override { return text(Static, "getUID"); }

    std::string imei() override { return text(OnActivity, "getIMEI"); }
    std::string hardwareOrDeviceId() override { return text(OnActivity, "getMacAddrOrAndroidID"); }
    std::string machineInfo() override { return text(Static, "getMachineInfo"); }
    std::string memoryInfo() override { return text(Static, "getCurMemInfo"); }
    std::string macAddress() override { return text(OnActivity, "getLocalMacAddress"); }
    std::string cpuSerial() override { return text(Static, "getCPUSerial"); }

    void showMessageBox(const std::string& message, const std::string& title) override;
    void showKeyboard(bool shown) override;

private:
    enum Kind { Static, OnActivity };
    class Call;

    std::string text(Kind kind, const char* method);

    JavaVM& machine_;
};

}  // namespace oblin
