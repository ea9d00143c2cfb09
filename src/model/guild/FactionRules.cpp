/*
 * Decides guild actions, list paging, name searches, donations and the shop's timing and layout
 * from the values passed in. The checks answer with a text key that names the refusal, or an empty
 * one to allow, and their order settles which refusal is given when several apply. Donation plans
 * carry either a refusal or the amounts to send. The shop part filters rows into goods with
 * consecutive slots, which the grid then turns into positions.
 */
#include "model/guild/FactionRules.h"

#include <cstdio>

#include "base/Format.h"
#include "base/Text.h"
#include "base/Utf8.h"

namespace oblin {

std::string_view factionRefusal(FactionRole mine, FactionAction action, const FactionMember* target, int myUid) {
    // Comes before the target checks because impeaching needs no selected member; only the leader
    // is refused.
    if (action == FactionAction::Impeach) return mine == kFactionLeader ? "FACTION_TIP_DELATE" : "";
    if (!target || target->uid == -1) return "FACTION_ERROR_MGR_NOSELECT";
    if (target->uid == myUid) return "FACTION_TIP_MGR_SELF";
    // Roles 3 to 5 do not count as officers, so a manager may remove them like plain members.
    const bool isOfficer = target->role == kFactionLeader || target->role == kFactionManager;
    switch (action) {
        case FactionAction::Transfer: return mine == kFactionLeader ? "" : "FACTION_TIP_MGR_RIGHT";
        case FactionAction::SetManager:
            if (mine != kFactionLeader) return "FACTION_TIP_MGR_RIGHT";
            return isOfficer ? "FACTION_ERROR_MGR_MEMBER_MGRREADY" : "";
        case FactionAction::RetractManager:
            if (mine != kFactionLeader) return "FACTION_TIP_MGR_RIGHT";
            return target->role != kFactionManager ? "FACTION_ERROR_MGR_MEMBER_NOTMGR" : "";
        case FactionAction::Remove:
            if (mine == kFactionLeader) return "";
            return mine == kFactionManager && !isOfficer ? "" : "FACTION_TIP_MGR_RIGHT";
        case FactionAction::Impeach: break;
    }
    return "FACTION_TIP_MGR_RIGHT";
}

bool mayManage(FactionRole role) {
    return role == kFactionLeader || role == kFactionManager;
}

bool wantsNextPage(bool morePages, bool pageIdle, int lastVisible, int rowsLoaded) {
    // Asks once the last visible row is within one page of the end: with 30 rows loaded, from row
    // 20 on.
    return morePages && pageIdle && lastVisible >= rowsLoaded - kFactionPageSize;
}

std::string_view searchNameRefusal(std::string_view name) {
    if (name.empty()) return "FACTION_ERROR_NAME_EMPTY";
    // The limit counts bytes, not characters, so a name in multi-byte UTF-8 reaches it sooner.
    return name.size() > kLongestSearchName ? "FACTION_ERROR_NAME_TOOLONG" : "";
}

std::string_view foundingNameRefusal(std::string_view name) {
    if (name.empty()) return "FACTION_TIP_EDITBOX";
    return name.size() > kLongestFactionName ? "FACTION_ERROR_NAME_TOOLONG" : "";
}

SearchDecision decideSearch(const std::map<int, FactionSimpleInfo>& loaded, std::string_view name, bool morePages) {
    // The name must match exactly; of several equal names the one with the lowest key is returned.
    for (const auto& [key, guild] : loaded) {
        if (guild.name == name) return {SearchStep::Shown, key};
    }
    return {morePages ? SearchStep::AskServer : SearchStep::NotFound};
}

namespace {

constexpr std::int64_t kLargestAmount = INT32_MAX;

}  // namespace

// The amounts are read and multiplied in 64 bits: what a player holds always fits the wire's 32.
DonationPlan planCoinDonation(std::string_view typed, int coins, int coinRate) {
    const std::int64_t steps = toInt64(typed);
    if (steps <= 0) return {"FACTION_DONATE_ERROR_COIN_NUM"};
    // The division comes first so that the product cannot overflow, whatever was typed. The player
    // types steps of 10000 coins: 3 means 30000, which at a rate of 1000 coins a point contributes
    // 30.
    if (steps > kLargestAmount / kCoinsPerStep || steps * kCoinsPerStep > coins) {
        return {"FACTION_DONATE_ERROR_COIN_NOTENOUGH"};
    }
    // Keeps the division below from meeting a zero rate.
    if (coinRate < 1) return {"FACTION_DONATE_ERROR"};
    const auto amount = static_cast<int>(steps * kCoinsPerStep);
    return {.kind = kDonateCoins, .amount = amount, .contribution = amount / coinRate};
}

DonationPlan planYuanbaoDonation(std::string_view typed, int yuanbao, int yuanbaoRate) {
    const std::int64_t amount = toInt64(typed);
    if (amount < 1) return {"FACTION_DONATE_ERROR_YUANBAO_NUM"};
    if (amount > yuanbao) return {"FACTION_DONATE_ERROR_YUANBAO_NOTENOUGH", true};
    // The amount is already bounded by what the player holds, so the product of two 32-bit values
    // fits 64 bits; the result is capped before it is narrowed.
    const std::int64_t contribution = amount * yuanbaoRate;
    if (contribution <= 0) return {"FACTION_DONATE_ERROR_YUANBAO_MIN_TITLE"};
    return {.kind = kDonateYuanbao,
            .amount = static_cast<int>(amount),
            .contribution = static_cast<int>(std::min(contribution, kLargestAmount))};
}

void ShopCountdown::secondsToTime(int total) {
    constexpr int kHour = 3600;
    constexpr int kMinute = 60;
    // A negative remainder counts as run out. 3725 seconds become 1 hour, 2 minutes and 5 seconds,
    // and read 1:2:5 until the first tick makes them 01:02:04.
    total = std::max(total, 0);
    hours = total / kHour;
    minutes = total % kHour / kMinute;
    seconds = total % kMinute;
    padded_ = false;
}

ShopCountdown::Tick ShopCountdown::tick() {
    // Zero itself is still shown: from 0:00:01 one tick shows 00:00:00 and only the next returns
    // RunOut.
    if (--seconds >= 0) {
        padded_ = true;
        return Tick::Shown;
    }
    if (minutes == 0 && hours == 0) {
        seconds = 0;
        return Tick::RunOut;
    }
    seconds = 59;
    // Borrows from the hour when the minutes are used up, so 1:00:00 becomes 00:59:59.
    if (--minutes < 0) {
        minutes = hours > 0 ? 59 : 0;
        if (hours > 0) --hours;
    }
    padded_ = true;
    return Tick::Shown;
}

std::string ShopCountdown::text() const {
    return formatText(padded_ ? "%02d:%02d:%02d" : "%d:%d:%d", hours, minutes, seconds);
}

RenewalTicks::Step RenewalTicks::next() {
    const bool first = count_ == 0;
    // The second call resets the counter, so the steps alternate between showing the wait and
    // asking.
    if (++count_ > 1) {
        count_ = 0;
        return Step::Ask;
    }
    return first ? Step::ShowWaiting : Step::Nothing;
}

std::vector<ShopRow> withoutRepeats(const std::vector<ShopRow>& rows) {
    std::map<int, int> lastCount;
    std::vector<ShopRow> kept;
    for (const ShopRow& row : rows) {
        const auto found = lastCount.find(row.goodsId);
        // Compares with the last kept row of the same goods, even if other goods stand between.
        // Counts 1, 1, 5, 1 keep 1, 5, 1.
        if (found != lastCount.end() && found->second == row.count) continue;
        lastCount[row.goodsId] = row.count;
        kept.push_back(row);
    }
    return kept;
}

std::vector<MerchandiseInfo> allGoodsOf(const std::vector<ShopRow>& rows, int unlockLevel) {
    constexpr int kUnlocked = 1;
    constexpr int kLocked = 2;
    std::vector<MerchandiseInfo> goods;
    for (const ShopRow& row : withoutRepeats(rows)) {
        // The slot is the size before the row is added; as repeats are already gone, the slots
        // have no holes. A level equal to the required one unlocks.
        goods.push_back({.rowId = row.id,
                         .goodsId = row.goodsId,
                         .slot = static_cast<int>(goods.size()),
                         .requiredLevel = row.minLevel,
                         .count = row.count,
                         .costId = row.costId,
                         .costAmount = row.costAmount,
                         .bought = -1,
                         .lockState = unlockLevel < row.minLevel ? kLocked : kUnlocked,
                         .badge = row.badge});
    }
    return goods;
}

ShopGrid::ShopGrid(std::size_t goods) {
    // Rounds up to whole rows: 7 goods take 3 rows, giving a height of 3 * 139 + 14 = 431 and a
    // top row at 292.
    const auto rows = static_cast<float>((goods + kShopColumns - 1) / kShopColumns);
    constexpr float kRowPitch = kCellHeight + kRowGap;
    height_ = rows * kRowPitch + kRowGap;
    top_ = height_ - kCellHeight - kRowGap;
}

Vec2 ShopGrid::place(int slot) const {
    const int column = slot % kShopColumns;
    const int row = slot / kShopColumns;
    // Rows go down from the top as y shrinks. With 7 goods, slot 4 is column 1 of row 1, at x 255
    // and y 153, and the last row rests one gap above the bottom.
    return {kLeft + static_cast<float>(column) * (kCellWidth + kColumnGap),
            top_ - static_cast<float>(row) * (kCellHeight + kRowGap)};
}

}  // namespace oblin
