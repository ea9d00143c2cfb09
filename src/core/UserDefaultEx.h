// The small store that travels with the downloaded resources: "/version.xml" in the resource folder.
#pragma once

#include <string>

#include "engine/io/KeyValueStore.h"

namespace oblin {

class UserDefaultEx : public engine::KeyValueStore {
public:
    // Null when the file is missing and cannot be created.
    static UserDefaultEx* sharedUserDefault();
    static void purgeSharedUserDefault();

    // Fixed at first use; empty when there is no resource folder.
    static const std::string& getXMLFilePath();
    static bool isXMLFileExist();

    UserDefaultEx() : KeyValueStore{getXMLFilePath()} {}

    // Every setter has already written the file.
    void flush() const {}

private:
    // Never destroyed at exit, as every shared instance.
    static inline UserDefaultEx* m_spUserDefault = nullptr;
    static inline std::string m_sFilePath;
    static inline bool m_sbIsFilePathInitialized = false;
};

}  // namespace oblin
