// The first screen: it has the packaged resources copied once for each version, offers what the update server has,
// shows the updater's progress, and goes on to the login.
#pragma once

#include <optional>

#include "ui/Screen.h"

namespace oblin {

class AskIfUpdate;
class AssetsManagerEx;

class UpdateResLayer : public ScreenLayer {
public:
    enum class Tag { StartUpdate = 0, SkipUpdate = 1, Status = 10 };

    static AssetsManagerEx* getAssetsManager();

    bool init();

    void startCheck();
    void checkUpdate();
    // The dialog's answers. Refusing a patch ends the game.
    void isStartUpdate(bool accepted);
    void startDownloadAPK();
    void gotoStartupLayer();

    void createDownloadDir() const;
    // Deletes the packages that have been installed.
    void removeAPKFile() const;

    void onButtondown(engine::Node* button) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void buildScreen();
    void update(float dt) override;
    void followUpdater();
    void followCopy();
    void checkForPatches();
    void downloadPackage();
    bool retryIsDue();
    void showProgress(engine::Label* activity, const std::string& progress);
    void showLogin();

    std::string storageRoot_;
    std::optional<std::int64_t> retryFrom_;
    int frames_ = 0;
    bool checkMade_ = false;

    AskIfUpdate* dialog_ = nullptr;
    engine::Node* spinner_ = nullptr;
    engine::Label* status_ = nullptr;
    engine::Label* packageLabel_ = nullptr;
    engine::Label* downloadingLabel_ = nullptr;
    engine::Label* unpackingLabel_ = nullptr;
    engine::Label* tapToLogIn_ = nullptr;
};

}  // namespace oblin
