/*
 * Draws the slots around the portrait and keeps them in step with the shared CFateInfos store.
 * Opening asks the network for the slot list; the List event then draws a frame for each listed
 * slot and, where an open one holds a spirit, its picture and name. After that createYSItem and
 * clearYSItem redraw or empty single slots, and containGridID turns a touch into a slot number.
 * Children are found by tag, a base plus the slot, so no pointers to them are kept.
 */
#include "screens/spirits/CSpiritLoadUILayer.h"

#include <array>

#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "engine/scene/Stage.h"
#include "model/bag/BagEvents.h"
#include "model/fate/CFateInfos.h"
#include "model/goods/GoodsNames.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/spirits/FateIcon.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kFrameSize{466, 403};
constexpr Size kPanelSize{479, 443};
// The bag slides in this far right of the panel's left edge.
constexpr float kRoomBesideBag = 475;
constexpr int kMainHero = 0;
constexpr float kLabelDrop = 38;
constexpr int kLabelSize = 17;

constexpr std::array<Vec2, kFateSlotCount> kSlotPlaces{
    {{86, 85}, {86, 180}, {118, 269}, {187, 325}, {282, 325}, {350, 269}, {381, 180}, {381, 85}}};

// Slot 0 stands at {86, 85}, so its words go to {86, 47}.
Vec2 labelPlace(int slot) {
    return kSlotPlaces[static_cast<std::size_t>(slot)] - Vec2{0, kLabelDrop};
}

CFateInfos& store() {
    return *CFateInfos::getInstance();
}

}  // namespace

bool CSpiritLoadUILayer::init() {
    Button* close = createDialogWithCloseBtn(kFrameSize, "9805252");
    // The close button sits on the frame's corner and would lap onto the bag's.
    const float reach = close->position().x + close->getButtonPosition().x + close->getSize().width / 2;
    // Only a button that reaches past the limit moves, and just by the excess: a reach of 490
    // shifts it 15 to the left.
    if (reach > kRoomBesideBag) close->setPosition(close->position() - Vec2{reach - kRoomBesideBag, 0});
    setSize(kPanelSize);
    setTouchPriority(kTouchPriority);
    place(picture("9901015"), {233, 209}).scale(1.55f, 1.405f);
    if (const CRoleInfo* hero = player().mainHero()) {
        place(picture(Helper::getPngPath("20000/lead_icon/", common_utils::getPersonRes(hero->occupation))), {240, 200})
            .scale(0.7f);
    }
    for (int slot = 0; slot < kFateSlotCount; ++slot) place(label("", bold(kLabelSize)), labelPlace(slot), slot + 1);
    observe(kFateSlotsEvent, &CSpiritLoadUILayer::notifyCenterCallBack);
    return true;
}

void CSpiritLoadUILayer::onOpened() {
    globals().setSpiritLoadDlgOpended(true);
    network().postGetFateRoleList(kMainHero);
}

void CSpiritLoadUILayer::onClosing() {
    // The slot records go with the screen, so a lookup in the store finds no slot once it has
    // closed.
    store().slots.clear();
    globals().setSpiritLoadDlgOpended(false);
    ItemTips::close(kSpiritTipTag);
    if (globals().getPlayerBagDialogOpended()) post(kBagEvent, NotifyData{BagEvent::BackToCentre});
}

void CSpiritLoadUILayer::notifyCenterCallBack(const NotifyData* event) {
    if (!event) return;
    switch (event->type<FateSlotsEvent>()) {
        case FateSlotsEvent::List: onSlotList(event->as<NetworkState>()); break;
        case FateSlotsEvent::Close: removeFromParent(); break;
    }
}

void CSpiritLoadUILayer::onSlotList(const NetworkState* state) {
    if (!state || !state->ok()) return;
    for (const auto& [slot, item] : store().slots) {
        // kSlotPlaces is indexed without a check below, so a slot outside it must stop here.
        if (slot < 0 || slot >= kFateSlotCount) continue;
        // The list may come again, so the old frame goes first. For slot 3 the frame has tag 12,
        // the picture 20 and the name 28.
        removeChildByTag(slot + kFirstFrame);
        place(picture(item.isOpen ? "9905034" : "9905067"), kSlotPlaces[static_cast<std::size_t>(slot)],
              slot + kFirstFrame)
            .z(1);
        if (item.isOpen) {
            if (item.holdsFate()) createYSItem(slot);
            continue;
        }
        removeChildByTag(slot + kFirstName);
        // The table counts from 1, so slot 0 asks for NUM 1. Without a row the closed slot keeps
        // its frame and gets no new words.
        const auto row = db().first("select GRADE_REQUIRED from tbl_fate_limit_init where NUM=@num", slot + 1);
        if (!row) continue;
        place(label(formatText("%d%s", row.getInt(0), text("SPIRIT_UNLOCK")), bold(kLabelSize, kGreen)),
              labelPlace(slot), slot + kFirstName)
            .z(3);
    }
}

int CSpiritLoadUILayer::containGridID(Vec2 worldPoint) const {
    for (int slot = 0; slot < kFateSlotCount; ++slot) {
        const Node* frame = childByTag(slot + kFirstFrame);
        if (frame && frame->containsWorldPoint(worldPoint)) return slot;
    }
    // No frame lies under the point, or none is drawn yet.
    return -1;
}

void CSpiritLoadUILayer::createYSItem(int slot) {
    const auto entry = store().slots.find(slot);
    if (slot < 0 || slot >= kFateSlotCount || entry == store().slots.end()) return;
    const CFateInfo& fate = entry->second.fate;
    removeChildByTag(slot + kFirstPicture);
    place(fateIcon(fate, kSlotLook), kSlotPlaces[static_cast<std::size_t>(slot)], slot + kFirstPicture).z(2);
    // A name label that is already there, such as one emptied by clearYSItem, takes the new words
    // and tint; otherwise one is made at the same tag.
    if (auto* name = dynamic_cast<engine::Label*>(childByTag(slot + kFirstName))) {
        name->setText(fate.name);
        name->setTint(Helper::getColorByQuality(fate.quality));
    } else {
        place(label(fate.name, fateNameStyle(fate.quality, kLabelSize)), labelPlace(slot), slot + kFirstName).z(3);
    }
}

void CSpiritLoadUILayer::clearYSItem(int slot) {
    removeChildByTag(slot + kFirstPicture);
    // The label stays, emptied, for createYSItem to fill again.
    if (auto* name = dynamic_cast<engine::Label*>(childByTag(slot + kFirstName))) name->setText("");
}

}  // namespace oblin
