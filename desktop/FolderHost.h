// What a phone does for the game, done with two folders: one is the package, the other the external storage.
#pragma once

#include <thread>

#include "desktop/Options.h"
#include "host/Host.h"

namespace oblin::desktop {

class FolderHost : public Host {
public:
    // In the storage folder; holds the path of the package that the game last asked to install.
    static constexpr std::string_view kInstallRecord = "installed-package.txt";

    explicit FolderHost(Options options) : options_{std::move(options)} {}

    std::string packageFolder() override { return options_.package; }
    std::string privateFolder() override { return options_.storage; }
    std::string certificateAuthorityFile() override { return options_.caFile; }

    std::string externalStoragePath() override { return options_.storage; }
    bool hasExternalStorage() override;
    bool hasFreeSpace(int megabytes) override;
    void copyPackagedResources() override;
    void installPackage(const std::string& path) override;

    // Always succeeds.
    void openAccountLogin() override;
    std::string accountId() override { return options_.account; }
    std::string imei() override { return options_.account; }
    std::string hardwareOrDeviceId() override { return options_.account; }
    std::string machineInfo() override { return "Desktop"; }
    bool hasResizableWindow() override { return true; }

    // Returns once the copy or the login under way has reported back.
    void finishWork();

protected:
    Options options_;

private:
    std::jthread copier_;
    std::jthread login_;
};

}  // namespace oblin::desktop
