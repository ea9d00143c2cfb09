// The main city's HUD as the screens on it see it: if (CityHud* hud = cityHud()) hud->showBuyThew();
#pragma once

#include <optional>

#include "screens/common/CityOpeners.h"

namespace oblin {

// Where a function's button stands; the column ICON_TYPE of the function table.
enum class IconPlace { Unknown = -1, None = 0, LeftArm = 1, UpperArm = 2, TopRow = 3 };

class CityHud : public CityOpeners {
public:
    virtual void showBuyThew() = 0;

    // Asks the server again which awards wait.
    virtual void tryToNowIfHaveAward() = 0;
    virtual void showAwardEffect(bool shown) = 0;
    virtual void showNewServerActivitiesEffect(bool shown) = 0;
    virtual void showVipBenefitEffect(bool shown) = 0;
    virtual void removeOnlineAwardBtn() = 0;

    // For the guide. A menu item's place is the one it has while the menu is open.
    virtual std::optional<Vec2> getFuncBtnPos(IconPlace place, int functionId) const = 0;
    virtual bool isMenuOpen() const = 0;

protected:
    using CityOpeners::CityOpeners;
    ~CityHud() = default;
};

// Null outside the city, and while its scene is being built.
inline CityHud* cityHud() {
    return dynamic_cast<CityHud*>(screenHost());
}

}  // namespace oblin
