// One spirit on a page of the shop: its picture and, below it, its name in its quality's colour.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace oblin {

class CFateInfoWidget : public engine::Layer {
public:
    static constexpr int kPicture = 1001;
    static constexpr int kName = 1002;

    void setFateID(int goodsId) { goodsId_ = goodsId; }
    int getFateID() const { return goodsId_; }
    void setImage(std::string_view pictureId);
    void setName(std::string_view name, int quality);

private:
    int goodsId_ = 0;
};

}  // namespace oblin
