#include "screens/gems/ElasticUI.h"

#include <algorithm>

#include "engine/draw/Clipping.h"
#include "engine/draw/ColorLayer.h"
#include "model/equipment/GemInfo.h"
#include "screens/gems/WorldItemNode.h"
#include "ui/Layout.h"
#include "ui/kit/ScissorLayer.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr float kSlideStep = 3;
constexpr float kSlideInterval = 0.01f;
constexpr float kRowInterval = 0.2f;
constexpr Vec2 kButtonPlace{100, 10};
constexpr int kRareGrade = 2;
constexpr int kTouchPriority = -10;
enum SlideState { kOpened = 2, kClosed = 3 };

GemInfo& gems() {
    return *GemInfo::getInstance();
}

}  // namespace

engine::Ref<ElasticUI> ElasticUI::createUI(Size size, TAG kind) {
    return engine::create<ElasticUI>(size, kind);
}

bool ElasticUI::init(Size size, TAG kind) {
    size_ = size;
    kind_ = kind;
    setSize(size);
    uiSetup();
    expandedHeight_ = size.height;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    observe(kGemInfoAnswered, &ElasticUI::notifyGemInfo);
    return true;
}

void ElasticUI::uiSetup() {
    const auto [width, height] = size_;
    scissor_ = place(kit::ScissorLayer::node(), {0, height});
    scissor_->setAnchor(kLeftTop);
    scissor_->setSize(size_);
    place(scissor_, nineSlice("12601007", size_), {0, height}).anchor(kLeftTop);
    place(scissor_, button({"12601011"}), kButtonPlace, Tag::Collapse);
    place(scissor_, button({"12601006"}), kButtonPlace, Tag::Expand).hidden();

    auto list = kit::UiListBox::createWithSize({width, height - 30}, 0, kit::UiStyleEnum::Vertical);
    list->setItemAlignment(kit::UiListBox::Alignment::Left);
    // Removing the oldest row must leave the newer ones where they stand.
    list->setKeepItemsOnRemove(true);
    list->setAnchor(kMiddle);
    halfHeight_ = height / 2;
    auto stencil = engine::create<engine::ColorLayer>(kWhite, Size{width, height - 20});
    clipper_ = place(engine::create<engine::StencilNode>(stencil), {width / 2, height / 2});
    clipper_->setAnchor(kLeftTop);
    // Its lower edge at the stencil's, so that it leaves the touches below to the buttons, and its top a little
    // below the frame's.
    list_ = place(clipper_, list, {0, 5});
    setStencil(20 - halfHeight_);
    recomputeClip();
}

// The stencil runs from `bottom` up to the top half of the panel.
void ElasticUI::setStencil(float bottom) {
    auto* rectangle = clipper_ ? dynamic_cast<engine::ColorLayer*>(clipper_->stencil()) : nullptr;
    if (!rectangle) return;
    rectangle->setPosition({-size_.width / 2, bottom});
    rectangle->setSize({size_.width, std::max(0.f, size_.height / 2 - bottom)});
}

void ElasticUI::setPosition(Vec2 point) {
    ScreenLayer::setPosition({std::floor(point.x), std::floor(point.y)});
    recomputeClip();
}

void ElasticUI::recomputeClip() {
    const float height = scissor_ ? scissor_->height() : size_.height;
    clip_ = Rect{position() + Vec2{0, size_.height - height}, Size{size_.width, height}};
    if (scissor_) scissor_->resetScissorRect();
}

// It only notes the start, and leaves the touch to the buttons and the list.
bool ElasticUI::onTouchBegan(const engine::Touch& touch) {
    touchStart_ = touch.location;
    return false;
}

void ElasticUI::onButtondown(engine::Node* button) {
    const auto tag = button->tagAs<Tag>();
    if (moving_ || busy_ || (tag != Tag::Collapse && tag != Tag::Expand)) return;
    moving_ = true;
    expanded_ ? schedule(&ElasticUI::shousuo, kSlideInterval) : schedule(&ElasticUI::zhangkai, kSlideInterval);
    expanded_ = !expanded_;
    // The rows come out again as the panel starts to unfold.
    if (expanded_ && list_) list_->setVisible(true);
}

void ElasticUI::shousuo(float /*dt*/) {
    if (scissor_->height() > kCollapsedHeight) {
        scissor_->setSize({size_.width, scissor_->height() - kSlideStep});
        halfHeight_ -= kSlideStep;
        return setStencil(10 - halfHeight_);
    }
    scissor_->setSize({size_.width, kCollapsedHeight});
    unschedule(&ElasticUI::shousuo);
    moving_ = false;
    slideState_ = kClosed;
    showButtons();
    recomputeClip();
}

void ElasticUI::zhangkai(float /*dt*/) {
    if (scissor_->height() < expandedHeight_) {
        scissor_->setSize({size_.width, scissor_->height() + kSlideStep});
        halfHeight_ += kSlideStep;
        return setStencil(20 - halfHeight_);
    }
    scissor_->setSize({size_.width, expandedHeight_});
    unschedule(&ElasticUI::zhangkai);
    moving_ = false;
    slideState_ = kOpened;
    showButtons();
    recomputeClip();
}

void ElasticUI::showButtons() {
    // Folded, the strip holds only the button that unfolds it: the top rows would stand over it, cut.
    if (list_) {
        list_->setEnable(expanded_);
        list_->setVisible(expanded_);
    }
    if (Node* collapse = scissor_->childByTag(Tag::Collapse)) collapse->setVisible(expanded_);
    if (Node* expand = scissor_->childByTag(Tag::Expand)) expand->setVisible(!expanded_);
}

int ElasticUI::rowCount() const {
    return list_ ? list_->getItemCount() : 0;
}

void ElasticUI::notifyGemInfo(const NetworkState* state) {
    if (!state || !state->ok() || !list_) return;
    if (kind_ == kRareList) {
        for (const GemInfo::HlInfo& entry : gems().history) {
            list_->addItemFromTop(
                WorldItemNode::createItem(WorldItemNode::kRare, entry.goodsId, entry.count, entry.playerName));
        }
    } else {
        for (const GemInfo::OlInfo& entry : gems().secondList)
            list_->addItemFromTop(WorldItemNode::createItem(WorldItemNode::kEvery, entry.goodsId, entry.count, ""));
    }
}

void ElasticUI::UpdateListBox(int /*tag*/) {
    pending_.clear();
    for (const GemInfo::NewInfo& good : gems().drawn) {
        if (kind_ == kRareList && good.grade <= kRareGrade) continue;
        ++pending_[good.goodsId];
    }
    // A new draw while rows are still coming starts its own count.
    rowsAdded_ = 0;
    unschedule(&ElasticUI::scheduleUpdateListBox);
    schedule(&ElasticUI::scheduleUpdateListBox, kRowInterval);
}

void ElasticUI::scheduleUpdateListBox(float /*dt*/) {
    busy_ = true;
    if (rowsAdded_ >= static_cast<int>(pending_.size())) {
        unschedule(&ElasticUI::scheduleUpdateListBox);
        rowsAdded_ = 0;
        pending_.clear();
        busy_ = false;
        return;
    }
    const auto& [goodsId, entries] = *std::next(pending_.begin(), rowsAdded_);
    std::string name;
    if (kind_ == kRareList) {
        // The row of one's own draw: the entry just appended under the hero's name is the last of that good.
        const auto& history = gems().history;
        const auto last = std::ranges::find(history.rbegin(), history.rend(), goodsId, &GemInfo::HlInfo::goodsId);
        if (last != history.rend()) name = last->playerName;
    }
    list_->addItemFromTop(WorldItemNode::createItem(kind_ + 1, goodsId, entries, name));
    while (list_->getItemCount() > kKeptRows) list_->removeItem(list_->getItemObjectAtIndex(0));
    ++rowsAdded_;
}

}  // namespace oblin
