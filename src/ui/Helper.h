// Small services of every screen: anchor points, the waiting layer, toasts, flying texts and common wordings.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/CommonUtils.h"
#include "base/Geometry.h"
#include "ui/WeakCallback.h"

namespace oblin {

namespace engine {
struct Animation;
class Node;
}  // namespace engine

// The tag of a waiting layer that only its own answer may take down. Each feature names the values it uses.
enum class enumWaitingTag : int {};

struct GoodsFly {
    int goodsId = 0;
    int count = 0;
};

namespace Helper {

// ---- The visible screen.
Rect getVisibleRect();
Size visibleSize();
// How far across a box must move to lie whole on screen. One wider than the screen keeps its left edge on it.
float acrossOntoScreen(const Rect& box);
Vec2 origin();
Vec2 leftBottom();
Vec2 left();
Vec2 leftTop();
Vec2 bottom();
Vec2 center();
Vec2 top();
Vec2 rightBottom();
Vec2 right();
Vec2 rightTop();
constexpr Vec2 getFlyingTextPos() {
    return {340, 240};
}

// ---- Waiting, in milliseconds.
inline constexpr int WAITING_TEN_S = 10000;
inline constexpr int WAITING_LONG = 3000;
inline constexpr int WAITING_NORMAL = 2000;
inline constexpr int WAITING_SOON = 1000;
inline constexpr int WAITING_INFINITY = -1;
inline constexpr int kWaitingTag = 99991;
// The goods that fly up when they are won, a child of the running scene.
inline constexpr int kFlyingGoodsTag = 4096;

// Each call adds a layer to the running scene, and each hideWaitting() takes one down.
void showWaitting(int milliseconds, std::string_view timeoutText, WeakCallback onTimeout = {});
void hideWaitting();
void showWaitingByTag(enumWaitingTag tag);
void hideWaitingByTag(enumWaitingTag tag);
// Gives up after ten seconds without a word.
void showWaittingOnLayer(engine::Node* layer);
void hideWaittingOnLayer(engine::Node* layer);

// ---- Passing texts.
void showTip(std::string_view message);
void flyText(std::span<const GoodsFly> goods, Vec2 start = getFlyingTextPos());
void flyText(const GoodsFly& goods);
void flyText(int goodsId, int count);

// ---- Wordings. Those with an `out` leave it alone when they have nothing to say.
Color getColorByQuality(int quality);
// "01:02:03" for a span of time; a negative one is 0.
std::string formatDuration(int seconds);
std::string formatNumOfWallet(int amount);
void getJobLimitByOccu(int occupation, std::string& out);
void getFiveAttByID(int element, std::string& out);
void getAliasByQuality(int quality, std::string& out);
// What the player must do to open the function.
bool getWarningByOpenFuncID(std::string& out, int functionId);

void replaceChar(std::string& words, char from, char to);
void replaceString(std::string& words, std::string_view find, std::string_view with);
std::string getJpgPath(std::string_view folder, std::string_view name);
std::string getPngPath(std::string_view folder, std::string_view name);

// ---- Nodes.
// Cached by name; never null, and without the frames that are missing.
std::shared_ptr<const engine::Animation> getSpriteFrameAnimation(std::string_view name, std::string_view plist,
                                                                 std::string_view prefix, int first, int count,
                                                                 float delay);
// Of the node and everything below it.
void setNodeOpacity(engine::Node* node, int opacity);
// The scaled box in the parent's coordinates, whatever the rotation.
Rect realRect(const engine::Node* node);

}  // namespace Helper
}  // namespace oblin
