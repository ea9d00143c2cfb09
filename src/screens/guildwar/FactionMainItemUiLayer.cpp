/*
 * Draws the card of one war area with its holder, picture, phase and time, and passes a tap on to
 * the lobby. An idle area shows its weekly opening hours from the local database; other phases
 * show a text and, where the phase has one, a countdown. When the countdown runs out, the card
 * asks the server for the areas' status, and the refresh event that answers gives it a new phase
 * and new seconds.
 */
#include "screens/guildwar/FactionMainItemUiLayer.h"

#include <cmath>

#include "model/guildwar/WarRules.h"
#include "net/NetworkManager.h"
#include "screens/guildwar/FactionChoseUiLayer.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr TextStyle kTitle = rounded(17).outlined();
constexpr TextStyle kPhase = rounded(15, kYellow).outlined();
constexpr TextStyle kTime = rounded(15, kGreen).outlined();
constexpr float kTitleWidth = 200;
constexpr float kArtScale = 2;

// A phase without a look counts as having no countdown.
bool countsDown(GuildWarPhase phase) {
    const AreaCardLook* look = areaCardLook(static_cast<int>(phase));
    return look && look->countsDown;
}

}  // namespace

bool FactionMainItemUiLayer::init(const FactionFightingAreaStatusInfo& area, bool holdsNoArea) {
    area_ = area;
    holdsNoArea_ = holdsNoArea;
    setSize(kSize);
    setAnchor(kMiddle);
    setClaimTouch(true);
    place(picture("12701016"), middleOf(this));
    const Vec2 titleAt{115, 315};
    if (!area.holderName.empty()) {
        place(playerLabel(area.holderName, kTitle, kTitleWidth), titleAt);
        place(picture("12701019"), {48, 270});
    } else {
        place(label(text("FACTION_MAIN_ITEM_TITLE_DEFAULT"), kTitle), titleAt).fit(kTitleWidth);
    }
    // Both labels start empty and must exist before the status is shown below, since showOpenTime
    // and showCurrentStatus write into them.
    phase_ = place(label("", kPhase), {117, 65}, Tag::Phase);
    time_ = place(label("", kTime), {117, 45}, Tag::Time);
    const DongTianIconInfo row = getFactionResInfo(area.areaId);
    if (!row.normalPicture.empty()) {
        place(picture(row.normalPicture), {113, 135}).scale(kArtScale);
    }
    area.phase == GuildWarPhase::Idle ? showOpenTime(row) : showCurrentStatus();
    observe(kGuildWarEvent, &FactionMainItemUiLayer::onRefreshed);
    return true;
}

void FactionMainItemUiLayer::setParentDelegate(engine::Node* node) {
    // The cast gives null for a node that is not the lobby, and a tap that would enter the area
    // then does nothing.
    lobby_ = dynamic_cast<FactionChoseUiLayer*>(node);
}

// Reads the whole table on each call and picks one row. An unknown id gives a default row, whose
// empty picture name makes init leave the picture out.
DongTianIconInfo FactionMainItemUiLayer::getFactionResInfo(int areaId) {
    std::map<int, DongTianIconInfo> rows;
    SQLquery::getFactionFightingAllResInfo(rows);
    const auto row = rows.find(areaId);
    return row == rows.end() ? DongTianIconInfo{} : row->second;
}

std::string FactionMainItemUiLayer::getStrTimeFromInt(int seconds) {
    // Splits seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5. Hours are not wrapped
    // into days, so 90000 gives 25 hours.
    return text("FACTION_MAIN_ITEM_TIME", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void FactionMainItemUiLayer::showOpenTime(const DongTianIconInfo& row) {
    const std::string_view key = weekdayKey(row.beginTime);
    const std::string day = key.empty() ? "" : text(key);
    phase_->setText(text("FACTIONFIGHTING_BID_TIME", day));
    // Minutes and hours are padded to two digits, so a start at 19 and 5 reads 19:05 after the
    // day.
    time_->setText(formatText("%s:%02d:%02d~%02d:%02d", day, row.bidStartHour, row.bidStartMinute, row.bidEndHour,
                              row.bidEndMinute));
    time_->setVisible(true);
}

void FactionMainItemUiLayer::showCurrentStatus() {
    const AreaCardLook* look = areaCardLook(static_cast<int>(area_.phase));
    if (!look) return;
    phase_->setText(text(look->phaseKey));
    time_->setVisible(look->countsDown);
    // A phase without a time must also stop the countdown that an earlier phase may have left
    // running.
    if (!look->countsDown) return unschedule(&FactionMainItemUiLayer::showInfoSchedule);
    // Each refresh starts again from the server's seconds, which corrects any drift of the local
    // clock.
    countdown_ = static_cast<float>(area_.secondsLeft);
    time_->setText(getStrTimeFromInt(std::max(area_.secondsLeft, 0)));
    schedule(&FactionMainItemUiLayer::showInfoSchedule);
}

void FactionMainItemUiLayer::showInfoSchedule(float dt) {
    // With 5 seconds left, the text reaches zero after 5 seconds and the request goes out after
    // about 6, because -0.9 still truncates to zero and -1.0 does not.
    countdown_ -= dt;
    // Once it has fallen a whole second below zero, so that a phase that ends at 0 is over on the server too.
    if (std::trunc(countdown_) < 0 && countsDown(area_.phase)) {
        countdown_ = 0;
        // Stopping here keeps the request to one per countdown; without it, later ticks could ask
        // again. The next status with a countdown schedules it anew.
        unschedule(&FactionMainItemUiLayer::showInfoSchedule);
        network().postUpdateFacFtingGetAreaStatus();
    }
    time_->setText(getStrTimeFromInt(static_cast<int>(std::max(countdown_, 0.0f))));
}

void FactionMainItemUiLayer::onRefreshed(const NotifyData* event) {
    if (!event || !event->is(GuildWarEvent::AreasRefreshed)) return;
    const auto* areas = event->as<FactionStatusInfo>();
    if (!areas) return;
    const auto mine = std::ranges::find(areas->areas, area_.areaId, &FactionFightingAreaStatusInfo::areaId);
    // A refresh that does not list this area leaves the card as it is.
    if (mine == areas->areas.end()) return;
    area_.holderName = mine->holderName;
    area_.phase = mine->phase;
    area_.secondsLeft = mine->secondsLeft;
    if (area_.phase != GuildWarPhase::Idle) showCurrentStatus();
}

bool FactionMainItemUiLayer::onTouchBegan(const engine::Touch&) {
    // Clearing first keeps at most one highlight on the card, even if an earlier touch left one
    // behind.
    removeChildByTag(Tag::Highlight);
    place(picture("12701020"), {107, 150}, Tag::Highlight).z(1);
    return true;
}

void FactionMainItemUiLayer::onTouchCancelled(const engine::Touch&) {
    removeChildByTag(Tag::Highlight);
}

void FactionMainItemUiLayer::onTouchEnded(const engine::Touch&) {
    removeChildByTag(Tag::Highlight);
    // A guild that holds an area may not bid for another one; every other phase of every area is open to all.
    if (holdsNoArea_ || area_.phase != GuildWarPhase::Bidding) {
        if (lobby_) lobby_->onEnterUiLayer(area_.areaId);
        return;
    }
    showTipOf("FACTIONFIGHTING_FACTION_IS_OCCUPY");
}

}  // namespace oblin
