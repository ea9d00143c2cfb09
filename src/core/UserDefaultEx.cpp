#include "core/UserDefaultEx.h"

#include "base/File.h"
#include "base/Singleton.h"
#include "core/GlobalManager.h"

namespace oblin {

UserDefaultEx* UserDefaultEx::sharedUserDefault() {
    UserDefaultEx* store = Singleton<UserDefaultEx>::getInstance();
    return store->ensureFile() ? store : nullptr;
}

void UserDefaultEx::purgeSharedUserDefault() {
    Singleton<UserDefaultEx>::releaseInstance();
}

const std::string& UserDefaultEx::getXMLFilePath() {
    static const std::string path = globals().storagePath("/version.xml");
    return path;
}

bool UserDefaultEx::isXMLFileExist() {
    return fileExists(getXMLFilePath());
}

}  // namespace oblin
