/*
 * Asks for the state of the gift when it opens, draws the goods and the claim button from the
 * answer, and handles the result of the claim. Both answers arrive in onAnswer under one event and
 * are told apart by their kind. The goods are kept in awards_ because the answer to a claim brings
 * just a result code, while the flight needs the list.
 */
#include "screens/events/FirstCostUILayer.h"

#include "model/activity/FirstCost.h"
#include "net/NetworkManager.h"
#include "screens/events/ClaimButton.h"
#include "screens/events/EventGoods.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/widgets/MyActionSprite.h"

namespace oblin {
namespace {

constexpr Vec2 kFirstCell{409, 139};
constexpr float kCellStep = 81;
constexpr Vec2 kFlightStart{379, 97};
constexpr int kGlowZ = 99;

constexpr ResultTip kClaimTips[] = {
    {4, "FIRST_COST_BAG_IS_FULL"},
    {4200, "FIRST_COST_IS_NOT_FINISH"},
    {4201, "FIRST_COST_IS_RECIVE_ALREADY"},
    {4202, "FIRST_COST_REVICE_FAIL"},
};

}  // namespace

bool FirstCostUILayer::init() {
    setSize({615, 428});
    uiStep();
    Helper::showWaittingOnLayer(this);
    // Observing comes before the request, so that the answer finds its listener.
    observe(kFirstCostEvent, &FirstCostUILayer::onAnswer);
    network().postGetFirstCostInfo();
    return true;
}

void FirstCostUILayer::uiStep() {
    place(picture("12801026")).anchor(kLeftBottom);
    place(darkButton("9901001"), {745, 428}, 3).onPress([this] { removeFromParent(); });
}

void FirstCostUILayer::onAnswer(const NotifyData* data) {
    // The waiting sign goes before the data is looked at, so an answer without data does not leave
    // the layer waiting.
    Helper::hideWaittingOnLayer(this);
    if (!data) return;
    // The Status event that onClaimed posts under the same name matches neither branch here.
    if (data->is(FirstCostEvent::Info)) {
        if (const auto* info = data->as<FirstCostInfo>()) setUIData(*info);
    } else if (data->is(FirstCostEvent::Claimed)) {
        if (const auto* result = data->as<int>()) onClaimed(*result);
    }
}

void FirstCostUILayer::setUIData(const FirstCostInfo& info) {
    if (claim_) return;  // the panel asks once
    result_ = info.result;
    state_ = info.state;
    awards_ = info.awards;
    for (std::size_t k = 0; k < awards_.size(); ++k) {
        const auto& [goodsId, count] = awards_[k];
        // The cells stand in a row 81 apart: x is 409, 490 and 571 for the first three.
        const Vec2 at = kFirstCell + Vec2{kCellStep * static_cast<float>(k), 0};
        // Goods without a picture leave their place empty.
        auto* cell = place(MyActionSprite::createSprite(LotteryAward{.goodsId = goodsId, .amount = count}), at).get();
        if (!cell) continue;
        cell->addNumToBtn(count);
        // The cell's point counts from this layer, so the layer's own position is added for the
        // tip, and 10 more to lift it.
        cell->setTipShowPos(at + position() + Vec2{0, 10});
        place(goodsGlow(goodsId), cell->getBtnPostion()).z(kGlowZ);
    }
    // In other states the goods are shown without a button and claim_ stays null, which onClaimed
    // checks for.
    if (state_ != kFirstCostClaimable && state_ != kFirstCostClaimed) return;
    const ClaimLook look{.button = {"12801028"}, .caption = "12801029", .stamp = {}};
    claim_ = place(ClaimButton::create([] { network().postGetFirstCostAward(); }, ClaimButton::Wait::Layer, look),
                   {513, 54}, 2);
    claim_->setClaimable(state_ == kFirstCostClaimable);
}

void FirstCostUILayer::onClaimed(int result) {
    // A failed claim leaves the button ready for another try. When answered() gives false, nothing
    // is reported and nothing flies.
    if (!claim_ || !claim_->answered(result == 0 ? ClaimButton::After::Done : ClaimButton::After::Again)) return;
    if (result != 0) {
        showResultTip(result, kClaimTips);
        return;
    }
    // The HUD drops its button.
    post(kFirstCostEvent, {FirstCostEvent::Status, FirstCostInfo{0, kFirstCostClaimed}});
    // The flight reads awards_, so it has to start before the layer removes itself; nothing may
    // touch members after that.
    flyGoods(awards_, kFlightStart);
    removeFromParent();
}

void FirstCostUILayer::onClosing() {
    ItemTips::close();
}

}  // namespace oblin
