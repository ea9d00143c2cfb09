/*
 * Shows the open activities as tabs and the entries of the chosen one as rows, and takes claims to
 * the server and back. A choice goes through childDelegate, which notes the kind and requests its
 * detail; showDetail then rebuilds the rows and restarts the countdown. A row's button sends the
 * row's kind and id, and onClaimed finds the row again by the id in the answer. rows_ holds plain
 * pointers to rows of the entry list, so the two must be emptied and filled together.
 */
#include "screens/events/GetBenefitMainLayer.h"

#include <algorithm>

#include "base/Text.h"
#include "model/goods/BagView.h"
#include "net/NetworkManager.h"
#include "screens/common/TimeWords.h"
#include "screens/events/ClaimButton.h"
#include "screens/events/EventFrame.h"
#include "screens/events/EventGoods.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr Size kRow{530, 83};
constexpr float kIconStep = 101;
constexpr Vec2 kButtonAt{460, 41};
constexpr TextStyle kRowText{"Arial Rounded MT Bold", 15};
constexpr Color kGreenText{0, 255, 0};
constexpr Color kOrangeText{255, 127, 0};
// In seconds. The text of the time left goes no finer than minutes, so a redraw a minute is
// enough.
constexpr float kRefresh = 60;

constexpr std::pair<int, std::string_view> kCaptions[] = {
    {1, "GET_BENEFIT_EXCHANGE"}, {2, "GET_BENEFIT_CONSUME"}, {3, "GET_BENEFIT_DAY_TOTAL"}};

constexpr ResultTip kClaimTips[] = {
    {2, "GET_BENEFIT_ERROR_INVALID"},
    {4, "GET_BENEFIT_ERROR_BAG_IS_FULL"},
    {5, "GET_BENEFIT_ERROR_STAGE_NOT_ENOUGH"},
    {8, "GET_BENEFIT_ERROR_PARAM_IS_ERROR"},
    {4700, "GET_BENEFIT_ERROR_NOT_IN_TIME_RANGE"},
    {4701, "GET_BENEFIT_ERROR_EXCHANGE_COUNT_IS_OVER"},
    {4702, "GET_BENEFIT_ERROR_ACTIVITY_IS_NO_FINSIH"},
};

std::string_view captionOf(int kind) {
    // A kind that is not in the table gets an empty key.
    for (const auto& [each, caption] : kCaptions) {
        if (each == kind) return caption;
    }
    return {};
}

std::string leftCountText(int left) {
    return formatText(text(left >= 1 ? "GET_BENEFIT_EXCHANGE_LEFT_COUNT" : "GET_BENEFIT_EXCHANGE_NO_LEFT_COUNT"), left);
}

}  // namespace

// An icon with its count and glow; a touch on it shows the goods' tip.
class GoodsInfoItem : public engine::Node {
public:
    bool init(int goodsId, int count) {
        goodsId_ = goodsId;
        // Success is still reported, so addGoodsInfo counts the item and the icons after it keep
        // their places.
        if (BagView::pictureOf(goodsId).empty()) return true;  // stays empty
        const engine::Ref<engine::Sprite> icon = goodsIcon(goodsId);
        // The size must be set before the children, since middleOf(this) is worked out from it.
        setSize(icon->size());
        place(this, picture("9901003"), middleOf(this));
        place(this, goodsGlow(goodsId), middleOf(this)).z(1);
        place(this, icon, middleOf(this)).z(2);
        addGoodsCount(this, count, middleOf(this))->setZ(3);
        return true;
    }
    int goodsId() const { return goodsId_; }
    void onDispose() override { ItemTips::close(); }

private:
    int goodsId_ = 0;
};

// One entry, of any kind.
class GetBenefitItemInfo : public kit::UiObject {
public:
    // Runs first in each init: AddButton copies kind_ and id_ into its request, so a button made
    // earlier would send zeros.
    void setUp(int kind, int id) {
        kind_ = kind;
        id_ = id;
        setSize(kRow);
        setAnchor(kMiddle);
        place(this, picture("14501008")).anchor(kLeftBottom);
    }
    bool init(const ExchangeInfo& entry) {
        setUp(1, entry.id);
        left_ = entry.exchangesLeft;
        const int costs = addGoodsInfo(entry.costs, {49, 41});
        if (!entry.awards.empty()) {
            // The awards begin where the costs end. With two costs, at x 49 and 150, this is 2 *
            // 101 + 49 = 251, so the arrow stands at 205 and the first award at 261. Without
            // awards there is no arrow.
            const float after = static_cast<float>(costs) * kIconStep + 49;
            place(this, picture("9905074"), {after - 46, 41}).rotated(90);
            addGoodsInfo(entry.awards, {after + 10, 41});
        }
        AddButton({}, left_ >= 1);
        // The count lies on the button at the same point, and its z of 5 keeps it above the
        // button's 4. The label is kept because claimed() rewrites it.
        leftLabel_ = AddLabel(kButtonAt, leftCountText(left_), 4, kWhite);
        leftLabel_->setZ(5);
        return true;
    }
    bool init(const ConsumeInfo& entry) {
        setUp(2, entry.id);
        const std::vector<std::string> lines = splitText(entry.description, "#");
        // The description's parts go down from y 65 in steps of 15, so a second line is at 50,
        // above the total at 32.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            AddLabel({89, 65 - 15 * static_cast<float>(i)}, lines[i], 5, kGreenText);
        }
        AddLabel({89, 32}, formatText(text("GET_BENEFIT_MYSELF_TOTAL_COST"), entry.count, entry.totalCount), 6,
                 kOrangeText);
        addGoodsInfo(entry.awards, {211, 41});
        AddButton("9805110", entry.state == kBenefitClaimable);
        return true;
    }
    bool init(const DayCostTotal& entry) {
        setUp(3, entry.id);
        AddLabel({89, 51}, entry.description, 7, kGreenText);
        addGoodsInfo(entry.awards, {211, 41});
        AddButton("9805110", entry.state == kBenefitClaimable);
        return true;
    }

    int id() const { return id_; }
    // Needs a finished init; the three of them all add a button, so claim_ is set from then on.
    ClaimButton& claim() const { return *claim_; }

    // After a granted claim.
    void claimed() {
        // Rewards for spending are claimed once, while an exchange can be repeated as long as some
        // are left. From 2 left the count falls to 1 and the button stays usable; the next claim
        // makes it 0, which changes the words and disables the button.
        if (kind_ != 1) return claim_->setClaimable(false);
        --left_;
        leftLabel_->setText(leftCountText(left_));
        claim_->setClaimable(left_ >= 1);
    }

    bool onTouchBegan(const engine::Touch&) override {
        ItemTips::close();
        // Taking the touch is what lets its end reach onTouchEnded, where the tip opens.
        return true;
    }
    void onTouchCancelled(const engine::Touch&) override { ItemTips::close(); }
    void onTouchEnded(const engine::Touch& touch) override {
        // The row takes the touch for its icons, so it looks for the one under the finger itself.
        // The touch is in world coordinates, hence the world test; an item with goods id 0 gives
        // no tip.
        for (const GoodsInfoItem* icon : icons_) {
            if (icon->goodsId() && icon->containsWorldPoint(touch.location)) {
                return ItemTips::show(icon->goodsId(), touch.location);
            }
        }
    }

private:
    engine::Label* AddLabel(Vec2 point, std::string_view words, int tag, Color colour) {
        return place(this, label(words, kRowText.colored(colour)), point, tag);
    }
    // Gives the number of items placed.
    int addGoodsInfo(const std::vector<GoodInfo>& goods, Vec2 start) {
        int counter = 0;
        for (const auto& [goodsId, count] : goods) {
            const Vec2 at = start + Vec2{static_cast<float>(counter) * kIconStep, 0};
            // The sign stands before the second, fourth and further even items, about halfway in
            // the step of 101. With a start at x 49 the second icon is at 150 and the sign at 99.
            if (counter % 2 == 1) place(this, picture("9905125"), at - Vec2{51, 0});
            GoodsInfoItem* icon = place(this, engine::create<GoodsInfoItem>(goodsId, count), at).anchor(kMiddle);
            icons_.push_back(icon);
            ++counter;
        }
        return counter;
    }
    void AddButton(std::string_view caption, bool enabled) {
        const ClaimLook look{.caption = caption, .stamp = {}};
        // The request copies kind and id instead of holding the row, so it does not depend on the
        // row's life.
        claim_ = place(this,
                       ClaimButton::create([kind = kind_, id = id_] { network().postGetBenefitInfo(kind, id); },
                                           ClaimButton::Wait::Own, look),
                       kButtonAt, kind_)
                     .z(4);
        claim_->setClaimable(enabled);
    }

    int kind_ = 0;
    int id_ = 0;
    int left_ = 0;
    engine::Label* leftLabel_ = nullptr;
    ClaimButton* claim_ = nullptr;
    std::vector<GoodsInfoItem*> icons_;
};

bool GetBenefitMainLayer::init() {
    // The tabs and the entry list must exist before childDelegate marks a tab and before an answer
    // fills the list, and the observer must be there before the first request.
    uiSetup();
    observe(kBenefitEvent, &GetBenefitMainLayer::onBenefitEvent);
    std::vector<BenefitItem> sorted = list_.activities;
    // Sorted the same way as in uiSetup, so the kind opened first is that of the top tab. A stable
    // sort leaves activities of equal place in the order they came in.
    std::ranges::stable_sort(sorted, {}, &BenefitItem::place);
    if (!sorted.empty()) childDelegate(sorted.front().kind);
    return true;
}

void GetBenefitMainLayer::uiSetup() {
    const EventFrame frame = buildEventFrame(*this, "14501024", true);
    frame.close->setOnPress([this] { removeFromParent(); });
    constexpr TextStyle kDescription{"ArialRoundedMTBold", 15, kYellow};
    // These yellow labels take the very places of the frame's own detail lines, which are removed
    // below.
    descriptions_[0] = place(label("", kDescription), {255, 367}, 2).anchor(kLeftMiddle);
    descriptions_[1] = place(label("", kDescription), {255, 347}, 3).anchor(kLeftMiddle);
    for (engine::Label* detail : frame.details) detail->removeFromParent();

    std::vector<BenefitItem> sorted = list_.activities;
    std::ranges::stable_sort(sorted, {}, &BenefitItem::place);
    kit::UiListBox* tabList = addTabList(this, 131);
    for (const BenefitItem& item : sorted) {
        auto tab = engine::create<EventTab>(text(captionOf(item.kind)), EventTab::Press::LightsWhilePressed,
                                            [this, kind = item.kind] { childDelegate(kind); });
        // Kind -1 also means that nothing is chosen yet, so its tab is disabled and childDelegate
        // turns it down as well.
        tab->setEnable(item.kind != -1);
        tabs_[item.kind] = tab.get();
        tabList->addItem(tab);
    }
    entries_ = addEntryList(this, 194);
}

void GetBenefitMainLayer::childDelegate(int kind) {
    // Another touch on the current tab sends no new request and leaves its rows as they are.
    if (kind == kind_ || kind == -1) return;
    // Set before the request, because showDetail compares the answer's kind with it.
    kind_ = kind;
    for (const auto& [each, tab] : tabs_) tab->setSelectStatus(each == kind);
    network().postGetOpenDetailInfo(kind);
}

void GetBenefitMainLayer::onBenefitEvent(const NotifyData* data) {
    if (!data) return;
    switch (data->type<BenefitEvent>()) {
        case BenefitEvent::Exchange:
            if (const auto* detail = data->as<ExchangeMainInfo>()) showDetail(*detail);
            break;
        case BenefitEvent::Consume:
            if (const auto* detail = data->as<ConsumeMainInfo>()) showDetail(*detail);
            break;
        case BenefitEvent::CostTotal:
            if (const auto* detail = data->as<CostTotalMainInfo>()) showDetail(*detail);
            break;
        case BenefitEvent::Claimed:
            if (const auto* claim = data->as<BenefitClaim>()) onClaimed(*claim);
            break;
        default: break;
    }
}

// A detail that comes late, for a kind that is no longer shown, is not shown.
template <class Entry>
void GetBenefitMainLayer::showDetail(const BenefitMainInfo<Entry>& detail) {
    if (detail.kind != kind_) return;
    // onClaimed searches rows_, so pointers to the removed rows must not stay behind.
    entries_->removeAllItem();
    rows_.clear();
    for (const Entry& entry : detail.entries) {
        // The entry's type picks the init of the row, so one template serves the three kinds.
        auto row = engine::create<GetBenefitItemInfo>(entry);
        rows_.push_back(row.get());
        entries_->addItem(row);
    }
    // Both lines are cleared first; otherwise a description of one piece would leave the second
    // line of the previous tab standing.
    descriptions_[0]->setText("");
    descriptions_[1]->setText("");
    const std::vector<std::string> pieces = splitText(detail.description, "|");
    // There are two labels, so "a|b|c" shows a and b and drops c.
    for (std::size_t i = 0; i < pieces.size() && i < 2; ++i) descriptions_[i]->setText(pieces[i]);
    secondsLeft_ = std::max(detail.secondsLeft, 0);
    // The timer of the previous detail is stopped, so the new countdown begins with a full
    // interval.
    unschedule(&GetBenefitMainLayer::updateTimeSchedule);
    showLeftTime(static_cast<int>(secondsLeft_));
    schedule(&GetBenefitMainLayer::updateTimeSchedule, kRefresh);
}

void GetBenefitMainLayer::updateTimeSchedule(float elapsed) {
    // Held as a double, so fractions of a second are not lost between ticks, and stopped at 0: 90
    // left becomes 30, then 0.
    secondsLeft_ = std::max(secondsLeft_ - elapsed, 0.0);
    showLeftTime(static_cast<int>(secondsLeft_));
}

void GetBenefitMainLayer::showLeftTime(int seconds) {
    const TimeSplit split = splitTime(seconds, MinuteRounding::Down);
    // A new label is made at each refresh, so the old one has to go or the two texts would
    // overlap. It is null the first time.
    if (timeLeft_) timeLeft_->removeFromParent();
    timeLeft_ =
        place(label(formatText(text("GET_BENEFIT_LEFT_TIME"), split.days, split.hours, split.minutes), kTimeLeftStyle),
              {450, 58}, 4);
}

void GetBenefitMainLayer::onClaimed(const BenefitClaim& claim) {
    const auto row = std::ranges::find(rows_, claim.id, &GetBenefitItemInfo::id);
    // An answer whose id belongs to no row shown now is dropped without a word.
    if (row == rows_.end()) return;
    const bool granted = claim.result == 0;
    if (!(*row)->claim().answered(granted ? ClaimButton::After::Done : ClaimButton::After::Again)) return;
    if (!granted) {
        showResultTip(claim.result, kClaimTips);
        return;
    }
    // What flies is the list in the answer, not the one in the entry. The row's claimed() comes
    // after answered(), so it decides last whether the button can be used again.
    flyGoods(claim.awards, Helper::center());
    (*row)->claimed();
}

}  // namespace oblin
