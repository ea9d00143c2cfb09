/*
 * Shows a short message on a background that grows with it. A change of text, font or size goes
 * through fitBackground(), which measures the label and sizes the picture around it. fadeOut()
 * reads the keep and duration times when it is called, so set them before show(true).
 */
#include "ui/widgets/TipWidget.h"

#include "engine/scene/Stage.h"
#include "ui/Layout.h"

namespace oblin {

engine::Ref<TipWidget> TipWidget::create(std::string_view message, std::string_view fontName, float fontSize,
                                         Color color, float keepTime, float durationTime) {
    auto toast = engine::create<TipWidget>(message, fontName, fontSize, color);
    if (!toast) return nullptr;
    toast->setKeepTime(keepTime);
    toast->setDurationTime(durationTime);
    return toast;
}

bool TipWidget::init(std::string_view message, std::string_view fontName, float fontSize, Color color) {
    background_ = addChild(engine::create<engine::NineSlice>(pictureFrame("9901033")), -1);
    if (!background_) return false;
    // Kept before the first fit, as the least size: later the background's own size may be that of
    // a longer message.
    pictureSize_ = background_->size();
    label_ = background_->addChild(label(message, {fontName, fontSize, color}));
    fitBackground();
    return true;
}

void TipWidget::fitBackground() {
    constexpr float kWidestLine = 700;
    constexpr Size kMargin{18, 10};
    // Clears the box of an earlier wrap, so that the new text is measured from scratch.
    label_->setBox({});
    wrapIfWider(*label_, kWidestLine);
    // A label of 200 by 20 asks for 236 by 40; the picture's own size wins where it is larger.
    background_->setSize({std::max(pictureSize_.width, label_->width() + 2 * kMargin.width),
                          std::max(pictureSize_.height, label_->height() + 2 * kMargin.height)});
    label_->setPosition(middleOf(background_));
}

void TipWidget::show(bool fade) {
    const Size screen = Helper::visibleSize();
    setZ(2);
    // A tip given as the scene changes is for the scene that will be seen.
    place(engine::Stage::instance().upcomingScene(), engine::Ref(this), {screen.width * 0.5f, screen.height * 0.7f},
          kTag);
    if (fade) fadeOut();
}

void TipWidget::fadeOut() {
    for (Node* part : std::initializer_list<Node*>{background_, label_}) {
        part->run(act::sequence({act::delay(keepTime_), act::fadeOut(durationTime_)}));
    }
    // The tip removes itself only after both parts have faded: with 1 and 0.5 seconds, after 1.5.
    run(act::sequence({act::delay(keepTime_ + durationTime_), act::removeSelf()}));
}

void TipWidget::setMsg(std::string_view message) {
    label_->setText(message);
    fitBackground();
}

void TipWidget::setFontName(std::string_view name) {
    label_->setFontName(name);
    fitBackground();
}

void TipWidget::setFontSize(float size) {
    label_->setFontSize(size);
    fitBackground();
}

void TipWidget::setFontColor(Color color) {
    label_->setTint(color);
}

}  // namespace oblin
