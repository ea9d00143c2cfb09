// Keeps each forgiving INI file that was read, by its path.
#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"
#include "core/ini/IniFile.h"

namespace oblin {

class IniFileCache {
public:
    static IniFileCache* sharedCache() { return Singleton<IniFileCache>::getInstance(); }
    static void purgeSharedCache() { Singleton<IniFileCache>::releaseInstance(); }

    // Null for a file that does not read; it is tried again next time.
    IniFile* addIniFile(const std::string& path) {
        const auto [entry, isNew] = files_.try_emplace(path);
        if (!isNew || entry->second.read(path, false)) return &entry->second;
        files_.erase(entry);
        return nullptr;
    }

private:
    std::map<std::string, IniFile> files_;
};

}  // namespace oblin
