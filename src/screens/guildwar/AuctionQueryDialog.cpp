/*
 * Sets up the amount dialog for one kind of bid and, on OK, passes the kind and amount to the
 * contest screen given to setMainUiDelegate.
 */
#include "screens/guildwar/AuctionQueryDialog.h"

#include "model/guildwar/WarRules.h"
#include "screens/guildwar/FactionFightingUiLayer_Contest.h"
#include "ui/Layout.h"

namespace oblin {

bool AuctionQueryDialog::init(int kind, Vec2 centre) {
    kind_ = kind;
    // Nine digits make at most 999999999, which still fits an int.
    if (!EditDialog::init(centre, oblin::text("FACTIONFIGHTING_DIALOG_CONTENT_ENTER_COUNT"), this, kMostDigits,
                          kOkCaption, kSize)) {
        return false;
    }
    const std::string_view title =
        kind == kYuanbaoBid ? "FACTIONFIGHTING_DIALOG_TITLE_YBAUCTION" : "FACTIONFIGHTING_DIALOG_TITLE_AUCTION";
    // Left of the close button.
    place(label(oblin::text(title), bold(18, kYellow).outlined()), {kSize.width / 2, kSize.height - 22})
        .fit(kSize.width - 90);
    return true;
}

void AuctionQueryDialog::setMainUiDelegate(FactionFightingUiLayer_Contest* contest) {
    contest_ = contest;
}

void AuctionQueryDialog::onEditDlgOK(EditDialog&, const std::string& typed) {
    const std::optional<int> amount = bidAmount(typed);
    if (!amount) return showTipOf("TIP_PLEASE_IMPORT_RIGHTFUL_NUMBER");
    // The weak reference is empty once the contest screen has gone; the amount is then dropped and
    // the dialog still closes.
    if (FactionFightingUiLayer_Contest* contest = contest_.get()) contest->AuctionQueryDelegate(kind_, *amount);
    removeFromParent();
}

}  // namespace oblin
