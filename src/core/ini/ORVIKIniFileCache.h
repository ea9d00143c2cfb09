// Keeps strict INI files by their resolved path, and can read them in the background. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <optional>

#include "base/Singleton.h"
#include "core/ini/ORVIKIniFile.h"
#include "engine/scene/Scheduler.h"

namespace oblin::orvik {

class ORVIKIniFileCache {
public:
    using Callback = std::function<void(const ORVIKIniFile&)>;
    using Name = std::string_view;

    static ORVIKIniFileCache* sharedORVIKIniFileCache() { return Singleton<ORVIKIniFileCache>::getInstance(); }

    // Reads the file at once unless it is held. One that does not parse is held too.
    const ORVIKIniFile& addFile(Name path);
    const ORVIKIniFile& getIniFileByPath(Name path) { return addFile(path); }
    // A held file is handed over at once, others one a frame. A file that does not read is dropped without a call.
    void addFileAsync(Name path, Callback callback);

    const std::string& getString(Name path, Name section, Name key) { return addFile(path).getString(section, key); }
    int getInt(Name path, Name section, Name key) { return addFile(path).getInt(section, key); }
    float getFloat(Name path, Name section, Name key) { return addFile(path).getFloat(section, key); }
    double getDouble(Name path, Name section, Name key) { return addFile(path).getDouble(section, key); }
    Vec2 getPoint(Name path, Name section, Name key) { return addFile(path).getPoint(section, key); }
    Size getSize(Name path, Name section, Name key) { return addFile(path).getSize(section, key); }
    Rect getRect(Name path, Name section, Name key) { return addFile(path).getRect(section, key); }
    int getIntByIndex(Name path, Name section, Name key, int index) {
        return addFile(path).getIntByIndex(section, key, index);
    }
    std::vector<std::string> getStringList(Name path, Name section, Name key) {
        return addFile(path).getStringList(section, key);
    }
    bool getImageInfo(Name path, Name section, Name key, std::string& name, Vec2& point) {
        return addFile(path).getImageInfo(section, key, name, point);
    }
    const ORVIKIniFile::Entries& getSSMap(Name path, Name section) { return addFile(path).getSSMap(section); }
    std::vector<std::string> getSectionList(Name path) { return addFile(path).getSectionList(); }

private:
    struct Request {
        std::string path;
        Callback callback;
        std::future<std::optional<ORVIKIniFile>> result;
    };

    void addIniFileAsyncCallBack();

    std::map<std::string, ORVIKIniFile> files_;
    std::deque<Request> requests_;
    engine::Schedule everyFrame_;
};

}  // namespace oblin::orvik
