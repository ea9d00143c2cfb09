/*
 * Asks the server for the hero's rank, the salary and promotion, and shows the answers in the
 * columns that uiSetup() builds. Requests leave through send(), which marks their kind as awaited;
 * answers come in through notifyCenterCallBack(), which drops those not awaited and hands the rest
 * to the handler of their kind. The handlers keep the latest answer of each kind, and
 * getXianZhiInfo() gives them out again. They share level_: a position answer or a granted
 * promotion sets it and then redraws the columns through showLevel().
 */
#include "screens/reputation/XianZhiUILayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "engine/scene/Stage.h"
#include "model/reputation/RankRow.h"
#include "model/titles/TitleRow.h"
#include "net/NetworkManager.h"
#include "screens/common/CityHud.h"
#include "screens/reputation/XianZhiLeftWidget.h"
#include "screens/reputation/XianZhiMiddleData.h"
#include "screens/reputation/XianZhiMiddleWidget.h"
#include "screens/reputation/XianZhiRightWidget.h"
#include "screens/reputation/XianZhiTopWidget.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr ResultTip kSalaryTips[] = {{2, "XIANZHI_HAVE_TAKEN_SALARY"}, {3, "XIANZHI_BAG_FULL"}};
constexpr ResultTip kPromotionTips[] = {{1, "XIANZHI_SHENGWANG_NOT_ENOUGH"}, {3, "XIANZHI_RANKING_NOT_FIT"}};
// Looked up by the answer's shortfall, not by its result, once the result is kCannotPay.
constexpr ResultTip kShortfallTips[] = {
    {1, "XIANZHI_NOT_ENOUGH_COINS"}, {5, "XIANZHI_NOT_ENOUGH_YUELI"}, {kAnyOtherCode, "XIANZHI_NULL"}};
constexpr int kCannotPay = 2;
constexpr Vec2 kSalaryFlight{340, 240};

// Serves as the index into waiting_, which has three slots, so the kinds sent here must have the
// values 0 to 2.
std::size_t slotOf(ReputationEvent kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

bool XianZhiUILayer::init() {
    setSize(kSize);
    uiSetup();
    observe(kReputationEvent, &XianZhiUILayer::notifyCenterCallBack);
    return true;
}

// The middle column must exist before the right one is given it as its brother. The backdrop lies
// lowest, the columns at 1 and the close button at 2, so that no column covers it.
void XianZhiUILayer::uiSetup() {
    place(nineSlice("9905028", {800, 480}), kSize.center());
    place(engine::create<XianZhiTopWidget>(), {}).z(1);
    left_ = place(engine::create<XianZhiLeftWidget>(), {}).z(1);
    left_->setDataCenter(this);
    middle_ = place(engine::create<XianZhiMiddleWidget>(), {}).z(1);
    right_ = place(engine::create<XianZhiRightWidget>(), {}).z(1);
    right_->setBrotherWidget(middle_);
    place(button(kCloseButton), {779, 458}, kCloseTag).z(2);
}

void XianZhiUILayer::onOpened() {
    send(ReputationEvent::Position);
}

// No tip outlives its screen.
void XianZhiUILayer::onClosing() {
    if (engine::Node* stage = engine::Stage::instance().runningScene()) {
        stage->removeChildByTag(XianZhiMiddleData::kTipTag);
    }
}

void XianZhiUILayer::onButtondown(engine::Node* pressed) {
    if (pressed->tag() == kCloseTag) menuCloseCallback(pressed);
}

// The result comes from the last answer of the asked type, level and count from the layer's own
// state, and the award from the last promotion answer. A type out of range leaves the caller's
// result as it was.
void XianZhiUILayer::getXianZhiInfo(XianZhiInfo& info, int type) {
    const XianZhiInfo* answers[] = {&position_, &salary_, &promotion_};
    // The array's order must match the type constants, which have to follow each other from
    // kPosition to kPromotion.
    if (type >= kPosition && type <= kPromotion) info.result = answers[type - kPosition]->result;
    info.level = level_;
    info.count = count_;
    info.awardId = promotion_.awardId;
    info.awardCount = promotion_.awardCount;
}

void XianZhiUILayer::posProtocl(int code) {
    if (code == kClaimSalary) send(ReputationEvent::SalaryClaimed);
    if (code == kPromote) send(ReputationEvent::Promoted);
}

void XianZhiUILayer::showTip(std::string_view words) {
    Helper::showTip(words);
}

// The mark is set before the request goes out, so that its answer is recognised. The lambda copies
// kind and so stays valid even if it runs after this call has returned.
void XianZhiUILayer::send(ReputationEvent kind) {
    waiting_[slotOf(kind)] = true;
    waitThenSend([kind] {
        switch (kind) {
            case ReputationEvent::Position: return network().postGetReputationPos();
            case ReputationEvent::SalaryClaimed: return network().postGetReputationAward();
            case ReputationEvent::Promoted: return network().postUpgradeReputationJob();
        }
    });
}

void XianZhiUILayer::notifyCenterCallBack(const NotifyData* data) {
    if (!data) return;
    constexpr ReputationEvent kKinds[] = {ReputationEvent::Position, ReputationEvent::SalaryClaimed,
                                          ReputationEvent::Promoted};
    for (const ReputationEvent kind : kKinds) {
        // The kind is tested first, so an answer clears no mark but its own. If a promotion answer
        // comes while only the salary is awaited, the salary's mark stays set and the answer is
        // dropped.
        if (!data->is(kind) || !std::exchange(waiting_[slotOf(kind)], false)) continue;
        stopWaiting();
        const XianZhiInfo* info = data->as<XianZhiInfo>();
        if (!info) return showTip(text("XIANZHI_GET_FROM_SERVER_ERROR"));
        if (kind == ReputationEvent::Position) return onPosition(*info);
        if (kind == ReputationEvent::SalaryClaimed) return onSalary(*info);
        return onPromotion(*info);
    }
}

void XianZhiUILayer::onPosition(const XianZhiInfo& info) {
    position_ = info;
    level_ = info.level;
    count_ = info.count;
    showLevel(level_);
}

// With 3 held and 4 next, the left column gets 3, the other two 4. At the last rank nextLevel()
// has no value: the middle column then gets the held level and the right one kNone.
void XianZhiUILayer::showLevel(int level) {
    left_->refreshUi(level);
    const int next = reputation::nextLevel(level).value_or(level);
    middle_->setIsCurLv(false);
    middle_->refreshUi(next);
    right_->refreshUi(reputation::nextLevel(level) ? next : XianZhiRightWidget::kNone);
}

void XianZhiUILayer::onSalary(const XianZhiInfo& info) {
    salary_ = info;
    // Any result but 0 stops here, before goods fly or the HUD is told.
    if (info.result != 0) return void(showResultTip(info.result, kSalaryTips));
    std::vector<GoodsFly> goods;
    for (const auto& [id, count] : info.awards) goods.push_back({id, count});
    Helper::flyText(goods, kSalaryFlight);
    if (CityHud* hud = cityHud()) hud->tryToNowIfHaveAward();
}

void XianZhiUILayer::onPromotion(const XianZhiInfo& info) {
    // Comes before the result is looked at, so a refused promotion moves the guide on as well.
    if (CNewGuideIDList::getInstance()->lastProgress == kGuideWait) globals().pushOnNewComerGuide(kGuideAdvance);
    promotion_ = info;
    // Tested ahead of the other refusals because its reason lies in shortfall; kPromotionTips has
    // no row for it.
    if (info.result == kCannotPay) return void(showResultTip(info.shortfall, kShortfallTips));
    if (info.result != 0) return void(showResultTip(info.result, kPromotionTips));
    level_ = info.level;
    const std::optional<RankRow> rank = reputation::readRank(level_);
    const std::string name = rank ? rank->name : "";
    // Without an award id above 0, or without a row for that title, the tip is the congratulation
    // with the rank's name alone.
    const std::optional<TitleRow> title = info.awardId > 0 ? readTitleRow(info.awardId) : std::nullopt;
    showTip(title ? formatText("%s%s!!\n%s%s%s", text("XIANZHI_CONGRATULATION_UPGRADE"), name,
                               text("XIANZHI_CONGRATULATION_GET"), title->name, text("XIANZHI_CONGRATULATION_CALL"))
                  : formatText("%s%s!!", text("XIANZHI_CONGRATULATION_UPGRADE"), name));
    showLevel(level_);
}

}  // namespace oblin
