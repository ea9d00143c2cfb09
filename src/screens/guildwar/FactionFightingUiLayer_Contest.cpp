/*
 * Turns the server's answers into one of two views. init builds the widgets, most of them hidden,
 * and asks for the panel; a BiddingPanel or BettingPanel answer then sets the mode, shows what
 * belongs to it and asks for the player's guild role, which settles the bid buttons. While bidding
 * or betting is open, update asks for the panel again ten seconds after each answer. Bids, bets
 * and entry are requests whose results return through onWarEvent; a successful entry rewrites the
 * player's map and waits for kGuildWarMapSwitched before the battlefield opens.
 */
#include "screens/guildwar/FactionFightingUiLayer_Contest.h"

#include "base/CommonUtils.h"
#include "core/Ladder.h"
#include "core/SceneManager.h"
#include "engine/draw/ColorLayer.h"
#include "model/goods/SQLquery.h"
#include "model/guild/Faction.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/guildwar/WarTables.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/guildwar/AuctionQueryDialog.h"
#include "screens/guildwar/FactionChoseUiLayer.h"
#include "screens/guildwar/FactionFightingAuctionInfo_ListBoxWidget.h"
#include "screens/guildwar/WarHelpPanel.h"
#include "ui/Layout.h"
#include "ui/widgets/TimerWidget.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;
using Tag = FactionFightingUiLayer_Contest::Tag;
using Mode = FactionFightingUiLayer_Contest::Mode;

constexpr int kYuanbaoBet = 1;
constexpr int kChipBet = 2;
constexpr float kRefreshSeconds = 10;
constexpr Vec2 kActionAt{593, 57};
// Index 0 is side 1 here and in the other arrays kept per side, while side numbers such as
// winningSide count from 1.
constexpr std::array<Vec2, 2> kEmblemAt{{{86, 165}, {290, 165}}};
constexpr float kRowY[] = {290, 252, 214, 176};
constexpr float kOwnRowY = 138;
constexpr float kRankX = 393;
constexpr float kNameX = 459;
constexpr float kAmountX = 542;
constexpr float kTimeX = 622;
// Guild names are typed by players: read whole, over two lines and smaller where they must, inside the row.
constexpr Size kNamePlace{84, 34};
constexpr Size kOwnNamePlace{84, 28};  // inside the own row's plate
// Dims the lobby behind the screen.
constexpr std::uint8_t kShadeAlpha = 150;
constexpr TextStyle kCell = regular(14);
constexpr TextStyle kTopName = bold(17).outlined();
constexpr float kTopNameWidth = 130;
constexpr float kSideNameWidth = 128;  // inside the plate's pointed ends
// The bid messages' list and its paging.
constexpr Size kMessagesSize{353, 342};
constexpr float kMessageStep = 50;
constexpr int kMessagesPerPage = 10;
constexpr float kDialogDrop = 45;

constexpr ResultTip kBidTips[] = {{1, "FACTIONFIGHTING_ERROR_1"},       {2, "FACTIONFIGHTING_ERROR_2"},
                                  {3201, "FACTIONFIGHTING_ERROR_3201"}, {3209, "FACTIONFIGHTING_ERROR_3209"},
                                  {3211, "FACTIONFIGHTING_ERROR_3211"}, {3212, "FACTIONFIGHTING_ERROR_3212"},
                                  {0, "FACTIONFIGHTING_BID_SUCCESS"}};
constexpr ResultTip kBetTips[] = {{0, "FACTIONFIGHTING_BET_SUCCESS"},
                                  {1, "FACTIONFIGHTING_ERROR_1"},
                                  {2, "FACTIONFIGHTING_ERROR_2"},
                                  {3203, "FACTIONFIGHTING_ERROR_3203"},
                                  {3205, "FACTIONFIGHTING_ERROR_3205"},
                                  {3213, "FACTIONFIGHTING_ERROR_RET_YB_BETFULL"},
                                  {3214, "FACTIONFIGHTING_ERROR_RET_FREE_BETUSED"}};
// The refusals after which the player may press enter again; any other leaves the button locked.
constexpr ResultTip kEntryRefusals[] = {{3202, "FACTIONFIGHTING_ERROR_3202"}, {3204, "FACTIONFIGHTING_ERROR_3204"}};

constexpr std::string_view kRankBadges[] = {"12701002", "12701003", "12701004", "12701013"};
constexpr std::string_view kEmblems[] = {"900163", "900164"};

// Inclusive at both ends, and dependent on GuildWarPhase being declared in the order in which the
// phases follow each other.
bool isPhase(GuildWarPhase phase, GuildWarPhase from, GuildWarPhase to) {
    return phase >= from && phase <= to;
}

}  // namespace

// Only the own row has a rank label to write; the rows of the table have a null rank and carry
// fixed numerals from buildStandings. namePlace differs as well: the own row's is 28 high, the
// others' 34.
void FactionFightingUiLayer_Contest::StandingRow::show(const FactionBidInfo& bid, bool withRank) const {
    if (withRank && rank) rank->setText(std::to_string(bid.rank));
    setFittedPlayerText(*name, bid.name, kCell, namePlace);
    amount->setText(std::to_string(bid.amount));
    time->setText(Helper::convertCalendarTimeToStr(bid.time, Helper::kTimeOfDay));
}

// The order matters. The event handlers use the labels and pictures without null checks, so all of
// them are built before the observers are registered, and the observers stand before the first
// request so that its answer is not missed.
bool FactionFightingUiLayer_Contest::init(int areaId) {
    areaId_ = areaId;
    setSize(kSize);
    setTouchPriority(Button::kTouchPriority);
    setTouchEnabled(true);
    buildFrame();
    buildStandings();
    buildSides();
    buildButtons();
    observe(kGuildWarEvent, &FactionFightingUiLayer_Contest::onWarEvent);
    observe(kFactionEvent, &FactionFightingUiLayer_Contest::onGuildEvent);
    observe(kGuildWarMapSwitched, &FactionFightingUiLayer_Contest::onMapSwitched);
    prices_ = readChipPrices();
    network().postFacFtingOpenMianUi(areaId_);
    return true;
}

// Leaves equal margins: a window 160 wider than the panel puts it 80 in. buildFrame shifts the
// shade back by the same amounts, so the shade covers the window only when the screen is placed by
// this method.
void FactionFightingUiLayer_Contest::setPositionToCenterAnchorZero() {
    const Size window = Helper::visibleSize();
    setPosition({(window.width - kSize.width) / 2, (window.height - kSize.height) / 2});
}

void FactionFightingUiLayer_Contest::buildFrame() {
    // Placed at the panel's corner, the shade reaches to the window's.
    const Size window = Helper::visibleSize();
    place(engine::create<engine::ColorLayer>(kBlack.withAlpha(kShadeAlpha), window),
          {-(window.width - kSize.width) / 2, -(window.height - kSize.height) / 2})
        .z(-1);
    place(nineSlice("9905028", {kSize.width, 409})).anchor(kLeftBottom);
    place(picture("20000/12701009.png"), {341, 215});
    place(button(kCloseButton), {675, 430}, Tag::Close);
    if (const std::string title = SQLquery::getFactionFightingBaseStr(areaId_, SQLquery::BattlefieldColumn::TitleRes);
        !title.empty()) {
        place(picture(title), {341, 427});
    }
    place(darkButton("9905121"), {43, 374}, Tag::Help).hidden();
    place(picture("12701008"), {515, 378});
    place(picture("12701001"), {515, 378});
    topNames_[0] = place(label("", kTopName), {444, 378});
    topNames_[1] = place(label("", kTopName), {587, 378});
    bidCaption_ = place(picture("9805430"), {69, 381}).hidden();
    // This caption and the next stand on the same spot, as do their clocks in setClock, so
    // showBetting takes the bidding pair away.
    bidClockCaption_ = place(picture("9805471"), {441, 96}).hidden();
    betClockCaption_ = place(picture("9805472"), {441, 96}).hidden();
    phaseCaption_ = place(picture("9805431"), {139, 378}).hidden();
}

void FactionFightingUiLayer_Contest::buildStandings() {
    constexpr std::string_view kHeadings[] = {"9805422", "9805424", "9805425", "9805423"};
    constexpr float kColumns[] = {kRankX, kNameX, kAmountX, kTimeX};
    for (std::size_t column = 0; column < std::size(kHeadings); ++column) {
        place(picture(kHeadings[column]), {kColumns[column], 331});
    }
    const auto cells = [&](float y, const TextStyle& style, Size namePlace) {
        return StandingRow{.namePlace = namePlace,
                           .rank = nullptr,
                           .name = place(label("", style), {kNameX, y}),
                           .amount = place(label("", style), {kAmountX, y}),
                           .time = place(label("", style), {kTimeX, y})};
    };
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const float y = kRowY[row];
        place(picture(kRankBadges[row]), {kRankX, y});
        // The numeral is the row's index plus one and is not rewritten later, so showStandings
        // relies on the bids arriving in rank order.
        place(label(static_cast<int>(row) + 1, bold(15).outlined()), {kRankX, y});
        rows_[row] = cells(y, kCell, kNamePlace);
        if (row + 1 < rows_.size()) {
            // The divider stands halfway between two rows, for the first pair at (290 + 252) / 2 =
            // 271. The last row gets none, as kRowY has no further entry to read.
            place(picture("9905039"), {515, (y + kRowY[row + 1]) / 2}).scale(5, 1);
        }
    }
    ownPlate_ = place(picture("12701011"), {515, 141}).hidden();
    ownRow_ = cells(kOwnRowY, kCell.colored(kGreen), kOwnNamePlace);
    ownRow_.rank = place(label("", kCell.colored(kGreen)), {kRankX, kOwnRowY});
}

void FactionFightingUiLayer_Contest::buildSides() {
    versus_ = place(picture("12701005"), {189, 237}).hidden();
    for (int side = 0; side < 2; ++side) {
        const Vec2 at = kEmblemAt[static_cast<std::size_t>(side)];
        emblemFrames_[side] = place(picture("9905093"), at).hidden();
        place(darkButton(kEmblems[side]), at, side == 0 ? Tag::Side1 : Tag::Side2).hidden();
        markers_[side] = place(picture("9905101"), at + Vec2{0, 7}).z(1).hidden();
        chipIcons_[side] = place(picture("900162"), {at.x - 27, 122}).hidden();
        totals_[side] = place(label("0", bold(15, kYellow).outlined()), {at.x - 7, 122}).anchor(kLeftMiddle).hidden();
        sidePlates_[side] = place(picture("12701018"), {at.x, 100}).hidden();
        // This text stands in for the side's name while there are fewer bids than sides;
        // showBetting overwrites it only for a side that has a bid.
        sideNames_[side] = place(label(text("FACTIONFIGHTING_ERROR_SHOW_LABEL"), bold(15).outlined()), {at.x, 100})
                               .fit(kSideNameWidth)
                               .hidden();
    }
    winnerEmblem_ = place(picture("9905094"), {189, 330}).hidden();
    winnerPlate_ = place(picture("12701018"), {189, 285}).hidden();
    winnerName_ = place(label("", bold(16, kYellow).outlined()), {189, 285}).hidden();
}

void FactionFightingUiLayer_Contest::buildButtons() {
    // Bid, add and enter share one spot, and the two bet buttons of each side share another, so
    // whoever shows one has to hide the others there.
    place(Button::create({}, kDialogButton, "9805495", "9805495", "9805420"), kActionAt, Tag::Bid).hidden();
    place(Button::create({}, kDialogButton, "9805496", "9805496", "9805418"), kActionAt, Tag::AddYuanbao).hidden();
    place(button(kDialogButton, "9805222"), kActionAt, Tag::Enter).hidden();
    for (int side = 0; side < 2; ++side) {
        const Vec2 at{kEmblemAt[static_cast<std::size_t>(side)].x, 57};
        place(button(kDialogButton, "9805497"), at, side == 0 ? Tag::ChipBet1 : Tag::ChipBet2).hidden();
        place(button(kDialogButton, "9805498"), at, side == 0 ? Tag::YuanbaoBet1 : Tag::YuanbaoBet2).hidden();
    }
}

// A tag without a child is passed over, so callers need not know whether that node exists.
void FactionFightingUiLayer_Contest::show(Tag tag, bool shown) {
    if (engine::Node* node = childByTag<engine::Node>(tag)) node->setVisible(shown);
}

// ---- The server's answers.

void FactionFightingUiLayer_Contest::onWarEvent(const NotifyData* event) {
    if (!event) return;
    switch (event->type<GuildWarEvent>()) {
        case GuildWarEvent::BiddingPanel:
            if (const auto* panel = event->as<FacFtingUiBidInfo>()) showBidding(*panel);
            return;
        case GuildWarEvent::BettingPanel:
            if (const auto* panel = event->as<FacFtingUiBetInfo>()) showBetting(*panel);
            return;
        case GuildWarEvent::Bid:
            if (const auto* result = event->as<int>()) onBidAnswered(*result);
            return;
        case GuildWarEvent::BidMessages:
            if (const auto* messages = event->as<BidMessages>()) addMessages(*messages);
            return;
        case GuildWarEvent::Bet:
            if (const auto* bet = event->as<FacFigBetInfo>()) onBetAnswered(*bet);
            return;
        case GuildWarEvent::Entered:
            if (const auto* result = event->as<int>()) onEntered(*result);
            return;
        // The area list answers the lobby; the rank comes with the guild's answer.
        default: return;
    }
}

void FactionFightingUiLayer_Contest::onGuildEvent(const NotifyData* event) {
    if (!event || !event->is(FactionEvent::MyRole)) return;
    if (const auto* role = event->as<FactionRole>()) applyRole(*role);
}

void FactionFightingUiLayer_Contest::showBidding(const FacFtingUiBidInfo& panel) {
    ownBid_ = panel.ownBid;
    ownRank_ = panel.ownBid.rank;
    // Without time left no clock is started, and the caption below goes by whether a clock stands,
    // not by this number.
    if (panel.secondsLeft > 0) setClock(Tag::BidClock, panel.secondsLeft);
    refreshEvery10Seconds(true);

    mode_ = Mode::Bidding;
    // The list is made anew for each panel because addMessages only appends; kept, it would repeat
    // bids that an earlier panel had already brought.
    removeChild(messages_);
    messages_ =
        place(kit::UiListBox::createWithSize(kMessagesSize, kMessageStep, kit::UiStyleEnum::Vertical), {189, 196})
            .anchor(kMiddle);
    messages_->setTouchMoveDelegate(this, kMessageStep, kMessagesPerPage, kMessagesSize.height, 0, 1);
    // applyRole combines the role with mode_ and ownBid_, so both are stored before the role is
    // asked for.
    network().postFactionGetMyRole();

    showStandings(panel.bids, panel.ownBid);
    bidCaption_->setVisible(true);
    bidClockCaption_->setVisible(childByTag<TimerWidget>(Tag::BidClock) != nullptr);
    addMessages(panel.messages);
}

void FactionFightingUiLayer_Contest::showStandings(const std::vector<FactionBidInfo>& bids, const FactionBidInfo& own) {
    // Rows beyond the number of bids keep what they had: with two bids on the first showing, the
    // third and fourth stay blank.
    for (std::size_t row = 0; row < rows_.size() && row < bids.size(); ++row) rows_[row].show(bids[row], false);
    for (std::size_t top = 0; top < topNames_.size() && top < bids.size(); ++top) {
        setShrunkPlayerText(*topNames_[top], bids[top].name, kTopName, kTopNameWidth);
    }
    // A negative rank stands for no bid of the player's own guild; 0 still shows the row.
    const bool hasBid = own.rank >= 0;
    if (hasBid) ownRow_.show(own, true);
    showOwnRow(hasBid);
}

void FactionFightingUiLayer_Contest::showOwnRow(bool shown) {
    for (engine::Node* cell :
         {static_cast<engine::Node*>(ownRow_.rank), static_cast<engine::Node*>(ownRow_.name),
          static_cast<engine::Node*>(ownRow_.amount), static_cast<engine::Node*>(ownRow_.time), ownPlate_}) {
        cell->setVisible(shown);
    }
}

void FactionFightingUiLayer_Contest::addMessages(const BidMessages& messages) {
    // The list is null until the first bidding panel, so messages that come before it are dropped.
    if (!messages_) return;
    for (const SelfFactionBidMessageInfo& message : messages) {
        if (auto row = FactionFightingAuctionInfo_ListBoxWidget::create(message)) messages_->addItem(row);
        // Moves on with each message, so that onTouchMoveDelegate asks from the last one received.
        lastMessageKey_ = message.key;
    }
}

// bidButtonsFor may also answer Keep for a button, which leaves it as it was instead of hiding it.
void FactionFightingUiLayer_Contest::applyRole(int role) {
    const BidButtons buttons = bidButtonsFor(role, mode_ == Mode::Bidding, ownBid_.amount);
    const auto turn = [this](Tag tag, Turn how) {
        if (how != Turn::Keep) show(tag, how == Turn::On);
    };
    turn(Tag::Bid, buttons.bid);
    turn(Tag::AddYuanbao, buttons.add);
    if (buttons.hideOwnRow) showOwnRow(false);
    if (buttons.leaderNotBid) showTipOf("FACTIONFIGHTING_LEADER_NOT_BID");
}

void FactionFightingUiLayer_Contest::showBetting(const FacFtingUiBetInfo& panel) {
    if (panel.phase == GuildWarPhase::Ended) showTipOf("FACTIONFIGHTING_TIPS_ACTIVITY_END");
    ownBid_ = panel.ownBid;
    ownRank_ = panel.ownBid.rank;
    showStandings(panel.bids, panel.ownBid);

    // The phase clock is set only while no side has won. The bet clock removed here is set again
    // below where betting is still allowed.
    if (isPhase(panel.phase, GuildWarPhase::Betting, GuildWarPhase::Entry) && panel.winningSide == 0) {
        phaseCaption_->setVisible(true);
        setClock(Tag::PhaseClock, panel.secondsLeft);
        removeChildByTag(Tag::BetClock);
    }
    for (std::size_t side = 0; side < 2; ++side) {
        sidePlates_[side]->setVisible(true);
        sideNames_[side]->setVisible(true);
        if (side < panel.bids.size()) {
            setShrunkPlayerText(*sideNames_[side], panel.bids[side].name, bold(15).outlined(), kSideNameWidth);
        }
    }

    show(Tag::Help, panel.mayBet);
    betClockCaption_->setVisible(panel.mayBet);
    // One chip or more offers the free bet on both sides, none offers the paid one. A player who
    // may not bet sees none of the four buttons.
    if (panel.mayBet) {
        showChipButtons(panel.chips >= 1);
        setClock(Tag::BetClock, panel.betSecondsLeft);
        yuanbaoBets_ = panel.yuanbaoBets;
    } else {
        for (const Tag tag : {Tag::ChipBet1, Tag::ChipBet2, Tag::YuanbaoBet1, Tag::YuanbaoBet2}) show(tag, false);
        removeChildByTag(Tag::BetClock);
    }
    // Without the right to bet the regular refresh stops, and the next request comes from the
    // phase clock running out.
    refreshEvery10Seconds(panel.mayBet);
    showTotals(panel.firstTotal, panel.secondTotal);

    const bool isSide = ownRank_ >= 1 && ownRank_ <= 5;
    // All three conditions are needed: an own rank of 1 to 5, a phase from Betting to Fight, and
    // the panel's mayEnter. A guild without a bid has a rank below 0 and gets no button.
    show(Tag::Enter, isSide && isPhase(panel.phase, GuildWarPhase::Betting, GuildWarPhase::Fight) && panel.mayEnter);

    if (const std::string winner = winnerName(panel); !winner.empty()) {
        winnerPlate_->setVisible(true);
        setShrunkPlayerText(*winnerName_, winner, bold(16, kYellow).outlined(), kSideNameWidth);
        winnerName_->setVisible(true);
        removeChild(winnerEmblem_);
        // winningSide counts from 1, so side 2 takes kEmblems[1]. The index depends on winnerName
        // giving a name only when winningSide is 1 or 2.
        winnerEmblem_ = place(picture(kEmblems[panel.winningSide - 1]), {189, 330}).get();
    }

    mode_ = Mode::Betting;
    // The bidding view is put away with every betting panel, since the first one may arrive while
    // that view is still up. The message list is hidden, not removed, so messages_ stays valid.
    bidCaption_->setVisible(false);
    bidClockCaption_->setVisible(false);
    show(Tag::Bid, false);
    show(Tag::AddYuanbao, false);
    removeChildByTag(Tag::BidClock);
    if (messages_) messages_->setVisible(false);
    versus_->setVisible(true);
    for (std::size_t side = 0; side < 2; ++side) emblemFrames_[side]->setVisible(true);
    show(Tag::Side1, true);
    show(Tag::Side2, true);
    network().postFactionGetMyRole();
}

void FactionFightingUiLayer_Contest::showTotals(int first, int second) {
    const int sums[] = {first, second};
    for (std::size_t side = 0; side < 2; ++side) {
        totals_[side]->setText(std::to_string(sums[side]));
        totals_[side]->setVisible(true);
        chipIcons_[side]->setVisible(true);
    }
}

void FactionFightingUiLayer_Contest::showChipButtons(bool chips) {
    show(Tag::ChipBet1, chips);
    show(Tag::ChipBet2, chips);
    show(Tag::YuanbaoBet1, !chips);
    show(Tag::YuanbaoBet2, !chips);
}

void FactionFightingUiLayer_Contest::onBidAnswered(int result) {
    showResultTip(result, kBidTips);
    // The fresh panel brings the new bid, the standings and the messages together, so nothing is
    // adjusted here.
    if (result == 0) network().postFacFtingOpenMianUi(areaId_);
}

void FactionFightingUiLayer_Contest::onBetAnswered(const FacFigBetInfo& bet) {
    showResultTip(bet.result, kBetTips);
    // A refused bet leaves the totals, the clock and the price as they were.
    if (bet.result != 0) return;
    showTotals(bet.firstTotal, bet.secondTotal);
    setClock(Tag::PhaseClock, bet.secondsLeft);
    // The count that the server charged by, so that the next question names the price it will charge.
    yuanbaoBets_ = bet.yuanbaoBets;
    // Each point shows one bet button at a time: the free chip is spent on either side.
    if (lastBetTag_ == static_cast<int>(Tag::ChipBet1) || lastBetTag_ == static_cast<int>(Tag::ChipBet2)) {
        showChipButtons(false);
    }
}

void FactionFightingUiLayer_Contest::onEntered(int result) {
    // showResultTip reports whether the code was in the table, so only the listed refusals release
    // the lock that onStartFighting set.
    if (showResultTip(result, kEntryRefusals)) {
        entering_ = false;
        return;
    }
    if (result != 0) return;
    CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
    war.activityEnded = false;
    // A new visit inherits nothing of the last one but the arrival just stored.
    war.fightResult = GuildWarFightResult::None;
    war.collisionCountdownStarted = false;
    war.collisionsEnabled = false;
    war.kickedOut = false;
    CPersonalInfo& me = player();
    // Both map ids are kept for a refused switch, and currentMapId is read for the way back before
    // it is overwritten. From map 5 with 3 before it, entering area 101 gives a current map of
    // 101, a previous one of 5 and a way back to 5; a refusal restores 5 and 3.
    mapBefore_ = me.currentMapId;
    previousMapBefore_ = me.previousMapId;
    war.returnSceneId = me.currentMapId;
    me.previousMapId = me.currentMapId;
    me.currentMapId = areaId_;
    // Marks the coming kGuildWarMapSwitched as the answer to this entry; onMapSwitched ignores one
    // that comes without the mark.
    switching_ = true;
    network().postFacFtingSwitchScene();
}

void FactionFightingUiLayer_Contest::onMapSwitched(const NetworkState* state) {
    if (!switching_ || !state) return;
    switching_ = false;
    if (state->ok()) {
        // The area has to be in the record before the scene is shown, since the battlefield's HUD
        // copies it in its init.
        CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
        war.areaId = areaId_;
        war.side = ownRank_;
        war.inWar = true;
        return scenes().showScene(SceneType::GuildWarPreparation, {}, true);
    }
    // Refused: the city stays the player's map and the way back, and he may try again.
    player().currentMapId = mapBefore_;
    player().previousMapId = previousMapBefore_;
    entering_ = false;
}

// ---- Clocks.

void FactionFightingUiLayer_Contest::setClock(Tag tag, int seconds) {
    removeChildByTag(tag);
    // A clock of nothing would finish in the next frame, and a refresh that brings the same would start it again.
    if (seconds <= 0) return;
    const Vec2 at = tag == Tag::PhaseClock ? Vec2{250, 378} : Vec2{553, 96};
    TimerWidget* clock = place(TimerWidget::createTimer(kGreen, 0.4f), at, tag).z(1);
    clock->setDelegate(this);
    clock->setTimer(seconds / 3600, seconds / 60 % 60, seconds % 60);
    clock->startTimer();
}

void FactionFightingUiLayer_Contest::onTimerFinished(engine::Node* clock) {
    switch (static_cast<Tag>(clock->tag())) {
        case Tag::BidClock:
            clock->removeFromParent();
            // The bid clock asks for a new panel only the first time it runs out; after that the
            // change comes with the ten-second refresh. The phase clock below asks each time.
            if (std::exchange(firstRefresh_, false)) network().postFacFtingOpenMianUi(areaId_);
            return;
        case Tag::PhaseClock:
            removeChildByTag(Tag::BetClock);
            network().postFacFtingOpenMianUi(areaId_);
            return;
        default: return;
    }
}

// Each call starts the ten seconds over, so a panel that arrives 4 seconds after the last one puts
// the next request 10 seconds after itself.
void FactionFightingUiLayer_Contest::refreshEvery10Seconds(bool on) {
    sinceRefresh_ = 0;
    on ? scheduleUpdate() : unscheduleUpdate();
}

void FactionFightingUiLayer_Contest::update(float dt) {
    sinceRefresh_ += dt;
    if (sinceRefresh_ < kRefreshSeconds) return;
    // Each answer schedules the next refresh.
    unscheduleUpdate();
    network().postFacFtingOpenMianUi(areaId_);
}

// ---- Touches.

bool FactionFightingUiLayer_Contest::onTouchBegan(const engine::Touch& touch) {
    closeWarHelp();
    tappedOutside_ = !containsWorldPoint(touch.location);
    // The touch is claimed outside the panel too, so that the end of a tap on the shade also comes
    // to onTouchEnded.
    return isShown();
}

// A tap on the dimmed lobby around the screen closes it, as one on the lobby's own close button would.
void FactionFightingUiLayer_Contest::onTouchEnded(const engine::Touch& touch) {
    // Both ends of the touch must lie outside: a drag that starts or ends on the panel does not
    // close the screen.
    if (std::exchange(tappedOutside_, false) && !containsWorldPoint(touch.location)) close();
}

void FactionFightingUiLayer_Contest::onButtondown(engine::Node* button) {
    closeWarHelp();
    switch (static_cast<Tag>(button->tag())) {
        case Tag::Close: return close();
        case Tag::Bid: return openAmountDialog(AuctionQueryDialog::kGuildBid);
        case Tag::AddYuanbao: return openAmountDialog(AuctionQueryDialog::kYuanbaoBid);
        case Tag::Enter: return onStartFighting();
        case Tag::Side1: return selectSide(1);
        case Tag::Side2: return selectSide(2);
        // The pressed tag is kept because onBetAnswered goes by it to tell whether the free chip
        // was spent.
        case Tag::ChipBet1: lastBetTag_ = button->tag(); return bet(kChipBet, 1);
        case Tag::ChipBet2: lastBetTag_ = button->tag(); return bet(kChipBet, 2);
        case Tag::YuanbaoBet1: lastBetTag_ = button->tag(); return askYuanbaoBet(1);
        case Tag::YuanbaoBet2: lastBetTag_ = button->tag(); return askYuanbaoBet(2);
        case Tag::Help: return showWarHelp(WarHelp::Betting, middleOf(this) + Vec2{0, 50});
        default: return;
    }
}

void FactionFightingUiLayer_Contest::close() {
    stopAllActions();
    // The lobby is reached before the removal, while parent() still leads to it. A parent of
    // another type is left alone.
    if (auto* lobby = dynamic_cast<FactionChoseUiLayer*>(parent())) lobby->showTitle(true);
    removeFromParent();
}

void FactionFightingUiLayer_Contest::openAmountDialog(int kind) {
    // One dialog at a time: pressing again, or choosing the other kind of bid, replaces the one
    // that is open.
    removeChildByTag(Tag::AmountDialog);
    // Low enough that a tip, which stands at seven tenths of the window's height, clears it.
    auto dialog = AuctionQueryDialog::create(kind, middleOf(this) - Vec2{0, kDialogDrop});
    if (!dialog) return;
    dialog->setMainUiDelegate(this);
    place(dialog, dialog->position(), Tag::AmountDialog).z(ladder::onHost::kDialog);
}

// Receives the amount from the dialog. The outcome comes back as a Bid event and is handled in
// onBidAnswered.
void FactionFightingUiLayer_Contest::AuctionQueryDelegate(int kind, int amount) {
    network().postFacFtingBid(areaId_, kind, amount);
}

void FactionFightingUiLayer_Contest::onTouchMoveDelegate(int) {
    network().postFacFtingUpdateBidingMessage(areaId_, lastMessageKey_);
}

void FactionFightingUiLayer_Contest::onStartFighting() {
    // A second press while the answer is pending does nothing. A listed refusal or a refused map
    // switch releases the lock.
    if (std::exchange(entering_, true)) return;
    network().postFacFtingIntoBattle(areaId_);
}

// Moves the marker and no more; a bet takes its side from the button pressed, not from
// selectedSide_.
void FactionFightingUiLayer_Contest::selectSide(int side) {
    selectedSide_ = side;
    markers_[0]->setVisible(side == 1);
    markers_[1]->setVisible(side == 2);
}

void FactionFightingUiLayer_Contest::bet(int kind, int side) {
    network().postFacFtingBet(areaId_, kind, side);
}

void FactionFightingUiLayer_Contest::askYuanbaoBet(int side) {
    // Nothing is sent until the player agrees to the price, which is worked out at the moment of
    // asking.
    confirm(text("FACTIONFIGHTING_COST_YUANBAO_FOR_CHIP", nextBetPrice()), [this, side] { bet(kYuanbaoBet, side); });
}

}  // namespace oblin
