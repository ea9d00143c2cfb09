/*
 * Answers the game's host requests with plain folders and two worker threads. The copy and the
 * login report through hostSignals from their own threads, not from the caller's.
 */
#include "desktop/FolderHost.h"

#include <utility>

#include "base/File.h"
#include "base/Log.h"
#include "core/ResourcePaths.h"

namespace oblin::desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::intmax_t kMegabyte = 1 << 20;

// Gives false on a stop request or a file error; what was copied up to then stays.
bool copyFolder(const fs::path& from, const fs::path& to, const std::stop_token& stop) try {
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from, fs::directory_options::follow_directory_symlink)) {
        // A jthread asks for a stop when it is destroyed, and then has to wait for no more than
        // the entry in hand.
        if (stop.stop_requested()) return false;
        const fs::path target = to / entry.path().lexically_relative(from);
        if (entry.is_directory()) {
            // The iterator gives a folder before its contents, so the target folder exists when
            // its files arrive.
            fs::create_directory(target);
        } else {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
            hostSignals().onFileCopied();
        }
    }
    return true;
} catch (const fs::filesystem_error& error) {
    logError("The resources could not be copied: {}", error.what());
    return false;
}

}  // namespace

bool FolderHost::hasExternalStorage() {
    return makeFolders(options_.storage);
}

bool FolderHost::hasFreeSpace(int megabytes) {
    std::error_code unknown;
    const fs::space_info space = fs::space(options_.storage, unknown);
    // Space that cannot be read counts as enough. The product is an intmax_t, so 4096 megabytes do
    // not overflow an int.
    return unknown || std::cmp_greater_equal(space.available, megabytes * kMegabyte);
}

void FolderHost::copyPackagedResources() {
    // Waits for an earlier copy, so that two never write to the storage together.
    finishWork();
    copier_ = std::jthread{
        [from = options_.package / "assets", to = options_.storage / kResourceFolderName](const std::stop_token& stop) {
            const bool copied = copyFolder(from, to, stop);
            hostSignals().onCopyComplete(copied ? HostSignals::kCopySucceeded : HostSignals::kCopyFailed);
        }};
}

void FolderHost::installPackage(const std::string& path) {
    logWarning("A phone would now install {}", path);
    if (!replaceFile(options_.storage / kInstallRecord, path)) logError("The installation could not be recorded");
}

void FolderHost::openAccountLogin() {
    login_ = std::jthread{[] { hostSignals().onLoginSucceeded(); }};
}

// Joins without asking for a stop, so a copy runs to its end. Workers already joined are skipped.
void FolderHost::finishWork() {
    for (std::jthread* worker : {&copier_, &login_}) {
        if (worker->joinable()) worker->join();
    }
}

}  // namespace oblin::desktop
