/*
 * Sends the requests for reinforcing and refining equipment and for its rocks, and translates each
 * result into a state for the listeners. Most handlers just post that state. Three also update
 * shared models first: the player's reinforcement cool-down, the materials held for each rebuild
 * rule, and the rocks in CRockInfos. Rock answers go out on the bag, fill-in or merge topics,
 * while the equipment answers have topics of their own.
 */
#include "net/commands/EquipmentCommands.h"

#include <algorithm>

#include "model/bag/BagEvents.h"
#include "model/player/CPersonalInfo.h"
#include "net/Command.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

enum Command {
    kReinforceState = 140,
    kReinforce = 141,
    kRefinePanel = 142,
    kRefine = 143,
    kClearCoolTime = 145,
    kRockList = 150,
    kMoveRock = 151,
    kMergeRock = 152,
    kBuyRock = 153,
};

/// The hero is too young for the rebuild, whose materials are shown all the same.
constexpr int kLevelTooLow = 5;

CRockInfos& rockStore() {
    return *CRockInfos::getInstance();
}

// The same material can be needed by several rules on several pieces, so the new count is written
// into every hero's equipment. An id that no rule mentions changes nothing.
void setMaterialHeld(int goodsId, int count) {
    for (CRoleInfo& hero : player().heroes) {
        // The loops bind by reference so that the count lands in the player's model and not in a
        // copy.
        for (auto& [slot, equip] : hero.equipment) {
            for (CEquipTransferInfo& rule : equip.transferRules) {
                // Finds the first entry with this id in the rule; a second entry with the same id
                // would keep its old count.
                const auto material = std::ranges::find(rule.materials, goodsId, &CMaterialInfo::goodsId);
                if (material != rule.materials.end()) material->countHeld = count;
            }
        }
    }
}

}  // namespace

void EquipmentCommands::postGetEquipListProtocol() {
    postProtocol(kReinforceState, {}, onGetEquipListCompleted);
}

void EquipmentCommands::onGetEquipListCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 25}, {2, 3}}, kUnknownFailure};
    const Outcome outcome = kCodes.read(reply);
    // A failed answer leaves the cool-down and the lock as they were.
    if (outcome.ok()) {
        player().reinforceCoolDown = reply.getIntField("CTM");
        player().reinforceLocked = reply.getIntField("IC") != 0;
    }
    postState(kReinforceStateAnswered, outcome);
}

void EquipmentCommands::postEquipLevelUpProtocol(int instanceId, bool discount) {
    // The owner is always 0 and doubling is always off; the caller chooses just the piece and the
    // discount.
    postProtocol(kReinforce, {{"EID", instanceId}, {"OWNER", 0}, {"IS_ZK", discount}, {"IS_DOUBLE", false}},
                 onEquipLevelUpCompleted);
}

void EquipmentCommands::onEquipLevelUpCompleted(const Reply& reply) {
    // Result numbers belong to their command: 1 becomes 25 here but 3 when refining, so the tables
    // cannot be merged.
    static constexpr ResultMap kCodes{
        {{0, 0}, {1, 25}, {2, 26}, {3, 23}, {4, 27}, {5, 30}, {6, 31}, {7, 3}, {9, 32}, {10, 33}, {11, 34}},
        kUnknownFailure};
    postState(kEquipReinforced, kCodes.read(reply));
}

void EquipmentCommands::postEquipRefinePannelProtocol(int instanceId, enumUpgradeType type) {
    postProtocol(kRefinePanel, {{"EID", instanceId}, {"TYPE", static_cast<int>(type)}, {"ROLEID", 0}},
                 onEquipRefinePannelCompleted);
}

void EquipmentCommands::onEquipRefinePannelCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 3}, {2, 26}, {3, 31}, {4, 35}, {kLevelTooLow, 36}, {140, 50}},
                                      kUnknownFailure};
    // RES is checked by hand because the outcome alone would treat a hero who is too young as a
    // plain failure. RES 5 updates the materials and still posts 36; RES 1 skips them and posts 3.
    // The counts are written before the post, so listeners see them.
    if (const int result = reply.getIntField("RES"); result == 0 || result == kLevelTooLow) {
        for (const Fields& material : reply.getArrayField("MATERIAL"))
            setMaterialHeld(material.getIntField("MID"), material.getIntField("NUM_HAS"));
    }
    postState(kRefinePanelAnswered, kCodes.read(reply));
}

void EquipmentCommands::postEquipRefineProtocol(int instanceId, enumUpgradeType type, bool keepLevel) {
    // Only here does the server want "ROLEID" as a boolean.
    const Body body{{"EID", instanceId},
                    {"TYPE", static_cast<int>(type)},
                    {"BY_YUANBAO", false},
                    {"KEEP_LEVEL", keepLevel},
                    {"ROLEID", false}};
    postProtocol(kRefine, body, onEquipRefineCompleted);
}

void EquipmentCommands::onEquipRefineCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{
        {{0, 0}, {1, 3}, {2, 26}, {3, 31}, {4, 35}, {5, 36}, {6, 32}, {7, 37}, {9, 27}, {10, 28}, {140, 50}},
        kUnknownFailure};
    postState(kEquipRefined, kCodes.read(reply));
}

void EquipmentCommands::postClearCoolTime() {
    postProtocol(kClearCoolTime, {}, onClearCoolTimeCompleted);
}

void EquipmentCommands::onClearCoolTimeCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 27}}, kUnknownFailure};
    postState(kCoolTimeCleared, kCodes.read(reply));
}

void EquipmentCommands::postGetRockList() {
    postProtocol(kRockList, {}, onGetRockListCompleted);
}

void EquipmentCommands::onGetRockListCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 31}}, kUnknownFailure};
    const Outcome outcome = kCodes.read(reply);
    // The store is refilled before the event, so a listener can read it at once. On failure the
    // old rocks stay.
    if (outcome.ok()) getRockBagList(reply);
    postData(kBagEvent, BagEvent::RockList, outcome.state());
}

// Does not check the result itself, so a caller should do that first: the store is emptied before
// the reply is read.
void EquipmentCommands::getRockBagList(const Reply& reply) {
    rockStore().rocks.clear();
    // Rocks are keyed by grid index, and emplace keeps the first one if an index comes twice.
    for (const CRockGridInfo& grid : readRocks(reply)) rockStore().rocks.emplace(grid.index, grid);
}

void EquipmentCommands::postMoveRock(int type, int grade, int to, int instanceId) {
    postProtocol(kMoveRock, {{"type", type}, {"grade", grade}, {"to", to}, {"eid", instanceId}}, onMoveRockCompleted);
}

void EquipmentCommands::onMoveRockCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 31}, {2, 26}, {3, 18}, {4, 24}, {5, 7}}, kUnknownFailure};
    // Only the state is posted; the rocks in the store are not touched here.
    postData(kRockFillInEvent, RockPanelEvent::Answered, kCodes.read(reply).state());
}

void EquipmentCommands::postMergeRock(int type, int grade, int number, int targetGrade, int count) {
    postProtocol(kMergeRock, {{"type", type}, {"grade", grade}, {"num", number}, {"tg", targetGrade}, {"ct", count}},
                 onMergeRockCompleted);
}

void EquipmentCommands::onMergeRockCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 31}, {2, 26}, {3, 17}, {4, 18}, {5, 32}}, kUnknownFailure};
    postData(kRockMergeEvent, RockPanelEvent::Answered, kCodes.read(reply).state());
}

void EquipmentCommands::postBuyRock() {
    // The rock to buy is not a parameter: purchaseType and purchaseGrade must be set in CRockInfos
    // before the call.
    postProtocol(kBuyRock, {{"type", rockStore().purchaseType}, {"grade", rockStore().purchaseGrade}},
                 onBuyRockCompleted);
}

void EquipmentCommands::onBuyRockCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 31}, {2, 26}, {3, 18}}, kUnknownFailure};
    // Set for every outcome, so a refused purchase does not leave the store marked as busy, and
    // before the post, so listeners already find it idle.
    rockStore().purchaseIdle = true;
    postData(kBagEvent, BagEvent::RockBought, kCodes.read(reply).state());
}

}  // namespace oblin
