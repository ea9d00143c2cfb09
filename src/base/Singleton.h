// Access to the one instance of a manager or store. Main thread only.
#pragma once

#include <memory>
#include <utility>

namespace oblin {

// Works as a base class (GlobalManager::getInstance()) and from outside (Singleton<BagInfo>::getInstance()).
// The instance is never destroyed at exit, so no order of destruction can matter.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!instance_) instance_ = std::make_unique<T>().release();
        return instance_;
    }

    // The next getInstance() builds a fresh one.
    static void releaseInstance() { const std::unique_ptr<T> released(std::exchange(instance_, nullptr)); }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace oblin
