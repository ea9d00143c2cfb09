// The instances that can be entered from the current city.
#pragma once

#include "base/Singleton.h"
#include "model/goods/Awards.h"

#include <map>
#include <string>
#include <vector>

namespace oblin {

struct CInstInfo {
    static constexpr int kOpen = 1;

    std::string name;
    int status = 0;
    int evaluation = 0;
    std::string miniMapPicture;
    std::vector<CAwardInfo> awards;
    int levelCount = 0;
    int bossId = 0;

    bool isOpen() const { return status == kOpen; }
};

struct CInstInfos : Singleton<CInstInfos> {
    std::map<int, std::map<int, CInstInfo>> cities;  ///< City id -> instance id -> instance.
};

}  // namespace oblin
