/*
 * Places things on the running scene and turns ids and amounts into display wordings. The anchor
 * points derive from the design size through visiblePoint(), and the waiting calls pass through
 * addWaiting() and removeWaiting(), which pair up by parent and tag. The flyText() overloads
 * narrow down to the one taking a span. Wordings come from small tables of text keys or, for
 * locked functions, from database rows. The scene is looked up afresh on each call, so nothing
 * here holds on to one.
 */
#include "ui/Helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "core/GlobalManager.h"
#include "core/Ladder.h"
#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "engine/draw/Animation.h"
#include "engine/draw/FrameCache.h"
#include "engine/scene/Stage.h"
#include "ui/WaittingLayer.h"
#include "ui/kit/UiHelper.h"
#include "ui/widgets/CFlyingText.h"
#include "ui/widgets/TipWidget.h"

namespace oblin::Helper {
namespace {

// May be null, so code that uses the result directly has to test it first; addWaiting() and
// removeWaiting() do that for their callers.
engine::Node* runningScene() {
    return engine::Stage::instance().runningScene();
}

// Takes fractions of the screen, not pixels: on an 800 by 480 design area, (0.5, 1) gives {400,
// 480}.
Vec2 visiblePoint(float across, float up) {
    const Rect screen = getVisibleRect();
    return {screen.x + screen.width * across, screen.y + screen.height * up};
}

void addWaiting(engine::Node* parent, engine::Tag tag, int milliseconds, std::string_view timeoutText,
                WeakCallback onTimeout = {}) {
    if (!parent) return;
    const auto layer = WaittingLayer::create(timeoutText);
    parent->addChild(layer, ladder::kWaiting, tag);
    if (milliseconds != WAITING_INFINITY)
        layer->timeOutAfter(static_cast<float>(milliseconds) / 1000, std::move(onTimeout));
}

void removeWaiting(engine::Node* parent, engine::Tag tag) {
    if (parent) parent->removeChildByTag(tag);
}

// One table row. The second field is a key to pass to text(), not the wording itself.
struct NamedValue {
    int value;
    std::string_view textKey;
};

// An unlisted value leaves out as it was, so callers should give it a sensible content beforehand.
// With a headKey, that wording goes directly in front of the name, with no space added.
void setName(std::span<const NamedValue> names, int value, std::string& out, std::string_view headKey = {}) {
    const auto name = std::ranges::find(names, value, &NamedValue::value);
    if (name != names.end()) out = (headKey.empty() ? "" : text(headKey)) + text(name->textKey);
}

}  // namespace

Rect getVisibleRect() {
    // The design area is stretched to the window, so all of it is always visible.
    return {{}, engine::Stage::instance().designSize()};
}

Size visibleSize() {
    return getVisibleRect().size();
}

// Returns a shift to add to the box's x. The inner min pulls left if the right edge sticks out;
// the outer max lets the left edge win. On a screen from 0 to 800, a box at 700 that is 200 wide
// gives -100, and one at -30 that is 100 wide gives 30. A box at 50 that is 900 wide gives
// max(-50, -150) = -50, which puts its left edge at 0.
float acrossOntoScreen(const Rect& box) {
    const Rect screen = getVisibleRect();
    return std::max(screen.x - box.x, std::min(0.f, screen.right() - box.right()));
}

// clang-format off
Vec2 origin()      { return visiblePoint(0, 0); }
Vec2 leftBottom()  { return visiblePoint(0, 0); }
Vec2 left()        { return visiblePoint(0, 0.5); }
Vec2 leftTop()     { return visiblePoint(0, 1); }
Vec2 bottom()      { return visiblePoint(0.5, 0); }
Vec2 center()      { return visiblePoint(0.5, 0.5); }
Vec2 top()         { return visiblePoint(0.5, 1); }
Vec2 rightBottom() { return visiblePoint(1, 0); }
Vec2 right()       { return visiblePoint(1, 0.5); }
Vec2 rightTop()    { return visiblePoint(1, 1); }
// clang-format on

void showWaitting(int milliseconds, std::string_view timeoutText, WeakCallback onTimeout) {
    addWaiting(runningScene(), kWaitingTag, milliseconds, timeoutText, std::move(onTimeout));
}

// Looks in the scene running now, so a layer put up in an earlier scene is not found here.
void hideWaitting() {
    removeWaiting(runningScene(), kWaitingTag);
}

// The feature's own tag keeps this layer apart from those of showWaitting(), so a hideWaitting()
// for another request leaves it standing.
void showWaitingByTag(enumWaitingTag tag) {
    addWaiting(runningScene(), tag, WAITING_TEN_S, text("TIP_ERROR_SERVER_TIMEOUT"));
}

void hideWaitingByTag(enumWaitingTag tag) {
    removeWaiting(runningScene(), tag);
}

// The wheel is a child of the given layer, so hideWaittingOnLayer() must get that same layer.
void showWaittingOnLayer(engine::Node* layer) {
    addWaiting(layer, kWaitingTag, WAITING_TEN_S, {});
}

void hideWaittingOnLayer(engine::Node* layer) {
    removeWaiting(layer, kWaitingTag);
}

void showTip(std::string_view message) {
    if (const auto toast = TipWidget::create(message, globals().defaultFont)) toast->show(true);
}

// Builds one line for each entry, in the order given, and flies them as a single node. Empty goods
// or no scene ends it before anything is created.
void flyText(std::span<const GoodsFly> goods, Vec2 start) {
    if (goods.empty() || !runningScene()) return;
    std::vector<CFlyingTextInfo> lines;
    for (const auto& [goodsId, count] : goods) lines.emplace_back().initByGoodsID(goodsId, count);
    const auto flying = CFlyingText::create(std::move(lines), 20, start);
    runningScene()->addChild(flying, ladder::kFlyingGoods, kFlyingGoodsTag);
    flying->startToFly();
}

void flyText(const GoodsFly& goods) {
    // The span only borrows the argument, which is enough because the lines are built before the
    // call returns.
    flyText(std::span(&goods, 1));
}

void flyText(int goodsId, int count) {
    flyText(GoodsFly{goodsId, count});
}

// Just 2 to 5 have colours of their own; 1, 0 and unknown values share the light grey.
Color getColorByQuality(int quality) {
    switch (quality) {
        case 2: return kGreen;
        case 3: return {0, 102, 255};
        case 4: return kMagenta;
        case 5: return kYellow;
        default: return {225, 225, 225};
    }
}

// For 3723 this gives 3723 / 3600 = 1, 62 % 60 = 2 and 3723 % 60 = 3. Hours do not roll over into
// days, and two digits are a minimum: 360000 becomes "100:00:00".
std::string formatDuration(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string formatNumOfWallet(int amount) {
    // The larger unit must come first, since the first match wins and 100,000,000 would also pass
    // the test for 10,000. The division drops the remainder: 19,999 shows as 1 with the second
    // unit. Smaller and negative amounts are printed in full.
    static constexpr NamedValue kUnits[] = {{100'000'000, "MAIN_BOARD_Y"}, {10'000, "MAIN_BOARD_WAN"}};
    for (const auto& [unit, textKey] : kUnits) {
        if (amount >= unit) return std::to_string(amount / unit) + text(textKey);
    }
    return std::to_string(amount);
}

void getJobLimitByOccu(int occupation, std::string& out) {
    // Occupations without a row, such as 3, leave the caller's text alone, heading included.
    static constexpr NamedValue kJobs[] = {{0, "BUSINESSUI_TIPS_OCCU_LIMIT_JG"},
                                           {1, "BUSINESSUI_TIPS_OCCU_LIMIT_TS"},
                                           {2, "BUSINESSUI_TIPS_OCCU_LIMIT_XL"},
                                           {9, "BUSINESSUI_TIPS_OCCU_LIMIT_9"}};
    setName(kJobs, occupation, out, "BAG_ITEMTIP_TITLE_NEEDJOB");
}

void getFiveAttByID(int element, std::string& out) {
    static constexpr NamedValue kElements[] = {{1, "WAR_PET_FIVE_ATT_JIN"},
                                               {2, "WAR_PET_FIVE_ATT_MU"},
                                               {3, "WAR_PET_FIVE_ATT_SHUI"},
                                               {4, "WAR_PET_FIVE_ATT_HUO"},
                                               {5, "WAR_PET_FIVE_ATT_TU"}};
    setName(kElements, element, out);
}

void getAliasByQuality(int quality, std::string& out) {
    // The range check comes first because the number becomes part of the key: 3 asks for
    // WAR_PET_QUALITY_3_ALIAS.
    if (quality >= 1 && quality <= 5) out = text(fmt::format("WAR_PET_QUALITY_{}_ALIAS", quality));
}

// Works in two steps: the function's row gives a style and a parameter, and the style decides what
// the parameter means. It is the level itself for AtLevel, otherwise the ID of a row in the level
// or task table. A missing row or unlisted style returns false with out untouched.
bool getWarningByOpenFuncID(std::string& out, int functionId) {
    enum class OpenStyle { AtLevel = 1, InstanceCleared = 2, TaskAccepted = 3, TaskFinished = 4 };
    struct Wording {
        OpenStyle style;
        std::string_view nameQuery, headKey, tailKey;
    };
    constexpr std::string_view kLevelName = "select LEVEL_NAME from tbl_level where ID=@id";
    constexpr std::string_view kTaskName = "select NAME from tbl_task_basicconf where ID=@id";
    // Only the styles that need a second query for a name are listed; AtLevel is answered before
    // this table is searched.
    static constexpr Wording kWordings[] = {
        {OpenStyle::InstanceCleared, kLevelName, "BAG_TIP_FUNC_TASK_HEAD", "BAG_TIP_FUNC_INST_TAIL"},
        {OpenStyle::TaskAccepted, kTaskName, "BAG_TIP_FUNC_TASK_HEAD2", "BAG_TIP_FUNC_TASK_TAIL"},
        {OpenStyle::TaskFinished, kTaskName, "BAG_TIP_FUNC_TASK_HEAD", "BAG_TIP_FUNC_TASK_TAIL"},
    };

    const auto function = db().first("select OPEN_STYLE, OPEN_PARA from tbl_openfunc where ID=@id", functionId);
    if (!function) return false;
    const auto style = static_cast<OpenStyle>(function.getInt("OPEN_STYLE"));
    const int parameter = function.getInt("OPEN_PARA");
    if (style == OpenStyle::AtLevel) {
        out = fmt::format("{}{}{}", text("BAG_TIP_FUNC_LEVEL_HEAD"), parameter, text("BAG_TIP_FUNC_LEVEL_TAIL"));
        return true;
    }

    const auto wording = std::ranges::find(kWordings, style, &Wording::style);
    if (wording == std::end(kWordings)) return false;
    const auto name = db().first(wording->nameQuery, parameter);
    if (!name) return false;
    // The name is read by position because the two queries name their column differently.
    out = fmt::format("{} {} {}", text(wording->headKey), name.getText(0), text(wording->tailKey));
    return true;
}

void replaceChar(std::string& words, char from, char to) {
    std::ranges::replace(words, from, to);
}

void replaceString(std::string& words, std::string_view find, std::string_view with) {
    words = replaceAll(words, find, with);
}

// Nothing is put between folder and name, so the folder must bring its own closing separator.
std::string getJpgPath(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}.jpg", folder, name);
}

std::string getPngPath(std::string_view folder, std::string_view name) {
    return fmt::format("{}{}.png", folder, name);
}

// The name alone is the cache key: a second call with a known name gets the first animation,
// whatever its other arguments say. Each distinct animation therefore needs its own name. Frame
// numbers are not padded: prefix "walk", first 1 and count 3 ask for walk_1.png to walk_3.png.
engine::AnimationPtr getSpriteFrameAnimation(std::string_view name, std::string_view plist, std::string_view prefix,
                                             int first, int count, float delay) {
    if (engine::AnimationPtr cached = engine::animations().find(name)) return cached;
    engine::frames().addSheet(plist);
    engine::Animation animation{{}, delay};
    for (int index = first; index < first + count; ++index) {
        if (auto frame = engine::frames().get(fmt::format("{}_{}.png", prefix, index))) {
            animation.frames.push_back(std::move(frame));
        }
    }
    return engine::animations().add(name, std::move(animation));
}

// Sets the same value on the whole subtree, overwriting any differences between the children. Keep
// opacity within 0 to 255, as the cast keeps only the low byte and 256 would become 0.
void setNodeOpacity(engine::Node* node, int opacity) {
    if (!node) return;
    node->setOpacity(static_cast<std::uint8_t>(opacity));
    for (const auto& child : node->children()) setNodeOpacity(child, opacity);
}

Rect realRect(const engine::Node* node) {
    return com::tavelin::UiHelper::getNodeRect(node);
}

}  // namespace oblin::Helper
