/*
 * Keeps a hero's pets, their shared training and their strength. Each command first asks keeper,
 * which answers null until the pets function is open. Status changes go through petStatusAfter and
 * otherPetStatus, so that a pet taking a role ends it for the others, and hero.pet repeats the
 * kind that follows. Training and strengthening act on hero.petTraining, which belongs to the hero
 * and not to a single pet; stars are gained by strengthen, and levelUp turns a full set of them
 * into the next stage.
 */
#include "sandbox/features/Pets.h"

#include <algorithm>

#include "sandbox/features/Bag.h"
#include "sandbox/features/Goods.h"
#include "sandbox/features/Scenes.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kPetsFunction = 119;
constexpr int kElements = 5;
constexpr int kTopStar = 10;

// Two yes or no facts in one number: 2 is neither, 3 follows, 4 fights, 5 both. petStatusAfter
// relies on the values having no gap.
enum Status { kResting = 2, kFollowing = 3, kFighting = 4, kBoth = 5 };
enum Action { kRelease = 0, kFollow = 1, kLeaveBattle = 2, kGoToBattle = 4, kStopFollowing = 6 };
enum Refusal {
    kTooFewYuanbao = 1,
    kTooFewCoins = 14,
    kNoSuchPet = 4100,
    kClosed = 4101,
    kNoMaterial = 4102,
    kAtTheTopStar = 4109,
    kStarsMissing = 4110,
    kTopStage = 4111
};

bool follows(int status) {
    return status == kFollowing || status == kBoth;
}

bool fights(int status) {
    return status == kFighting || status == kBoth;
}

int statusOf(bool follower, bool fighter) {
    return follower ? (fighter ? kBoth : kFollowing) : (fighter ? kFighting : kResting);
}

Pet* petOf(Hero& hero, int uid) {
    const auto found = std::ranges::find(hero.pets, uid, &Pet::uid);
    return found == hero.pets.end() ? nullptr : &*found;
}

int followingPet(const Hero& hero) {
    const auto found = std::ranges::find_if(hero.pets, [](const Pet& pet) { return follows(pet.status); });
    return found == hero.pets.end() ? 0 : found->id;
}

/// Null when the hero may not keep pets yet.
Hero* keeper(Session& session) {
    Hero& hero = session.hero();
    return hero.functions.contains(kPetsFunction) ? &hero : nullptr;
}

// ID is the kind, which two pets may share; UNI is the uid that changeStatus expects as U.
Json describe(World& world, const Pet& pet) {
    const Json& row = world.row("SELECT NAME FROM tbl_pet_init WHERE ID = ?", {pet.id});
    return {{"ID", pet.id},       {"UNI", pet.uid},
            {"WX", pet.element},  {"S", pet.status},
            {"FORCE", pet.force}, {"STUNT", pet.stunt},
            {"MAGIC", pet.magic}, {"NAME", row.is_null() ? "" : row.at("NAME").get<std::string>()}};
}

Json list(Session& session, const Json&) {
    Hero* hero = keeper(session);
    if (!hero) return {{"RES", kClosed}};
    Json pets = Json::array();
    for (const Pet& pet : hero->pets) pets.push_back(describe(session.world, pet));
    return {{"RES", 0}, {"PL", pets}};
}

Json changeStatus(Session& session, const Json& request) {
    Hero* hero = keeper(session);
    if (!hero) return {{"RES", kClosed}};
    Pet* pet = petOf(*hero, request.value("U", 0));
    const int status = pet ? petStatusAfter(pet->status, request.value("T", -1)) : -1;
    if (status < 0) return {{"RES", kNoSuchPet}};
    // Noted before the change, so that the city is told only when the kind walking behind the hero
    // is a different one afterwards.
    const int follower = followingPet(*hero);
    if (status == 0) {
        const Json& row = session.world.row("SELECT PRICE FROM tbl_pet_init WHERE ID = ?", {pet->id});
        // The price is read and paid before the erasure, because pet points at the one that goes.
        grant(session.world, *hero, {{kCoin, row.is_null() ? 0 : row.at("PRICE").get<int>()}});
        std::erase_if(hero->pets, [&](const Pet& each) { return &each == pet; });
    } else {
        // The others give up the role this pet takes. If one pet has 5 and another goes to battle
        // from 2, the second becomes 4 and the first 3.
        for (Pet& other : hero->pets) {
            if (&other != pet) other.status = otherPetStatus(other.status, status);
        }
        pet->status = status;
    }
    hero->pet = followingPet(*hero);
    if (hero->pet != follower && session.isInCity()) announcePresence(session.server, *hero, Presence::PetChanged);
    return {{"RES", 0}};
}

// 0 means that the level has no next one, which ends the loop in train.
int needed(World& world, int level) {
    const Json& row = world.row("SELECT EXP FROM tbl_FIVE_ATT_EXP_init WHERE LEVEL = ?", {level});
    return row.is_null() ? 0 : row.at("EXP").get<int>();
}

const Json& trainings(World& world) {
    return world.rows("SELECT MODE, MATERIAL, NUM, EXP_LOW, EXP_HIGH FROM srv_pet_training ORDER BY MODE");
}

// Fills in what is missing and leaves existing values alone, so it can run before each use: a new
// hero gets the five elements at level 1 with no experience.
void startTraining(PetTraining& training) {
    for (int element = 1; element <= kElements; ++element) {
        training.levels.try_emplace(element, 1);
        training.experiences.try_emplace(element, 0);
    }
}

Json materials(World& world, const Hero& hero) {
    Json items = Json::array();
    for (const Json& row : trainings(world)) {
        const int material = row.at("MATERIAL");
        items.push_back({{"ID", material}, {"NUM", countInBag(hero, material)}, {"T", row.at("MODE")}});
    }
    return items;
}

Json trainInfo(Session& session, const Json&) {
    Hero* hero = keeper(session);
    if (!hero) return {{"RES", kClosed}};
    PetTraining& training = hero->petTraining;
    startTraining(training);
    Json elements = Json::array();
    for (const auto& [element, level] : training.levels)
        elements.push_back({{"T", element}, {"EXP", training.experiences[element]}, {"LVL", level}});
    return {{"RES", 0}, {"II", materials(session.world, *hero)}, {"WX", elements}};
}

/// The locked elements of a request, each once; empty when one is no element or all five are locked.
std::optional<std::set<int>> locksOf(const Json& request) {
    std::set<int> locked;
    for (const Json& lock : request.value("L", Json::array())) {
        const int element = lock.value("T", 0);
        if (element < 1 || element > kElements) return std::nullopt;
        locked.insert(element);
    }
    // One element must stay open, as train draws from the open ones. The set drops repeats, so
    // locks on 1, 1 and 2 count and cost as two.
    if (locked.size() >= kElements) return std::nullopt;
    return locked;
}

// The mode must be 1 to 3 to pick a column. train calls this only with a mode found in
// srv_pet_training, so that table may hold no others.
int lockPrice(World& world, int mode, int locks) {
    static const char* const kColumns[] = {"NORMAL", "IMPROVED", "ADVANCE"};
    const Json& row = world.row("SELECT * FROM tbl_FIVE_ATT_LOCK_init WHERE NUM = ?", {locks});
    return row.is_null() ? 0 : row.at(kColumns[mode - 1]).get<int>();
}

Json train(Session& session, const Json& request) {
    Hero* hero = keeper(session);
    if (!hero) return {{"RES", kClosed}};
    if (hero->pets.empty()) return {{"RES", kNoSuchPet}};
    const int mode = request.value("T", 0);
    const auto locked = locksOf(request);
    const Json& rows = trainings(session.world);
    const auto way = std::ranges::find_if(rows, [&](const Json& row) { return row.at("MODE") == mode; });
    if (way == rows.end() || !locked) return {{"RES", kNoSuchPet}};
    const int material = way->at("MATERIAL");
    const int count = way->at("NUM");
    const int price = lockPrice(session.world, mode, static_cast<int>(locked->size()));
    // Both checks come before anything is taken. There is no copy to throw away here, so a refusal
    // must leave the hero untouched.
    if (countInBag(*hero, material) < count) return {{"RES", kNoMaterial}};
    if (hero->yuanbao < price) return {{"RES", kTooFewYuanbao}};
    charge(*hero, {{kYuanbao, price}});
    takeFromBag(*hero, material, count);

    PetTraining& training = hero->petTraining;
    startTraining(training);
    std::vector<int> open;
    for (int element = 1; element <= kElements; ++element) {
        if (!locked->contains(element)) open.push_back(element);
    }
    const int element = session.server.anyOf(open);
    int& experience = training.experiences[element];
    int& level = training.levels[element];
    experience += session.server.random(way->at("EXP_LOW"), way->at("EXP_HIGH"));
    // Experience left over counts towards the next level. If level 1 needs 100 and level 2 needs
    // 150, then 270 leaves 170 at level 2 and 20 at level 3. Without a next level it just piles
    // up.
    while (needed(session.world, level) > 0 && experience >= needed(session.world, level)) {
        experience -= needed(session.world, level);
        ++level;
    }
    return {{"RES", 0}, {"T", element}, {"EXP", experience}, {"LVL", level}, {"II", materials(session.world, *hero)}};
}

Json strengthState(const Hero& hero, Json reply = {{"RES", 0}}) {
    const PetTraining& training = hero.petTraining;
    reply.update({{"L", training.stage}, {"S", training.star}, {"E", training.experience}});
    return reply;
}

Json upInfo(Session& session, const Json&) {
    Hero* hero = keeper(session);
    if (!hero) return {{"RES", kClosed}};
    return strengthState(*hero);
}

Json strengthen(Session& session, const Json& request) {
    Hero* hero = keeper(session);
    if (!hero) return {{"RES", kClosed}};
    PetTraining& training = hero->petTraining;
    if (training.star >= kTopStar) return {{"RES", kAtTheTopStar}};
    const Json& row =
        session.world.row("SELECT EXP, COIN, YB FROM tbl_PET_STRENGTHEN_init WHERE DENGJIE = ? AND XINGJI = ?",
                          {training.stage, training.star});
    if (row.is_null()) return {{"RES", kAtTheTopStar}};
    const bool withYuanbao = request.value("T", 0) == 1;
    // The charge is the last thing that can refuse, so nobody pays for a strike that does not
    // happen.
    if (charge(*hero, {{withYuanbao ? kYuanbao : kCoin, row.at(withYuanbao ? "YB" : "COIN").get<int>()}}))
        return {{"RES", withYuanbao ? kTooFewYuanbao : kTooFewCoins}};
    const int full = row.at("EXP");
    // One in ten strikes twice as hard, one in twenty three times.
    const int strike = session.server.random(1, 20);
    const int kind = strike == 1 ? 2 : strike <= 3 ? 1 : 0;
    // With a full bar of 100 the draw is 20 to 33, and the factor makes it up to 66 or 99.
    const int added = session.server.random(full / 5, full / 3) * (kind + 1);
    training.experience += added;
    // What goes beyond the full bar is lost: 90 and 60 more of 100 give one star and 0, not 50.
    if (training.experience >= full) {
        ++training.star;
        training.experience = 0;
    }
    return strengthState(*hero, {{"RES", 0}, {"AE", added}, {"C", kind}});
}

Json levelUp(Session& session, const Json&) {
    Hero* hero = keeper(session);
    if (!hero) return {{"RES", kClosed}};
    PetTraining& training = hero->petTraining;
    if (training.star < kTopStar) return {{"RES", kStarsMissing}};
    // The next stage must have rows of its own, or strengthen would find nothing to do there. This
    // is checked before the yuanbao are taken.
    const Json& next =
        session.world.row("SELECT 1 FROM tbl_PET_STRENGTHEN_init WHERE DENGJIE = ?", {training.stage + 1});
    const Json& row = session.world.row("SELECT YB FROM tbl_PET_LEVEL_UP_init WHERE DENGJIE = ?", {training.stage});
    if (next.is_null() || row.is_null()) return {{"RES", kTopStage}};
    if (charge(*hero, {{kYuanbao, row.at("YB").get<int>()}})) return {{"RES", kTooFewYuanbao}};
    ++training.stage;
    training.star = training.experience = 0;
    return strengthState(*hero);
}

}  // namespace

void adoptPet(World& world, Hero& hero, int kind) {
    const Json& row = world.row("SELECT FORCE_UP, STUNT_UP, MAGIC_UP FROM tbl_pet_init WHERE ID = ?", {kind});
    const auto base = [&](const char* column) {
        // The cast cuts off the fraction: 1.25 becomes 12. An unknown kind starts with zeros.
        return row.is_null() ? 0 : static_cast<int>(row.at(column).get<double>() * 10);
    };
    // The fields are set in order, so element sees the counter already raised: uid 1 gets element
    // 2, uid 4 gets 5 and uid 5 gets 1.
    hero.pets.push_back({.uid = ++hero.petUids,
                         .id = kind,
                         .element = 1 + hero.petUids % kElements,
                         .force = base("FORCE_UP"),
                         .stunt = base("STUNT_UP"),
                         .magic = base("MAGIC_UP")});
}

int fightingPet(const Hero& hero) {
    const auto found = std::ranges::find_if(hero.pets, [](const Pet& pet) { return fights(pet.status); });
    return found == hero.pets.end() ? 0 : found->id;
}

// Returns 0 for a release and -1 for a bad status or action. The other actions change one role and
// keep the other: 3 with action 4 becomes 5, and 5 with action 6 becomes 4.
int petStatusAfter(int status, int action) {
    if (status < kResting || status > kBoth) return -1;
    switch (action) {
        case kRelease: return 0;
        case kFollow: return statusOf(true, fights(status));
        case kStopFollowing: return statusOf(false, fights(status));
        case kGoToBattle: return statusOf(follows(status), true);
        case kLeaveBattle: return statusOf(follows(status), false);
        default: return -1;
    }
}

// Loses only the roles that the chosen pet now has: 5 against 3 leaves 4, and 4 against 3 stays 4.
int otherPetStatus(int other, int status) {
    return statusOf(follows(other) && !follows(status), fights(other) && !fights(status));
}

Feature petFeature() {
    return {.commands = {{4100, list},
                         {4101, changeStatus},
                         {4102, trainInfo},
                         {4103, train},
                         {4106, strengthen},
                         {4107, levelUp},
                         {4108, upInfo}}};
}

}  // namespace sandbox
