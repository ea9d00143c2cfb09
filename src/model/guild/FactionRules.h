// The guild's rules that need no window: who may do what, paging and searching the list, donations, the keys of
// new rows, the shop's countdown, its list of all goods and its grid.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "model/guild/Faction.h"
#include "model/guild/FactionShop.h"

namespace oblin {

// ---- Rights.
enum class FactionAction { Transfer, SetManager, RetractManager, Remove, Impeach };

/// What the player's rank may do to the selected member. `target` is null with nothing selected. Empty: allowed;
/// otherwise the key of the tip that refuses it.
std::string_view factionRefusal(FactionRole mine, FactionAction action, const FactionMember* target, int myUid);
/// The manager screen is for these ranks only.
bool mayManage(FactionRole role);

// ---- The list.
inline constexpr int kFactionPageSize = 10;
inline constexpr std::size_t kLongestSearchName = 24;
inline constexpr std::size_t kLongestFactionName = 23;

/// Whether a scroll that came to rest at row `lastVisible` asks for the next page.
bool wantsNextPage(bool morePages, bool pageIdle, int lastVisible, int rowsLoaded);

/// Empty when the name may be searched, or founded with.
std::string_view searchNameRefusal(std::string_view name);
std::string_view foundingNameRefusal(std::string_view name);

enum class SearchStep { Shown, AskServer, NotFound };
struct SearchDecision {
    SearchStep step = SearchStep::NotFound;
    int key = -1;  ///< Of the row found, when it is shown.
};
/// The loaded rows are looked through first; the server knows of the rest while pages remain.
SearchDecision decideSearch(const std::map<int, FactionSimpleInfo>& loaded, std::string_view name, bool morePages);

// ---- Donations.
inline constexpr std::int64_t kCoinsPerStep = 10000;

struct DonationPlan {
    std::string_view refusal;  ///< Empty when it is sent.
    bool refusedByDialog = false;
    int kind = kDonateCoins;
    int amount = 0;  ///< Coins or yuanbao, as sent.
    int contribution = 0;
};
DonationPlan planCoinDonation(std::string_view typed, int coins, int coinRate);
DonationPlan planYuanbaoDonation(std::string_view typed, int yuanbao, int yuanbaoRate);

// ---- Keys of rows that the client adds itself.
/// Above every row: the lowest key less one, or 1 in an empty map.
template <class Map>
int keyAbove(const Map& rows) {
    return rows.empty() ? 1 : rows.begin()->first - 1;
}
/// Below every row: the largest key and one, or 1 in an empty map.
template <class Map>
int keyBelow(const Map& rows) {
    return rows.empty() ? 1 : rows.rbegin()->first + 1;
}

// ---- The shop.
/// Hours, minutes and seconds to the next offer.
class ShopCountdown {
public:
    enum class Tick { Shown, RunOut };

    void secondsToTime(int seconds);
    Tick tick();
    /// Padded once it has ticked; the first time as the server's number reads.
    std::string text() const;
    bool padded() const { return padded_; }

    int hours = 1;
    int minutes = 2;
    int seconds = 11;

private:
    bool padded_ = true;
};

/// Once the offer has run out, the waiting layer shows on one tick and the shop is asked on the next. One counter
/// serves every shop of the process.
class RenewalTicks {
public:
    enum class Step { ShowWaiting, Ask, Nothing };
    Step next();

private:
    static inline int count_ = 0;
};

struct ShopRow {
    int id = 0;
    int goodsId = 0;
    int count = 0;
    int costId = 0;
    int costAmount = 0;
    int minLevel = 0;
    int badge = 0;
};
/// A row is left out when its goods came last with the same count.
std::vector<ShopRow> withoutRepeats(const std::vector<ShopRow>& rows);
/// All goods, locked above the unlock level, in slots from 0.
std::vector<MerchandiseInfo> allGoodsOf(const std::vector<ShopRow>& rows, int unlockLevel);

inline constexpr int kShopColumns = 3;
struct ShopGrid {
    static constexpr float kCellWidth = 245;
    static constexpr float kCellHeight = 125;
    static constexpr float kColumnGap = 4;
    static constexpr float kRowGap = 14;
    static constexpr float kLeft = 6;

    explicit ShopGrid(std::size_t goods);
    float height() const { return height_; }
    /// Of the cell's lower left corner.
    Vec2 place(int slot) const;

private:
    float height_;
    float top_;
};

}  // namespace oblin
