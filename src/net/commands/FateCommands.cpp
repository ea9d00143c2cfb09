/*
 * Sends the requests about spirits and writes the answers into the CFateInfos singleton before
 * telling the screens. A handler maps the server's "RES" through its ResultMap to a screen code,
 * updates the store if the outcome is good, and then posts that code, so listeners read a store
 * that is already current. The list readers in the unnamed namespace replace whole maps, while a
 * move or a hunt changes single places.
 */
#include "net/commands/FateCommands.h"

#include "model/bag/BagEvents.h"
#include "model/goods/BagView.h"
#include "net/Command.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

enum Command {
    kBagList = 180,
    kMerge = 181,
    kMove = 182,
    kHouse = 183,
    kHunt = 184,
    kPick = 185,
    kSlotList = 187,
    kUnlockGrid = 188,
    kBuy = 189,
};

// Codes for the screens.
constexpr int kFailed = 3;
// Both belong to a pick that met a full bag; they differ in whether the reply still lists spirits
// for the house.
constexpr int kNonePicked = 18;
constexpr int kSomePicked = 19;
// Not a server result: onHuntFateCompleted sets it when a successful hunt brings no hunters.
constexpr int kHunterSummoned = 46;

// Returns a reference to the shared instance, so whatever the handlers write through it is seen by
// the screens at once.
CFateInfos& store() {
    return *CFateInfos::getInstance();
}

/// Leaves the spirit's place alone.
void readInto(CFateInfo& fate, const Fields& fields) {
    fate.goodsId = fields.getIntField("ID");
    fate.grade = fields.getIntField("GR");
    fate.experience = fields.getIntField("CEXP");
    fate.locked = fields.getIntField("L") == 1;
    // The lookup goes by the goods id, so that id has to be read first.
    BagView::getFateInfoByID(fate.goodsId, fate);
}

// Empties a place without removing it. Its grid stays as it is, and so do grade and experience
// until readInto fills the place again.
void takeAway(CFateInfo& fate) {
    fate.goodsId = 0;
    fate.pictureId.clear();
    fate.name.clear();
    fate.locked = false;
}

CFateInfo readFate(const Fields& fields) {
    CFateInfo fate{.grid = fields.getIntField("GID")};
    readInto(fate, fields);
    return fate;
}

// A closed grid returns before "F" is read, so its spirit keeps the default values. The container
// only decides `inSlot`.
CFateBagItem readItem(const Fields& fields, bool isOpen, int container) {
    CFateBagItem item{.grid = fields.getIntField("GID"), .isOpen = isOpen};
    if (!isOpen) return item;
    item.fate = {.grid = item.grid, .inSlot = container == kFateSlots};
    readInto(item.fate, fields.at("F"));
    return item;
}

// An empty list from the server means "unchanged" for the bag, the slots and the hunters.

void getFateBagList(const Reply& reply) {
    // In the bag any "O" but 0 counts as open, while a slot needs exactly 1: an "O" of 2 opens a
    // bag grid but not a slot.
    auto bag = readMap(reply, "BL", &CFateBagItem::grid,
                       [](const Fields& grid) { return readItem(grid, grid.getIntField("O") != 0, kFateBag); });
    if (!bag.empty()) store().bag = std::move(bag);
}

void getSlotList(const Reply& reply) {
    auto slots = readRows(reply, "RL",
                          [](const Fields& slot) { return readItem(slot, slot.getIntField("O") == 1, kFateSlots); });
    if (slots.empty()) return;
    // Gives every index below kFateSlotCount an entry. try_emplace leaves the slots that were read
    // untouched and adds default ones for the rest.
    for (int index = 0; index < kFateSlotCount; ++index) slots.try_emplace(index);
    store().slots = std::move(slots);
}

// Returns whether hunters came and were stored; the hunt handler takes false as the sign of a
// summons.
bool getHunterList(const Reply& reply) {
    auto hunters = readMap(reply, "HL", &CFateHunter::id, [](const Fields& hunter) {
        return CFateHunter{hunter.getIntField("HID"), hunter.getIntField("CA") == 1, hunter.getIntField("RT")};
    });
    if (hunters.empty()) return false;
    store().house.hunters = std::move(hunters);
    return true;
}

std::map<int, CFateInfo> getFateList(const Reply& reply) {
    return readRows(reply, "FL", readFate);
}

// Adds a spirit at the first free place from the count upwards. With places 0 and 2 taken the
// count is 2, so 2 is tried, found taken, and the spirit goes to 3; the gap at 1 stays.
void addToHouse(const CFateInfo& fate) {
    auto& fates = store().house.fates;
    // Picking leaves gaps, so the place behind the count may be taken.
    int place = static_cast<int>(fates.size());
    while (!fates.try_emplace(place, fate).second) ++place;
}

// The pointer leads into the store, so writing through it changes the bag or the slots. Null means
// another container or an id that is not there.
CFateBagItem* findItem(int container, int id) {
    if (container != kFateBag && container != kFateSlots) return nullptr;
    auto& items = container == kFateBag ? store().bag : store().slots;
    const auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
}

}  // namespace

void FateCommands::postGetFateBagList() {
    postProtocol(kBagList, {}, onGetFateBagListCompleted);
}

void FateCommands::onGetFateBagListCompleted(const Reply& reply) {
    const Outcome outcome = kSuccessOrUnknown.read(reply);
    if (outcome.ok()) {
        store().debris = reply.getIntField("FM");
        getFateBagList(reply);
    }
    postData(kBagEvent, BagEvent::FateList, outcome.state());
}

void FateCommands::postMergeFate(int type, int grid) {
    Body body{{"type", type}};
    if (type == kToggleFateLock) body.add({{"para", grid}});
    postProtocol(kMerge, body, onMergeFateCompleted);
}

// A merge can change many grids, so the bag is read anew from the reply and not patched. Server
// result 2 reaches the screens as 26, an unlisted one as 3.
void FateCommands::onMergeFateCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 31}, {2, 26}}, kFailed};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) getFateBagList(reply);
    postData(kBagEvent, BagEvent::FatesMerged, outcome.state());
}

void FateCommands::postMoveFate() {
    // A copy, which the lambda keeps: the pending move may change before the answer arrives, and
    // the answer has to be applied to the places that were sent.
    const FateMove move = store().pendingMove;
    postProtocol(kMove, {{"from", move.from}, {"fromid", move.fromId}, {"to", move.to}, {"toid", move.toId}},
                 [move](const Reply& reply) { onMoveFateCompleted(reply, move); });
}

void FateCommands::onMoveFateCompleted(const Reply& reply, const FateMove& move) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 31}, {2, 47}, {3, 48}, {4, 26}, {5, 49}, {6, 50}, {7, 36}}, kFailed};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) {
        // The target takes the spirit the server reports in "SF" and keeps its own grid. A side
        // that findItem does not know is skipped.
        if (CFateBagItem* target = findItem(move.to, move.toId)) readInto(target->fate, reply.at("SF"));
        if (CFateBagItem* source = findItem(move.from, move.fromId)) takeAway(source->fate);
    }
    postData(kBagEvent, BagEvent::FateMoved, outcome.state());
}

void FateCommands::postUnlockBagGrid(int grid) {
    postProtocol(kUnlockGrid, {{"gid", grid}}, onUnlockBagGridCompleted);
}

// Only reports the outcome; the bag in the store is not changed here.
void FateCommands::onUnlockBagGridCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 31}, {2, 43}, {3, 27}}, kFailed};
    postData(kBagEvent, BagEvent::FateGridUnlocked, kCodes.read(reply).state());
}

void FateCommands::postGetFateRoleList(int roleId) {
    postProtocol(kSlotList, {{"roleid", roleId}}, onGetFateRoleListCompleted);
}

void FateCommands::onGetFateRoleListCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}}, kFailed};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) getSlotList(reply);
    postData(kFateSlotsEvent, FateSlotsEvent::List, outcome.state());
}

void FateCommands::postGetHuntViewData() {
    postProtocol(kHouse, {}, onGetHuntViewDataCompleted);
}

void FateCommands::onGetHuntViewDataCompleted(const Reply& reply) {
    // Any result but 0 becomes 31.
    static constexpr ResultMap kCodes{{{0, 0}}, 31};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) {
        store().debris = reply.getIntField("CN");
        getHunterList(reply);
        // Replaced even by an empty list, unlike the hunters, so a house without spirits is shown
        // empty.
        store().house.fates = getFateList(reply);
    }
    postData(kFateHouseEvent, FateHouseEvent::View, outcome.state());
}

void FateCommands::postHuntFate(int hunterId) {
    postProtocol(kHunt, {{"hid", hunterId}}, onHuntFateCompleted);
}

void FateCommands::onHuntFateCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{
        {{0, 0}, {1, 31}, {2, 40}, {3, 41}, {4, 23}, {5, 27}, {6, 42}, {7, 43}, {8, 32}, {12, 41}}, kUnknownFailure};
    Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) {
        if (!getHunterList(reply)) outcome = kHunterSummoned;
        // Adds the caught spirits to those in the house, where opening the view replaces them all.
        for (const auto& [row, fate] : getFateList(reply)) addToHouse(fate);
    }
    postData(kFateHouseEvent, FateHouseEvent::Hunted, outcome.state());
}

void FateCommands::postPickFate(int grid) {
    postProtocol(kPick, {{"fid", grid}}, onPickFateCompleted);
}

// Result 3 first maps to 18. If "FL" then lists spirits, they become the house's content and the
// code turns into 19; if it is empty, the house is left alone and 18 stands.
void FateCommands::onPickFateCompleted(const Reply& reply) {
    static constexpr int kBagFull = 3;
    static constexpr ResultMap kCodes{{{0, 0}, {1, 31}, {2, 6}, {kBagFull, kNonePicked}, {10, kFailed}},
                                      kUnknownFailure};
    Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) store().debris = reply.getIntField("CN");
    // Asks the reply again because the outcome now holds the screen's code, 18, and no longer the
    // server's 3.
    if (reply.getIntField("RES") == kBagFull) {
        if (auto remaining = getFateList(reply); !remaining.empty()) {
            store().house.fates = std::move(remaining);
            outcome = kSomePicked;
        }
    }
    postData(kFateHouseEvent, FateHouseEvent::Picked, outcome.state());
}

void FateCommands::postBuyFate(int fateId) {
    postProtocol(kBuy, {{"tid", fateId}}, onBuyFateCompleted);
}

void FateCommands::onBuyFateCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 31}, {2, 51}, {3, 36}, {4, 23}, {5, 18}}, kFailed};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) store().debris = reply.getIntField("CN");
    postState(kFateBought, outcome);
}

}  // namespace oblin
