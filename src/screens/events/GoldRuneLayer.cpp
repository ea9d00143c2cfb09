/*
 * Shows the price, the coins and the uses left of the rune, and holds back a use that the player
 * cannot make. The labels start at 0 and the figures are requested at once. Both the first answer
 * and the answer to a use come to onAnswer, which stores the numbers and has updateView write them
 * out. The button's check, useGoldRune, judges by the numbers stored last and by the player's
 * present yuanbao.
 */
#include "screens/events/GoldRuneLayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/account/AccountRecords.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "net/codec/Fields.h"
#include "screens/events/ClaimButton.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr TextStyle kValue{"Verdana", 14};
constexpr TextStyle kUses{"Helvetica-Bold", 14, kGreen};

// A value that the answer lacks keeps the one shown.
void keep(int& shown, int answered) {
    if (answered != kMissingInt) shown = answered;
}

}  // namespace

bool GoldRuneLayer::init() {
    createDialogWithCloseBtn({308, 259}, "9805041");
    place(picture("900601"), {154, 191});
    place(picture("11001001"), {153, 128});
    place(picture("9805044"), {154, 114});
    place(picture("9805042"), {79, 90});
    place(picture("9905090"), {110, 90});
    place(picture("9805043"), {168, 90});
    place(picture("9905088"), {194, 90});
    engine::Sprite* usesCaption = place(picture("9805060"), {129, 66});

    price_ = place(label("0", kValue), {124, 90}, 2).anchor(kLeftMiddle);
    coins_ = place(label("0", kValue), {205, 90}, 3).anchor(kLeftMiddle);
    // The number begins at the caption's place plus its measured width, so it moves along if that
    // picture gets wider.
    uses_ =
        place(label("0", kUses), {usesCaption->x() + usesCaption->width(), usesCaption->y()}, 4).anchor(kLeftMiddle);

    const ClaimLook look{.button = {"9905002", "9905003", "9905002"}, .caption = "9805015", .stamp = {}};
    use_ = place(ClaimButton::create([] { network().postUseGoldRune(); }, ClaimButton::Wait::Layer, look), {154, 39}, 1)
               .z(1);
    use_->setCheck([this] { return useGoldRune(); });
    // Usable from the start, yet usesLeft_ is 0 until the figures arrive, so useGoldRune refuses
    // with the tip about uses until then.
    use_->setEnabled(true);

    observe(kGoldRuneEvent, &GoldRuneLayer::onAnswer);
    network().postGetGoldRuneInfo();
    return true;
}

bool GoldRuneLayer::useGoldRune() {
    // Uses are checked before money: a player short of both is told about the uses. A balance
    // equal to the cost is enough, so with a cost of 20, 20 passes and 19 does not.
    if (usesLeft_ <= 0) {
        showTipOf("GOLDRUNE_TIP_USED_ERROR_TIME");
        return false;
    }
    if (player().yuanbao < yuanbaoCost_) {
        showTipOf("GOLDRUNE_TIP_USED_ERROR_YUANBAO");
        return false;
    }
    // Reached after both checks pass, so a refused press does not move the guide. onAnswer looks
    // for this step before it advances.
    globals().pushOnNewComerGuide(kGuideWait);
    return true;
}

void GoldRuneLayer::onAnswer(const NotifyData* data) {
    if (!data) return;
    const auto* rune = data->as<GoldRuneInfo>();
    if (data->is(GoldRuneEvent::Used)) {
        // Another screen's use is not this one's to report.
        if (!use_->answered(ClaimButton::After::Again)) return;
        // Tested after the button has been told of the answer, so that missing data does not leave
        // it waiting.
        if (!rune) return showTipOf("GOLDRUNE_TIP_GET_DATA_FAILED");
        if (CNewGuideIDList::getInstance()->lastProgress == kGuideWait) globals().pushOnNewComerGuide(kGuideAdvance);
        // An answer to a use renews the uses left and the price; the coins and the uses at the
        // next VIP level stay as the info answer gave them.
        store(*rune, false);
        keep(result_, rune->result);
        showTipOf(result_ == 0 ? "GOLDRUNE_TIP_USED_SUCCEED" : "GOLDRUNE_TIP_USED_FAILED");
    } else {
        if (!rune) return showTipOf("GOLDRUNE_TIP_GET_DATA_FAILED");
        store(*rune, true);
    }
    updateView();
}

void GoldRuneLayer::store(const GoldRuneInfo& rune, bool withCoins) {
    // Values go through keep, so a field missing from the answer does not put its marker number on
    // the screen.
    keep(usesLeft_, rune.usesLeft);
    keep(yuanbaoCost_, rune.yuanbaoCost);
    if (!withCoins) return;
    keep(coinsPerUse_, rune.coins);
    keep(usesAtNextVip_, rune.usesAtNextVip);
}

void GoldRuneLayer::updateView() {
    price_->setText(formatText("%d", yuanbaoCost_));
    coins_->setText(formatText("%d", coinsPerUse_));
    // The VIP level is read from the player at each redraw, not from the answer. With 3 uses at
    // level 2 the text is 3, the word for times, then (VIP2).
    uses_->setText(formatText("%d%s(VIP%d)", usesLeft_, text("GOLDRUNE_LABEL_TIME"), player().vipLevel));
}

}  // namespace oblin
