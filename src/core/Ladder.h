// The order on screen, from the back:
//
//     the world and its labels < the HUD < panels < the marquee < tips < dialogs < the waiting layer
//
// Every z that decides which of those covers which is a rung of this ladder, so that a panel is never under the world
// and one thing at a time asks for a touch. A scene's children stand on the rungs of `ladder`; the screens that a HUD
// hosts stand on those of `ladder::onHost`, inside the HUD's rung, and so above the world and below the marquee. A new
// screen takes the rung of its kind in its row of screens/common/Screens.h, and a new child of a scene one of the rungs
// below; nothing else picks a z that reaches across them.
//
// Two kinds keep their places inside the HUD's rung, under the marquee, whose strip runs clear of the middle of the
// screen where they stand: a toast (`kHud`, added after the HUD), and a dialog, which stands on `onHost::kDialog` of
// the node that asks, over that node's panels. Over a fight the marquee scrolls lower, through the middle, so a fight
// HUD's question stands on the scene's own `kDialog`.
#pragma once

namespace oblin::ladder {

// ---- The children of a scene.
// The game layer: the map, the entities, and their names, titles and bubbles.
inline constexpr int kWorld = 1;
// The HUD with the panels it hosts, and a toast, which is added after it.
inline constexpr int kHud = 2;
// A story dialogue over a fight, whose HUD is hidden meanwhile.
inline constexpr int kFightStory = 3;
// The prologue's start card.
inline constexpr int kTitleCard = 4;
inline constexpr int kMarquee = 20;
// The tip of an item that was touched, and the goods that fly up when they are won.
inline constexpr int kItemTip = 113;
// A question that the marquee must not run over.
inline constexpr int kDialog = 999;
inline constexpr int kFlyingGoods = 4096;
// The newcomer's guide, which points into the panels and keeps every other touch.
inline constexpr int kGuide = 10000;
inline constexpr int kWaiting = 99991;
// The city's opening story covers even the waiting layer: nothing is asked before it has been read.
inline constexpr int kOpeningStory = 100003;

// ---- The children of a HUD, and of any other node that hosts screens or dialogs.
namespace onHost {
// Its own buttons, bars and labels.
inline constexpr int kParts = 0;
// The function menu, which opens over the other parts.
inline constexpr int kMenu = 1;
// A panel opened from the HUD, and a page that another panel opens over itself.
inline constexpr int kPanel = 1;
inline constexpr int kPage = 2;
// The windows of good news, which queue and show one at a time.
inline constexpr int kPopUp = 3;
// The banners of a new level and of a stronger hero.
inline constexpr int kBanner = 4;
// A panel that stands over whatever else is open, such as the settings.
inline constexpr int kTopPanel = 100;
// A question: over every panel of its host.
inline constexpr int kDialog = 999;
}  // namespace onHost

}  // namespace oblin::ladder
