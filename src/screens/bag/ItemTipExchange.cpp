/*
 * Lists what opening an exchange item gives and sends the request to open it. The contents come
 * from one table row, decoded into awards by kind, and some kinds put a heading above their goods.
 * A press on the open button only notes the grid and asks the server; the bag's first tab changes
 * the grid once the answer comes.
 */
#include "screens/bag/ItemTipExchange.h"

#include "core/SQLiteManager.h"
#include "model/bag/BagRequests.h"
#include "model/goods/BagView.h"
#include "model/goods/Decoders.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

enum Tag { kOpen = 0, kClose = 1 };

// The heading of each kind of award; a kind without one lists its goods alone.
std::string_view headingOf(int kind) {
    if (kind == 0) return "BAG_ITEMTIP_TITLE_OPEN_TO_GET";
    if (kind == 1 || kind == 2) return "BAG_ITEMTIP_TITLE_OPEN_MAY_GET";
    return {};
}

}  // namespace

std::vector<std::pair<std::string, Color>> giftContentLines(int goodsId) {
    std::vector<std::pair<std::string, Color>> lines;
    AwardMap contents;
    Helper::decodeAward(db().first("select CONFIG from tbl_bag_exchange_conf where ID=@id", goodsId).getText("CONFIG"),
                        contents);
    for (const auto& [kind, award] : contents) {
        if (const std::string_view heading = headingOf(kind); !heading.empty())
            lines.emplace_back(text(heading), kWhite);
        for (const auto& [id, count] : award.goods) {
            std::string name;
            // Goods without a name are left out, but the heading of their kind, added before this
            // loop, stays.
            if (!BagView::getNameByID(name, id)) continue;
            lines.emplace_back(formatText("  %s  +%d", name, count), Helper::getColorByQuality(BagView::qualityOf(id)));
        }
    }
    return lines;
}

void ItemTipExchange::initTipInfo() {
    const CMaterialInfo& exchange = item().material;
    addLine(exchange.name, Helper::getColorByQuality(exchange.quality));
    addLevelLine(exchange.level, kWhite);
    for (auto& [line, color] : giftContentLines(exchange.goodsId)) addLine(std::move(line), color);
    if (withActions_) addButton("9805015", kOpen);
}

bool ItemTipExchange::onPressed(int tag) {
    if (tag == kOpen) {
        waitForAnswer();
        // Noted before the request goes out, because ItemsTab::onGiftOpened takes the grid from
        // here and not from the answer.
        bagRequests().giftGrid = wireGrid();
        network().postOpenGiftBag(wireGrid());
    }
    return tag == kOpen || tag == kClose;
}

}  // namespace oblin
