/*
 * Runs the house screen, where hunters are paid to bring spirits and the spirits are then picked.
 * Requests go out through network(), their answers arrive in notifyCenterCallBack, and the hunters
 * and spirits themselves are read from the shared CFateInfos store. huntAllowed_ and pickAllowed_
 * drop with a request and rise with its answer, which keeps one hunt and one pick at most under
 * way. A one-key hunt is a chain in which each good answer sends the next request, while a one-key
 * pick is a single request for the whole house. Hunters, spirits and names are found again by tag,
 * a base number plus their index.
 */
#include "screens/spirits/CSpiritHouseUILayer.h"

#include "base/Chance.h"
#include "core/SQLiteManager.h"
#include "model/fate/FateRules.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/common/CityHud.h"
#include "screens/common/Screens.h"
#include "screens/spirits/CSpiritShopUILayer.h"
#include "screens/spirits/FateIcon.h"
#include "ui/Layout.h"
#include "ui/widgets/CGrayScaleSprite.h"

namespace oblin {
namespace {

constexpr Size kSize{800, 480};
constexpr Color kCounterColour{225, 225, 225};
constexpr Color kHunterColour{253, 224, 187};
constexpr int kCounterSize = 17;
// Sent to postPickFate in place of a grid to ask for the whole house; kSummon likewise takes the
// place of a hunter in postHuntFate.
constexpr int kPickAll = -1;
constexpr int kSummon = -1;
// Counted from 0, so this is the fourth of kHunterPlaces.
constexpr int kSummonedHunter = 3;
constexpr int kSlotsPerRow = 7;
constexpr float kSlotStep = 108;
// A long name shrinks rather than run into its neighbour's.
constexpr float kNameRoom = kSlotStep - 6;
constexpr float kNameDrop = 38;
constexpr int kFlightZ = 3;
constexpr int kHighlightZ = 5;
constexpr int kCoinSpirit = 0;
constexpr int kDebrisSpirit = 6;
constexpr Frames kHighlightFrames{"tb_900118", "900118", 1, 8};

struct HunterPlace {
    Vec2 hunter, coin, cost, name;
};
constexpr std::array<HunterPlace, CSpiritHouseUILayer::kHunters> kHunterPlaces{{
    {{124, 207}, {98, 133}, {113, 135}, {124, 154}},
    {{243, 184}, {211, 112}, {224, 114}, {243, 133}},
    {{362, 207}, {334, 133}, {347, 135}, {362, 154}},
    {{480, 184}, {448, 112}, {461, 114}, {480, 133}},
    {{597, 207}, {565, 133}, {578, 135}, {597, 154}},
}};

// Codes of the server's answers. Not all of them are refusals: kSummoned is the good answer to a
// light-up, and kSomePicked means that part of the house was picked.
enum Code {
    kCoinsShort = 23,
    kYuanbaoShort = 27,
    kSilent = 31,
    kPicked = 6,
    kBagFull = 18,
    kSomePicked = 19,
    kSummoned = 46
};

constexpr ResultTip kHuntTips[] = {{kCoinsShort, "SPIRIT_COIN_NOT_ENOUGH"},
                                   {kYuanbaoShort, "SPIRIT_YB_NOT_ENOUGH"},
                                   {kSilent, ""},
                                   {32, "SPIRIT_VIP_LEVEL_LOWER"},
                                   {40, "SPIRIT_NPC_ABSENT"},
                                   {41, "SPIRIT_HOUSE_IS_FULL"},
                                   {42, "SPIRIT_SUMMON_TIMES_DONE"},
                                   {43, "SPIRIT_SUMMON_TWIC"},
                                   {kAnyOtherCode, "TOWN_DEMON_UNKNOW_ERROR"}};
constexpr ResultTip kPickTips[] = {
    {kPicked, "SPIRIT_HAS_BEEN_PICKED"}, {kBagFull, "SPIRIT_BAG_IS_FULL"}, {kSomePicked, "SPIRIT_BAG_IS_FULL"}};

CFateInfos& store() {
    return *CFateInfos::getInstance();
}

// Fills rows of seven from the top left. Slot 9 is column 2 of row 1, which gives 74 + 216 = 290
// across and 410 - 96 = 314 up.
Vec2 slotPlace(int slot) {
    return {74 + kSlotStep * static_cast<float>(slot % kSlotsPerRow),
            410 - 96.f * static_cast<float>(slot / kSlotsPerRow)};
}

bool isHouseSlot(int slot) {
    return slot >= 0 && slot < kFateHouseRoom;
}

int tagOf(CSpiritHouseUILayer::Tag tag) {
    return static_cast<int>(tag);
}

}  // namespace

bool CSpiritHouseUILayer::init() {
    setSize(kSize);
    place(nineSlice("9905028", kSize), {400, 240});
    place(nineSlice("9905036", {766, 197}), {400, 120});
    place(picture("9905050"), {138, 460});
    place(picture("9905050"), {648, 460});
    const TextStyle counter = bold(kCounterSize, kCounterColour);
    place(picture(goodsPictureName("1300000")), {267, 460}).scale(0.4f);
    // The counters start without text and are filled through their tags once the view has been
    // answered.
    place(label("", counter), {280, 460}, Tag::Debris).anchor(kLeftMiddle);
    place(picture("9905088"), {366, 460});
    place(label("", counter), {379, 460}, Tag::Coins).anchor(kLeftMiddle);
    place(picture("9905090"), {465, 460});
    place(label("", counter), {478, 460}, Tag::Yuanbao).anchor(kLeftMiddle);
    place(picture("9805263"), {704, 173});
    place(button(kCloseButton), {779, 458}, Tag::Close);
    // Parked outside the screen until moveHighlight learns of an active hunter.
    highlight_ = place(loopingEffect(kHighlightFrames), {-200, -200}).z(kHighlightZ);
    buildHunters();
    place(button({"901706", "901707"}), {706, 91}, Tag::OneKeyPick);
    place(picture("11701004"), {706, 91}).z(1);
    place(button(kDialogButton, "9805253"), {88, 51}, Tag::OneKeyHunt);
    place(button(kDialogButton, "9805255"), {183, 51}, Tag::FateBag);
    place(button(kDialogButton, "9805308"), {277, 51}, Tag::Shop);
    place(button(kDialogButton, "9805259"), {480, 51}, Tag::LightUp);
    observe(kFateHouseEvent, &CSpiritHouseUILayer::notifyCenterCallBack);
    return true;
}

// Reads the hunters from the database and draws a grey picture for each. An active hunter later
// gets a coloured button on top from setHunterState, so the grey one never has to be changed.
void CSpiritHouseUILayer::buildHunters() {
    for (const sql::Row& row : db().query("select * from tbl_fate_Hunter_init order by ID")) {
        hunterRows_[row.getInt("ID")] = {row.getText("NAME"), row.getText("RID_N"),           row.getText("RID_S"),
                                         row.getInt("COST"),  row.getInt("CAN_YB_CALL") != 0, row.getInt("COST_YB")};
    }
    int index = 0;
    for (const auto& [id, row] : hunterRows_) {
        // Rows beyond the places are not drawn but stay in hunterRows_, so oneKeyHunt still counts
        // their costs.
        if (index == kHunters) break;
        const HunterPlace& at = kHunterPlaces[static_cast<std::size_t>(index)];
        place(CGrayScaleSprite::create(row.picture), at.hunter);
        place(picture("11701005"), at.hunter).z(2);
        place(picture("9905088"), at.coin);
        place(label(formatText("%d", row.cost), bold(kCounterSize, kHunterColour)), at.cost, kFirstCost + index)
            .anchor(kLeftMiddle);
        place(label(row.name, bold(kCounterSize, kHunterColour)), at.name);
        // The call price has one fixed place and one tag, so the table should mark no more than
        // one hunter as callable; refreshYB also takes the first it finds.
        if (row.canBeCalled) {
            place(picture("9805261"), {464, 80});
            place(label(formatText("%d", row.callPrice), bold(kCounterSize, kCounterColour)), {505, 80}, Tag::CallPrice)
                .anchor(kLeftMiddle);
        }
        ++index;
    }
}

void CSpiritHouseUILayer::onOpened() {
    network().postGetHuntViewData();
}

// The store outlives this layer. Spirits left in it with shown set would be passed over by
// refreshYSItem in the next layer, which has no widgets for them yet.
void CSpiritHouseUILayer::onClosing() {
    store().house.hunters.clear();
    store().house.fates.clear();
    store().bag.clear();
}

Vec2 CSpiritHouseUILayer::highlightPosition() const {
    return highlight_ ? highlight_->position() : Vec2{};
}

void CSpiritHouseUILayer::setCounter(Tag tag, int value) {
    // The cast gives null for a missing child as well as for one that is not a label, and the call
    // then does nothing.
    if (auto* shown = dynamic_cast<engine::Label*>(childByTag(tagOf(tag)))) shown->setText(formatText("%d", value));
}

void CSpiritHouseUILayer::notifyCenterCallBack(const NotifyData* event) {
    if (!event) return;
    switch (event->type<FateHouseEvent>()) {
        case FateHouseEvent::View: onViewAnswered(event->as<NetworkState>()); break;
        case FateHouseEvent::Hunted: onHunted(event->as<NetworkState>()); break;
        case FateHouseEvent::Picked: onPicked(event->as<NetworkState>()); break;
    }
}

void CSpiritHouseUILayer::onViewAnswered(const NetworkState* state) {
    if (!state) return;
    if (!state->ok()) return showTipOf("TOWN_DEMON_UNKNOW_ERROR");
    initHouse();
}

void CSpiritHouseUILayer::initHouse() {
    coinsAtOpening_ = player().coin;
    // A figure of the layer's own: refreshYB lowers it by the call price instead of reading the
    // player's balance again.
    yuanbaoShown_ = player().yuanbao;
    setCounter(Tag::Coins, coinsAtOpening_);
    setCounter(Tag::Yuanbao, yuanbaoShown_);
    setCounter(Tag::Debris, store().debris);
    refreshHunterState();
    refreshYSItem();
}

// ---- Hunters.

void CSpiritHouseUILayer::refreshHunterState() {
    // Runs through every place, so activeIndex_ ends on the last active hunter: with 0 and 2
    // active it becomes 2. With none active it keeps its former value.
    int index = 0;
    for (const auto& [id, hunter] : store().house.hunters) {
        if (index == kHunters) break;
        setHunterState(hunter.active, index);
        if (hunter.active) activeIndex_ = index;
        ++index;
    }
    moveHighlight(activeIndex_);
}

void CSpiritHouseUILayer::setHunterState(bool active, int index) {
    if (index < 0 || index >= kHunters) return;
    if (!active) return removeChildByTag(kFirstHunter + index);
    // The place's index serves as the row's id here, which matches the pictures laid by
    // buildHunters only while the ids run from 0 without a gap.
    const auto row = hunterRows_.find(index);
    // A button that already stands is kept, so repeated refreshes do not pile up copies.
    if (childByTag(kFirstHunter + index) || row == hunterRows_.end()) return;
    place(button({row->second.picture, row->second.pressed}), kHunterPlaces[static_cast<std::size_t>(index)].hunter,
          kFirstHunter + index)
        .z(1);
}

void CSpiritHouseUILayer::moveHighlight(int index) {
    if (highlight_ && index >= 0 && index < kHunters)
        highlight_->setPosition(kHunterPlaces[static_cast<std::size_t>(index)].hunter);
}

void CSpiritHouseUILayer::huntOneTime() {
    // Checked ahead of the lock, so that a full house is explained to the player and no request is
    // spent on it.
    if (static_cast<int>(store().house.fates.size()) >= kFateHouseRoom) return showTipOf("SPIRIT_HOUSE_IS_FULL");
    if (!huntAllowed_) return;
    huntAllowed_ = false;
    network().postHuntFate(currentHunter_);
}

// One step of the chain, started by the button and repeated by onHunted after each answer of 0. It
// ends when the house is full, when oneKeyHunter names nobody, or when an answer fails.
void CSpiritHouseUILayer::oneKeyHunt() {
    if (static_cast<int>(store().house.fates.size()) >= kFateHouseRoom) {
        endOneKeyHunt();
        return showTipOf("SPIRIT_HOUSE_IS_FULL");
    }
    std::map<int, int> costs;
    for (const auto& [id, row] : hunterRows_) costs[id] = row.cost;
    const std::optional<int> hunter = oneKeyHunter(store().house, costs, coinsAtOpening_);
    if (!hunter) return endOneKeyHunt();
    // Stays set from one step to the next, which keeps single hunts, picks and the light-up from
    // cutting in between two answers.
    oneKeyHunting_ = true;
    huntAllowed_ = false;
    network().postHuntFate(*hunter);
}

void CSpiritHouseUILayer::askLightUp() {
    if (oneKeyHunting_ || !huntAllowed_) return;
    confirmSpending(text("CONSUMER_TIPS_SPIRIT_LIGHT_UP"), kLightUpKind);
}

void CSpiritHouseUILayer::onWarningOpation(int kind) {
    if (kind == kLightUpKind) postLightUp();
}

void CSpiritHouseUILayer::postLightUp() {
    // Asked again although askLightUp did so, because a hunt may have begun while the confirmation
    // was open.
    if (oneKeyHunting_ || !huntAllowed_) return;
    huntAllowed_ = false;
    network().postHuntFate(kSummon);
}

void CSpiritHouseUILayer::onHunted(const NetworkState* state) {
    // Raised for every answer, even a null one, or the hunters would stay dead to the touch.
    huntAllowed_ = true;
    if (!state || !state->ok()) endOneKeyHunt();
    if (!state) return;
    switch (state->code) {
        case 0:
            refreshYSItem();
            refreshHunterState();
            refreshCoin();
            // Last, because the next step judges the house as this answer left it, and the new
            // spirit should already be on show.
            if (oneKeyHunting_) oneKeyHunt();
            return;
        case 40: refreshHunterState(); break;
        case kSummoned:
            refreshYB();
            // Looked up with find, so that a hunter the store does not know is not added by
            // accident.
            if (auto summoned = store().house.hunters.find(kSummonedHunter); summoned != store().house.hunters.end())
                summoned->second.active = true;
            setHunterState(true, kSummonedHunter);
            showTipOf("SPIRIT_SUMMON_SUCCESS");
            // Keeps the furthest active hunter: 1 becomes 3, while 4 stays 4.
            activeIndex_ = std::max(activeIndex_, kSummonedHunter);
            moveHighlight(kSummonedHunter);
            return;
        default: break;
    }
    showResultTip(state->code, kHuntTips);
}

void CSpiritHouseUILayer::refreshYB() {
    for (const auto& [id, row] : hunterRows_) {
        if (!row.canBeCalled) continue;
        yuanbaoShown_ -= row.callPrice;
        break;
    }
    setCounter(Tag::Yuanbao, yuanbaoShown_);
}

void CSpiritHouseUILayer::refreshCoin() {
    setCounter(Tag::Coins, player().coin);
}

void CSpiritHouseUILayer::refreshDebris() {
    setCounter(Tag::Debris, store().debris);
    // The shop shows the same debris, so an open panel is brought up to date too; the cast gives
    // null when none is open.
    if (auto* shop = dynamic_cast<CSpiritShopUILayer*>(childByTag(tagOf(Tag::ShopPanel)))) shop->showDebris();
}

// ---- The house.

void CSpiritHouseUILayer::refreshYSItem() {
    for (auto& [slot, fate] : store().house.fates) {
        // Only spirits not yet drawn get widgets, so a refresh after each hunt adds the new one
        // and leaves the rest alone. Slots outside the house have no place or tag and are passed
        // over.
        if (fate.shown || !isHouseSlot(slot)) continue;
        createYSItem(fate, slot);
        fate.shown = true;
    }
}

void CSpiritHouseUILayer::createYSItem(const CFateInfo& fate, int slot) {
    if (!isHouseSlot(slot)) return;
    // Whatever stood in the slot goes first, so the method can also redraw a slot that is taken.
    removeChildByTag(kFirstSlot + slot);
    removeChildByTag(kFirstName + slot);
    place(button({fatePictureName(fate)}), slotPlace(slot), kFirstSlot + slot);
    place(label(fate.name, fateNameStyle(fate.quality)), slotPlace(slot) - Vec2{0, kNameDrop}, kFirstName + slot)
        .fit(kNameRoom);
}

void CSpiritHouseUILayer::pick(int slot) {
    if (oneKeyHunting_ || !pickAllowed_) return;
    const auto fate = store().house.fates.find(slot);
    if (fate == store().house.fates.end()) return;
    pickAllowed_ = false;
    // Remembered because onPicked finds the spirit through this tag. The server is told the
    // spirit's grid, which is not the same number as its slot here.
    pickedTag_ = kFirstSlot + slot;
    network().postPickFate(fate->second.grid);
}

void CSpiritHouseUILayer::oneKeyPick() {
    if (oneKeyHunting_ || !pickAllowed_) return;
    oneKeyPicking_ = true;
    pickAllowed_ = false;
    // The answer may replace the store's list with what is left, and the flights still need the
    // pictures and slots of those that went.
    houseCopy_ = store().house.fates;
    network().postPickFate(kPickAll);
}

void CSpiritHouseUILayer::onPicked(const NetworkState* state) {
    // The pick's whole state is taken over and reset before the answer is looked at, so that no
    // outcome leaves anything behind for the next pick.
    pickAllowed_ = true;
    const bool wholeHouse = std::exchange(oneKeyPicking_, false);
    const std::map<int, CFateInfo> copy = std::exchange(houseCopy_, {});
    const std::optional<int> picked = std::exchange(pickedTag_, std::nullopt);
    if (!state) return;
    if (state->code == kSomePicked && wholeHouse) {
        // The server lists what is left; the others went.
        std::map<int, CFateInfo> gone;
        for (const auto& [slot, fate] : copy) {
            // A spirit counts as left when both goods id and grid agree; its slot is not compared.
            const bool left = std::ranges::any_of(store().house.fates, [&](const auto& entry) {
                return entry.second.goodsId == fate.goodsId && entry.second.grid == fate.grid;
            });
            if (!left) gone.emplace(slot, fate);
        }
        // The full house is put back first, because removeOneYSItem looks each spirit up in the
        // store and does nothing for one it cannot find.
        store().house.fates = copy;
        flyAway(gone);
    } else if (state->ok()) {
        if (wholeHouse) {
            store().house.fates = copy;
            flyAway(copy);
            store().house.fates.clear();
        } else if (picked) {
            if (const auto fate = store().house.fates.find(*picked - kFirstSlot); fate != store().house.fates.end())
                removeOneYSItem(getPosByQuality(fate->second.quality), *picked);
        }
        refreshCoin();
        refreshDebris();
    }
    showResultTip(state->code, kPickTips);
}

// Goes from the highest slot down. Each removal redraws the slots from the removed one onwards, so
// those still to go keep their numbers: with 1 and 4 leaving, 4 goes first and slot 1 is
// untouched. The map passed in must not be the store's own, which shrinks during the loop.
void CSpiritHouseUILayer::flyAway(const std::map<int, CFateInfo>& fates) {
    for (auto fate = fates.rbegin(); fate != fates.rend(); ++fate)
        removeOneYSItem(getPosByQuality(fate->second.quality), kFirstSlot + fate->first);
}

// Where a picked spirit flies: quality 0 to the coin counter, quality 6 to the debris counter, the
// rest towards the pick button.
Vec2 CSpiritHouseUILayer::getPosByQuality(int quality) {
    if (quality == kCoinSpirit) return {366, 460};
    if (quality == kDebrisSpirit) return {268, 460};
    return {674, 123};
}

void CSpiritHouseUILayer::removeOneYSItem(Vec2 target, int slotTag) {
    const int slot = slotTag - kFirstSlot;
    auto& fates = store().house.fates;
    const auto fate = fates.find(slot);
    if (fate == fates.end()) return;
    if (Node* shown = childByTag(slotTag)) {
        // Spreads the flights over one to two seconds: a draw of 0.3 gives 0.6 and is lifted to
        // 1.6, while 0.9 gives 1.8 and stays.
        float seconds = 2 * Chance::unit();
        if (seconds < 1) seconds += 1;
        // A separate picture does the flying, so the slot's own button can be removed at once.
        place(picture(fatePictureName(fate->second)), shown->position()).z(kFlightZ).run(fateFlight(target, seconds));
    }
    if (auto* name = dynamic_cast<engine::Label*>(childByTag(kFirstName + slot))) name->setText("");
    // Taken before the removal, so that the loop below also clears the slot that was last until
    // now.
    const int oldSize = static_cast<int>(fates.size());
    removeHouseFate(fates, slot);
    for (int each = slot; each < std::max(oldSize, kFateHouseRoom); ++each) {
        removeChildByTag(kFirstSlot + each);
        removeChildByTag(kFirstName + each);
    }
    // Draws the spirits from the emptied slot onwards where the store now has them, and marks them
    // shown so that refreshYSItem does not draw them again.
    for (auto& [at, each] : fates) {
        if (at < slot) continue;
        createYSItem(each, at);
        each.shown = true;
    }
}

// ---- Buttons.

void CSpiritHouseUILayer::onButtondown(engine::Node* pressed) {
    const int tag = pressed->tag();
    // Hunters and slots are recognised by their tag ranges before the single buttons, and the
    // offset in the range is the hunter or the slot.
    if (tag >= kFirstHunter && tag < kFirstHunter + kHunters) {
        if (oneKeyHunting_) return;
        currentHunter_ = tag - kFirstHunter;
        return huntOneTime();
    }
    if (tag >= kFirstSlot && tag < kFirstSlot + kFateHouseRoom) return pick(tag - kFirstSlot);
    switch (static_cast<Tag>(tag)) {
        case Tag::OneKeyHunt:
            // These conditions stand here and not in oneKeyHunt, because onHunted calls that
            // method while oneKeyHunting_ is set.
            if (!oneKeyHunting_ && huntAllowed_) oneKeyHunt();
            break;
        case Tag::Close: removeFromParent(); break;
        case Tag::OneKeyPick: oneKeyPick(); break;
        case Tag::FateBag: openFateBag(); break;
        case Tag::Shop: openSpiritShop(); break;
        case Tag::LightUp: askLightUp(); break;
        default: break;
    }
}

void CSpiritHouseUILayer::openFateBag() {
    if (CityHud* hud = cityHud()) hud->openPlayBagUI(BagArgs::kSpirits);
    // Comes last, since the layer may not outlive its removal.
    removeFromParent();
}

void CSpiritHouseUILayer::openSpiritShop() {
    // One shop panel at a time; a second touch leaves the open one as it is.
    if (childByTag(tagOf(Tag::ShopPanel))) return;
    auto shop = engine::create<CSpiritShopUILayer>();
    if (!shop) return;
    place(shop, {}, Tag::ShopPanel).z(kHighlightZ + 1);
    // Centred by its own size, which may differ from the house's: a panel 600 wide in the 800 here
    // starts at 100.
    shop->setPosition(Vec2{(width() - shop->width()) / 2, (height() - shop->height()) / 2});
}

}  // namespace oblin
