/*
 * Forwards the game's bridge functions to the host that is installed at the moment of each call.
 * Nothing is cached, so a later install takes effect with the next request. Results that arrive
 * later come back through the one shared HostSignals object instead.
 */
#include "host/Host.h"

#include "base/Log.h"

namespace oblin {
namespace {

std::atomic<Host*> installed = nullptr;

}  // namespace

Host& Host::current() {
    static Host absent;
    // Read once into a local, so that the null test and the dereference see the same pointer even
    // when another thread calls install in between.
    Host* host = installed;
    return host ? *host : absent;
}

void Host::install(Host* host) {
    installed = host;
}

void HostSignals::onLoginSucceeded() {
    sdkLoginDone = true;
    logInfo("loginCall goto loginScene...");
}

HostSignals& hostSignals() {
    static HostSignals signals;
    return signals;
}

std::string getCurSDCardPath_JNI() {
    return Host::current().externalStoragePath();
}
void copyFilesToSdCard_JNI() {
    Host::current().copyPackagedResources();
}
void callSDKLogin_JNI() {
    Host::current().openAccountLogin();
}
std::string getIMEI_JNI() {
    return Host::current().imei();
}
std::string getMacAddrOrAndroidID() {
    return Host::current().hardwareOrDeviceId();
}
std::string getMachineInfo() {
    return Host::current().machineInfo();
}
std::string getCurMemInfo_JNI() {
    return Host::current().memoryInfo();
}
std::string getMacAddress() {
    return Host::current().macAddress();
}
std::string getCPUSerial() {
    return Host::current().cpuSerial();
}
void callDiff_JNI() {
    Host::current().makeDifference();
}

std::string getUID_JNI() {
    logInfo("Start call JniMethod getUID...");
    return Host::current().accountId();
}

}  // namespace oblin
