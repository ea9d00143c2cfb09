/*
 * Leads a purchase from the server's offer through the player's consent to the request and the tip
 * on its outcome. onOffer stores the record that the later steps read.
 */
#include "screens/city/StaminaPurchase.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/AccountCommands.h"
#include "ui/Layout.h"

namespace oblin {

void StaminaPurchase::onOffer(const ThewInfo* offer) {
    if (!check(offer, "a stamina offer without its record")) return;
    // Kept as a copy, because the player answers after this call has returned.
    offer_ = *offer;
    if (offer_.purchasesLeft <= 0) {
        hud_.alert(text("THEWBUY_ERROR_LEAVING"));
        return;
    }
    hud_.confirm(fmt::format("{} {} {} {} {}", text("THEWBUY_WORD_HEAD"), offer_.yuanbaoCost, text("THEWBUY_WORD_MID"),
                             offer_.staminaGained, text("THEWBUY_WORD_THEW")),
                 [this] { onClickThewBuyOK(); });
}

void StaminaPurchase::onClickThewBuyOK() {
    if (player().yuanbao < offer_.yuanbaoCost) {
        hud_.confirm(text("THEWBUY_ERROR_BUY_YUANBAO"), [] {});
        return;
    }
    waitThenSend(AccountCommands::postBuyThew);
}

void StaminaPurchase::onBought(const ThewInfo* purchase) const {
    // Comes before the check, so that an unreadable answer still ends the waiting.
    stopWaiting();
    if (!check(purchase, "an unreadable answer to buying stamina")) return;
    if (purchase->result == 0) {
        Helper::showTip(fmt::format("{} {}", text("THEWBUY_SUCCESS_BUY"), offer_.staminaGained));
    } else {
        // A result of -1 shows THEWBUY_ERROR_BUY, while 3 shows THEWBUY_ERROR_3.
        showTipOf(purchase->result < 0 ? "THEWBUY_ERROR_BUY" : fmt::format("THEWBUY_ERROR_{}", purchase->result));
    }
}

}  // namespace oblin
