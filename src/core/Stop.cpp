#include "core/Stop.h"

#include "base/Log.h"
#include "host/Host.h"

namespace oblin {

void stopWithMessage(const std::string& message, const std::string& title) {
    logError("{}: {}", title, message);
    Host::current().showMessageBox(message, title);
}

}  // namespace oblin
