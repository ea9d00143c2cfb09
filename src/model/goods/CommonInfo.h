// Decoders of the award texts of events, which are the same for every hero.
#pragma once

#include "model/goods/Awards.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace oblin {

class CommonInfo {
public:
    static void decodeAwardCell(std::string_view text, CAwardInfo& award);
    /// Stops at the first cell without a level base.
    static void decodeAwardByLv(std::string_view text, std::map<int, awardByLv>& out);
    /// Appends every number that is followed by a comma.
    static void decodeActivityAward(std::string_view text, std::vector<int>& out);
    /// One line naming the award's currencies, each followed by two blanks.
    static std::string componentAwardtoStr(const CAwardInfo& award);
};

}  // namespace oblin
