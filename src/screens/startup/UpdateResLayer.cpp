/*
 * Drives the start of the game from its frame update. After thirty frames it starts the resource
 * copy or the update check, and from the next frame on it reads the updater's state and takes the
 * step that belongs to it. A package is looked for before patches, and patches are looked for only
 * when no package is offered. A step that must not repeat every frame first moves the state on.
 * With account login, the state waits for the host's signal before the login scene is shown.
 */
#include "screens/startup/UpdateResLayer.h"

#include "base/CommonUtils.h"
#include "base/File.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "core/UserDefaultEx.h"
#include "core/update/AssetsManagerEx.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Stage.h"
#include "host/Host.h"
#include "screens/startup/AskIfUpdate.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

// The checks block, so the screen is given time to come up first.
constexpr int kFirstCheckFrame = 30;
constexpr std::int64_t kRetryMilliseconds = 1000;
constexpr int kTouchPriority = 1;
// From here on a package is remembered for deletion, in case the game is killed while the host installs it.
constexpr float kNearlyDownloaded = 98;

// In bytes, as the offer has always been cut.
constexpr std::size_t kLongestOffer = 511;

constexpr std::string_view kBackground = "100/900109.jpg";
// In the private store: the packaged resources of this version have been copied.
constexpr char kCopiedKey[] = "first-start";
constexpr char kCopiedVersionKey[] = "cur-verion";

AssetsManagerEx& updater() {
    return *UpdateResLayer::getAssetsManager();
}

std::string percentText(float percent) {
    return fmt::format("{:.2f}%", percent);
}

bool usesAccountLogin() {
    return resources().getIsSDKVersion() == 1;
}

// Both the flag and the version must match: resources copied under 1.2 are copied again when the
// app reports 1.3. An app that is not the full version skips the copy whatever the store says.
bool mustCopyResources() {
    const engine::KeyValueStore store = engine::KeyValueStore::privateStore();
    const bool copied =
        store.getBoolForKey(kCopiedKey) && store.getStringForKey(kCopiedVersionKey) == resources().getAppVersion();
    return resources().getIsFullAppVersion() == 1 && !copied;
}

// Called on every frame above the threshold, so the test for an empty entry keeps it to one write.
// removeAPKFile empties the entry at the next start, which makes room for another name.
void rememberPackage() {
    UserDefaultEx* store = UserDefaultEx::sharedUserDefault();
    if (store && store->getStringForKey(AssetsManagerEx::kDownloadedPackageKey).empty()) {
        store->setStringForKey(AssetsManagerEx::kDownloadedPackageKey, updater().packageName());
    }
}

}  // namespace

// The manager is built at the first call with the storage root of that moment, so the globals must
// be filled before. It is shared by all callers and outlives the screen.
AssetsManagerEx* UpdateResLayer::getAssetsManager() {
    static AssetsManagerEx manager(globals().storageRoot);
    return &manager;
}

bool UpdateResLayer::init() {
    storageRoot_ = globals().storageRoot;
    buildScreen();
    createDownloadDir();
    removeAPKFile();
    setTouchPriority(kTouchPriority);
    scheduleUpdate();
    return true;
}

void UpdateResLayer::buildScreen() {
    const Vec2 middle = Helper::center();
    setSize(place(picture(kBackground), middle)->size());
    engine::textures().remove(kBackground);

    dialog_ = place(engine::create<AskIfUpdate>()).hidden();
    dialog_->setPosition(middle - middleOf(dialog_));
    dialog_->setUpdateDelegate(this);
    dialog_->setContentString(text("AUTO_UPDATE_TIP_BEGIN_UPDATE"));

    // The labels lie on the spinner, so they have a rim.
    const TextStyle words = regular(20).outlined();
    status_ = place(label(text("AUTO_UPDATE_TIP_CHECKING"), words), {730, 35}, Tag::Status).z(10);
    spinner_ = place(picture("100/900124.png"), {730, 50}).run(act::forever(act::rotateBy(2, -360)));
    packageLabel_ = place(label("APK Downloading...", words), {730, 65}).hidden();
    downloadingLabel_ = place(label(text("AUTO_UPDATE_TIP_DOWNLOADING"), words), {730, 65}).hidden();
    unpackingLabel_ = place(label(text("AUTO_UPDATE_TIP_UNCOMPRESSING"), words), {730, 65}).hidden();

    const Node* caption =
        place(label(text("AUTO_UPDATE_TIP_CUR_VERSION"), regular(15)), {45, 20}).anchor(kLeftMiddle).get();
    // Placed by the measured width of the caption, so longer words push the version to the right:
    // a caption 80 wide puts it at 145.
    place(label(resources().getAppVersion(), regular(15)), {caption->width() + 65, 20});
    tapToLogIn_ = place(label(text("AUTO_UPDATE_TIP_LOGIN_CLICK"), words), {400, 40}).hidden();
}

void UpdateResLayer::createDownloadDir() const {
    if (!storageRoot_.empty()) AssetsManagerEx::createDirectory(storageRoot_);
}

// Two names are tried: the package of the version now running, and the one remembered during a
// download. Only a plain file name is accepted, so a stored name cannot lead out of the storage
// root; with an empty root nothing is deleted.
void UpdateResLayer::removeAPKFile() const {
    const auto remove = [this](const std::string& name) {
        if (!storageRoot_.empty() && isPlainFileName(name)) removeFile(storageRoot_ + '/' + name);
    };
    remove(packageFileName(resources().getAPKNamePrefix(), resources().getAppVersion()) + ".apk");
    if (UserDefaultEx* store = UserDefaultEx::sharedUserDefault()) {
        remove(store->getStringForKey(AssetsManagerEx::kDownloadedPackageKey));
        store->setStringForKey(AssetsManagerEx::kDownloadedPackageKey, "");
    }
}

// ---- Every frame

void UpdateResLayer::update(float) {
    // The counter stops at the limit, so startCheck is called from here once, and the updater is
    // followed from the frame after it.
    if (frames_ == kFirstCheckFrame) {
        followUpdater();
    } else if (++frames_ == kFirstCheckFrame) {
        startCheck();
    }
}

void UpdateResLayer::followUpdater() {
    using enum UpdateState;
    switch (updater().state()) {
        case PackageDownloading:
            if (updater().downloadPercent() > kNearlyDownloaded) rememberPackage();
            [[fallthrough]];
        case PatchDownloading: return showProgress(downloadingLabel_, percentText(updater().downloadPercent()));
        case PatchDownloaded: return updater().callUncompress();
        case PatchUnpacking: {
            // The two counts are atomics and are loaded anew on each frame; entry 12 of 340 reads
            // 12/340.
            const UnpackProgress& progress = updater().unpackProgress();
            return showProgress(unpackingLabel_, fmt::format("{}/{}", progress.entry.load(), progress.entries.load()));
        }
        case PatchUnpacked: return updater().finishedUncompressed();
        // Idle must be set before the call, because gotoStartupLayer may set AwaitingAccountLogin,
        // and a later Idle would wipe that out and leave the login signal unread.
        case UpToDate: updater().setState(Idle); return gotoStartupLayer();
        // Idle first, so that the next frame does not ask for the installation again.
        case PackageDownloaded: updater().setState(Idle); return updater().installAPK();
        case PatchDue:
            if (retryIsDue()) updater().update();
            return;
        case PackageDue:
            if (retryIsDue()) downloadPackage();
            return;
        case CopyingResources: return followCopy();
        case AwaitingAccountLogin:
            if (!hostSignals().sdkLoginDone) return;
            logInfo("loginCall showLogin...");
            return showLogin();
        case Idle:
        case Stopped: return;
    }
}

// True once, a second after it was first asked; the updater is then idle again.
bool UpdateResLayer::retryIsDue() {
    const std::int64_t now = Helper::getMillisecondNow();
    if (!retryFrom_) retryFrom_ = now;
    // The wait must be exceeded: first asked at 5000, it is still false at 6000 and true at 6001.
    // Clearing the start time makes the next failure wait a full second again.
    if (now - *retryFrom_ <= kRetryMilliseconds) return false;
    retryFrom_.reset();
    updater().setState(UpdateState::Idle);
    return true;
}

void UpdateResLayer::showProgress(engine::Label* activity, const std::string& progress) {
    for (engine::Label* label : {downloadingLabel_, unpackingLabel_}) label->setVisible(label == activity);
    status_->setText(progress);
    status_->setVisible(true);
}

// ---- The steps

void UpdateResLayer::startCheck() {
    // Both signals are reset before the copy starts, or followCopy would read the result of an
    // earlier attempt as that of the new one.
    hostSignals().copiedFiles = 0;
    hostSignals().copyResult = HostSignals::kStillCopying;
    if (!mustCopyResources()) return checkUpdate();
    for (engine::Label* label : {status_, downloadingLabel_}) label->setText(text("AUTO_UPDATE_TIP_READ_RES"));
    updater().setState(UpdateState::CopyingResources);
    copyFilesToSdCard_JNI();
}

void UpdateResLayer::followCopy() {
    // The state can still be CopyingResources while the dialog waits for its answer; without this
    // flag the check would be made again on every frame.
    if (checkMade_) return;
    const int result = hostSignals().copyResult;
    const auto files = static_cast<float>(resources().getFilesNum());
    // With 250 of 1000 files copied this shows 25.00%. A file count of zero shows 0.00% instead of
    // dividing by it.
    status_->setText(percentText(files > 0 ? static_cast<float>(hostSignals().copiedFiles) / files * 100 : 0));
    // The copied mark has not been stored yet, so startCheck begins the whole copy again.
    if (result == HostSignals::kCopyFailed) return startCheck();
    if (result != HostSignals::kCopySucceeded) return;

    // Stored only after success, so a copy cut short is repeated at the next start.
    engine::KeyValueStore store = engine::KeyValueStore::privateStore();
    store.setBoolForKey(kCopiedKey, true);
    store.setStringForKey(kCopiedVersionKey, resources().getAppVersion());
    // Puts back the words startCheck replaced, as the same label serves the downloads that follow.
    downloadingLabel_->setText(text("AUTO_UPDATE_TIP_DOWNLOADING"));
    checkUpdate();
}

void UpdateResLayer::checkUpdate() {
    checkMade_ = true;
    if (!updater().checkApkUpdate()) return checkForPatches();
    dialog_->setContentString(text("AUTO_UPDATE_TIP_APK"));
    dialog_->setOnlyEnsureBtn();
    dialog_->setVisible(true);
}

// Reached when no package is offered, or when an offered one is gone by the time it is requested.
// Without patches the way leads on to the login.
void UpdateResLayer::checkForPatches() {
    if (!updater().checkUpdate()) return gotoStartupLayer();
    const std::string offer = fmt::format("{}{:.2f}{}", text("AUTO_UPDATE_TIP_RES1"), updater().totalRemainingSize(),
                                          text("AUTO_UPDATE_TIP_RES2"));
    dialog_->setContentString(utf8::cutToBytes(offer, kLongestOffer));
    dialog_->setEnsureCancelBtns();
    dialog_->setVisible(true);
}

void UpdateResLayer::isStartUpdate(bool accepted) {
    dialog_->setVisible(false);
    if (!accepted) return engine::Stage::instance().end();
    createDownloadDir();
    updater().update();
}

void UpdateResLayer::startDownloadAPK() {
    dialog_->setVisible(false);
    downloadPackage();
}

// A state of PackageDue after a false result means that the package is still wanted: patches are
// left alone, and followUpdater calls this again after the wait.
void UpdateResLayer::downloadPackage() {
    // The server may have withdrawn the package since it was offered.
    if (!updater().apkUpdate() && updater().state() != UpdateState::PackageDue) checkForPatches();
}

// Without account login the login scene comes at once. Otherwise the screen stays, asks the host
// for its login and enables touches, so that a tap can ask again.
void UpdateResLayer::gotoStartupLayer() {
    if (!usesAccountLogin()) return showLogin();
    for (Node* busy :
         std::initializer_list<Node*>{spinner_, unpackingLabel_, downloadingLabel_, packageLabel_, status_}) {
        busy->setVisible(false);
    }
    tapToLogIn_->setVisible(true);
    callSDKLogin_JNI();
    updater().setState(UpdateState::AwaitingAccountLogin);
    setTouchEnabled(true);
    logInfo("UpdateResLayer::gotoStartupLayer...");
}

void UpdateResLayer::showLogin() {
    // The frame update stops first, because the host's signal stays set and would bring up the
    // login scene again on the next frame.
    unscheduleUpdate();
    scenes().showLoginScene(LoginLayer::ServerList);
}

// ---- Touch

void UpdateResLayer::onButtondown(engine::Node* button) {
    const Tag tag = button->tagAs<Tag>();
    if (tag == Tag::StartUpdate && !updater().apkUpdate()) updater().update();
    if (tag == Tag::SkipUpdate) gotoStartupLayer();
}

// Taps count only once the login hint is visible. The touch is not claimed in either case.
bool UpdateResLayer::onTouchBegan(const engine::Touch&) {
    if (!tapToLogIn_->isVisible()) return false;
    logInfo("login from touch..");
    if (usesAccountLogin()) callSDKLogin_JNI();
    return false;
}

}  // namespace oblin
