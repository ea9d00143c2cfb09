/*
 * Creates the shared store on demand and checks at each request that its file is there.
 */
#include "core/UserDefaultEx.h"

#include <memory>
#include <utility>

#include "base/File.h"
#include "core/GlobalManager.h"

namespace oblin {

UserDefaultEx* UserDefaultEx::sharedUserDefault() {
    if (!m_spUserDefault) m_spUserDefault = std::make_unique<UserDefaultEx>().release();
    // On failure the object is kept, so the next call tries the file again.
    return m_spUserDefault->ensureFile() ? m_spUserDefault : nullptr;
}

// The file and its path stay.
void UserDefaultEx::purgeSharedUserDefault() {
    const std::unique_ptr<UserDefaultEx> released(std::exchange(m_spUserDefault, nullptr));
}

const std::string& UserDefaultEx::getXMLFilePath() {
    // A flag, not a test for an empty path, so that an empty path is remembered too.
    if (!m_sbIsFilePathInitialized) {
        m_sFilePath = globals().storagePath("/version.xml");
        m_sbIsFilePathInitialized = true;
    }
    return m_sFilePath;
}

bool UserDefaultEx::isXMLFileExist() {
    return fileExists(getXMLFilePath());
}

}  // namespace oblin
