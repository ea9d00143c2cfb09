/*
 * Asks the server about solo and elite instances, stores what it answers and then posts a topic to
 * tell the listeners. A visit runs from a list, through entering, which fills `CurInstInfo` and
 * the monster waves, to the award and the exit. Both kinds share `enter` and `getInstAward`, but
 * have their own commands and lists. Handlers write to the stores before they post, so that a
 * listener finds the new data in place. The requests take their ids from the player model, which
 * has to be set before they are sent.
 */
#include "net/commands/InstanceCommands.h"

#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/GoodsId.h"
#include "model/goods/GoodsNames.h"
#include "model/instance/CInstInfos.h"
#include "model/instance/CTownDemonChapters.h"
#include "model/instance/CurInstInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "model/tasks/CTaskInfos.h"
#include "net/Command.h"
#include "net/commands/AwardReaders.h"
#include "net/commands/FighterReaders.h"

namespace oblin {
namespace {

// 111 is not requested here. It is only registered as a push, and its list is read by the same
// code as the answer to 110.
enum Command {
    kInstanceList = 110,
    kInstanceOpened = 111,
    kEnterInstance = 112,
    kInstanceAward = 113,
    kExitInstance = 114,
    kRevive = 115,
    kEliteList = 700,
    kEnterElite = 702,
    kEliteAward = 703,
    kExitElite = 706,
    kReopenElite = 707,
};

constexpr int kRefused = 17;
constexpr ResultMap kEliteCodes{{{0, 0}, {1, kRefused}}, kUnknownFailure};

// An award that names no type has that of the one before it.
std::vector<CAwardInfo> readPossibleAwards(const Fields& instance) {
    // Lives outside the lambda, which holds it by reference, so that a type carries over from one
    // award to the next. Awards with the types 2, none and 5 come out as 2, 2 and 5.
    int type = -1;
    return readList(instance, "award", [&type](const Fields& award) {
        award.take("type", type);
        return CAwardInfo{type, countsOf(readGoods(award, "detail", -1))};
    });
}

// False, with the store left empty, for the list of another city.
bool getInstList(const Reply& reply) {
    auto& cities = CInstInfos::getInstance()->cities;
    // Drops the lists of all cities, not just this one, so the store holds the current city's list
    // or nothing.
    cities.clear();
    const int cityId = reply.getIntField("id");
    if (cityId != player().currentMapId) return false;

    // An empty "il" creates no entry for the city, yet the function still returns true.
    for (const Fields& entry : reply.getArrayField("il")) {
        cities[cityId].emplace(entry.strictInt("id"), CInstInfo{.status = entry.strictInt("status"),
                                                                .evaluation = entry.strictInt("eva"),
                                                                .awards = readPossibleAwards(entry)});
    }
    return true;
}

// Adds the picture, name, level count and boss from the local database, one query for each stored
// instance. It walks the entries that `getInstList` made, so it has to run after it.
void getInstInfoFromDB() {
    for (auto& [cityId, instances] : CInstInfos::getInstance()->cities) {
        for (auto& [id, instance] : instances) {
            const auto row = db().first("select MINMAP_RES,LEVEL_NAME,LEVEL_NUM,BID from tbl_level where ID=@id", id);
            instance.miniMapPicture = row.getText("MINMAP_RES");
            instance.name = row.getText("LEVEL_NAME");
            instance.levelCount = row.getInt("LEVEL_NUM");
            instance.bossId = row.getInt("BID");
        }
    }
}

// Serves solo and elite instances alike, and the callers differ only in the topic they post.
// Server result 1 becomes state 21. Waves, time limit and monster count are written on success
// only, so a refusal leaves the previous values in place.
Outcome enter(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 21}}, kUnknownFailure};
    const Outcome outcome = kCodes.read(reply, "res");
    if (outcome.ok()) {
        getMonsterList(reply, "MONSTERS");
        CurInstInfo& instance = *CurInstInfo::getInstance();
        instance.timeLimit = reply.getIntField("TL");
        instance.monsterCount = reply.getIntField("MC");
    }
    return outcome;
}

void getInstAward(const Reply& reply) {
    constexpr int kShownAward = 0;
    InstAwards& awards = CurInstInfo::getInstance()->awards;
    for (const Fields& award : reply.getArrayField("AWARD")) {
        // Award groups of other types are passed over.
        if (award.getIntField("type") != kShownAward) continue;
        for (const auto& [goodsId, count] : convertGoods(award, "detail")) {
            // Keyed by goods id, so a later group replaces the count of an earlier one: 3 and then
            // 5 of the same goods leave 5. Nothing is cleared here, and ids that do not occur in
            // this reply stay as they were.
            awards[goodsId] = {goodsId, PlayerBagItemFactory::getIconRes(goodsId), count};
        }
    }
}

// Every piece of equipment in the loot is handed to the popup list, but there is room for one pet
// card only. If the loot holds two, the later one's id and grid remain.
void queueLootPopups(const Reply& reply) {
    CPopWinList& popups = *CPopWinList::getInstance();
    for (const Fields& loot : reply.getArrayField("el")) {
        const int goodsId = loot.getIntField("mid");
        const int grid = loot.getIntField("gid");
        if (goodsKindOf(goodsId) == GoodsKind::Equipment) popups.newEquipment.emplace(goodsId, grid);
        if (goodsKindOf(goodsId) == GoodsKind::PetCard) {
            popups.petCardGoodsId = goodsId;
            popups.petCardGrid = grid;
        }
    }
}

CTownDemonStage readStage(const Fields& entry) {
    CTownDemonStage stage;
    entry.update("id", stage.id);
    // Any status but 0 means open. A stage without a status is closed, because the default is 0.
    stage.open = entry.getIntField("status", 0) != 0;
    entry.update("eva", stage.evaluation);
    entry.update("rt", stage.resetsDone);
    entry.update("max_reset", stage.maxResets);
    entry.update("ft", stage.recordSeconds);
    stage.championName = entry.getStringField("champion_name");
    stage.recordText = entry.getStringField("fc");
    return stage;
}

}  // namespace

void InstanceCommands::postGetInstListPotocol() {
    postProtocol(kInstanceList, {{"id", player().currentMapId}}, onGetInstListCompleted);
}

void InstanceCommands::onGetInstListCompleted(const Reply& reply) {
    if (!reply.readable()) return post(kInstanceListAnswered);
    // The order matters: after a refusal `getInstList` is not called and the old list survives,
    // whereas a list for another city has already emptied the store when it returns false. Both
    // cases post 17. The database is read only when there is a new list to complete.
    const bool listed = reply.getIntField("res") == 0 && getInstList(reply);
    if (listed) getInstInfoFromDB();
    postState(kInstanceListAnswered, listed ? 0 : kRefused);
}

void InstanceCommands::postPushAddNewInsPotocol() {
    registerPush(kInstanceOpened, onPushAddNewInsCompleted);
}

void InstanceCommands::onPushAddNewInsCompleted(const Reply& reply) {
    if (!reply.readable()) return post(kInstanceListPushed);
    // No "res" is looked at in a push, so the city alone decides. With the player on map 3, a list
    // for city 5 posts 17.
    postState(kInstanceListPushed, getInstList(reply) ? 0 : kRefused);
}

void InstanceCommands::postEnterInsPotocol() {
    postProtocol(kEnterInstance, {{"id", player().currentInstanceId}}, onEnterInsCompleted);
}

void InstanceCommands::onEnterInsCompleted(const Reply& reply) {
    postState(kInstanceEntered, enter(reply));
}

void InstanceCommands::postGetInsAwardPotocol(int evaluation) {
    postProtocol(kInstanceAward, {{"id", player().currentInstanceId}, {"eva", evaluation}}, onGetInsAwardCompleted);
}

void InstanceCommands::onGetInsAwardCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 18}}, kUnknownFailure};
    const Outcome outcome = kCodes.read(reply, "res");
    if (outcome.ok()) {
        // The task is the one selected when the answer arrives, as the request does not carry its
        // id along.
        CTaskInfos::getInstance()->complete(player().selectedTaskId);
        getInstAward(reply);
        queueLootPopups(reply);
    }
    postState(kInstanceAwarded, outcome);
}

void InstanceCommands::postExitInstPotocol() {
    // Sent without a handler, so nothing is posted on leaving.
    postProtocol(kExitInstance, {{"id", player().currentInstanceId}});
}

void InstanceCommands::postRereviveRolePotocol(ReviveFight fight, bool paid) {
    postProtocol(kRevive, {{"m", static_cast<int>(fight)}, {"t", paid ? 1 : 0}}, onpostRereviveRole);
}

void InstanceCommands::onpostRereviveRole(const Reply& reply) {
    if (!reply.readable()) return;
    const int result = reply.getIntField("res");
    CRoleInfo* hero = player().mainHero();
    // The count drops only after a success, with a hero present and `noFreeRevive` unset.
    // `kMissingInt` marks an unknown count, and lowering it would turn the marker into what looks
    // like a real number. This happens before the post, so listeners see the new count. The
    // server's result is posted as it came, without a table.
    if (result == 0 && hero && !globals().noFreeRevive && hero->reviveCount != kMissingInt) --hero->reviveCount;
    post(kReviveAnswered, {ReviveEvent::Answered, result});
}

void InstanceCommands::postGetEliteinsListProtocol() {
    postProtocol(kEliteList, {}, onGetEliteinsListCompleted);
}

void InstanceCommands::onGetEliteinsListCompleted(const Reply& reply) {
    const Outcome outcome = kEliteCodes.read(reply, "res");
    if (outcome.ok()) {
        auto& chapters = CTownDemonChapters::getInstance()->chapters;
        // Cleared only after a success, so a failed request keeps the chapters already shown.
        chapters.clear();
        for (const Fields& chapter : reply.getArrayField("cl")) {
            chapters.emplace(chapter.getIntField("id", 0), readList(chapter, "il", readStage));
        }
    }
    postState(kEliteListAnswered, outcome);
}

void InstanceCommands::postEnterEliteinsProtocol() {
    postProtocol(kEnterElite, {{"id", player().currentInstanceId}}, onEnterEliteinsCompleted);
}

void InstanceCommands::onEnterEliteinsCompleted(const Reply& reply) {
    postState(kEliteEntered, enter(reply));
}

// Once an elite stage has been entered, the server knows it by the map id.
void InstanceCommands::postGetEliteinsAwardProtocol(int evaluation, int seconds) {
    postProtocol(kEliteAward, {{"id", player().currentMapId}, {"eva", evaluation}, {"t", seconds}},
                 onGetEliteinsAwardCompleted);
}

void InstanceCommands::onGetEliteinsAwardCompleted(const Reply& reply) {
    const Outcome outcome = kEliteCodes.read(reply, "res");
    // Unlike the solo award, this completes no task and queues no loot popups. Both post
    // `kInstanceAwarded`, so a listener to that topic hears of either kind.
    if (outcome.ok()) getInstAward(reply);
    postState(kInstanceAwarded, outcome);
}

void InstanceCommands::postExitEliteinsProtocol() {
    postProtocol(kExitElite, {{"id", player().currentMapId}});
}

void InstanceCommands::postEliteinsReopneinsProtocol(int chapterId, int stageId) {
    postProtocol(kReopenElite, {{"cid", chapterId}, {"iid", stageId}}, onEliteinsReopneinsCompleted);
}

void InstanceCommands::onEliteinsReopneinsCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 27}, {2, 38}}, kUnknownFailure};
    postState(kEliteReopened, kCodes.read(reply, "res"));
}

}  // namespace oblin
