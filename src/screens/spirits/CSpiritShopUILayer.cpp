/*
 * Lays the shop's entries out in pages and keeps one of them selected. entries_ is keyed by the
 * place counted through all the pages, so page and slot together give the key. Turning to a page
 * fills it and selects its first entry, and a click selects another; both end in setHighLightBox,
 * which moves the highlight and rewrites the details. A purchase sends selectedFate_ and blocks
 * the button until the answer comes, and a successful one refreshes the debris here and in the
 * house.
 */
#include "screens/spirits/CSpiritShopUILayer.h"

#include "model/fate/CFateInfos.h"
#include "net/NetworkManager.h"
#include "screens/spirits/CFateInfoWidget.h"
#include "screens/spirits/CSpiritHouseUILayer.h"
#include "screens/spirits/FateIcon.h"
#include "ui/Layout.h"
#include "ui/kit/UiSlidePage.h"
#include "ui/widgets/PackWidget.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr Size kSize{583, 300};
constexpr Color kLightGrey{225, 225, 225};
constexpr int kLabelSize = 17;
constexpr int kPerRow = 6;
constexpr int kFirstWidget = 2000;
constexpr int kWidgetZ = 3;
constexpr int kHighlightZ = 2;
constexpr Vec2 kPicturePlace{61, 86};
constexpr Vec2 kBuyPlace{483, 45};
constexpr float kFlightSeconds = 2;

constexpr ResultTip kBuyTips[] = {{18, "SPIRIT_BAG_IS_FULL"},
                                  {23, "SPIRIT_DEBRIS_NOT_ENOUGH"},
                                  {36, "SPIRIT_LEVEL_LOWER"},
                                  {51, "SPIRIT_CANNOT_SUCCESS"}};

int tagOf(CSpiritShopUILayer::Tag tag) {
    return static_cast<int>(tag);
}

}  // namespace

bool CSpiritShopUILayer::init() {
    setSize(kSize);
    place(nineSlice("9905028", {583, 364}), {291, 182});
    place(button(kCloseButton), {562, 344}, Tag::Close);
    place(nineSlice("9905039", {560, 2}), {291, 145});
    place(nineSlice("9905035", {375, 107}), {209, 73});
    place(nineSlice("9905036", {159, 107}), {483, 73});
    place(nineSlice("9905043", {142, 34}), {483, 99});
    place(picture("9905089"), {458, 100});
    place(picture("9905034"), kPicturePlace);
    place(button(kPanelButton, "9805311"), kBuyPlace, Tag::Buy);
    // These labels start empty and must exist before showDebris and createSlideBox run, since
    // setLabelContent changes only a label that it finds by its tag.
    const auto words = [&](Vec2 at, Color colour, Tag tag) {
        place(label("", bold(kLabelSize, colour)), at, tag).anchor(kLeftMiddle);
    };
    words({473, 99}, kLightGrey, Tag::Debris);
    words({98, 102}, kYellow, Tag::Name);
    words({98, 78}, kLightGrey, Tag::Description);
    words({120, 54}, kLightGrey, Tag::Price);
    showDebris();
    createSlideBox();
    observe(kFateBought, &CSpiritShopUILayer::onBuyFateCompleted);
    return true;
}

void CSpiritShopUILayer::getExchangeList() {
    entries_ = fateShopEntries();
}

void CSpiritShopUILayer::createSlideBox() {
    getExchangeList();
    pages_ = place(kit::UiSlidePage::create({519, 194}, kit::UiStyleEnum::Horizontal), {290, 260}, Tag::Pages);
    for (int page = 0; page < fateShopPages(static_cast<int>(entries_.size())); ++page) {
        auto pack = PackWidget::createPack("9905034", kFatesPerShopPage, kPerRow, 61, 78);
        pack->setDelegate(this);
        // Each page gets just its empty frames now; initPage adds the spirits when the page is
        // shown.
        pages_->addItem(pack);
    }
    pages_->setTarget([this](auto&) { slidePageCallback(); });
    pages_->setCurrentPage(0);
    initPage();
}

void CSpiritShopUILayer::setPosition(Vec2 position) {
    BaseGameUILayer::setPosition(position);
    // The layer can be placed while pages_ is still null, hence the check.
    if (pages_) pages_->getScissorLayer()->resetScissorRect();
}

PackWidget* CSpiritShopUILayer::packOf(int page) const {
    return pages_ ? dynamic_cast<PackWidget*>(pages_->getItemAtPageIndex(page)) : nullptr;
}

void CSpiritShopUILayer::initPage() {
    PackWidget* pack = packOf(page_);
    if (!pack) return;
    for (int slot = 0; slot < kFatesPerShopPage; ++slot) {
        // A page that is shown again still has its widgets from before; without this they would
        // pile up.
        pack->removeChildByTag(kFirstWidget + slot);
        // With twelve spirits to a page, slot 3 of page 1 is entry 15. Slots past the last entry
        // stay empty.
        const auto entry = entries_.find(page_ * kFatesPerShopPage + slot);
        Node* frame = pack->getItem(slot);
        if (entry == entries_.end() || !frame) continue;
        auto widget = engine::create<CFateInfoWidget>();
        widget->setFateID(entry->second.goodsId);
        widget->setImage(entry->second.pictureId);
        widget->setName(entry->second.name, entry->second.quality);
        place(pack, widget, frame->position(), kFirstWidget + slot).z(kWidgetZ);
    }
    const auto first = entries_.find(page_ * kFatesPerShopPage);
    // With nothing to sell, the selection keeps its starting values, entry -1 and fate 0.
    if (first == entries_.end()) return;
    selectedEntry_ = first->first;
    selectedFate_ = first->second.goodsId;
    highlighted_ = 0;
    setHighLightBox();
}

void CSpiritShopUILayer::refreshCurPage(bool forward) {
    // page_ keeps its value when there is no page to turn to; the page is filled again either way.
    if (const auto next = turnedShopPage(page_, forward, static_cast<int>(entries_.size()))) page_ = *next;
    initPage();
}

void CSpiritShopUILayer::slidePageCallback() {
    const int shown = pages_->getCurrentPage();
    // A callback for the page already shown must do nothing, as filling it again would throw the
    // selection back to its first entry.
    if (shown != page_) refreshCurPage(shown > page_);
}

void CSpiritShopUILayer::onPackClick(engine::Node* slot, Vec2 /*worldCentre*/) {
    if (!slot) return;
    // The tag counts within the page: tag 5 on page 2 is entry 29, and 29 % 12 gives slot 5 back
    // for the highlight. A slot without an entry leaves the selection alone.
    const int index = slot->tag() + kFatesPerShopPage * page_;
    const auto entry = entries_.find(index);
    if (entry == entries_.end()) return;
    highlighted_ = index % kFatesPerShopPage;
    selectedEntry_ = entry->first;
    selectedFate_ = entry->second.goodsId;
    setHighLightBox();
}

void CSpiritShopUILayer::setHighLightBox() {
    PackWidget* pack = packOf(page_);
    Node* frame = pack ? pack->getItem(highlighted_) : nullptr;
    if (!frame) return;
    // Each page's pack holds a highlight of its own, made once and then moved.
    if (Node* shown = pack->childByTag(kHighlight)) {
        shown->setPosition(frame->position());
    } else {
        place(pack, picture("9905068"), frame->position(), kHighlight).z(kHighlightZ);
    }
    refreshFateDetail();
}

void CSpiritShopUILayer::refreshFateDetail() {
    const auto entry = entries_.find(selectedEntry_);
    if (entry == entries_.end()) return;
    const CFateExchangeInfo& fate = entry->second;
    removeChildByTag(tagOf(Tag::Picture));
    // kShopLook shows neither name nor level, so the picture's id is all that the icon needs.
    place(fateIcon(CFateInfo{.pictureId = fate.pictureId}, kShopLook), kPicturePlace, Tag::Picture);
    setLabelContent(fate.name, Helper::getColorByQuality(fate.quality), Tag::Name);
    setLabelContent(fate.description, kLightGrey, Tag::Description);
    if (!childByTag(tagOf(Tag::PriceIcon))) place(picture("9905089"), {105, 54}, Tag::PriceIcon);
    setLabelContent(formatText("%d", fate.price), kLightGrey, Tag::Price);
}

void CSpiritShopUILayer::setLabelContent(std::string_view words, Color colour, Tag tag) {
    if (auto* shown = dynamic_cast<engine::Label*>(childByTag(tagOf(tag)))) {
        shown->setText(words);
        shown->setTint(colour);
    }
}

void CSpiritShopUILayer::showDebris() {
    setLabelContent(formatText("%d", CFateInfos::getInstance()->debris), kLightGrey, Tag::Debris);
}

// Slot 8 is the third of the second row: 74 + 2 * 87 and 317 - 97 give {248, 220}.
Vec2 CSpiritShopUILayer::flightStart(int slot) {
    return {74 + 87.f * static_cast<float>(slot % kPerRow), 317 - 97.f * static_cast<float>(slot / kPerRow)};
}

void CSpiritShopUILayer::onButtondown(engine::Node* pressed) {
    switch (static_cast<Tag>(pressed->tag())) {
        case Tag::Buy:
            if (!buyAllowed_) break;
            buyAllowed_ = false;
            network().postBuyFate(selectedFate_);
            break;
        case Tag::Close: removeFromParent(); break;
        default: break;
    }
}

void CSpiritShopUILayer::onBuyFateCompleted(const NetworkState* state) {
    // This comes before the checks, so that a failed or empty answer frees the button as well.
    buyAllowed_ = true;
    if (!state) return;
    if (!state->ok()) return void(showResultTip(state->code, kBuyTips));
    showTipOf("SPIRIT_BUY_SUCCESS");
    if (const auto entry = entries_.find(selectedEntry_); entry != entries_.end()) {
        place(picture(goodsPictureName(entry->second.pictureId)), flightStart(highlighted_))
            .z(kWidgetZ)
            .run(fateFlight(kBuyPlace, kFlightSeconds));
    }
    // The count is read from the store; the price is not subtracted here.
    showDebris();
    // When the parent is not the house the cast gives null, and only the shop's own count is
    // refreshed.
    if (auto* house = dynamic_cast<CSpiritHouseUILayer*>(parent())) house->refreshDebris();
}

}  // namespace oblin
