/*
 * Listens for answers from the server and turns them into tips, flights of goods or an opened
 * window. The handlers that need only the message are free functions; the offline sweep is a
 * method because it opens its screen on the parent. For gift bags, the online award and the sweep,
 * a result other than 0 ends the handler before anything flies or opens.
 */
#include "screens/city/CityNews.h"

#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "core/notify/Only.h"
#include "model/awards/AwardCentre.h"
#include "model/bag/BagEvents.h"
#include "model/city/CityTopics.h"
#include "model/goods/Decoders.h"
#include "model/pets/CWarPetInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/sweep/HangUp.h"
#include "screens/city/HudWords.h"
#include "screens/common/ScreenRoles.h"
#include "screens/common/Screens.h"
#include "ui/Helper.h"
#include "ui/layout/Requests.h"
#include "ui/widgets/TipWidget.h"

namespace oblin {
namespace {

constexpr enumWaitingTag kPetExchangeWait{10001};
constexpr int kNoPet = -1;
constexpr int kAwardForAll = 0;

constexpr ResultTip kGiftBagTips[] = {
    {1, "OPEN_GIFT_ERROR_1"},       {1370, "OPEN_GIFT_ERROR_1370"}, {1371, "OPEN_GIFT_ERROR_1371"},
    {1372, "OPEN_GIFT_ERROR_1372"}, {1373, "OPEN_GIFT_ERROR_1373"},
};
constexpr ResultTip kPetExchangeTips[] = {
    {26, "WAR_PET_TOOL_NOT_ENOUGH"},
    {36, "WAR_PET_LEVEL_NO_ENOUGH"},
    {18, "WAR_PET_WAR_FULL"},
};
constexpr ResultTip kOfflineSweepTips[] = {{10, "HANGUP_ERROR_OFFLINE_10"}};

void onGiftBagOpened(const Bag_Gift_Info& gift) {
    showResultTip(gift.result, kGiftBagTips);
    if (gift.result != 0) return;
    std::vector<GoodsFly> won;
    for (const Bag_BuyGoods& goods : gift.goods) won.push_back({goods.goodsId, goods.count});
    Helper::flyText(won);
}

// The waiting sign goes first, since a failed exchange ends the wait as well. Failure comes as the
// goods id -1, not as a result code.
void onPetExchanged(const BagPageItemInfo& pet) {
    Helper::hideWaitingByTag(kPetExchangeWait);
    if (pet.goodsId == kNoPet) return showTipOf("WAR_PET_EXCHANGE_PET_FAIL");
    Helper::flyText(pet.goodsId, 1);
}

// The other way an exchange can end. The same waiting sign has to go, even when the message brings
// no state to explain the refusal.
void onPetExchangeRefused(const NetworkState* state) {
    Helper::hideWaitingByTag(kPetExchangeWait);
    if (state) showResultTip(state->code, kPetExchangeTips);
}

void onOnlineAwardClaimed(const OnlineAwardClaim& claim) {
    // Cleared before the result is looked at, so that a refused claim does not leave the award
    // marked as shown.
    CPopWinList::getInstance()->onlineAwardShown = false;
    if (claim.result != 0) return;
    AwardMap awards;
    // The goods are looked up by the claim's number, and of the decoded award only the entry under
    // 0 is shown.
    const auto row = db().first("SELECT award FROM tbl_OnlineAward_conf WHERE times=@times", claim.number);
    Helper::decodeAward(row.getText(0), awards);
    std::vector<GoodsFly> won;
    for (const auto& [goodsId, count] : awards[kAwardForAll].goods) won.push_back({goodsId, count});
    Helper::flyText(won);
}

void showOfflineTip() {
    constexpr float kKeepSeconds = 2;
    const CPersonalInfo& me = player();
    if (me.offlineSeconds < 1) return;
    const auto toast = TipWidget::create(offlineText(me.offlineSeconds, me.offlineExperience), globals().defaultFont);
    if (!toast) return;
    toast->setKeepTime(kKeepSeconds);
    toast->show(true);
}

}  // namespace

bool CityNews::init() {
    observe(kCityHudEvent, only(CityHudEvent::GiftBagOpened, onGiftBagOpened));
    observe(kCityHudEvent, only(CityHudEvent::PetExchanged, onPetExchanged));
    observe(kCityHudEvent, only(CityHudEvent::OfflineSweep, this, &CityNews::onGetOffLineHangUp));
    observe(kPetExchangeRefusedInCity, onPetExchangeRefused);
    observe(kAwardEvent, only(AwardEvent::OnlineClaimed, onOnlineAwardClaimed));
    return true;
}

void CityNews::onGetOffLineHangUp(const HangUp_OffLineInfo& sweep) {
    // The time away is told whatever the sweep's result, because this tip reads the player's data
    // and not the message.
    showOfflineTip();
    showResultTip(sweep.result, kOfflineSweepTips);
    if (sweep.result != 0) return;
    if (auto* shown = dynamic_cast<SweepScreen*>(openScreenOn(parent(), screen::kSweep))) shown->showOffLineInfo(sweep);
}

}  // namespace oblin
