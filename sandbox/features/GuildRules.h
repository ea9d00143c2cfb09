// What the guild and its shop share: the rules of the world's tables, the list's order, and the checks of texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "sandbox/Guild.h"

namespace sandbox {

class Server;
class Session;
class World;

inline constexpr int kDonatedCoins = 1;
inline constexpr int kDonatedYuanbao = 2;

struct GuildRules {
    int coinRate = 1;     ///< Coins for a point of contribution.
    int yuanbaoRate = 1;  ///< Points for a yuanbao.
    int dailyLimit = 0;   ///< Points a member may donate in a day.
    int impeachDays = 3;  ///< How long a leader must be away to be impeached.
    int managers = 2;
};
GuildRules rulesOf(World& world);

int capacityOf(World& world, int level);
/// The experience, counted from nothing, at which the level ends.
int nextExperienceOf(World& world, int level);
bool hasLevel(World& world, int level);

/// The day by the sandbox's clock, from midnight to midnight.
std::int64_t dayOf(std::int64_t seconds);

/// By level and experience, both descending, then by age.
std::vector<Guild*> inListOrder(Server& server);
/// The leader first, then the managers, then the members, each by contribution.
std::vector<const GuildMember*> inMemberOrder(const Guild& guild);
/// After the leader has left: to the first manager, or to the member who gave most.
void handOnLead(Guild& guild);

bool isOfficer(int rank);

/// The hero who asks and his guild; both null for one who has none.
struct Caller {
    Guild* guild = nullptr;
    GuildMember* self = nullptr;
};
Caller callerOf(Session& session);
/// A leader removes anyone; a manager the ranks below his.
bool mayRemove(int rank, int targetRank);

enum class Breaks { Refused, Kept };
/// Valid UTF-8 with no control character, but perhaps line breaks.
bool isCleanText(std::string_view text, Breaks breaks);
/// An ASCII character counts 1, any other 2.
std::size_t displayWidth(std::string_view text);

/// None when the donation is malformed: coins in whole ten thousands, or yuanbao, above 0.
std::optional<int> contributionOf(const GuildRules& rules, int kind, std::int64_t amount);

}  // namespace sandbox
