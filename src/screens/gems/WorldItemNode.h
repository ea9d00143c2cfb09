// One row of a gem-draw list: who drew it, or what the list is, above the good's name and how many.
#pragma once

#include <string_view>

#include "ui/kit/UiObject.h"

namespace oblin {

class WorldItemNode : public com::tavelin::UiObject {
public:
    static constexpr Size kSize{208, 30};
    // Style 1 names the player, 2 says what the right list is; any other has neither line nor count.
    enum Style { kRare = 1, kEvery = 2 };

    static engine::Ref<WorldItemNode> createItem(int style, int goodsId, int count, std::string_view playerName);
    bool init(int style, int goodsId, int count, std::string_view playerName);
};

}  // namespace oblin
