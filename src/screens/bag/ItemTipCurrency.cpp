/*
 * Builds one yellow line from the goods name, or no line when the name lookup fails.
 */
#include "screens/bag/ItemTipCurrency.h"

#include "model/goods/BagView.h"
#include "ui/Layout.h"

namespace oblin {

void ItemTipCurrency::initTipInfo() {
    std::string name;
    if (!BagView::getNameByID(name, goodsId_)) return;
    addLine(amount_ > 0 ? formatText("%d%s", amount_, name) : name, kYellow);
}

}  // namespace oblin
