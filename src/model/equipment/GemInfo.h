// The gem draw: its kinds, what others have won, and the last draw's goods.
#pragma once

#include <string>
#include <vector>

#include "base/Singleton.h"
#include "core/notify/Topic.h"

namespace oblin {

/// The screen completes pictures, grades and prices from the database.
struct GemInfo : Singleton<GemInfo> {
    struct HlInfo {
        int goodsId = -1;
        int count = -1;
        int id = -1;
        std::string playerName;
        int grade = 0;
    };

    struct OlInfo {
        int goodsId = -1;
        int count = -1;
        std::string pictureId;
    };

    struct TlInfo {
        int kindId = -1;
        int neededCount = -1;
        std::string pictureId;
        int yuanbaoCost = 0;
        int heldCount = 0;  ///< What is left for drawing without yuanbao.
    };

    struct NewInfo {
        int goodsId = -1;
        int count = -1;
        std::string pictureId;
        int grade = -1;
    };

    std::vector<HlInfo> history;
    std::vector<OlInfo> secondList;
    std::vector<TlInfo> kinds;
    std::vector<NewInfo> drawn;
};

inline constexpr Topic<NetworkState> kGemInfoAnswered{243};
inline constexpr Topic<NetworkState> kGemDrawn{244};

}  // namespace oblin
