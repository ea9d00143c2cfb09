// All that the game server keeps of a hero.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

/// The values are those of the wire, on which a task that was handed in no longer appears.
enum class TaskStatus { TooEarly, Offered, Accepted, Done, HandedIn };

struct Task {
    TaskStatus status = TaskStatus::Accepted;
    int progress = 0;

    bool operator==(const Task&) const = default;
};

struct Skill {
    static constexpr int kNoSlot = -1;

    int level = 1;
    int slot = kNoSlot;

    bool operator==(const Skill&) const = default;
};

/// A grid of the bag, or a slot of the worn equipment. A piece of equipment fills one alone.
struct BagGrid {
    int goods = 0;  ///< 0: empty.
    int count = 0;
    int piece = 0;           ///< The instance id of a piece of equipment.
    int level = 1;           ///< Its reinforce level.
    std::vector<int> rocks;  ///< The goods ids of the rocks in its holes.

    bool isEmpty() const { return goods == 0 || count <= 0; }
    bool operator==(const BagGrid&) const = default;
};

/// One good that a gem draw gave.
struct GemDraw {
    int id = 0;  ///< In the order of all heroes' draws.
    int goods = 0;
    int count = 0;
    bool rare = false;

    bool operator==(const GemDraw&) const = default;
};

/// A kind of gem rock in the rock bag, which keeps them apart from the grids.
struct RockStack {
    int type = 0;
    int grade = 0;
    int count = 0;

    bool operator==(const RockStack&) const = default;
};

/// What the forge, the rock bag and the gem draw keep of a hero.
struct Workshop {
    std::vector<RockStack> rocks;       ///< The rock bag, in the order in which it is listed.
    std::int64_t reinforceReadyAt = 0;  ///< When the forge's cool-down runs out.
    bool reinforceLocked = false;       ///< Too long a cool-down: no reinforcing until it has run out or is paid off.
    std::vector<GemDraw> gemDraws;      ///< His newest draws, the last one last.

    bool operator==(const Workshop&) const = default;
};

struct Sweep {
    int instance = 0;  ///< 0: there is none, running or unreported.
    int mode = 0;
    int turns = 0;
    int turnsDone = 0;
    std::int64_t startedAt = 0;

    bool isRunning() const { return turnsDone < turns; }
    bool operator==(const Sweep&) const = default;
};

/// A stage of the town-demon ladder, as one hero stands with it.
struct EliteStage {
    int stars = 0;
    int bestSeconds = 0;  ///< 0: never cleared.
    int resetsToday = 0;
    bool foughtToday = false;  ///< Won today, so it waits for a reset.

    bool operator==(const EliteStage&) const = default;
};

/// The climbing tower, as one hero stands with it, and the climb that he is in.
struct TowerClimb {
    int bestScore = 0;  ///< The best total of a climb.
    int bestLevel = 0;  ///< The highest level reached, counted through the whole tower; 0: none.
    int highestPalace = 1;
    int challengesLeft = 0;  ///< Award challenges, renewed daily.
    int bought = 0;          ///< Award challenges bought today.

    int mode = 0;  ///< Of the climb under way; 0: none.
    int palace = 0;
    int level = 0;  ///< The level to be fought next.
    int score = 0;  ///< The climb's total so far.
    std::int64_t floorStartedAt = 0;
    bool timeAdded = false;  ///< On this floor.

    bool operator==(const TowerClimb&) const = default;
};

struct DailyTask {
    int uid = 0;
    int id = 0;
    bool accepted = false;
    int progress = 0;
    bool finished = false;

    bool operator==(const DailyTask&) const = default;
};

/// What the award centre and the events keep of a hero.
struct Rewards {
    int loginStreak = 0;           ///< 1-7: the day of the login award that he has reached.
    std::int64_t loginDay = 0;     ///< The last day on which he played, for the streak.
    bool loginAwardTaken = false;  ///< Today's.
    int onlineAwardsTaken = 0;     ///< Today.
    int onlineSeconds = 0;         ///< Played since the last online award, or since the day began.
    std::set<std::string> redeemedCodes;
    std::set<int> vipAwards;  ///< The VIP levels whose award he has taken.
    bool firstRechargeClaimed = false;
    std::set<int> eventRows;  ///< New-server and VIP-benefit rows that he has claimed.
    int spent = 0;            ///< Yuanbao, ever.
    int spentToday = 0;
    std::map<int, int> exchanges;      ///< Benefit entry -> exchanges made.
    std::set<int> benefitClaims;       ///< Spending rewards, once each.
    std::set<int> dayBenefitClaims;    ///< Daily spending totals, once a day.
    std::map<int, int> fundPurchases;  ///< Fund -> purchases not yet paid back.
    int goldRuneUses = 0;              ///< Today.

    bool operator==(const Rewards&) const = default;
};

/// What the live duels keep of a hero.
struct DuelRecord {
    int won = 0;     ///< Ever.
    int fought = 0;  ///< Today.
    int bought = 0;  ///< Today.

    bool operator==(const DuelRecord&) const = default;
};

/// A war pet. At most one follows the hero, and at most one fights beside him.
struct Pet {
    int uid = 0;
    int id = 0;  ///< Its kind.
    int status = 2;
    int element = 1;
    int force = 0;
    int stunt = 0;
    int magic = 0;

    bool operator==(const Pet&) const = default;
};

/// What every pet of a hero shares: the five elements, and the strengthening.
struct PetTraining {
    std::map<int, int> levels;       ///< Element 1-5 -> level.
    std::map<int, int> experiences;  ///< Element 1-5 -> towards the next level.
    int stage = 1;
    int star = 0;
    int experience = 0;

    bool operator==(const PetTraining&) const = default;
};

/// A grid of the spirit bag or a spirit slot of the hero: open or not, and the spirit in it.
struct FateGrid {
    bool open = false;
    int fate = 0;  ///< Its goods id, 0: empty.
    int grade = 1;
    int experience = 0;
    bool locked = false;

    bool holds() const { return fate != 0; }
    bool operator==(const FateGrid&) const = default;
};

/// A spirit that a hunter brought, waiting in the hunting house to be picked.
struct HouseFate {
    int gid = 0;  ///< Unique in the house.
    int fate = 0;

    bool operator==(const HouseFate&) const = default;
};

/// The spirits of a hero: their bag, the slots he wears them in, and the hunting house.
struct Spirits {
    std::vector<FateGrid> bag;    ///< 16 grids once the hero has seen them.
    std::vector<FateGrid> slots;  ///< 8; whether a slot is open follows from his level.
    std::vector<HouseFate> house;
    std::set<int> hunters{0};  ///< Those that stand ready; the first always does.
    int lastGid = 0;
    int debris = 0;
    int summonsToday = 0;

    bool operator==(const Spirits&) const = default;
};

/// A letter, in the inbox of the one who received it or the sent box of the one who wrote it.
struct Mail {
    int id = 0;
    std::string correspondent;  ///< The sender of a received mail, the recipient of a sent one.
    std::int64_t time = 0;
    std::string title;
    std::string body;
    bool read = false;
    std::vector<std::pair<int, int>> attachments;  ///< Goods id and count; emptied when they are taken.

    bool operator==(const Mail&) const = default;
};

/// A lot that he sold to a merchant, kept so that he may buy it back.
struct SoldLot {
    int entry = 0;
    BagGrid goods;
    int price = 0;  ///< Coins, what he was paid for the lot.

    bool operator==(const SoldLot&) const = default;
};

/// What the merchants keep for him.
struct Trade {
    std::vector<SoldLot> sold;  ///< The last lots first.
    int lastSold = 0;           ///< The entry id given last.

    bool operator==(const Trade&) const = default;
};

/// A duel of the offline arena, as one side keeps it.
struct ArenaDuel {
    int id = 0;
    std::int64_t at = 0;
    bool challenged = false;  ///< The other side was the challenger.
    int rival = 0;
    std::string rivalName;
    bool won = false;
    int rank = 0;  ///< His rank after it; 0 when it did not change.

    bool operator==(const ArenaDuel&) const = default;
};

/// Where a hero stands on the offline arena's ladder, and what he may still do there today.
struct ArenaStanding {
    int rank = 0;  ///< 0: not on the ladder yet.
    int challengesLeft = 0;
    int bought = 0;                 ///< Challenges bought today.
    int pendingRival = 0;           ///< The rival of the challenge granted last, until its fight is reported.
    std::int64_t pendingSince = 0;  ///< When that challenge was granted, on the server's clock.
    std::vector<ArenaDuel> log;     ///< Newest first.

    bool operator==(const ArenaStanding&) const = default;
};

struct Hero {
    int uid = 0;
    std::string account;
    std::string name;
    int occupation = 0;
    int level = 1;
    int experience = 0;  ///< Towards the next level.
    int vip = 0;
    int camp = 0;
    int pet = 0;
    int title = 0;                ///< The worn one, 0: none.
    std::set<int> titles;         ///< Those he owns.
    int rank = 0;                 ///< His reputation rank, from 0.
    std::int64_t salaryDay = -1;  ///< The day whose rank salary he has taken.

    int coin = 1000;
    int yuanbao = 200;
    int yueli = 0;
    int honour = 0;
    int reputation = 0;
    std::map<int, int> goods;  ///< Goods id -> count, currencies and what lies in the bag apart.
    std::vector<BagGrid> bag;  ///< Grid 1 first; shorter until something was put in.
    int openGrids = 24;
    std::map<int, BagGrid> worn;  ///< By slot, 1 to 6.
    int lastPiece = 0;            ///< The instance id given last.
    Trade trade;
    Workshop workshop;

    int stamina = 120;
    std::int64_t restingSince = 0;  ///< When the next point of stamina began to grow.
    std::int64_t day = 0;           ///< The day that the next two count for.
    int staminaPurchases = 0;
    int freeRevives = 0;

    int city = 100;
    int x = 400;
    int y = 100;
    int run = 0;  ///< The instance that he has paid to enter, until he wins or leaves it.
    Sweep sweep;
    std::map<int, int> teamFights;  ///< Team instance -> fights started today.
    DuelRecord duels;
    std::map<int, EliteStage> elite;  ///< By the stage's instance id.
    TowerClimb tower;

    std::map<int, Task> tasks;  ///< Those he has accepted, now or earlier.
    std::map<int, int> stars;   ///< Cleared instance -> best evaluation.
    std::map<int, Skill> skills;
    std::map<int, int> passiveSkills;  ///< Id -> level, from 0.
    std::set<int> functions;
    std::set<int> guides;  ///< Those he has been sent.

    // The day's pastimes. What counts for a day starts afresh with it.
    std::vector<DailyTask> dailyTasks;  ///< On offer today, and the one he holds, until it is claimed.
    int dailyTaskUids = 0;              ///< The last uid given out.
    int dailyTasksLeft = 0;             ///< That may still be claimed today.
    std::map<int, int> doneToday;       ///< Function -> times today: tasks claimed, stones struck, instances won.
    int magic = 0;
    std::int64_t magicSince = 0;  ///< When the next magic began to grow.
    int stoneGrade = 1;           ///< 1 to 5.
    int magicPurchases = 0;       ///< Today's.
    int lotteryDraws = 0;         ///< Today's.
    std::set<int> lotteryWon;     ///< Today's, by the award's uid.

    std::set<int> friends;  ///< Whom he has added; they need not have added him.
    std::vector<Mail> inbox;
    std::vector<Mail> sent;
    int lastMail = 0;       ///< The id given last, in either box.
    bool welcomed = false;  ///< The game's own letters have come.

    int recharged = 0;  ///< Yuanbao bought, which sets the VIP level.
    Rewards rewards;

    std::vector<Pet> pets;
    int petUids = 0;  ///< The last uid given to a pet.
    PetTraining petTraining;
    Spirits spirits;

    ArenaStanding arena;

    int sex() const { return occupation % 2; }
    bool operator==(const Hero&) const = default;
};

}  // namespace sandbox
