/*
 * Drives the client's two update paths, patches and application package, as a state machine whose
 * state_ is atomic because both the caller and worker_ write it. Checks fetch their version text
 * on the calling thread, while downloads and unpacking run as jobs on worker_. Patches go round a
 * loop: update() picks and downloads the next one, callUncompress() unpacks it, and
 * finishedUncompressed() records it and tells whether another is due. patchName_ carries the
 * choice from checkUpdate() through the later steps, so these must follow a check that found a
 * patch. The names already applied live in UserDefaultEx and are read from there each time.
 */
#include "core/update/AssetsManagerEx.h"

#include "base/File.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/ResourceManager.h"
#include "core/Stop.h"
#include "core/UserDefaultEx.h"
#include "core/update/Transfer.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/scene/Stage.h"
#include "host/Host.h"

namespace oblin {
namespace {

Transfer transferOf(std::string url) {
    return {std::move(url), Host::current().certificateAuthorityFile()};
}

std::string appliedPatchesText() {
    const UserDefaultEx* store = UserDefaultEx::sharedUserDefault();
    return store ? store->getStringForKey(AssetsManagerEx::kAppliedPatchesKey) : "";
}

PatchList::Names appliedPatches() {
    return splitText(appliedPatchesText(), ";", Pieces::DropEmptyLast);
}

// Room for the archive and for what comes out of it.
bool hasRoomFor(float patchSize) {
    constexpr float kMostThatCanBeAsked = 1e9f;
    // A patch of size 300 asks for 600. A size of 0 asks for nothing and passes, and so does a
    // NaN, because the test is a negated comparison. The cap keeps the doubled value inside the
    // range of int before the cast.
    return !(patchSize > 0) ||
           Host::current().hasFreeSpace(static_cast<int>(std::min(2 * patchSize, kMostThatCanBeAsked)));
}

}  // namespace

AssetsManagerEx::AssetsManagerEx(std::string storagePath)
    : packageVersionUrl_(resources().getServerValue("DOWNLOAD_APK_FILE_VERSION")),
      packageBaseUrl_(resources().getServerValue("DOWNLOAD_APK_FILE_NAME")) {
    // It starts the transfer library, and so must outlive the worker.
    engine::http();
    setStoragePath(std::move(storagePath));
}

void AssetsManagerEx::setStoragePath(std::string path) {
    storagePath_ = std::move(path);
    // File names are appended to the path directly, so "/data/res" must become "/data/res/". An
    // empty path stays empty: a lone slash would mean the root folder and would get past the
    // checks for an empty path.
    if (!storagePath_.empty() && !storagePath_.ends_with('/')) storagePath_ += '/';
}

void AssetsManagerEx::setSearchPath() const {
    if (storagePath_.empty()) return;
    std::vector<std::string> paths = engine::files().searchPaths();
    // Erasing first moves the folder to the front on repeated calls instead of listing it twice.
    std::erase(paths, storagePath_);
    paths.insert(paths.begin(), storagePath_);
    engine::files().setSearchPaths(paths);
}

void AssetsManagerEx::work(std::function<UpdateState(std::stop_token)> job) {
    // Assigning an empty jthread asks the previous job to stop and joins it, so this call blocks
    // until that job has returned. The state may be reset only after that, or the old job's final
    // state could overwrite Idle.
    worker_ = {};
    // The worker says when it is under way.
    state_ = UpdateState::Idle;
    worker_ = std::jthread([this, job = std::move(job)](std::stop_token stop) { state_ = job(std::move(stop)); });
}

void AssetsManagerEx::download(const std::string& baseUrl, const std::string& fileName, DownloadStates states) {
    // A name containing a slash could be written outside the storage folder. An empty name, as
    // when no check has found anything, is refused here too.
    if (storagePath_.empty() || !isPlainFileName(fileName)) {
        logError("\"{}\" cannot be downloaded into \"{}\"", fileName, storagePath_);
        return setState(UpdateState::Stopped);
    }
    downloadPercent_ = 0;
    // Transfer and path are captured by value, so a later change to the name or the storage path
    // does not reach a running download.
    work([this, states, transfer = transferOf(baseUrl + fileName),
          path = storagePath_ + fileName](std::stop_token stop) {
        const Transfer::Outcome outcome =
            transfer.downloadTo(path, downloadPercent_, std::move(stop), [&] { state_ = states.running; });
        // A file that cannot be written ends the update, whereas a failed transfer ends in the
        // interrupted state, from which the download can be started again.
        if (outcome == Transfer::Outcome::FileFailed) {
            logError("{} cannot be written", path);
            return UpdateState::Stopped;
        }
        return outcome == Transfer::Outcome::Done ? states.done : states.interrupted;
    });
}

// ---- Patches

bool AssetsManagerEx::checkUpdate() {
    const std::optional<std::string> offer =
        transferOf(resources().getServerValue("DOWNLOAD_FILE_VERSION")).fetchText();
    // Without a usable answer patches_ and patchName_ keep their earlier values, and update() goes
    // on as if nothing were pending.
    if (!offer || offer->empty()) return false;
    patches_ = PatchList(*offer);

    const PatchList::Names applied = appliedPatches();
    patchName_ = patches_.nextAfter(applied);
    if (patchName_.empty()) {
        setSearchPath();
        return false;
    }
    // On a first check, sizes of 5, 12 and 7 give a total of 24 and a largest of 12. Space is
    // tested against the largest, since patches are fetched and unpacked one at a time and each
    // archive is removed afterwards.
    for (const float size : patches_.sizesLeftAfter(applied)) {
        totalRemainingSize_ += size;
        largestRemainingSize_ = std::max(largestRemainingSize_, size);
    }
    return true;
}

void AssetsManagerEx::update() {
    if (!checkUpdate()) return setState(UpdateState::UpToDate);
    if (!hasRoomFor(largestRemainingSize_)) {
        return stopWithMessage(text("JAVA_SDCARD_NOENOUGH_SPACE"), text("JAVA_SDCARD_NOENOUGH_SPACE_TITLE"));
    }
    startResUpdateThread();
}

// Starts the download without checking again, so patchName_ must already be set.
void AssetsManagerEx::startResUpdateThread() {
    download(resources().getServerValue("DOWNLOAD_FILE_NAME"), patchName_,
             {UpdateState::PatchDownloading, UpdateState::PatchDownloaded, UpdateState::PatchDue});
}

void AssetsManagerEx::callUncompress() {
    // An empty path would unpack the entries relative to the working directory.
    if (storagePath_.empty()) return setState(UpdateState::Stopped);
    unpackProgress_.entry = unpackProgress_.entries = 0;
    // The job reads storagePath_ and patchName_ from this object while it runs, so neither may
    // change before it has ended.
    work([this](const std::stop_token& stop) {
        const UnpackOutcome outcome = unpackPatch(
            storagePath_ + patchName_, storagePath_, unpackProgress_, [this] { state_ = UpdateState::PatchUnpacking; },
            stop);
        // Left there, it would be resumed at its end, and fail again, at every start.
        if (outcome == UnpackOutcome::BadArchive) removeDownloadedZipFile();
        // A failed write or a stop request also ends in Stopped but keeps the archive, so that it
        // can be unpacked later.
        return outcome == UnpackOutcome::Done ? UpdateState::PatchUnpacked : UpdateState::Stopped;
    });
}

void AssetsManagerEx::removeDownloadedZipFile() const {
    if (!storagePath_.empty() && isPlainFileName(patchName_)) removeFile(storagePath_ + patchName_);
}

void AssetsManagerEx::finishedUncompressed() {
    // In this order a kill in between costs a second download, and leaves no archive behind for good.
    removeDownloadedZipFile();
    const std::string before = appliedPatchesText();
    UserDefaultEx* store = UserDefaultEx::sharedUserDefault();
    // With "a.zip" stored and b.zip just unpacked, the new value is "a.zip;b.zip". If it cannot be
    // stored the state must not become PatchDue, because the next check would pick the same patch
    // again.
    if (!store ||
        !store->setStringForKey(kAppliedPatchesKey, before.empty() ? patchName_ : before + ';' + patchName_)) {
        logError("The patch {} cannot be recorded", patchName_);
        return setState(UpdateState::Stopped);
    }
    setState(patches_.nextAfter(appliedPatches()).empty() ? UpdateState::UpToDate : UpdateState::PatchDue);
}

// ---- The application package

bool AssetsManagerEx::checkApkUpdate() {
    if (packageVersionUrl_.empty()) return false;
    const std::optional<std::string> offered = transferOf(packageVersionUrl_).fetchText();
    // Separates a request that failed from an answer that offers nothing newer, as both return
    // false. apkUpdate() reads it to choose PackageDue.
    packageCheckFailed_ = !offered;
    if (!offered || offered->empty() || !isNewerPackage(*offered, resources().getAppVersion())) return false;
    packageName_ = packageFileName(resources().getAPKNamePrefix(), *offered);
    return isPlainFileName(packageName_);
}

bool AssetsManagerEx::apkUpdate() {
    if (packageBaseUrl_.empty()) return false;
    if (!checkApkUpdate()) {
        if (packageCheckFailed_) setState(UpdateState::PackageDue);
        return false;
    }
    download(packageBaseUrl_, packageName_,
             {UpdateState::PackageDownloading, UpdateState::PackageDownloaded, UpdateState::PackageDue});
    return true;
}

void AssetsManagerEx::installAPK() {
    // The name is stored before the installer is called and the stage ended, so that a later run
    // knows which file to delete.
    if (UserDefaultEx* store = UserDefaultEx::sharedUserDefault())
        store->setStringForKey(kDownloadedPackageKey, packageName_);
    Host::current().installPackage(storagePath_ + packageName_);
    engine::Stage::instance().end();
}

}  // namespace oblin
