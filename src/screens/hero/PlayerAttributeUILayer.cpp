/*
 * Draws the hero's sheet from one copy of the attributes, info_, and keeps it in step with events.
 * init builds the fixed parts and onOpened fills them; for another player it also sends a request,
 * and the answer refills the whole panel. Wearing and taking off change info_, the main hero's
 * record and the slot's picture together, and tell the bag which piece lands in which grid. The
 * sheet, the bag and the details share open flags in globals(), which decide who slides aside,
 * closes or returns to the centre.
 */
#include "screens/hero/PlayerAttributeUILayer.h"

#include "core/GlobalManager.h"
#include "core/Ladder.h"
#include "engine/scene/Stage.h"
#include "model/bag/BagEvents.h"
#include "model/bag/BagRequests.h"
#include "model/city/HudTopics.h"
#include "model/friends/Friends.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "net/NetworkManager.h"
#include "screens/bag/BaseBagItemTip.h"
#include "screens/bag/PlayerBagItemFactory.h"
#include "screens/bag/Slides.h"
#include "screens/common/ScreenRoles.h"
#include "screens/common/Screens.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/widgets/GameTipsWidget.h"
#include "ui/widgets/Progress.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr Size kFrameSize{307, 401};
constexpr int kGlowTag = 1911;
constexpr int kGlowZ = 3;
constexpr int kSlotZ = 2;
constexpr Vec2 kHelpOffset{248, 24};
constexpr Vec2 kPortraitAt{161, 278};
constexpr float kPortraitScaleX = 0.7f;
constexpr float kPortraitScaleY = 0.66f;
constexpr int kExperienceTextTag = 0;

// The slot number is also the tag of the frame, which is how reloadEquip finds the frame to fill.
struct Slot {
    int slot;
    std::string_view frame;
    Vec2 at;
};
constexpr Slot kSlotFrames[] = {
    {1, "9905130", {239, 353}}, {2, "9905131", {259, 275}}, {3, "9905127", {239, 195}},
    {4, "9905126", {68, 353}},  {5, "9905129", {49, 275}},  {6, "9905128", {68, 195}},
};

// The glow of a worn piece, by its quality; other qualities have none.
constexpr std::pair<int, std::string_view> kGlows[] = {{2, "902806"}, {3, "902805"}, {4, "902807"}, {5, "902804"}};

// In the order of the texts in reloadPanel, left then right in each row: occupation and force,
// level and stunt, camp and magic. Changing one order means changing the other.
constexpr Vec2 kTextPlaces[] = {{112, 118}, {232, 118}, {112, 96.5f}, {232, 96.5f}, {112, 75.5f}, {232, 75.5f}};

struct Help {
    PlayerAttributeUILayer::Tag tag;
    Vec2 at;
    std::string_view first, second;
};
constexpr Help kHelps[] = {
    {PlayerAttributeUILayer::Tag::HelpStrength, {231, 123}, "PERSON_TIP_DETAIL_WULI_1", "PERSON_TIP_DETAIL_WULI_2"},
    {PlayerAttributeUILayer::Tag::HelpStunt, {231, 97}, "PERSON_TIP_DETAIL_JUEJI_1", "PERSON_TIP_DETAIL_JUEJI_2"},
    {PlayerAttributeUILayer::Tag::HelpMagic, {231, 72}, "PERSON_TIP_DETAIL_FASHU_1", "PERSON_TIP_DETAIL_FASHU_2"},
};

// Slot tags run from 1 to 6 and the tags in Tag start at 11, so a pressed worn piece can't be
// mistaken for another button.
bool isSlot(int tag) {
    return tag >= 1 && tag <= PlayerAttributeUILayer::kSlots;
}

// An empty result means there is nothing to draw: quality 3 gives 902805, quality 1 gives nothing.
std::string_view glowOf(int quality) {
    for (const auto& [of, prefix] : kGlows) {
        if (of == quality) return prefix;
    }
    return {};
}

}  // namespace

// Any negative uid, or the player's own, takes the local attributes. For another uid only uid and
// isMe are set, and the rest keeps its defaults until onUpdate brings the answer.
bool PlayerAttributeUILayer::init(int uid) {
    const bool mine = uid < 0 || uid == player().uid;
    info_ = mine ? PlayerAttributeInfo::getMyAttributeInfo() : PlayerAttributeInfo{.uid = uid, .isMe = false};
    uiSetup();
    observe(kAttributeScreenEvent, &PlayerAttributeUILayer::notifyCenterCallBack);
    observe(kRoleAttributesAnswered, &PlayerAttributeUILayer::showAttributeDetail);
    return true;
}

void PlayerAttributeUILayer::uiSetup() {
    createDialogWithCloseBtn(kFrameSize, "9801002");
    place(button(kPanelButton, "9805063"), {89, 36}, Tag::Details);
    if (info_.isMe) place(button(kPanelButton, "98010014"), {234, 36}, Tag::Bag);
    place(picture("9901015"), {154, 273});
    for (const Slot& slot : kSlotFrames) place(picture(slot.frame), slot.at, slot.slot).z(kSlotZ);
    // Stays null for another player, so reloadPanel tests the pointer before it touches the
    // experience.
    if (info_.isMe) experience_ = place(progressBar("9905014", "9901011"), {153, 151});
    place(picture("10301010"), {155, 96}).z(-1);
    for (const Help& help : kHelps) place(darkButton("9901010"), help.at, help.tag).scale(1.2f, 0.7f);
    // The labels start empty and are kept in texts_, so a reload changes their text without
    // placing them again.
    for (std::size_t at = 0; at < std::size(kTextPlaces); ++at) {
        texts_[at] = place(label("", regular(14).boxed({100, 49}, HAlign::Center, VAlign::Center)), kTextPlaces[at])
                         .anchor(kMiddle)
                         .z(1);
    }
}

void PlayerAttributeUILayer::onOpened() {
    globals().setPlayerAttributeDialogOpened(true);
    if (!info_.isMe) {
        // Captured by value, so the request doesn't read this screen's members when it is sent.
        // The panel is drawn below with what info_ holds so far, and once more in onUpdate.
        const int uid = info_.uid;
        waitThenSend([uid] { network().postGetFriendInfo(uid); });
    }
    reloadPanel();
}

void PlayerAttributeUILayer::onClosing() {
    // A help tip hangs on the scene and not on this screen, so removing the sheet would not take
    // it along.
    ItemTips::close();
    // Cleared before the events are posted: the details slide to the centre only when they find
    // the sheet closed.
    globals().setPlayerAttributeDialogOpened(false);
    if (globals().getPlayerBagDialogOpended()) post(kBagEvent, NotifyData{BagEvent::BackToCentre});
    if (globals().getPlayerAttributeDetailDlgOpended())
        post(kAttributeDetailEvent, NotifyData{AttributeDetailEvent::BackToCentre});
}

// Brings every part that depends on info_ up to date. It can run again at any time, because what
// it places anew it first removes.
void PlayerAttributeUILayer::reloadPanel() {
    for (const Slot& slot : kSlotFrames) {
        const auto piece = info_.equipment.find(slot.slot);
        // Null stands for an empty slot, so a piece shown earlier disappears when the new
        // attributes lack it.
        reloadEquip(slot.slot, piece == info_.equipment.end() ? nullptr : &piece->second);
    }
    if (experience_) {
        experience_->setValues(0, static_cast<float>(info_.nextExp));
        experience_->updateNowValue(0.5f, static_cast<float>(info_.exp));
        // The text is a new label each time; without this the old figures would stay beneath the
        // new ones.
        removeChildByTag(kExperienceTextTag);
        experienceText_ = place(label(formatText("%d / %d", info_.exp, info_.nextExp), regular(14).outlined()),
                                {153, 151}, kExperienceTextTag)
                              .z(16);
    }
    const std::string* texts[] = {&info_.simple.occupation, &info_.simple.force, &info_.simple.level,
                                  &info_.simple.stunt,      &info_.simple.camp,  &info_.simple.magic};
    for (std::size_t at = 0; at < std::size(texts); ++at) texts_[at]->setText(*texts[at]);
    // Removed even if no new portrait follows, so the sheet never shows the picture of the former
    // attributes.
    removeChildByTag(Tag::Portrait);
    if (!info_.portrait.empty()) {
        place(picture(Helper::getPngPath("20000/lead_icon/", info_.portrait)), kPortraitAt, Tag::Portrait)
            .scale(kPortraitScaleX, kPortraitScaleY);
    }
}

// Brings one slot's frame and its entry in info_.equipment to the state of piece; null empties
// both. The frame itself stays and only its contents are replaced. A slot without a frame changes
// nothing.
void PlayerAttributeUILayer::reloadEquip(int slot, const PersonEquiplItem* piece) {
    Node* frame = childByTag(slot);
    if (!frame) return;
    frame->removeAllChildren();
    frame->stopAllActions();
    if (!piece) {
        info_.equipment.erase(slot);
        return;
    }
    // reloadPanel passes a pointer into this same map, where there is nothing to copy, while
    // onLoad passes a local piece that has to be stored. The lookup creates the entry if the slot
    // was empty.
    if (&info_.equipment[slot] != piece) info_.equipment[slot] = *piece;
    const std::string icon = goodsPictureName(piece->icon);
    // The button carries the slot number as its tag, like the frame around it, and onButtondown
    // uses that to look up the piece.
    place(frame, Button::create({}, {icon, icon}), middleOf(frame), slot).delegate(static_cast<ButtonDelegate*>(this));
    if (const std::string_view glow = glowOf(piece->equip.quality); !glow.empty())
        place(frame, loopingEffect({"tb_902804", glow, 1, 5, 0.3f}), middleOf(frame), kGlowTag).z(kGlowZ);
}

void PlayerAttributeUILayer::onButtondown(engine::Node* button) {
    ItemTips::close();
    const int tag = button->tag();
    switch (tag) {
        case static_cast<int>(Tag::Details): {
            globals().pushOnNewComerGuide(1);
            // The details don't open here: showAttributeDetail opens them once the answer has come
            // with fresh figures.
            const int uid = info_.uid;
            waitThenSend([uid] { network().postUpdateRoleAttributeInfo(uid); });
            return;
        }
        case static_cast<int>(Tag::Bag): showPlayerBagUIDialog(); return;
        case static_cast<int>(Tag::HelpStrength):
        case static_cast<int>(Tag::HelpStunt):
        case static_cast<int>(Tag::HelpMagic): showHelp(*button, tag); return;
        default: break;
    }
    // What gets this far counts only if the tag is a slot that still holds a piece; any other
    // button is ignored.
    if (const auto piece = info_.equipment.find(tag); isSlot(tag) && piece != info_.equipment.end())
        onBtnShowItemTip(*button, piece->second);
}

void PlayerAttributeUILayer::showHelp(engine::Node& button, int tag) {
    engine::Node* scene = engine::Stage::instance().runningScene();
    if (!scene) return;
    for (const Help& help : kHelps) {
        if (static_cast<int>(help.tag) != tag) continue;
        const auto tip = GameTipsWidget::create();
        tip->addString(text(help.first));
        tip->addString(text(help.second));
        tip->setDelegate(this);
        // The button's position is in its parent's space while the tip hangs on the scene, so it
        // is turned into world coordinates before the offset of 248 and 24 is added.
        tip->showTips(button.parent()->toWorld(button.position()) + kHelpOffset);
        scene->addChild(tip, ladder::kItemTip, ItemTips::kTag);
    }
}

void PlayerAttributeUILayer::onBtnShowItemTip(engine::Node& button, const PersonEquiplItem& piece) {
    // A copy made for the tip. canOperate follows isMe, so the pieces of another player are marked
    // as not to be handled.
    BagPageItemInfo worn = piece.createBagItemInfo();
    worn.canOperate = info_.isMe;
    if (const auto tip = PlayerBagItemFactory::createBagItemTip(nullptr, worn))
        tip->showTip(button.parent()->toWorld(button.position()), button.size());
}

// Equipped, TakenOff and OtherPlayer end the waiting before their data is looked at, so an answer
// without usable data doesn't leave the screen waiting.
void PlayerAttributeUILayer::notifyCenterCallBack(const NotifyData* event) {
    if (!event) return;
    switch (event->type<AttributeScreenEvent>()) {
        case AttributeScreenEvent::Equipped:
            stopWaiting();
            if (const auto* grid = event->as<BagPageItemInfo>()) onLoad(*grid);
            break;
        case AttributeScreenEvent::TakenOff:
            stopWaiting();
            onMoveItem(event->as<Bag_MoveItemInfo>());
            break;
        case AttributeScreenEvent::OpenBag: showPlayerBagUIDialog(); break;
        case AttributeScreenEvent::BackToCentre: backToOriginPos(); break;
        case AttributeScreenEvent::OtherPlayer:
            stopWaiting();
            onUpdate(event->as<Friend_PersonInfo>());
            break;
        case AttributeScreenEvent::Close: removeFromParent(); break;
    }
}

void PlayerAttributeUILayer::onLoad(const BagPageItemInfo& grid) {
    const PersonEquiplItem piece = PersonEquiplItem::fromGrid(grid);
    if (const auto old = info_.equipment.find(piece.slot); old != info_.equipment.end()) {
        // A reference into info_.equipment, so the event has to be built before reloadEquip
        // overwrites the entry. The replaced piece goes to the very grid the new one came from.
        const PersonEquiplItem& replaced = old->second;
        post(kBagEvent, {BagEvent::Bought, Bag_BuyGoods{BagPlace{grid.page, grid.gridIndex}.grid(), replaced.goodsId,
                                                        replaced.equip.instanceId, 1, replaced.equip}});
    }
    // The hero's record is separate from info_, so a change of equipment has to be written to
    // both.
    if (CRoleInfo* hero = player().mainHero(); hero && info_.isMe) hero->equipment[piece.slot] = piece.equip;
    reloadEquip(piece.slot, &piece);
}

// A full bag leaves the piece where it is: the server keeps it worn.
void PlayerAttributeUILayer::onMoveItem(const Bag_MoveItemInfo* move) {
    // The slot was noted when the request was made. Reading it also resets it to -1, so a second
    // answer can't take the same slot off again.
    const int slot = std::exchange(bagRequests().takeOffSlot, -1);
    const auto piece = info_.equipment.find(slot);
    if (!move || move->result != 0 || piece == info_.equipment.end()) return showTipOf("PERSON_TIP_ERROR_UNLOAD");
    // The result is 0 here as well; a full bag shows only in the grid being -1, so this test has
    // to come before the grid is used.
    if (move->grid == -1) return Helper::showTip(text("PERSON_TIP_ERROR_UNLOAD_BAGFULL"));
    // Refers to the entry that reloadEquip erases at the end, so the event and the hero's record
    // come first.
    const PersonEquiplItem& taken = piece->second;
    post(kBagEvent,
         {BagEvent::Bought, Bag_BuyGoods{move->grid, taken.goodsId, taken.equip.instanceId, 1, taken.equip}});
    if (CRoleInfo* hero = player().mainHero(); hero && info_.isMe) hero->equipment.erase(slot);
    reloadEquip(slot, nullptr);
}

void PlayerAttributeUILayer::onUpdate(const Friend_PersonInfo* other) {
    if (!other) return showTipOf("FRIEND_ERROR_GETINFO_NULL");
    // The result becomes part of the text's key: 2 asks for FRIEND_ERROR_GETINFO_2.
    if (other->result != 0) return showTipOf(formatText("FRIEND_ERROR_GETINFO_%d", other->result));
    // info_ is replaced as a whole, so the uid that was asked for is saved and put back, and isMe
    // is worked out from it again.
    const int uid = info_.uid;
    info_ = PlayerAttributeInfo::of(other->person);
    info_.uid = uid;
    info_.isMe = uid == player().uid;
    reloadPanel();
}

// A refusal leaves the sheet and the panel as they are.
void PlayerAttributeUILayer::showAttributeDetail(const NotifyData* answer) {
    stopWaiting();
    const auto* details = answer ? answer->as<RoleAttributeDetails>() : nullptr;
    if (!details) return;
    // Only the figures and the title are taken over; the worn pieces and the rest of info_ stay,
    // and showDetail hands all of it to the new screen.
    info_.entity = details->stats;
    info_.designation = common_utils::getDesignationNameByID(details->titleId);
    showDetail();
}

void PlayerAttributeUILayer::showDetail() {
    // A panel that is already open keeps the figures it was built with.
    if (globals().getPlayerAttributeDetailDlgOpended()) return;
    Node* detail = openScreenOn(parent(), screen::kAttributeDetail, info_);
    if (!detail) return;
    detail->setPosition(kit::UiHelper::getDialogInitPosition(detail->size()));
    detail->setZ(z());
    slideTo(*this, kit::DialogActionType::Left);
    slideTo(*detail, kit::DialogActionType::Right);
    // The bag and the details both stand to the right of the sheet, so opening one closes the
    // other. showPlayerBagUIDialog does the same the other way round.
    if (globals().getPlayerBagDialogOpended()) post(kBagEvent, NotifyData{BagEvent::Close});
}

void PlayerAttributeUILayer::showPlayerBagUIDialog() {
    if (globals().getPlayerBagDialogOpended()) return;
    slideTo(*this, kit::DialogActionType::Left);
    // The cast gives null if no screen opened or it is not a BagScreen; then nothing is moved.
    if (auto* bag = dynamic_cast<BagScreen*>(openScreenOn(parent(), screen::kBag, {BagArgs::kItems})))
        bag->moveToTarget(BagScreen::kRightHalf);
    if (globals().getPlayerAttributeDetailDlgOpended())
        post(kAttributeDetailEvent, NotifyData{AttributeDetailEvent::Close});
}

void PlayerAttributeUILayer::backToOriginPos() {
    // When the bag takes the place of the details, the closing details post BackToCentre although
    // the sheet has to stay on the left. Testing both flags keeps it there until neither neighbour
    // is open.
    if (!globals().getPlayerAttributeDetailDlgOpended() && !globals().getPlayerBagDialogOpended())
        slideTo(*this, kit::DialogActionType::Center);
}

}  // namespace oblin
