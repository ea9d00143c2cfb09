/*
 * Describes a material with its price and, where actions are allowed, asks the server to sell it.
 */
#include "screens/bag/ItemTipMaterial.h"

#include "model/bag/BagRequests.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kPriceColour{255, 153, 0};
enum Tag { kSell = 0, kClose = 1 };

}  // namespace

void ItemTipMaterial::initTipInfo() {
    const CMaterialInfo& material = item().material;
    addLine(material.name, Helper::getColorByQuality(material.quality));
    addLine(text("BAG_ITEMTIP_TITLE_DESC"));
    addDescription(material.description);
    addPriceLine(material.sellPrice, kPriceColour);
    if (withActions_) addButton("9805005", kSell);
}

bool ItemTipMaterial::onPressed(int tag) {
    if (tag == kSell) {
        waitForAnswer();
        // The coins are for the whole stack: 12 pieces at 5 make 60. ItemsTab::onSold shows this
        // sum and empties this grid once the server agrees.
        bagRequests().sale = {wireGrid(), item().material.sellPrice * item().count};
        network().sellItem(wireGrid());
    }
    return tag == kSell || tag == kClose;
}

}  // namespace oblin
