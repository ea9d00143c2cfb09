/*
 * Shows one announcement as a modal panel. Each init turns its arguments into a PopUpNews and
 * hands it to build, which lays out buttons, texts and icon by the kind's row in kLooks. A press
 * sends the request that belongs to the button's tag; then the window closes itself or, for kinds
 * whose icon shines, posts kPopUpIconReleased and stays up. Closing clears the kind's flag in
 * CPopWinList and posts kPopUpsAllowed. kind_ has to be set before anything is built, because
 * buttons, icon and closing all find their row through it.
 */
#include "screens/popups/COpenFuncUILayer.h"

#include <fmt/core.h>

#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawActions.h"

#include "engine/draw/SpriteSheet.h"
#include "engine/draw/TextureCache.h"
#include "model/city/HudTopics.h"
#include "model/player/PersonEquiplItem.h"
#include "net/NetworkManager.h"
#include "screens/common/CityHud.h"
#include "screens/common/Hints.h"
#include "screens/popups/PopUpNews.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

using engine::create;

// These values are node tags under panel_: onButtondown switches on them, and the icon is found
// again by its tag.
enum class Part {
    Accept = 1,
    PutOn = 2,
    OpenGift = 4,
    CallPet = 5,
    Claim = 6,
    ShowHow = 7,
    Later = 8,
    Icon = 9,
    Shine = 10,
};

constexpr enumWaitingTag kPetWait{10001};
constexpr int kFirstFreeSkillSlot = -2;
constexpr int kMainHero = 0;

constexpr std::string_view kOk = "13801004";
constexpr std::string_view kEquip = "13801008";

struct Look {
    std::string_view header;
    Part button;
    std::string_view caption;
    bool framed;  // the icon is a bare square
    bool shines;  // the icon appears out of a flash, and later flies to the HUD
    // The flag in CPopWinList that stands for this kind; onClosed clears it through this pointer.
    bool CPopWinList::*shownFlag;
    // Left empty, no pointing hint is placed beside the button.
    std::string_view hintKey = {};
};

// By PopupKind.
constexpr Look kLooks[] = {
    {"13801002", Part::Accept, kOk, false, true, &CPopWinList::functionShown},
    {"13801003", Part::Accept, kOk, true, true, &CPopWinList::functionShown},
    {"13801002", Part::Accept, kOk, false, true, &CPopWinList::functionShown},
    {"13801007", Part::PutOn, kEquip, true, true, &CPopWinList::equipmentShown, "PUT_ON_EQUIP_NOW"},
    {"13801012", Part::OpenGift, "13801013", true, false, &CPopWinList::giftBagShown},
    {"13801010", Part::Claim, "9805110", false, false, &CPopWinList::onlineAwardShown},
    {"13801005", Part::ShowHow, "13801006", true, false, &CPopWinList::getStrongerShown},
    {"13801002", Part::Accept, kOk, false, true, &CPopWinList::functionShown},
    {"13801014", Part::CallPet, "13801015", true, false, &CPopWinList::petCardShown, "CALL_PET_NOW"},
};

// The enum's numeric value is the index, so the rows must keep PopupKind's order and a new kind
// needs its own row at the matching place.
const Look& lookOf(PopupKind kind) {
    return kLooks[static_cast<int>(kind)];
}

// Taken from the sheet by number: in the frame cache the names "900200_1.png" and on belong to a pet's effect.
engine::AnimationPtr shineAnimation() {
    constexpr std::string_view kName = "tb_900200";
    constexpr int kFrames = 9;
    // The sheet is read on the first call; later windows get the animation stored under kName.
    if (engine::AnimationPtr cached = engine::animations().find(kName)) return cached;

    engine::Animation shine{{}, 0.15f};
    const auto sheet = engine::SpriteSheet::load(kInterfaceFolder + "new_func/900200_0.plist");
    const auto texture = sheet ? engine::textures().load(sheet->texturePath) : nullptr;
    for (int index = 0; texture && index < kFrames; ++index) {
        // Frames are matched by the end of their name, "_3.png" for index 3, and so are appended
        // in playing order whatever order the sheet lists them in.
        const std::string ending = fmt::format("_{}.png", index);
        for (const auto& frame : sheet->frames) {
            if (frame.name.ends_with(ending)) shine.frames.push_back(engine::SpriteFrame::create(texture, frame.shape));
        }
    }
    return engine::animations().add(kName, std::move(shine));
}

}  // namespace

// secondId and flag matter only for the Skill kind: the others take their news from functionId,
// and isActiveSkill ignores passive_ for them.
bool COpenFuncUILayer::init(const COpenFuncStruct& entry) {
    id_ = entry.functionId;
    skillId_ = entry.secondId;
    passive_ = entry.flag != 0;
    const bool isSkill = entry.kind == PopupKind::Skill;
    return build(entry.kind, isSkill ? PopUpNews::ofSkill(skillId_, passive_) : PopUpNews::ofFunction(id_));
}

bool COpenFuncUILayer::init(const GoodsPopUpArgs& goods) {
    id_ = goods.goodsId;
    // Kept for onButtondown, where the equip, gift and pet requests name the item by its grid; the
    // goods id serves there only to work out the equip position.
    bagGrid_ = goods.bagGrid;
    return build(goods.kind, PopUpNews::ofGoods(id_));
}

// With a zero flag the news is that of index 0, whatever awardIndex holds.
bool COpenFuncUILayer::init(const OnlineAwardPopUpArgs& award) {
    return build(PopupKind::OnlineAward, PopUpNews::ofOnlineAward(award.flag ? award.awardIndex : 0));
}

bool COpenFuncUILayer::init() {
    return build(PopupKind::GetStronger, PopUpNews::getStronger());
}

bool COpenFuncUILayer::build(PopupKind kind, const PopUpNews& news) {
    kind_ = kind;
    iconId_ = news.iconId;
    setPopUp(true);
    setSize({309, 262});
    place(create<engine::ColorLayer>(Color{0, 0, 0, 200}, Size{800, 600}), {-400, -300});
    panel_ = place(picture("13801001"));
    place(panel_, picture(lookOf(kind).header), {154, 264}).z(1);
    buildButtons();
    buildTexts(news);
    buildIcon(news.iconPicture);
    return true;
}

void COpenFuncUILayer::buildButtons() {
    const Look& look = lookOf(kind_);
    // An active skill can be equipped on the spot, so its button shows kEquip instead of the
    // table's caption. The tag remains Accept, and onButtondown tells the two cases apart by
    // isActiveSkill again.
    const auto main = darkButton("9901010", isActiveSkill() ? kEquip : look.caption);
    // Two buttons share the row here, so the main one moves from x 154 to 104 and makes room for
    // Later at 204.
    if (kind_ == PopupKind::GetStronger) {
        place(panel_, main, {104, 37}, look.button);
        place(panel_, darkButton("9901010", kOk), {204, 37}, Part::Later);
    } else {
        place(panel_, main, {154, 37}, look.button);
    }
    if (!look.hintKey.empty()) place(panel_, pointingHint(text(look.hintKey)), {0, 37});
}

void COpenFuncUILayer::buildTexts(const PopUpNews& news) {
    const auto title = label(news.title, regular(17, news.titleColor));
    // Without a head the title stands by itself at x 155. With one, the head starts at 55 and the
    // title at 170, fitted to 124 so that it ends by 294, inside the window's width of 309.
    if (news.head.empty()) {
        place(panel_, title, {155, 103});
    } else {
        place(panel_, label(news.head, regular(17)), {55, 103}).anchor(kLeftMiddle);
        place(panel_, title, {170, 103}).anchor(kLeftMiddle).fit(124);
    }
    place(panel_, label(news.detail, regular(17)), {154, 75}).fit(276);
}

void COpenFuncUILayer::buildIcon(std::string_view pictureName) {
    const Look& look = lookOf(kind_);
    Node* icon = place(panel_, picture(pictureName), {154, 181}, Part::Icon).z(2);
    // The negative z draws the slot behind the icon, although it is the icon's child.
    if (look.framed) place(icon, goodsSlot(), {30, 30}).z(-1);
    if (!look.shines) return;

    // At 0.15 seconds a frame, the icon appears after three of the nine frames, while the flash
    // still covers its place; the flash sprite removes itself at the end.
    setIconVisible(false);
    after(0.45f, [this] { setIconVisible(true); });
    place(panel_, create<engine::Sprite>(), {154, 190}, Part::Shine)
        .z(2)
        .run(act::sequence({act::animate(shineAnimation()), act::removeSelf()}));
}

void COpenFuncUILayer::removeIcon() {
    panel_->removeChildByTag(Part::Icon);
}

void COpenFuncUILayer::setIconVisible(bool shown) {
    // Looked up at each call instead of kept as a pointer, because removeIcon may have taken the
    // icon away before the 0.45 second timer fires.
    if (Node* icon = panel_->childByTag(Part::Icon)) icon->setVisible(shown);
}

void COpenFuncUILayer::onButtondown(Node* button) {
    switch (button->tagAs<Part>()) {
        case Part::Accept:
            // The other kinds that use Accept, passive skills among them, are merely acknowledged
            // and send nothing.
            if (isActiveSkill()) network().postEquipSkill(skillId_, kFirstFreeSkillSlot, 0);
            break;
        case Part::PutOn: network().postLoadItem(bagGrid_, kMainHero, PersonEquiplItem::getPosValue(id_)); break;
        case Part::OpenGift: network().postOpenGiftBag(bagGrid_); break;
        case Part::CallPet:
            Helper::showWaitingByTag(kPetWait);
            network().postExchangePet(bagGrid_);
            break;
        case Part::Claim: network().postGetOnlineAward(); break;
        // ShowHow and Later have no request of their own; they go straight on to the closing
        // below.
        default: break;
    }
    // The HUD closes the window when its icon has landed.
    if (lookOf(kind_).shines) return post(kPopUpIconReleased, NotifyData{kind_});

    removeFromParent();
    if (CityHud* hud = cityHud(); hud && button->tagAs<Part>() == Part::ShowHow) {
        hud->openActivtyScheduleLayer(ScheduleArgs::kDailyGuide);
    }
}

// However the window leaves, the next one may follow.
void COpenFuncUILayer::onClosed() {
    // Cleared before the post, so an observer that reacts at once already finds this kind marked
    // as not shown.
    CPopWinList::getInstance()->*lookOf(kind_).shownFlag = false;
    post(kPopUpsAllowed, true);
}

void registerPopUpScreens() {
    registerScreen<COpenFuncUILayer>(screen::kFunctionPopUp);
    registerScreen<COpenFuncUILayer>(screen::kGoodsPopUp);
    registerScreen<COpenFuncUILayer>(screen::kOnlineAwardPopUp);
    registerScreen<COpenFuncUILayer>(screen::kGetStrongerPopUp);
}

}  // namespace oblin
