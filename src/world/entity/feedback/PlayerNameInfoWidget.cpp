#include "world/entity/feedback/PlayerNameInfoWidget.h"

#include "ui/layout/Labels.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {
namespace {

constexpr float kSwapSeconds = 3;
constexpr TextStyle kPlateStyle = bold(17).outlined();

}  // namespace

engine::Ref<PlayerNameInfoWidget> PlayerNameInfoWidget::createNameInfo() {
    return engine::create<PlayerNameInfoWidget>();
}

bool PlayerNameInfoWidget::init() {
    line_ = place(this, label("", kPlateStyle.colored(kRed)));
    title_ = place(this, label("", kPlateStyle), {0, 22});
    schedule(&PlayerNameInfoWidget::step, kSwapSeconds);
    return true;
}

void PlayerNameInfoWidget::setFirstLineInfo(std::string first, std::string second) {
    lines_ = {std::move(first), std::move(second)};
    nextLine_ = 0;
    line_->setText(lines_[0]);
}

void PlayerNameInfoWidget::step() {
    line_->setText(lines_[nextLine_]);
    nextLine_ = 1 - nextLine_;
}

void PlayerNameInfoWidget::setFirstLineInfoColor(Color color) {
    line_->setTint(color);
}

Color PlayerNameInfoWidget::firstLineInfoColor() const {
    return line_->tint();
}

void PlayerNameInfoWidget::setTitleInfo(std::string_view title) {
    removeChild(std::exchange(titlePicture_, nullptr));
    title_->setText(title);
}

void PlayerNameInfoWidget::setTextureTitleInfo(std::string_view pictureName) {
    setTitleInfo("");
    if (hasPicture(pictureName)) titlePicture_ = place(this, picture(pictureName), {0, 32});
}

void PlayerNameInfoWidget::setTitleInfoColor(Color color) {
    title_->setTint(color);
}

}  // namespace oblin
