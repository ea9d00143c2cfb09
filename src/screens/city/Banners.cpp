/*
 * Builds two banners out of pictures and rows of digits, and starts their animations before
 * handing them back. One shows a level between two pictures; the other lets the old power leave
 * while the new one arrives with the difference beside it.
 */
#include "screens/city/Banners.h"

#include <cstdlib>

#include "ui/Layout.h"
#include "ui/widgets/CNaughtyNum.h"

namespace oblin {
namespace {

using engine::Node;
using engine::Ref;

constexpr int kLevelDigits = 1350601001;
constexpr int kPowerDigits = 1350801001;

struct ChangeLook {
    std::string_view sign;
    int digits;
};
constexpr ChangeLook kRise{"1350901011", 1350901001};
constexpr ChangeLook kDrop{"1351001012", 1351001001};

Ref<Node> powerChange(int change) {
    constexpr float kSeconds = 0.5f;
    // A change of 0 takes the look of a rise. The sign's picture carries the direction, so the
    // digits get the absolute value: -50 shows the drop sign and 50.
    const ChangeLook& look = change < 0 ? kDrop : kRise;
    auto group = engine::create<Node>();
    Node* sign = place(group, picture(look.sign), {10, 0});
    Node* amount = place(group, CNaughtyNum::create(look.digits, std::abs(change), {29, 0}, 19));

    // Everything starts invisible, and the fades then run on the sign and on each digit, not on
    // the group.
    Helper::setNodeOpacity(group, 0);
    sign->run(act::fadeIn(kSeconds));
    for (const auto& digit : amount->children()) digit->run(act::fadeIn(kSeconds));
    group->run(act::moveBy(kSeconds, {0.3f, 19}));
    return group;
}

}  // namespace

Ref<Node> levelUpBanner(int level) {
    auto banner = engine::create<Node>();
    place(banner, picture("1350801011"), {362, 149});
    constexpr Vec2 kNumberAt{472, 149};
    constexpr float kSpacing = 32;
    constexpr float kScale = 1.35f;
    CNaughtyNum* number = place(banner, CNaughtyNum::create(kLevelDigits, level, kNumberAt, kSpacing, kScale));
    // The digits stand centred on points that their scale spreads, so the sign follows the last one's right edge.
    const std::size_t digits = number->shownText().size();
    const float lastDigitWidth = number->children().empty() ? 0 : number->children().back()->width() * kScale;
    // For level 25 and a last digit 40 wide after scaling, the last centre is 472 + 1 * 32 * 1.35
    // = 515.2 and the right edge 535.2, where the sign starts.
    const float numberRight = kNumberAt.x + static_cast<float>(digits - 1) * kSpacing * kScale + lastDigitWidth / 2;
    place(banner, picture("1350801012"), {numberRight, kNumberAt.y}).anchor(kLeftMiddle);
    number->cleanUpfromParentWithDelayTime(2);
    return banner;
}

Ref<Node> fightPowerBanner(int previous, int current) {
    auto banner = engine::create<Node>();
    place(banner, picture("1350801013"), {376, 105});
    place(banner, CNaughtyNum::create(kPowerDigits, previous, {446, 105}, 28))->playWavingEscapeAction(0.2f, false);

    CNaughtyNum* arriving = place(banner, CNaughtyNum::create(kPowerDigits, current, {446, 133}, 28));
    arriving->setNumVisiable(false);
    arriving->playWavingAppearAction(0.5f, true);
    place(banner, powerChange(current - previous), {446 + arriving->getWidth(), 86});
    return banner;
}

}  // namespace oblin
