/*
 * Builds one goods cell of the shop: it looks the goods up by kind, lays out what both lists
 * share, then adds either a buy button or the badge, lock and level marks. A press on the button
 * is passed to the shop layer, which does the asking. A touch on the icon opens a tip that hangs
 * on the running scene, not on the cell, under one tag for all cells. Each opening therefore
 * closes the last tip first, and the shop's closing notice removes one that would otherwise stay
 * behind.
 */
#include "screens/guild/CMerchandiseCell.h"

#include "base/Log.h"
#include "engine/scene/Stage.h"
#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"
#include "model/guild/FactionScreens.h"
#include "screens/guild/CFactionShopLayer.h"
#include "screens/guild/MenuExt.h"
#include "ui/Layout.h"
#include "ui/widgets/CTextureWord.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

constexpr Vec2 kIconAt{51, 47};
constexpr Color kCostInk{0, 255, 255};
constexpr int kCreditCost = 10;
constexpr int kBuyTag = 71;
constexpr int kLevelDigits = 1351001001;

// The bands of the screen in which a touch on an icon shows its tip: the rest lies outside the list.
struct TipBand {
    float above;
    float below;
};
// Indexed by the cell's Kind, so the order must follow that enum: the offer first, the list of all
// goods second.
constexpr TipBand kTipBands[] = {{100, 390}, {20, 390}};

}  // namespace

// Brings the different records into the four values a cell shows. An unknown kind fails the check
// and gives an empty Goods, whose empty picture makes initForPublic leave out the icon.
CMerchandiseCell::Goods CMerchandiseCell::lookUp(int goodsId) {
    switch (goodsKindOf(goodsId)) {
        case GoodsKind::Material:
        case GoodsKind::PetCard:
        case GoodsKind::Exchange: {
            CMaterialInfo material{.goodsId = goodsId};
            BagView::getMaterialInfo(material);
            return {material.name, material.description, material.quality, goodsPictureName(material.pictureId)};
        }
        case GoodsKind::Equipment: {
            CEquipInfo equipment;
            BagView::getEquipInfoByMID(equipment, goodsId, 1);
            return {equipment.name, equipment.description, equipment.quality, goodsPictureName(equipment.pictureId)};
        }
        case GoodsKind::Rock: {
            CRockInfo rock;
            BagView::getRockInfo(rock, goodsId);
            return {rock.name, rock.effectDescription + rock.description, rock.quality,
                    goodsPictureName(rock.pictureId)};
        }
        case GoodsKind::Fate: {
            CFateInfo fate;
            BagView::getFateInfoByID(goodsId, fate);
            return {fate.name, fate.description, fate.quality, goodsPictureName(fate.pictureId)};
        }
        default: check(false, "the guild shop sells goods of no known kind"); return {};
    }
}

bool CMerchandiseCell::init(const MerchandiseInfo& info, CFactionShopLayer* shop, Kind kind) {
    // These fields come first because the steps below read them.
    info_ = info;
    shop_ = shop;
    kind_ = kind;
    initForPublic();
    kind_ == kForBuy ? initForBuy() : initForShow();
    observe(kFactionShopClosingTips, [] { onCloseTips(); });
    return true;
}

// What both kinds show: the frame, the icon with its count and tip, the name and the price.
void CMerchandiseCell::initForPublic() {
    setSize(place(picture("14401006"), {}, 66).anchor(kLeftBottom).z(0)->size());
    place(picture("14401005"), kIconAt, 69).z(1);

    goods_ = lookUp(info_.goodsId);
    // Without a picture there is no icon, count or touch, and menu_ stays null; menuCallback can
    // rely on it because only the icon calls it.
    if (!goods_.picture.empty()) {
        auto menu = engine::create<MenuExt>();
        auto icon = engine::create<engine::PictureItem>(picture(goods_.picture), picture(goods_.picture),
                                                        [this](engine::MenuItem&) { menuCallback(); });
        const Size iconSize = icon->size();
        icon->setTag(77);
        menu->addChild(icon);
        menu_ = place(menu, kIconAt, 72).z(1);
        // The count sits in the icon's lower right corner: for an icon of 60 by 60 the offset is
        // (27, -23), which puts the label's right end at (78, 24).
        place(label(info_.count, regular(14)), kIconAt + Vec2{iconSize.width / 2 - 3, -iconSize.height / 2 + 7}, 73)
            .anchor(kRightMiddle)
            .z(1);
    }
    place(label(goods_.name, regular(17, Helper::getColorByQuality(goods_.quality))), {122, 109}, 67).z(1).fit(230);
    // A cost in neither of the two currencies leaves this empty, and the cell shows no price.
    std::string cost;
    if (info_.costId == kCreditCost) cost = formatText("%s%d", text("FACTION_SHOP_GONGXIAN2"), info_.costAmount);
    if (info_.costId == currency::kYuanbao) {
        cost = formatText("%s:%d", text("GOODS_ID_TO_NAME_2"), info_.costAmount);
    }
    place(label(cost, regular(17, kCostInk)), {97, 67}, 68).anchor(kLeftMiddle).z(1);
}

void CMerchandiseCell::initForBuy() {
    // Goods already marked as bought get a disabled button; disableBuying brings a cell on screen
    // to the same state.
    place(darkButton("9901010", "14401018"), {169, 29}, kBuyTag).z(1).enabled(info_.bought == 0).onPress([this] {
        onClickBuy();
    });
}

void CMerchandiseCell::onClickBuy() {
    onCloseTips();
    shop_->askToBuy(*this);
}

void CMerchandiseCell::initForShow() {
    constexpr std::pair<int, std::string_view> kBadges[] = {{1, "14401004"}, {2, "14401002"}, {3, "14401003"}};
    for (const auto& [state, badge] : kBadges) {
        if (info_.badge == state) place(picture(badge), {29, 95}, 74).z(2);
    }
    place(picture("14401015"), {166, 29}, 76).z(1);
    if (info_.lockState == 1) place(picture("14401013"), {134, 29}, 75).z(1);
    // Only this state shows the required level; a state other than 1 or 2 adds no lock picture.
    if (info_.lockState == 2) {
        place(picture("14401014"), {144, 29}, 75).z(1);
        auto digits = CTextureWord::create(kLevelDigits, "0123456789+-", -2);
        digits->showWords(info_.requiredLevel);
        place(digits, {200, 29}).z(1);
    }
}

bool CMerchandiseCell::canBuy() const {
    // A cell of the full list has no button under this tag, so it answers false.
    const auto* buy = childByTag<Button>(kBuyTag);
    return buy && buy->isEnable();
}

void CMerchandiseCell::disableBuying() {
    if (auto* buy = childByTag<Button>(kBuyTag)) buy->setEnable(false);
}

void CMerchandiseCell::onCloseTips() {
    if (engine::Scene* scene = engine::Stage::instance().runningScene()) {
        if (Node* tip = scene->childByTag(kTipTag)) tip->removeFromParent();
    }
}

void CMerchandiseCell::menuCallback() {
    const float y = menu_->lastTouchBegan().y;
    const TipBand band = kTipBands[kind_];
    // The bounds themselves are refused. A touch at y = 60 does nothing in the offer, whose band
    // starts above 100, but opens the tip in the full list, whose band starts above 20.
    if (y <= band.above || y >= band.below) return;
    const Node* icon = menu_->childByTag(77);
    showIconTips(menu_->lastTouchBegan(), icon->size());
}

void CMerchandiseCell::showIconTips(Vec2 at, Size iconSize) {
    onCloseTips();
    engine::Scene* scene = engine::Stage::instance().runningScene();
    if (!scene) return;
    auto tips = GameTipsWidget::create();
    tips->addString(goods_.name, Helper::getColorByQuality(goods_.quality));
    tips->addString(text("BAG_ITEMTIP_TITLE_DESC"));
    tips->addString(goods_.description);
    tips->showTips(at, iconSize);
    scene->addChild(tips, 10, kTipTag);
}

}  // namespace oblin
