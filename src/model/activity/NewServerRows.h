// The rows of the new-server races and of the VIP benefits, as the panel keeps them: read from the client's tables,
// and brought up to date by the server's answers.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/activity/NewServerActivities.h"
#include "model/goods/Awards.h"

namespace oblin {

inline constexpr int kVipBenefitKind = 6;

struct NewServerActInfo {
    int id = 0;
    int kind = 0;
    int finishType = 0;
    int finishRequirement = 0;
    int giftsLeft = 0;
    int giftsTotal = 0;  ///< Below 0: not counted.
    int claimState = kNewServerNotReached;
    GoodsCounts award;
    int demon = 0;
    std::string timeLeft;  ///< Of a kind's first row.
    std::string detail;    ///< The kind's, on its first row: one or two lines split by "#".
    std::string colour;    ///< "R,G,B" of the condition.
};

class NewServerRows {
public:
    /// The VIP benefits, or the races.
    static NewServerRows readDataFromTable(bool vipBenefits);

    /// The tabs, top down: the VIP benefits alone; or the last kind first, then the others but the VIP benefits.
    std::vector<int> tabOrder(bool vipBenefits) const;
    std::map<int, std::vector<NewServerActInfo>>& kinds() { return kinds_; }
    const std::vector<NewServerActInfo>* rowsOf(int kind) const;
    NewServerActInfo* findRow(int id);

    /// Each entry updates the row of its own id in the kind; unknown ids and other kinds change nothing.
    /// Gives the id of the last entry that has no gift left, or none.
    std::optional<int> apply(const NewServerGetInfo& answer);
    /// The row is no longer claimable. Gives its kind when nothing in that kind is left to claim.
    std::optional<int> checkFlagIsAvailableByUid(int id);

private:
    std::map<int, std::vector<NewServerActInfo>> kinds_;
};

/// The yuanbao that a fund pays back on top of its price, for a gain in percent.
long long fundGain(int yuanbao, int percent);

}  // namespace oblin
