// The host of a test: the desktop's two folders, with switches for what can go wrong and a record of what was asked.
#pragma once

#include <string>
#include <vector>

#include "desktop/FolderHost.h"

namespace oblin::test {

class TestHost : public desktop::FolderHost {
public:
    // Installed for as long as it lives.
    explicit TestHost(desktop::Options options);
    ~TestHost() override;

    // The account, the package and the authority file; change them before the game starts.
    desktop::Options& options() { return options_; }

    bool storagePresent = true;
    bool spaceLeft = true;
    // Off, the window is a small phone's screen, which gets 16-bit textures.
    bool resizable = true;
    // Off, a copy only reports its success: the game finds the files in the package, and the test is that much faster.
    bool copiesFiles = false;
    // So many copies report a failure first.
    int failingCopies = 0;
    // Off, a copy never reports its end.
    bool endsCopies = true;
    // Off, the account login stays open until the test calls hostSignals().onLoginSucceeded().
    bool logsIn = true;

    // "title: message"
    std::vector<std::string> messageBoxes;
    std::vector<std::string> installedPackages;
    int copiesAsked = 0;
    int loginsAsked = 0;
    bool keyboardShown = false;

    std::string externalStoragePath() override;
    bool hasExternalStorage() override { return storagePresent; }
    bool hasFreeSpace(int) override { return spaceLeft; }
    bool hasResizableWindow() override { return resizable; }
    void copyPackagedResources() override;
    void installPackage(const std::string& path) override { installedPackages.push_back(path); }
    void openAccountLogin() override;
    void showMessageBox(const std::string& message, const std::string& title) override;
    void showKeyboard(bool shown) override { keyboardShown = shown; }
};

}  // namespace oblin::test
