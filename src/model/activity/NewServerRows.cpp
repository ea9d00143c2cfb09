/*
 * Files the rows of one of two tables in lists by kind, then changes those lists in place as
 * server answers and claims come in. An answer overwrites claim state and gifts left; a claim
 * marks its row as taken and looks through the rest of its kind. rowsOf and findRow hand out
 * pointers into the same lists, so a pointer must not be kept once rows are added or removed.
 */
#include "model/activity/NewServerRows.h"

#include <algorithm>

#include "core/SQLiteManager.h"
#include "model/goods/CommonInfo.h"

namespace oblin {

NewServerRows NewServerRows::readDataFromTable(bool vipBenefits) {
    NewServerRows rows;
    const char* sql = vipBenefits ? "SELECT * FROM tbl_VIP_Benefit_conf " : "SELECT * FROM tbl_OpenServerAct_conf ";
    for (const sql::Row& row : db().query(sql)) {
        // Both gift counts start from the same column; only giftsLeft follows the server later.
        // claimState is not read and stays at "not reached" until an answer changes it.
        NewServerActInfo info{.id = row.getInt("ID"),
                              .kind = row.getInt("TYPE"),
                              .finishType = row.getInt("FINISH_TYPE"),
                              .finishRequirement = row.getInt("FINISH_REQ"),
                              .giftsLeft = row.getInt("GIFT_NUM"),
                              .giftsTotal = row.getInt("GIFT_NUM"),
                              .demon = row.getInt("DEMON"),
                              .detail = row.getText("DETAIL"),
                              .colour = row.getText("COLOUR")};
        CAwardInfo award;
        CommonInfo::decodeAwardCell(row.getText("AWARD"), award);
        info.award = award.goods;
        rows.kinds_[info.kind].push_back(std::move(info));
    }
    return rows;
}

std::vector<int> NewServerRows::tabOrder(bool vipBenefits) const {
    if (vipBenefits) return {kVipBenefitKind};
    // The number of kinds doubles as the number of the last kind, which relies on kinds counted
    // from 1 without gaps. Five kinds give 5, 1, 2, 3, 4.
    const int last = static_cast<int>(kinds_.size());
    std::vector<int> order;
    if (last > 0) order.push_back(last);
    for (int kind = 1; kind < last; ++kind) {
        if (kind != kVipBenefitKind) order.push_back(kind);
    }
    return order;
}

const std::vector<NewServerActInfo>* NewServerRows::rowsOf(int kind) const {
    const auto found = kinds_.find(kind);
    return found == kinds_.end() || found->second.empty() ? nullptr : &found->second;
}

NewServerActInfo* NewServerRows::findRow(int id) {
    for (auto& [kind, rows] : kinds_) {
        const auto row = std::ranges::find(rows, id, &NewServerActInfo::id);
        if (row != rows.end()) return &*row;
    }
    return nullptr;
}

std::optional<int> NewServerRows::apply(const NewServerGetInfo& answer) {
    const auto found = kinds_.find(answer.kind);
    if (found == kinds_.end()) return std::nullopt;
    std::vector<NewServerActInfo>& rows = found->second;
    std::optional<int> soldOut;
    // The loop reads no more entries than the kind has rows. Within that bound the row is found by
    // id, so the answer may list entries in another order than the table.
    for (std::size_t i = 0; i < answer.entries.size() && i < rows.size(); ++i) {
        const NewServerNetworkActInfo& entry = answer.entries[i];
        const auto row = std::ranges::find(rows, entry.id, &NewServerActInfo::id);
        if (row == rows.end()) continue;
        row->claimState = entry.claimState;
        row->giftsLeft = entry.giftsLeft;
        // Only an exact 0 means sold out, as a negative number stands for gifts that are not
        // counted.
        if (entry.giftsLeft == 0) soldOut = entry.id;
    }
    return soldOut;
}

std::optional<int> NewServerRows::checkFlagIsAvailableByUid(int id) {
    NewServerActInfo* row = findRow(id);
    if (!row) return std::nullopt;
    // The state has to change before the search below, or the row just collected could still count
    // as claimable.
    row->claimState = kNewServerTaken;
    const auto& rows = kinds_.at(row->kind);
    const bool left = std::ranges::any_of(rows, [](const NewServerActInfo& other) {
        // A claimable row whose gifts are gone does not keep the kind alive, while one with
        // uncounted, negative gifts does.
        return other.claimState == kNewServerClaimable && other.giftsLeft != 0;
    });
    if (left) return std::nullopt;
    return row->kind;
}

long long fundGain(int yuanbao, int percent) {
    // Widening comes before the product, which could overflow an int. Dividing last keeps the
    // fraction until the end, where it is cut off: 199 at 50 percent gives 9950 / 100 = 99.
    return static_cast<long long>(yuanbao) * percent / 100;
}

}  // namespace oblin
