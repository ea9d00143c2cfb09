// The cities of the world map.
#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"
#include "core/notify/Topic.h"

namespace oblin {

struct CWorldList : Singleton<CWorldList> {
    struct City {
        std::string name;
        bool shown = false;
    };

    std::map<int, City> cities;  ///< By city id.

    void refresh() { cities.clear(); }
};

inline constexpr Topic<NetworkState> kWorldInfoAnswered{137};

}  // namespace oblin
