/*
 * Keeps at most one tip per tag on the running scene by closing the old one before adding the
 * next. show() hands over to the installed presenter, or to the plain tip when there is none,
 * while showOwn() takes a finished widget. Without a running scene neither shows anything.
 */
#include "ui/ItemTips.h"

#include "core/Ladder.h"
#include "engine/scene/Stage.h"
#include "model/goods/BagView.h"
#include "ui/Helper.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::ItemTips {
namespace {

// Tested on every show(), so installing an empty Presenter brings the plain tip back.
Presenter installed;

void showPlainTip(int goodsId, Vec2 point, Size touchedSize, GameTipDelegate* delegate) {
    const std::string name = BagView::nameOf(goodsId);
    // An id without a name opens nothing, though show() has already closed the previous tip.
    if (name.empty()) return;
    const auto tip = GameTipsWidget::create();
    tip->addString(name, Helper::getColorByQuality(BagView::qualityOf(goodsId)));
    if (const std::string description = BagView::descriptionOf(goodsId); !description.empty())
        tip->addString(description);
    tip->setDelegate(delegate);
    tip->showTips(point, touchedSize);
    engine::Stage::instance().runningScene()->addChild(tip, ladder::kItemTip, kTag);
}

}  // namespace

void setPresenter(Presenter presenter) {
    installed = std::move(presenter);
}

void show(int goodsId, Vec2 point, Size touchedSize, GameTipDelegate* delegate) {
    if (!engine::Stage::instance().runningScene()) return;
    close();
    (installed ? installed : showPlainTip)(goodsId, point, touchedSize, delegate);
}

void close() {
    close(kTag);
}

void showOwn(const engine::Ref<GameTipsWidget>& tip, Vec2 point, int tag) {
    engine::Node* scene = engine::Stage::instance().runningScene();
    if (!scene || !tip) return;
    close(tag);
    tip->showTips(point);
    scene->addChild(tip, ladder::kItemTip, tag);
}

void close(int tag) {
    if (engine::Node* scene = engine::Stage::instance().runningScene()) scene->removeChildByTag(tag);
}

}  // namespace oblin::ItemTips
