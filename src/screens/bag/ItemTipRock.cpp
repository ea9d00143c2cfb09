/*
 * Describes a rock and, by the mode fixed when the tip was made, offers to merge it or to fill it
 * in. A press looks up the panel's screen at that moment and does nothing with the rock if the
 * screen is no longer found.
 */
#include "screens/bag/ItemTipRock.h"

#include "core/GlobalManager.h"
#include "model/equipment/CRockInfos.h"
#include "screens/common/ScreenRoles.h"
#include "screens/common/Screens.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

// Three rocks make one.
constexpr int kFewestToMerge = 3;

}  // namespace

ItemTipRock::Mode ItemTipRock::modeNow() {
    // Merging wins when both flags are set.
    if (globals().getRockMergeDlgOpended()) return Merging;
    return globals().getRockFillInDlgOpended() ? FillingIn : Plain;
}

void ItemTipRock::initTipInfo() {
    addLine(rockInfo_.name, Helper::getColorByQuality(rockInfo_.quality));
    addLine(text("ROCK_UI_TIP_APPEND"));
    addLine(text("ROCK_UI_TIP_DETAIL"), kWhite, {}, rockInfo_.description);
    if (rockMode_ == Merging) addButton("9805009", Merge, true);
    if (rockMode_ == FillingIn) addButton("9805007", Inlay, true);
}

bool ItemTipRock::onPressed(int tag) {
    globals().pushOnNewComerGuide(1);
    if (tag == Merge) {
        // With 2 rocks the hint appears; with 3 the rock goes to the merge panel by its key.
        if (rockInfo_.count < kFewestToMerge) {
            Helper::showTip(text("ROCK_UI_NOT_ENOUGH"));
        } else if (auto* merge = findScreen<RockMergeScreen>(screen::kRockMerge)) {
            merge->putRockInBox(rockKey_);
        }
    } else if (tag == Inlay) {
        auto* fillIn = findScreen<RockFillInScreen>(screen::kRockFillIn);
        // The waiting layer only for a request that went out: without a chosen piece there is none.
        if (fillIn && CRockInfos::getInstance()->fillInIdle && fillIn->fillInRock(rockInfo_.type, rockInfo_.grade))
            waitForServer();
    }
    // Each tag counts as handled, also when the rock went nowhere.
    return true;
}

}  // namespace oblin
