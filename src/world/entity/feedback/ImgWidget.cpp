/*
 * Picks a picture by using the key as an index into a table, so the enum's values must follow its
 * order.
 */
#include "world/entity/feedback/ImgWidget.h"

#include "ui/layout/Pictures.h"

namespace oblin {

engine::Ref<engine::Sprite> ImgWidget::create(MsgImgKey key) {
    static constexpr std::string_view s_msgImgs[] = {"9805095", "9805096", "9805097"};
    const auto index = static_cast<std::size_t>(key);
    return index < std::size(s_msgImgs) ? picture(s_msgImgs[index]) : nullptr;
}

}  // namespace oblin
