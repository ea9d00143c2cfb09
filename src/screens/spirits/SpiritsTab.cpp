/*
 * Runs the bag's spirit grids: it draws them, drags spirits between them and the hero's slots, and
 * sends the lock, merge and unlock requests. A touch writes its source into the store's
 * pendingMove, a drop adds the target, and what lies there decides between a tip, a merge question
 * and a plain move. The grids change only when an answer arrives: onBagEvent hands it to its
 * handler, which redraws from the CFateInfos store. Until then sentMove_, sentMerges_ and
 * sentUnlock_ remember what was asked.
 */
#include "screens/spirits/SpiritsTab.h"

#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/bag/BagEvents.h"
#include "model/city/HudTopics.h"
#include "model/equipment/CRockInfos.h"
#include "model/goods/Decoders.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "net/NetworkManager.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/common/CityHud.h"
#include "screens/common/Screens.h"
#include "screens/spirits/FateIcon.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

constexpr int kSpiritsFunction = 20;
constexpr int kExperienceOnly = 1;
constexpr int kMergeAsked = 2;
constexpr Vec2 kIconOffset{33, 33};
constexpr float kCopyScale = 0.86f;
constexpr int kCopyZ = 10;
constexpr Color kExperienceColour{0, 176, 240};
constexpr std::string_view kFailure = "FRIEND_ERROR_ADD_3";

constexpr ResultTip kMoveTips[] = {
    {26, "SPIRIT_IS_NOT_EXIST"},       {49, "SPIRIT_IS_NOT_EXIST"}, {31, ""},
    {36, "SPIRIT_FUNC_IS_NOT_OPENED"}, {47, "SPIRIT_INVALID_MOVE"}, {48, "SPIRIT_GRID_LOCKED"},
    {50, "SPIRIT_FULL_LEVEL"},         {kAnyOtherCode, kFailure}};
constexpr ResultTip kMergeTips[] = {{26, "SPIRIT_NO_FATE_TO_MERGE"}, {kAnyOtherCode, kFailure}};
constexpr ResultTip kUnlockTips[] = {
    {27, "XIANZHI_NOT_ENOUGH_YB"}, {31, ""}, {43, "SPIRIT_GRID_IS_OPEND"}, {kAnyOtherCode, kFailure}};

CFateInfos& store() {
    return *CFateInfos::getInstance();
}

bool isGrid(int grid) {
    return grid >= 0 && grid < kSpiritGrids;
}

int tagOf(SpiritsTab::Tag tag) {
    return static_cast<int>(tag);
}

void showTip(const engine::Ref<GameTipsWidget>& tip, Vec2 point, GameTipDelegate* delegate) {
    tip->setDelegate(delegate);
    ItemTips::showOwn(tip, point, kSpiritTipTag);
}

engine::Ref<Button> tipButton(std::string_view caption, SpiritsTab::Tag tag, ButtonDelegate* delegate) {
    auto made = button({"9905002", "9905003"}, caption);
    made->setTag(tagOf(tag));
    made->setDelegate(delegate);
    return made;
}

std::string makeMergeString(const FateMerge& merge) {
    std::string words = merge.winner->name + text("SPIRIT_WILL_MERGE") + merge.loser->name;
    words += "\n" + text("SPIRIT_GET_EXP") + formatText("%d", merge.experience);
    // The level line appears only when the merge result carries a new grade.
    if (merge.newGrade) words += "\n" + text("SPIRIT_LEVEL_UP") + formatText("%d", *merge.newGrade);
    return words;
}

}  // namespace

void SpiritsTab::build(PlayerBagUILayer& bag) {
    // bag_ must be set first, as panel() and the rest of initYSTab go through it.
    bag_ = &bag;
    initYSTab();
}

void SpiritsTab::initYSTab() {
    for (int grid = 0; grid < kSpiritGrids; ++grid)
        place(panel(), picture("9901003"), spiritGridCorner(grid), grid + kFirstGrid).anchor({0, 0});
    if (globals().getPlayerAttributeDialogOpened())
        post(kAttributeScreenEvent, NotifyData{AttributeScreenEvent::Close});
    if (globals().getPlayerAttributeDetailDlgOpended())
        post(kAttributeDetailEvent, NotifyData{AttributeDetailEvent::Close});
    if (globals().getRockMergeDlgOpended()) post(kRockMergeEvent, NotifyData{RockPanelEvent::Close});
    if (globals().getRockFillInDlgOpended()) post(kRockFillInEvent, NotifyData{RockPanelEvent::Close});
    place(this, button(kDialogButton, "9805290"), {65, 40}, Tag::Slots);
    place(this, button(kDialogButton, "9805292"), {154, 40}, Tag::MergeAll);
    place(this, button(kDialogButton, "9805294"), {242, 40}, Tag::House);
    // The grids are bare frames until onFateList draws their contents.
    network().postGetFateBagList();
}

void SpiritsTab::clear(PlayerBagUILayer& /*bag*/) {
    ItemTips::close(kSpiritTipTag);
    removeCopies();
}

engine::Node* SpiritsTab::panel() const {
    return bag_->spiritPanel();
}

engine::Node* SpiritsTab::slotsNode() const {
    // Looked up anew on each call, since the slots screen can open and close while the tab is
    // shown. Null means that it is not there.
    return findScreen(screen::kSpiritSlots, bag_->parent());
}

SpiritSlotsScreen* SpiritsTab::slots() const {
    return findScreen<SpiritSlotsScreen>(screen::kSpiritSlots, bag_->parent());
}

bool SpiritsTab::inBag(Vec2 world) const {
    return bag_->containsWorldPoint(world);
}

bool SpiritsTab::inSlots(Vec2 world) const {
    const Node* shown = slotsNode();
    return shown && shown->containsWorldPoint(world);
}

int SpiritsTab::gridUnder(Vec2 world) const {
    return spiritGridAt(panel()->toLocal(world));
}

const CFateBagItem* SpiritsTab::itemAt(int container, int id) const {
    // A container other than kFateBag is taken as the slots. An id that the store does not have,
    // such as the -1 of a missed touch, gives null. The pointer leads into the store's own map, so
    // do not keep it across an answer.
    const auto& items = container == kFateBag ? store().bag : store().slots;
    const auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
}

// ---- The drag.

void SpiritsTab::touchBegan(const engine::Touch& touch) {
    // A touch that begins while a move waits for its answer is ignored to its end. Deciding this
    // once, here, keeps an answer that arrives in mid-touch from letting the rest through without
    // a source.
    touchTaken_ = canMoveSpirit_;
    if (!touchTaken_) return;
    FateMove& move = store().pendingMove;
    Node* slotPanel = slotsNode();
    bool bagSide = inBag(touch.location);
    if (slotPanel) {
        // The side that is touched comes to the front.
        if (bagSide) {
            bag_->setZ(2);
            slotPanel->setZ(1);
        } else if (inSlots(touch.location)) {
            bag_->setZ(1);
            slotPanel->setZ(2);
        }
    }
    if (bagSide) {
        move.from = kFateBag;
        // -1 stands until a spirit is found, so that a touch on an empty or closed grid does not
        // leave the last source behind for the tips.
        move.fromId = -1;
        const int grid = gridUnder(touch.location);
        const CFateBagItem* item = itemAt(kFateBag, grid);
        if (!item || !item->isOpen || !item->holdsFate()) return;
        move.fromId = grid;
        // Armed is not yet dragging: without a touchMoved the touch ends as a tap.
        drag_.armedFromBag = true;
    } else if (SpiritSlotsScreen* shown = slots(); shown && inSlots(touch.location)) {
        move.from = kFateSlots;
        move.fromId = -1;
        const int slot = shown->containGridID(touch.location);
        const CFateBagItem* item = itemAt(kFateSlots, slot);
        if (!item || !item->holdsFate()) return;
        move.fromId = slot;
        drag_.armedFromSlot = true;
    }
}

void SpiritsTab::touchMoved(const engine::Touch& touch) {
    if (!touchTaken_) return;
    if (drag_.armedFromBag) drag_.draggingFromBag = true;
    if (drag_.armedFromSlot && slotsNode()) drag_.draggingFromSlot = true;
    if (drag_.draggingFromBag || drag_.draggingFromSlot) moveCopy(touch.location);
}

void SpiritsTab::moveCopy(Vec2 world) {
    // The copy hangs on the side where the drag began, even while it is over the other, so the
    // touch is converted to that side's coordinates.
    Node* holder = drag_.draggingFromBag ? static_cast<Node*>(bag_) : slotsNode();
    if (!holder) return;
    const FateMove& move = store().pendingMove;
    const Vec2 at = holder->toLocal(world);
    // The first move makes the copy; later ones only shift it.
    if (Node* copy = holder->childByTag(kDragged)) return copy->setPosition(at);
    const CFateBagItem* item = itemAt(move.from, move.fromId);
    if (!item) return;
    place(holder, picture(fatePictureName(item->fate)), at, kDragged).scale(kCopyScale).z(kCopyZ);
}

void SpiritsTab::removeCopies() {
    if (bag_) bag_->removeChildByTag(kDragged);
    if (Node* slotPanel = bag_ ? slotsNode() : nullptr) slotPanel->removeChildByTag(kDragged);
}

void SpiritsTab::touchEnded(const engine::Touch& touch) {
    // Reads and clears the flag in one step; a touch refused at its start ends here and neither
    // drops nor taps.
    if (!std::exchange(touchTaken_, false)) return;
    if (drag_.draggingFromBag || drag_.draggingFromSlot) {
        drop(touch.location);
        removeCopies();
    } else {
        tap(touch.location);
    }
    // Flags left standing would make the next touch count as a drag even without a move.
    drag_ = {};
}

void SpiritsTab::drop(Vec2 world) {
    FateMove& move = store().pendingMove;
    // The bag is asked first. A drop inside it that misses an open grid ends there and is not
    // tried on the slots.
    if (inBag(world)) {
        const int grid = gridUnder(world);
        const CFateBagItem* item = itemAt(kFateBag, grid);
        if (!item || !item->isOpen) return;
        move.to = kFateBag;
        move.toId = grid;
    } else {
        SpiritSlotsScreen* shown = slots();
        const int slot = shown ? shown->containGridID(world) : -1;
        const CFateBagItem* item = itemAt(kFateSlots, slot);
        if (!item || !item->isOpen) return;
        move.to = kFateSlots;
        move.toId = slot;
    }
    // Back where it was lifted counts as a tap: grid 4 to grid 4 shows the tip, while grid 4 to an
    // open, empty grid 7 posts a move.
    if (move.to == move.from && move.toId == move.fromId) return showFateTips(world);
    // The item cannot be null here, as it was found above under the same container and id.
    if (itemAt(move.to, move.toId)->holdsFate()) return showMergeTips();
    postMoveFate();
}

void SpiritsTab::tap(Vec2 world) {
    // A touch outside the bag gives -1, which finds no grid and goes on to the slots.
    const int grid = inBag(world) ? gridUnder(world) : -1;
    if (const CFateBagItem* item = itemAt(kFateBag, grid)) {
        if (!item->isOpen) return showUnlockTips(grid, world);
        if (item->holdsFate()) showFateTips(world);
        return;
    }
    SpiritSlotsScreen* shown = slots();
    const CFateBagItem* slot = shown ? itemAt(kFateSlots, shown->containGridID(world)) : nullptr;
    if (slot && slot->isOpen) showFateTips(world);
}

// ---- The grids.

void SpiritsTab::createYSItem(const CFateInfo& fate, int grid, bool showClosed) {
    if (!isGrid(grid)) return;
    // The old icon goes in any case, so a call for an empty grid clears it.
    panel()->removeChildByTag(grid + kFirstIcon);
    // Frames are anchored at their corner, so the icon is set in from there by the offset.
    const Vec2 at = spiritGridCorner(grid) + kIconOffset;
    if (goodsKindOf(fate.goodsId) == GoodsKind::Fate) {
        place(panel(), fateIcon(fate, kBagGridLook), at, grid + kFirstIcon);
    } else if (showClosed) {
        place(panel(), picture("9905098"), at, grid + kFirstIcon);
    }
}

void SpiritsTab::drawGrids(bool untilClosed) {
    for (const auto& [grid, item] : store().bag) {
        // The redraw after a merge covers the open grids up to the first closed one, including
        // those that the merge emptied.
        if (untilClosed && !item.isOpen) break;
        createYSItem(item.isOpen ? item.fate : CFateInfo{}, grid, !item.isOpen);
    }
}

void SpiritsTab::onBagEvent(const NotifyData& event) {
    switch (event.type<BagEvent>()) {
        case BagEvent::FateList: onFateList(event.as<NetworkState>()); break;
        case BagEvent::FatesMerged: onMerged(event.as<NetworkState>()); break;
        case BagEvent::FateMoved: onMoved(event.as<NetworkState>()); break;
        case BagEvent::FateGridUnlocked: onUnlocked(event.as<NetworkState>()); break;
        default: break;
    }
}

void SpiritsTab::onFateList(const NetworkState* state) {
    if (!state) return;
    if (!state->ok()) return showTipOf(kFailure);
    drawGrids(false);
}

// ---- Tips.

void SpiritsTab::showFateTips(Vec2 point) {
    // The spirit is the one that touchBegan stored as the source; point only places the tip.
    const FateMove& move = store().pendingMove;
    const CFateBagItem* item = itemAt(move.from, move.fromId);
    if (!item || !item->holdsFate()) return;
    const CFateInfo& fate = item->fate;
    // toggleLock uses this grid later, when pendingMove may already name another spirit.
    tipSpiritGrid_ = item->grid;
    auto tip = GameTipsWidget::create();
    tip->addString(fate.name, Helper::getColorByQuality(fate.quality));
    if (fate.quality != kExperienceOnly) tip->addString(formatText("%s%d", text("SPIRIT_LEVEL"), fate.grade));
    tip->addString(text("ROCK_UI_TIP_APPEND"));
    if (const auto row = db().first("select ATT, ATT_UP from tbl_fate_init where ID=@id", fate.goodsId)) {
        std::vector<std::string> attributes;
        Helper::decodeAttBaseAndUpDesc(row.getText(0), row.getText(1), fate.grade, attributes);
        for (const std::string& line : attributes) tip->addString(formatText("  %s", line), kGreen);
    }
    tip->addString(text("SPIRIT_EXP"));
    // Quality 1 has no level, so its experience stands alone; the others show it against
    // getExpMin, as in "40 / 100".
    tip->addString(fate.quality == kExperienceOnly
                       ? formatText("  %s%d", text("SPIRIT_EXP"), fate.experience)
                       : formatText("  %d / %d", fate.experience, getExpMin(fate.quality, fate.grade)),
                   kExperienceColour);
    tip->addString(text("SPIRIT_DETAIL"));
    tip->addString(fate.description);
    // Only a spirit in the bag can be locked from its tip; one in a slot gets no button.
    if (move.from == kFateBag) tip->addButton(tipButton(fate.locked ? "9805415" : "9805413", Tag::Lock, this));
    showTip(tip, point, bag_);
}

void SpiritsTab::showUnlockTips(int grid, Vec2 point) {
    ItemTips::close(kSpiritTipTag);
    // Kept for unlockGrids. When there is no range to offer, the earlier offer is gone too and no
    // tip appears.
    offeredUnlock_ = unlockRange(store().bag, grid);
    if (!offeredUnlock_) return;
    auto tip = GameTipsWidget::create();
    tip->addString(formatText(text("BAG_ITEMTIP_TAIL_UNLOCK"), offeredUnlock_->price, offeredUnlock_->count()));
    tip->addButton(tipButton("9805415", Tag::Unlock, this));
    showTip(tip, point, bag_);
}

void SpiritsTab::showMergeTips() {
    const FateMove& move = store().pendingMove;
    const CFateBagItem* source = itemAt(move.from, move.fromId);
    const CFateBagItem* target = itemAt(move.to, move.toId);
    if (!source || !target) return;
    Node* host = bag_->parent() ? bag_->parent() : static_cast<Node*>(bag_);
    // Two spirits of quality 1 do not merge: the dialog only says so, and no move is posted.
    if (source->fate.quality == kExperienceOnly && target->fate.quality == kExperienceOnly) {
        mergeDialogMode_ = 0;
        DialogWidget::ask(host, text("SPIRIT_INVALID_MERGE"), ButtonType::One);
        return;
    }
    mergeDialogMode_ = kMergeAsked;
    DialogWidget::ask(host, makeMergeString(makeMergeTip(source->fate, target->fate)), ButtonType::Two,
                      {this, [this] {
                           // A merge is a move onto an occupied place, so it goes out as the same
                           // request, and only once the question is confirmed.
                           if (mergeDialogMode_ == kMergeAsked) postMoveFate();
                       }});
}

// ---- Requests.

bool SpiritsTab::warnUnlessOpen() const {
    // True means that the warning was shown and the caller must stop.
    if (player().isFunctionOpen(kSpiritsFunction)) return false;
    std::string warning;
    Helper::getWarningByOpenFuncID(warning, kSpiritsFunction);
    Helper::showTip(warning);
    return true;
}

void SpiritsTab::onButtondown(engine::Node* pressed) {
    bag_->closeMerchant();
    switch (static_cast<Tag>(pressed->tag())) {
        case Tag::Slots:
            ItemTips::close(kSpiritTipTag);
            bag_->showSpiritLoadUILayer();
            break;
        case Tag::MergeAll: mergeAll(); break;
        case Tag::House:
            if (warnUnlessOpen()) break;
            if (CityHud* hud = cityHud()) hud->openSpiritHouse();
            // The bag goes last, after the house has been opened; nothing here uses bag_ once it
            // is removed.
            bag_->removeFromParent();
            break;
        case Tag::Lock: toggleLock(); break;
        case Tag::Unlock: unlockGrids(); break;
    }
}

void SpiritsTab::postMoveFate() {
    if (!canMoveSpirit_) return;
    canMoveSpirit_ = false;
    // onMoved draws from this copy, so a later change to pendingMove cannot make it redraw the
    // wrong places.
    sentMove_ = store().pendingMove;
    network().postMoveFate();
}

void SpiritsTab::onMoved(const NetworkState* state) {
    // Comes before the checks: a failed or empty answer must let touches in again, or no spirit
    // could be moved any more.
    canMoveSpirit_ = true;
    if (!state) return;
    if (!state->ok()) return void(showResultTip(state->code, kMoveTips));
    const FateMove& move = sentMove_;
    // The slots screen may have closed since the request; then only the bag's side is redrawn.
    SpiritSlotsScreen* shown = slots();
    if (move.to == kFateBag) {
        // The icon is drawn from the store, which must hold the spirit at its new place by now.
        if (const CFateBagItem* item = itemAt(kFateBag, move.toId)) createYSItem(item->fate, move.toId, false);
    } else if (shown) {
        shown->createYSItem(move.toId);
    }
    if (move.from == kFateBag) {
        if (isGrid(move.fromId)) panel()->removeChildByTag(move.fromId + kFirstIcon);
    } else if (shown) {
        shown->clearYSItem(move.fromId);
    }
}

void SpiritsTab::toggleLock() {
    ItemTips::close(kSpiritTipTag);
    const CFateBagItem* item = itemAt(kFateBag, tipSpiritGrid_);
    if (!item || !item->holdsFate()) return;
    // onMerged learns from this queue which request an answer belongs to, so push exactly one
    // entry for each postMergeFate.
    sentMerges_.push_back({kToggleFateLock, tipSpiritGrid_, item->fate.locked});
    network().postMergeFate(kToggleFateLock, tipSpiritGrid_);
}

void SpiritsTab::mergeAll() {
    if (warnUnlessOpen()) return;
    sentMerges_.push_back({kMergeAllFates, -1, false});
    network().postMergeFate(kMergeAllFates, 0);
}

void SpiritsTab::onMerged(const NetworkState* state) {
    if (sentMerges_.empty()) return;
    // Answers are matched to requests in the order of sending. The entry is taken out before the
    // checks, as a failed answer that left it behind would pair the later ones with the wrong
    // request.
    const SentMerge sent = sentMerges_.front();
    sentMerges_.pop_front();
    if (!state) return;
    if (!state->ok()) return void(showResultTip(state->code, kMergeTips));
    if (sent.kind == kMergeAllFates) return drawGrids(true);
    const auto found = store().bag.find(sent.grid);
    if (found == store().bag.end() || !found->second.holdsFate()) return;
    // The new state is the opposite of the one at sending: a spirit that was unlocked then is
    // locked now.
    found->second.fate.locked = !sent.lockedAtSend;
    if (Node* icon = isGrid(sent.grid) ? panel()->childByTag(sent.grid + kFirstIcon) : nullptr)
        showFateLock(*icon, found->second.fate.locked);
}

void SpiritsTab::unlockGrids() {
    ItemTips::close(kSpiritTipTag);
    // One unlock at a time: a second press is dropped while sentUnlock_ still waits for its
    // answer.
    if (warnUnlessOpen() || sentUnlock_ || !offeredUnlock_) return;
    sentUnlock_ = offeredUnlock_;
    network().postUnlockBagGrid(sentUnlock_->unlockTo);
}

void SpiritsTab::onUnlocked(const NetworkState* state) {
    // Emptied whatever the answer says, or unlockGrids would stay blocked.
    const std::optional<FateUnlock> sent = std::exchange(sentUnlock_, std::nullopt);
    if (!state || !sent) return;
    if (!state->ok()) return void(showResultTip(state->code, kUnlockTips));
    // Both ends belong to the range: from 12 to 15 opens four grids. The closed picture goes from
    // each, leaving the bare frame.
    for (int grid = sent->unlockFrom; grid <= sent->unlockTo; ++grid) {
        const auto found = store().bag.find(grid);
        if (found == store().bag.end()) continue;
        found->second.isOpen = true;
        if (isGrid(grid)) panel()->removeChildByTag(grid + kFirstIcon);
    }
}

}  // namespace oblin
