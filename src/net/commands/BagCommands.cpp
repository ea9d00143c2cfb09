/*
 * Sends the requests for the bag and turns each answer into an event, on kBagEvent unless another
 * screen is concerned. Page answers are parsed into a BagPageInfo, and the page number is also
 * kept in the shared BagInfo. Simple actions post a bare result through postResult; richer answers
 * post a structure through postData. Taking equipment off, opening a gift with the bag closed, and
 * the notice of a full bag go to other topics, so a listener on kBagEvent alone does not see them.
 */
#include "net/commands/BagCommands.h"

#include "base/Singleton.h"
#include "core/GlobalManager.h"
#include "model/bag/BagRules.h"
#include "model/city/CityTopics.h"
#include "model/goods/GoodsId.h"
#include "model/player/PlayerTopics.h"
#include "net/Command.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

enum Command {
    kOpenBag = 120,
    kMoveItem = 121,
    kLoadItem = 122,
    kUseItem = 123,
    kOpenItem = 124,
    kComposeItem = 125,
    // Serves both inspecting and taking a pill; the "type" in the body tells the two requests
    // apart.
    kPill = 126,
    kShowItem = 127,
    kDropItem = 128,
    kArrangeBag = 129,
    kUnlockGrids = 130,
    kBagFull = 131,
    kSellItem = 135,
    kOpenGift = 137,
};

constexpr int kInspectPill = 0;
constexpr int kTakePill = 1;
constexpr int kUnlockType = 2;

BagPageItemInfo readGrid(const Fields& fields) {
    BagPageItemInfo item;
    fields.take("GID", item.gridIndex);
    fields.take("OPEN", item.isOpen);

    const Fields content = fields.at("ITEMINFO");
    // A grid without a MID holds nothing: the item goes back with just its index and open state,
    // and the content is not looked at further.
    if (!content.update("MID", item.goodsId)) return item;
    item.count = content.getIntField("COUNT");
    // The server describes a piece of equipment itself; the rest is named by its id alone.
    goodsKindOf(item.goodsId) == GoodsKind::Equipment ? void(item.equip = readEquip(content)) : describeContent(item);
    return item;
}

// A gift that lacks its grid or goods id gets -1 there.
Bag_BuyGoods readGift(const Fields& gift) {
    return {.grid = gift.strictInt("gid", -1), .goodsId = gift.strictInt("id", -1), .count = gift.strictInt("count")};
}

void postPage(BagEvent event, const Reply& reply) {
    BagPageInfo page;
    // `page` is local, so the pointer is valid only until this function returns; a listener must
    // copy what it wants to keep. A refused page still posts the event, with a null pointer.
    postData(kBagEvent, event, BagCommands::getBagPageInfo(reply, page) ? &page : nullptr);
}

void postResult(BagEvent event, const Reply& reply) {
    // A missing "res" becomes -1, so the event goes out for every reply and listeners can treat it
    // as a failure.
    post(kBagEvent, {event, intOr(reply, "res", -1)});
}

}  // namespace

bool BagCommands::getBagPageInfo(const Reply& reply, BagPageInfo& page) {
    // A refusal returns before anything is written, so the current page in BagInfo and the
    // caller's `page` both stay as they were.
    if (reply.getIntField("res") != 0) return false;
    Singleton<BagInfo>::getInstance()->currentPage = reply.getIntField("page");
    // The items are keyed by their own grid index, not by their position in the array.
    page.items = readMap(reply, "baginfo", &BagPageItemInfo::gridIndex, readGrid);
    return true;
}

void BagCommands::postOpenBag(int type, int page) {
    postProtocol(kOpenBag, {{"type", type}, {"page", page}}, onOpenBag);
}

void BagCommands::onOpenBag(const Reply& reply) {
    postPage(BagEvent::Page, reply);
}

void BagCommands::postArrangeBag(int page) {
    postProtocol(kArrangeBag, {{"page", page}}, onArrangeBag);
}

void BagCommands::onArrangeBag(const Reply& reply) {
    postPage(BagEvent::Arranged, reply);
}

void BagCommands::postOpenLattice(int grid) {
    postProtocol(kUnlockGrids, {{"id", grid}, {"type", kUnlockType}}, onOpenLatticeCost);
}

void BagCommands::onOpenLatticeCost(const Reply& reply) {
    const Bag_OpenLattice unlock{reply.getIntField("res"), reply.getIntField("opennum"), reply.getIntField("type"),
                                 reply.getIntField("cost")};
    postData(kBagEvent, BagEvent::Unlocked, ifReadable(reply, unlock));
}

void BagCommands::postMoveItem(int fromType, int fromId, int toType, int toId) {
    // A place is a type together with an id, so both pairs must be passed in matching order:
    // source first, then target.
    postProtocol(kMoveItem, {{"fromtype", fromType}, {"totype", toType}, {"fromid", fromId}, {"toid", toId}},
                 onMoveItem);
}

void BagCommands::onMoveItem(const Reply& reply) {
    const Bag_MoveItemInfo move{reply.getIntField("latid"), reply.getStringField("comm"), reply.getIntField("res")};
    // The reply's own "comm" picks the screen: "panel2bag" goes to the attribute screen and ends
    // here, and every other command is posted as a move within the bag events.
    if (move.command == "panel2bag") return post(kAttributeScreenEvent, {AttributeScreenEvent::TakenOff, move});
    postData(kBagEvent, BagEvent::Moved, ifReadable(reply, move));
}

void BagCommands::postLoadItem(int gridNumber, int roleId, int slot) {
    postProtocol(kLoadItem, {{"id", gridNumber}, {"pos", slot}, {"roleid", roleId}}, onLoadItem);
}

void BagCommands::onLoadItem(const Reply& reply) {
    postResult(BagEvent::Equipped, reply);
}

void BagCommands::sellItem(int gridNumber) {
    postProtocol(kSellItem, {{"fromid", gridNumber}}, onSellItem);
}

void BagCommands::onSellItem(const Reply& reply) {
    // Only a SHOWTIME of exactly 1 counts as true; 0 and 2 both give false.
    const Bag_SellItem sale{reply.getIntField("RES"), reply.getIntField("SHOWTIME") == 1,
                            reply.getIntField("LEFTTIME")};
    postData(kBagEvent, BagEvent::Sold, ifReadable(reply, sale));
}

void BagCommands::postOpenGiftBag(int gridNumber) {
    // "n" is fixed at 1, so each request opens a single gift.
    postProtocol(kOpenGift, {{"id", gridNumber}, {"n", 1}}, onOpenGiftBag);
}

void BagCommands::onOpenGiftBag(const Reply& reply) {
    // An unreadable answer is dropped here without an event, whereas the other handlers of this
    // class post one for it.
    if (!reply.readable()) return;
    const Bag_Gift_Info gift{reply.getIntField("RES"), readList(reply, "W", readGift)};
    // The choice depends on whether the bag dialog is open when the answer arrives, not when the
    // request was sent.
    globals().getPlayerBagDialogOpended() ? post(kBagEvent, {BagEvent::GiftOpened, gift})
                                          : post(kCityHudEvent, {CityHudEvent::GiftBagOpened, gift});
}

void BagCommands::postUseItem(int id) {
    postProtocol(kUseItem, {{"id", id}}, onUseItem);
}

void BagCommands::onUseItem(const Reply& reply) {
    postResult(BagEvent::Used, reply);
}

void BagCommands::postOpenItem(int id) {
    postProtocol(kOpenItem, {{"id", id}}, onOpenItem);
}

void BagCommands::onOpenItem(const Reply& reply) {
    postResult(BagEvent::Opened, reply);
}

void BagCommands::postComposeItem(int id) {
    postProtocol(kComposeItem, {{"id", id}}, onComposeItem);
}

void BagCommands::onComposeItem(const Reply& reply) {
    postResult(BagEvent::Composed, reply);
}

void BagCommands::postGetPillInfo(int id) {
    // Sends the same command as postTakePill. Only the type differs, 0 here and 1 there, so
    // swapping the constants would consume a pill instead of describing it.
    postProtocol(kPill, {{"id", id}, {"type", kInspectPill}}, onGetPillInfo);
}

void BagCommands::onGetPillInfo(const Reply& reply) {
    const Bag_TakePillInfo pill{.value = reply.getIntField("VALUE"), .times = reply.getIntField("TIMES")};
    postData(kBagEvent, BagEvent::PillInfo, ifReadable(reply, pill));
}

void BagCommands::postTakePill(int id) {
    postProtocol(kPill, {{"id", id}, {"type", kTakePill}}, onTakePill);
}

void BagCommands::onTakePill(const Reply& reply) {
    postResult(BagEvent::PillTaken, reply);
}

void BagCommands::postShowItem(int id) {
    postProtocol(kShowItem, {{"id", id}}, onShowItem);
}

void BagCommands::onShowItem(const Reply& reply) {
    postResult(BagEvent::Shown, reply);
}

void BagCommands::postDropItem(int id, int type) {
    postProtocol(kDropItem, {{"id", id}, {"type", type}}, onDropItem);
}

void BagCommands::onDropItem(const Reply& reply) {
    // The result and the type both come from the reply, so the listener need not remember the
    // request.
    const Bag_DropItemInfo drop{reply.getIntField("res"), reply.getIntField("type")};
    postData(kBagEvent, BagEvent::Dropped, ifReadable(reply, drop));
}

void BagCommands::setPushIsBagFull() {
    registerPush(kBagFull, onIsBagFull);
}

void BagCommands::onIsBagFull(const Reply& reply) {
    // Goes out as a game notice rather than on kBagEvent, with -1 if the reply has no "isFull".
    post(kGameNotice, {GameNotice::BagFull, intOr(reply, "isFull", -1)});
}

}  // namespace oblin
