#include "world/battle/PvpFightingGameLayer.h"

#include <algorithm>

#include "model/guildwar/CurFacFightingInfo.h"
#include "model/guildwar/GuildWar.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/GuildWarCommands.h"
#include "ui/Helper.h"
#include "ui/layout/Requests.h"
#include "world/battle/HeroLoadout.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/skill/SkillManager.h"

namespace oblin {
namespace {

Arena_OnlinePvpInfo& store() {
    return *Arena_OnlinePvpInfo::getInstance();
}

// Also one whom the verdict has taken off the map: a blow that he struck before he learnt of it still lands, as it
// did on his own screen.
bool isOpponent(int id) {
    const auto& opponents = store().opponents;
    return std::ranges::find(opponents, id, [](const OtherPlayerInitInfo& entry) { return entry.entity.roleId; }) !=
           opponents.end();
}

}  // namespace

bool PvpFightingGameLayer::init(PvpFightMode mode) {
    row_ = &pvpModeRow(mode);
    if (!initFight()) return false;
    observe(kPvpSyncArrived, &PvpFightingGameLayer::onPvpSyncData);
    observe(kGuildWarEvent, &PvpFightingGameLayer::notifyCenterCallBack);
    // Only an opponent of this match is replayed, never the hero; a ready record moves nobody.
    replayer_.setGate([](const OnlineSyncData& record) {
        if (record.x == OnlineSyncData::kReadyMarker) {
            post(kPvpPeerReadyNow);
            return false;
        }
        return isOpponent(record.entityId);
    });
    return setUp();
}

bool PvpFightingGameLayer::setUp() {
    globals().inCity = false;
    player().currentInstanceId = kArenaFightMapId;
    globals().fightMode = row_->fightMode;
    createMap(MapType::Level, kArenaFightMapId);
    setFightArea(0, Helper::visibleSize().width);

    const int slot = store().ownStartPosition;
    DynamicEntityInfo info = player().getDynamicEntityInfoEx();
    if (row_->mode == PvpFightMode::GuildWar) {
        // The pairing's life is the whole of it: a hero whose last fight granted him none would start dead.
        info.life = store().ownLife;
        info.maxLife = std::max(info.maxLife, info.life);
        GuildWarCommands::postSetFacFtingWin();
    }
    Player* hero = createFightingHero(getPlayerBornPoint(slot, BornFormation::InLine), info, isFlipxByPos(slot));
    if (!hero) return false;
    hero->setOnline(true);
    hero->setLocalAttacker(true);
    if (!createOpponents()) return false;

    GuildWarCommands::postFacFtingLose();
    playFightingBGMusic();
    // Counted from the first frame by this layer's own step.
    getFightRuleFromDB(rule_, kArenaFightMapId);
    clock_.set(rule_.timeLimit);
    if (rule_.timeLimit != 0) {
        instanceRules_ = true;
        clock_.start();
    }
    armed_ = true;
    return true;
}

// A fighter that cannot be shown fails the fight: the layer would claim a win over someone it never showed.
bool PvpFightingGameLayer::createOpponents() {
    for (const OtherPlayerInitInfo& entry : store().opponents) {
        const DynamicEntityInfo& info = entry.entity;
        Player* opponent = createPlayer(info.roleId, PlayerEntityType{info.occupation}, EntityType::PvpEnemy,
                                        getPlayerBornPoint(entry.startPosition, BornFormation::InLine),
                                        isFlipxByPos(entry.startPosition));
        if (!opponent) return false;
        opponent->setEntityInfo(info);
        opponent->setNameInfo(info.name, info.titleId, info.level, false);
        opponent->setOnline(true);
        opponent->setLocalAttacker(false);
        opponent->setFightStance(true);
        opponent->createFootNimbus(FootNimbus::Second);
    }
    return true;
}

void PvpFightingGameLayer::preloadRes() {
    FightingGameLayer::preloadRes();
    for (const OtherPlayerInitInfo& entry : store().opponents) {
        Player* opponent = entities().getEntityFromTypeAndID<Player>(EntityType::PvpEnemy, entry.entity.roleId);
        if (!opponent) continue;
        std::vector<int> ids = entry.skillIds;
        if (ids.empty()) {
            std::vector<SkillInfoEx> defaults;
            getPlayerSkillInfoByOccu(defaults, entry.entity.occupation);
            for (const SkillInfoEx& skill : defaults) ids.push_back(skill.skillId);
        }
        for (const int id : ids) skills().createSkillWithID(opponent, id);
    }
}

// ---- The frame.

void PvpFightingGameLayer::update(float dt) {
    stepHero(dt);
    // Reaching 0 ends nothing here: the server judges the time limit.
    if (clock_.isRunning()) {
        clock_.advance(dt);
        post(kTimeLeftChanged, clock_.timeLeft());
    }
    for (const auto& opponent : entities().getEntitysFromType<Player>(EntityType::PvpEnemy)) {
        opponent->update(dt);
        keepInBand(*opponent);
    }
    checkResult();
}

// Only the side that stands reports. Once the server has said how it ended, nobody reports: the HUD takes the
// listed fighters off, and a loser would then find no opponent left.
void PvpFightingGameLayer::checkResult() {
    if (!armed_ || reported_) return;
    if (row_->mode == PvpFightMode::OnlinePvp && globals().pvpMatchResult != PvpMatchResult::None) return;
    const auto opponents = entities().getEntitysFromType<Player>(EntityType::PvpEnemy);
    if (std::ranges::any_of(opponents, [](const auto& opponent) { return !opponent->isDead(); })) return;
    row_->reportWin();
    reported_ = true;
}

// ---- The network.

void PvpFightingGameLayer::onPvpSyncData(const OnlineSyncData* record) {
    if (record) replayer_.replay(*record);
}

void PvpFightingGameLayer::onSwitchCJCompleted(const NetworkState* answer) {
    if (!answer || globals().switchPending) return;
    if (!answer->ok()) return post(kFightLeaveAnswered, *answer);
    Arena_OnlinePvpInfo::releaseInstance();
    followSwitchAnswer(*answer);
}

void PvpFightingGameLayer::notifyCenterCallBack(const NotifyData* event) {
    if (!event || !event->is(GuildWarEvent::ActivityEnded)) return;
    showTipOf("FACTIONFIGHTING_NOTICE_ACTIVITY_END");
    CurFacFightingInfo::getInstance()->activityEnded = true;
}

}  // namespace oblin
