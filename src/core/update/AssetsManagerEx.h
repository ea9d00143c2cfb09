// Keeps the client current: it fetches a newer application package, or else the resource patches one after the other.
// Downloads and unpacking run on a worker, whose state the update screen polls every frame.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "core/update/PatchArchive.h"
#include "core/update/Versions.h"

namespace oblin {

enum class UpdateState {
    Idle = 0,
    PatchDownloading = 1,
    PatchDownloaded = 2,
    PatchUnpacking = 3,
    PatchUnpacked = 4,
    UpToDate = 5,
    // A file or an archive failed, and nothing more happens.
    Stopped = 7,
    PackageDownloading = 8,
    PackageDownloaded = 9,
    // The transfer failed, or another patch is pending.
    PatchDue = 10,
    PackageDue = 13,
    // The screen's own.
    CopyingResources = 14,
    AwaitingAccountLogin = 15,
};

class AssetsManagerEx {
public:
    // Keys of UserDefaultEx: the applied patches' file names, and the package that is to be deleted once installed.
    static constexpr char kAppliedPatchesKey[] = "current-version-code";
    static constexpr char kDownloadedPackageKey[] = "downloaded";

    // With an empty path nothing is ever written.
    explicit AssetsManagerEx(std::string storagePath);
    virtual ~AssetsManagerEx() = default;

    const std::string& getStoragePath() const { return storagePath_; }
    void setStoragePath(std::string path);
    void setSearchPath() const;
    static bool createDirectory(const std::string& path) { return createOpenDirectory(path); }

    UpdateState state() const { return state_; }
    void setState(UpdateState state) { state_ = state; }
    float downloadPercent() const { return downloadPercent_; }
    const UnpackProgress& unpackProgress() const { return unpackProgress_; }

    // ---- Patches.
    // Whether one is pending. A check that fails finds none.
    virtual bool checkUpdate();
    // Checks again, and starts downloading the next one.
    virtual void update();
    void startResUpdateThread();
    void callUncompress();
    void finishedUncompressed();
    void removeDownloadedZipFile() const;
    // It adds up over the checks.
    float totalRemainingSize() const { return totalRemainingSize_; }

    // ---- The application package.
    bool checkApkUpdate();
    // Checks again, and answers whether the download has started. When the server could not be asked, the state becomes
    // PackageDue.
    bool apkUpdate();
    void installAPK();
    const std::string& packageName() const { return packageName_; }

private:
    struct DownloadStates {
        UpdateState running;
        UpdateState done;
        UpdateState interrupted;
    };

    void download(const std::string& baseUrl, const std::string& fileName, DownloadStates states);
    // The job publishes its own running state once its file is open, and returns the state it ends in.
    void work(std::function<UpdateState(std::stop_token)> job);

    std::string storagePath_;
    std::string packageVersionUrl_;
    std::string packageBaseUrl_;
    std::string packageName_;
    std::string patchName_;
    PatchList patches_;
    float totalRemainingSize_ = 0;
    float largestRemainingSize_ = 0;
    bool packageCheckFailed_ = false;

    std::atomic<UpdateState> state_ = UpdateState::Idle;
    std::atomic<float> downloadPercent_ = 0;
    UnpackProgress unpackProgress_;
    // Last, so that it is stopped before the rest goes.
    std::jthread worker_;
};

}  // namespace oblin
