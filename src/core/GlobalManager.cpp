#include "core/GlobalManager.h"

#include "core/CNewGuideIDList.h"
#include "core/notify/NotificationCenterEx.h"
#include "host/Host.h"

namespace oblin {

std::string GlobalManager::storagePath(std::string_view name) const {
    return storageRoot.empty() ? std::string{} : storageRoot + std::string{name};
}

HostSignals& GlobalManager::hostReports() const {
    return hostSignals();
}

void GlobalManager::pushOnNewComerGuide(int step) {
    CNewGuideIDList& guide = *CNewGuideIDList::getInstance();
    if (!guide.active) return;
    guide.lastProgress = step;
    post(kGuideProgressed, NotifyData{step});
}

}  // namespace oblin
