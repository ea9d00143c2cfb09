/*
 * Shows how a fight between players ended and then leads the player out of it. init() copies the
 * record and builds the pictures once; after that state_ moves from Shown through Arming to Armed.
 * Touches and the repeating timer both push it on through takeTouch(), and close() is reached only
 * from Armed.
 */
#include "screens/battle/PVPAwardUILayer.h"

#include <algorithm>

#include "core/SceneManager.h"
#include "engine/scene/Stage.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "net/commands/MapCommands.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kBannerTint{253, 244, 187};
constexpr Color kValueColor{253, 244, 187};
constexpr float kTextTop = 63;
constexpr float kAwardLineY = 31;
constexpr float kAwardGap = 6;

struct AwardLine {
    ArenaHandleData::AwardKind kind;
    std::string_view key;
    float labelX;
    Color color;
    float valueX;
    int goodsId;
};

constexpr int kCoins = 1;
constexpr int kReputation = 4;
constexpr int kHonour = 9;

// A record shows the rows whose kind matches its own, so Honour gives one row and
// ReputationAndCoin gives two side by side. The x positions are measured in the backing picture.
constexpr AwardLine kAwardLines[] = {
    {ArenaHandleData::AwardKind::Honour, "RONGYV", 157, {255, 0, 0}, 192, kHonour},
    {ArenaHandleData::AwardKind::ReputationAndCoin, "SHENGWANG", 98, {253, 152, 0}, 138, kReputation},
    {ArenaHandleData::AwardKind::ReputationAndCoin, "TONGQIN", 218, {255, 255, 0}, 258, kCoins},
};

struct Look {
    std::string_view banner;
    std::string_view ornament;
};
constexpr Look kWon{"11501017", "11501019"};
// Stands for every result other than kWon, not just kLost.
constexpr Look kNotWon{"11501020", "11501021"};

}  // namespace

engine::Ref<PVPAwardUILayer> PVPAwardUILayer::createUiByTag(const ArenaHandleData& record, int mode) {
    return engine::create<PVPAwardUILayer>(record, mode);
}

bool PVPAwardUILayer::init(const ArenaHandleData& record, int mode) {
    record_ = record;
    // A mode that is not GuildWar counts as Arena, so close() has just two ways out.
    mode_ = mode == GuildWar ? GuildWar : Arena;
    if (record_.result == ArenaHandleData::kLost) CPopWinList::getInstance()->getStrongerPending = true;
    setZ(kDefaultZ);

    const Look& look = record_.result == ArenaHandleData::kWon ? kWon : kNotWon;
    const Size window = engine::Stage::instance().designSize();
    engine::Node* backing = place(picture("11501018"), window.center());
    const float middle = backing->width() / 2;
    place(backing, picture(look.banner), {middle, backing->height() - 10}).anchor(kMiddleTop).tint(kBannerTint);
    place(backing, label(record_.text, regular(17)), {middle, kTextTop}).anchor(kMiddleTop);
    place(backing, picture(look.ornament), {middle, 0}).anchor(kMiddleBottom).tint(kBannerTint);
    if (mode_ == Arena) addAwardLines(backing);

    schedule(&PVPAwardUILayer::JiShiQi, kSelfTouchSeconds);
    return true;
}

void PVPAwardUILayer::addAwardLines(engine::Node* backing) {
    for (const AwardLine& line : kAwardLines) {
        if (line.kind != record_.awardKind) continue;
        const auto found = record_.awards.find(line.goodsId);
        // Goods that the record does not name are shown as +0; the row is not left out.
        const int count = found == record_.awards.end() ? 0 : found->second;
        engine::Node* name = place(backing, label(text(line.key), regular(17, line.color)), {line.labelX, kAwardLineY})
                                 .anchor(kLeftMiddle);
        // A longer word than the row was laid out for pushes its count along rather than under it.
        const float valueX = std::max(line.valueX, name->boundingBox().right() + kAwardGap);
        // A label at 157 that is 40 wide ends at 197, so its count starts at 203 instead of 192.
        place(backing, label("+" + std::to_string(count), regular(17, kValueColor)), {valueX, kAwardLineY})
            .anchor(kLeftMiddle);
    }
}

bool PVPAwardUILayer::onTouchBegan(const engine::Touch&) {
    // Modal while it arms too: a touch then is taken and goes nowhere.
    if (state_ != State::Arming) takeTouch();
    return true;
}

void PVPAwardUILayer::JiShiQi(float) {
    // If nobody touches the panel, the call at 10 seconds starts the arming, the panel is armed at
    // 12, and the call at 20 closes it. After a single touch at 3 seconds it is armed at 5, and
    // the call at 10 already closes it.
    if (state_ != State::Arming) takeTouch();
}

void PVPAwardUILayer::takeTouch() {
    if (state_ == State::Armed) {
        close();
        return;
    }
    state_ = State::Arming;
    scheduleOnce(&PVPAwardUILayer::startTouchSchedule, kArmingSeconds);
}

void PVPAwardUILayer::startTouchSchedule(float) {
    state_ = State::Armed;
}

void PVPAwardUILayer::close() {
    unschedule(&PVPAwardUILayer::JiShiQi);
    CPersonalInfo& me = player();
    // For a guild war fight previousMapId was set by battlefieldRecord() just before the panel was
    // built.
    me.currentMapId = me.previousMapId;
    if (mode_ == GuildWar) {
        MapCommands::postMovePosProtocol();
        scenes().showScene(SceneType::GuildWarPreparation);
    } else {
        MapCommands::postSwitchCJProtocol();
    }
    // Comes last because the parent may hold the only reference to the panel; no member may be
    // used after it.
    removeFromParent();
}

}  // namespace oblin
