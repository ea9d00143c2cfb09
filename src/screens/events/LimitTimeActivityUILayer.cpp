/*
 * Shows a window of activity tabs and, inside it, a page where up to three funds can be bought.
 * The window selects its first tab, asks the server for that activity, and builds a new page from
 * every Info answer. A purchase goes from a fund's button through a confirmation dialog to the
 * request, and its answer returns as a Bought event that settles the button remembered in chosen_.
 * The page works on its own copy of the fund data, which the minute timer and successful purchases
 * change.
 */
#include "screens/events/LimitTimeActivityUILayer.h"

#include <algorithm>

#include "base/Text.h"
#include "model/activity/NewServerRows.h"
#include "net/NetworkManager.h"
#include "screens/common/TimeWords.h"
#include "screens/events/ClaimButton.h"
#include "screens/events/EventFrame.h"
#include "screens/events/EventGoods.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr int kFundPage = 0;
constexpr int kFundTipTag = 119;
constexpr int kNotOpen = -1;
constexpr int kFundKind = 1;
// Seconds. It is both the timer's interval and the amount taken off at each tick, so the two
// cannot drift apart.
constexpr float kStep = 60;
constexpr TextStyle kFundText{"ArialRoundedMTBold", 17};
constexpr TextStyle kDescription{"ArialRoundedMTBold", 15, {238, 231, 205}};
// One wording for each place on the page. purchasesText indexes this without a check, so it must
// hold at least kMostFunds entries.
constexpr std::string_view kPurchaseWords[] = {"TIME_LIMIT_ACTIVITY_FUND_GAIN_RATE_SMALL",
                                               "TIME_LIMIT_ACTIVITY_FUND_GAIN_RATE_MIDDLE",
                                               "TIME_LIMIT_ACTIVITY_FUND_GAIN_RATE_BIG"};

constexpr ResultTip kBuyTips[] = {
    {1, "TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_YUANBO_NOT_ENOUGH"},
    {8, "TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_ERRO"},
    {11, "TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_VIP"},
    {4300, "TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_FULL_COUNT"},
    {4301, "TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_TIME_OUT"},
};

std::string purchasesText(std::size_t fund, int count) {
    return formatText(text(kPurchaseWords[fund]), count);
}

// A row of the description.
class DescriptionRow : public kit::UiObject {
public:
    bool init(const std::string& line) {
        setSize({522, 22});
        setAnchor(kMiddle);
        place(this, label(line, kDescription), {5, 5}).anchor(kLeftMiddle);
        return true;
    }
};

}  // namespace

bool LimitAcitityFundItem::init() {
    info_.secondsLeft = std::max(info_.secondsLeft, 0);
    // The button and label arrays have kMostFunds places and uiSetup fills them by index, so
    // surplus funds must be cut before it runs.
    if (info_.steps.size() > kMostFunds) info_.steps.resize(kMostFunds);
    setSize({800, 480});
    uiSetup();
    // The window observes the same event: it acts on Info, this page on Bought.
    observe(kFundEvent, &LimitAcitityFundItem::onBought);
    return true;
}

void LimitAcitityFundItem::uiSetup() {
    place(picture("14501018"), {504, 375});
    place(picture("13201014"), {354, 315});
    place(picture("14501006"), {284, 315});
    place(picture("14501011"), {504, 301});
    place(picture("14501011"), {504, 214});
    place(picture("14501022"), {660, 197});

    kit::UiListBox* description =
        place(kit::UiListBox::createWithSize({533, 83}, 0, kit::UiStyleEnum::Vertical), {494, 258});
    description->setItemAlignment(kit::UiListBox::Alignment::Center);
    // Each piece between bars becomes a row, and empty pieces are dropped: "a||b" gives two rows.
    for (const std::string& piece : splitText(info_.description, "|", Pieces::DropEmpty)) {
        description->addItem(engine::create<DescriptionRow>(piece));
    }
    showTimeLeft();
    schedule(&LimitAcitityFundItem::updateTimeSchedule, kStep);

    for (std::size_t i = 0; i < info_.steps.size(); ++i) {
        const FundDetailInfo& fund = info_.steps[i];
        // Columns are 113 apart, so the three tip buttons stand at x 296, 409 and 522.
        const float x = 113 * static_cast<float>(i);
        place(darkButton("14501020"), {x + 296, 174}, 111 + static_cast<int>(i)).onPress([this, i] { showFundTip(i); });
        place(label(formatText(text("TIME_LIMIT_ACTIVITY_FUND_GAIN_RATE"), fund.gainPercent), kFundText),
              {x + 295, 149});
        const ClaimLook look{.button = {"9901010"}, .caption = "14501021", .stamp = {}};
        buyButtons_[i] = place(
            ClaimButton::create([id = fund.id] { network().postBuyFundAward(id, 1); }, ClaimButton::Wait::Layer, look),
            {x + 299, 111}, 114 + static_cast<int>(i));
        buyButtons_[i]->setEnabled(true);
        // A press only opens the confirmation. The request given to create above goes out when the
        // dialog's confirmation calls request().
        buyButtons_[i]->setCheck([this, i] {
            buy(i);
            return false;  // the dialog sends it
        });
        purchases_[i] = place(label(purchasesText(i, fund.purchases), kFundText),
                              {630, 171 - 23 * static_cast<float>(i)}, 117 + static_cast<int>(i))
                            .anchor(kLeftMiddle);
    }
}

void LimitAcitityFundItem::showTimeLeft() {
    const TimeSplit split = splitTime(info_.secondsLeft, MinuteRounding::Down);
    // The label is rebuilt for each new time, so the old one must go first or the two texts would
    // overlap.
    if (timeLeft_) timeLeft_->removeFromParent();
    timeLeft_ =
        place(label(formatText(text("TIME_LIMIT_ACTIVITY_ITEM_LEAVE_TIME"), split.days, split.hours, split.minutes),
                    kTimeLeftStyle),
              {450, 58}, 120);
}

// From 150 seconds the ticks give 90 and 30, then -30 stops the timer and the label keeps its last
// text.
void LimitAcitityFundItem::updateTimeSchedule(float) {
    info_.secondsLeft -= static_cast<int>(kStep);
    if (info_.secondsLeft < 0) return unschedule(&LimitAcitityFundItem::updateTimeSchedule);
    showTimeLeft();
}

void LimitAcitityFundItem::showFundTip(std::size_t fund) {
    removeSceneTip(tip_);
    // The check follows the removal, so an index without a fund still closes the open tip.
    if (fund >= info_.steps.size()) return;
    std::vector<std::pair<std::string, Color>> lines;
    for (const std::string& line : splitText(info_.steps[fund].tip, "|")) lines.emplace_back(line, kWhite);
    showSceneTip(tip_, lines, {400, 290}, kFundTipTag);
}

void LimitAcitityFundItem::buy(std::size_t fund) {
    removeSceneTip(tip_);
    // Both the dialog's confirmation and the server's answer find their button through this index,
    // so it has to be set before the dialog opens.
    chosen_ = fund;
    showDialogWidget(info_.steps[fund].price, info_.steps[fund].gainPercent);
}

void LimitAcitityFundItem::showDialogWidget(int yuanbao, int rate) {
    const std::string question =
        formatText(text("TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_COST_YUANBO_TIP"), yuanbao, fundGain(yuanbao, rate));
    confirm(question, [this] { buyButtons_[chosen_]->request(); });
}

void LimitAcitityFundItem::onBought(const NotifyData* data) {
    if (!data || !data->is(FundEvent::Bought)) return;
    const auto* purchase = data->as<FundPurchase>();
    const bool granted = purchase && purchase->result == 0;
    // answered is called even when the event has no payload; only then does a missing purchase end
    // the handling. Success passes Again too, as a fund can be bought more than once.
    if (!buyButtons_[chosen_] || !buyButtons_[chosen_]->answered(ClaimButton::After::Again) || !purchase) return;
    if (!granted) {
        showResultTip(purchase->result, kBuyTips);
        return;
    }
    showTipOf("TIME_LIMIT_ACTIVITY_ITEM_FUND_BUY_SUCCESS");
    // The answer names a fund by its place on the page, from 1.
    const int place = purchase->id - 1;
    // Id 2 updates the second label, while id 0 gives -1 and is dropped, like an id beyond the
    // funds shown.
    if (place < 0 || place >= static_cast<int>(info_.steps.size())) return;
    FundDetailInfo& fund = info_.steps[static_cast<std::size_t>(place)];
    purchases_[place]->setText(purchasesText(static_cast<std::size_t>(place), ++fund.purchases));
}

void LimitAcitityFundItem::onDispose() {
    // tip_ is only a weak handle, so letting it go with the page would not close the tip.
    removeSceneTip(tip_);
}

bool LimitTimeActivityUILayer::init() {
    const EventFrame frame = buildEventFrame(*this, "14501017", false);
    frame.close->setOnPress([this] { removeFromParent(); });
    kit::UiListBox* tabList = addTabList(this, 129);
    for (const FundItemInfo& activity : list_.funds) {
        const std::string caption =
            text(activity.kind == kFundKind ? "TIME_LIMIT_ACTIVITY_ITEM_FUND" : "TIME_LIMIT_ACTIVITY_ITEM_NOT_OPEN");
        auto tab = engine::create<EventTab>(caption, EventTab::Press::CancelSelects,
                                            [this, kind = activity.kind] { childDelegate(kind); });
        tab->setEnable(activity.kind != kNotOpen);
        tabs_.emplace_back(activity.kind, tab.get());
        tabList->addItem(tab);
    }
    observe(kFundEvent, &LimitTimeActivityUILayer::onFundEvent);
    // Without activities there is no first tab to press and nothing to request; the empty frame
    // stays open.
    if (tabs_.empty()) return true;
    tabs_.front().second->clickSelctItem();
    network().postGetFundInfo(list_.funds.front().kind);
    return true;
}

void LimitTimeActivityUILayer::childDelegate(int kind) {
    // Pressing a tab that is not open keeps the earlier choice, and the loop below puts the
    // highlight back on it.
    if (kind != kNotOpen) selected_ = kind;
    for (const auto& [each, tab] : tabs_) tab->setSelectStatus(each != kNotOpen && each == selected_);
}

void LimitTimeActivityUILayer::onFundEvent(const NotifyData* data) {
    if (!data || !data->is(FundEvent::Info)) return;
    const auto* info = data->as<FundInfo>();
    if (!info) return;
    // The old page goes first, so a repeated answer replaces it instead of stacking a second one
    // on top.
    removeChildByTag(kFundPage);
    place(engine::create<LimitAcitityFundItem>(*info), {}, kFundPage);
}

}  // namespace oblin
