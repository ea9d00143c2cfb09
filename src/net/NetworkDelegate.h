// The little that commands ask of the screens above them.
#pragma once

#include <string>

namespace oblin {

/// The application installs its own; this one has no screens and does nothing.
class NetworkDelegate {
public:
    virtual ~NetworkDelegate() = default;

    static NetworkDelegate& current();
    /// `delegate` is borrowed; null puts the idle one back.
    static void install(NetworkDelegate* delegate);

    virtual void showTip(const std::string& /*text*/) {}
    /// The waiting layer, which times out with "TIP_ERROR_SERVER_TIMEOUT".
    virtual void showWaiting(int /*milliseconds*/ = 10000) {}
    virtual void hideWaiting() {}
    virtual bool isLoginSceneRunning() const { return false; }
};

}  // namespace oblin
