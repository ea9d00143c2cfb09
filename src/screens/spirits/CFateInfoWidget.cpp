#include "screens/spirits/CFateInfoWidget.h"

#include "screens/spirits/FateIcon.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr float kNameWidth = 74;

}  // namespace

void CFateInfoWidget::setImage(std::string_view pictureId) {
    removeChildByTag(kPicture);
    place(this, fateIcon(CFateInfo{.pictureId = std::string(pictureId)}, kShopLook), {}, kPicture);
}

void CFateInfoWidget::setName(std::string_view name, int quality) {
    removeChildByTag(kName);
    // As wide as a slot and its gap, so that neighbours' names do not meet.
    place(this, label(name, fateNameStyle(quality).outlined()), {0, -42}, kName).fit(kNameWidth);
}

}  // namespace oblin
