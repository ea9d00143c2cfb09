/*
 * Serves parsed INI files from a map keyed by resolved path, filled either at once or by a worker.
 * Workers only read and parse; the map, the request queue and the callbacks are handled by the
 * caller's thread and the frame schedule.
 */
#include "core/ini/ORVIKIniFileCache.h"

#include "base/File.h"
#include "engine/io/Files.h"

namespace oblin::orvik {
namespace {

// Runs on a worker, so it takes a path that is already resolved.
std::optional<ORVIKIniFile> readAndParse(const std::string& path) {
    ORVIKIniFile file;
    if (!file.initWithCString(readFile(path).value_or(""))) return std::nullopt;
    return file;
}

}  // namespace

const ORVIKIniFile& ORVIKIniFileCache::addFile(Name path) {
    const auto [held, isNew] = files_.try_emplace(engine::files().resolve(path));
    if (isNew) held->second.initWithCString(readFile(held->first).value_or(""));
    return held->second;
}

void ORVIKIniFileCache::addFileAsync(Name path, Callback callback) {
    std::string resolved = engine::files().resolve(path);
    if (const auto held = files_.find(resolved); held != files_.end()) return callback(held->second);

    // Started by the first request that needs a worker, then kept for later ones.
    if (!everyFrame_.isActive()) everyFrame_ = engine::Schedule{[this](float) { addIniFileAsyncCallBack(); }};
    auto result = std::async(std::launch::async, readAndParse, engine::files().resolvePackagedFirst(path));
    requests_.push_back({std::move(resolved), std::move(callback), std::move(result)});
}

void ORVIKIniFileCache::addIniFileAsyncCallBack() {
    // Looks at the front request only and without waiting, so callbacks keep the request order and
    // a slow file holds back those behind it.
    if (requests_.empty() || requests_.front().result.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
        return;
    // Taken off the queue first, so that the callback may itself request more files.
    Request request = std::move(requests_.front());
    requests_.pop_front();
    if (auto file = request.result.get()) request.callback(files_[request.path] = std::move(*file));
}

}  // namespace oblin::orvik
