/*
 * Runs the window in which a flask of magic pays for striking a stone into coins. A button press
 * sends a request, in most cases after a check of the shared state and a confirmation, and the
 * answer reaches one of the notify handlers, which redraws through updateUi. Each redraw also
 * sends the flask toward its new level, and the end of that move enables the strike button again.
 * Between redraws a timer raises the magic figure. The state itself lives in the DianShi
 * singleton, not in the window.
 */
#include "screens/activity/DianshiLayer.h"

#include <fmt/core.h>

#include "base/Text.h"

#include "engine/draw/Animation.h"
#include "engine/draw/Clipping.h"
#include "engine/draw/DrawActions.h"
#include "engine/draw/ShapeNode.h"
#include "model/activity/ClickStoneRules.h"
#include "model/activity/DianShi.h"
#include "model/goods/GoodsId.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

using engine::Node;

struct Stone {
    std::string_view picture;
    std::string_view word;
};

// By stone type, 1 the plainest.
constexpr Stone kStones[] = {
    {"90241", "14201007"}, {"90242", "14201006"}, {"90243", "14201005"}, {"90244", "14201004"}, {"90245", "14201008"},
};
// Must equal the number of entries in kStones, since stoneOf uses it as the bound for its index.
constexpr int kTopStone = 5;

constexpr Vec2 kStoneAt{319, 259};
constexpr Vec2 kWordAt{319, 125};
constexpr Vec2 kFlaskAt{80, 58};
// The liquid is a disc of this size; the square that uncovers it starts a whole height below.
constexpr float kFlaskHeight = 88;
constexpr float kSurfaceBelowTop = 30;
constexpr float kFlaskSeconds = 2;
constexpr float kRegrowthSeconds = 10;
// Shared by the moves of the stencil and the surface, so that moveFlask can stop both without
// touching the surface's endless animation.
constexpr engine::Tag kFlaskMove{7101};

constexpr TextStyle kFigure = rounded(15);
constexpr TextStyle kCount = rounded(15, kYellow);
constexpr TextStyle kDeal = rounded(15, kGreen);

constexpr Frames kStrikeEffect{"tb_902802", "902802", 2, 10};
constexpr Frames kRefreshEffect{"tx_1402", "14201", 1, 5};
constexpr int kEffectZ = 65670;

constexpr ResultTip kYuanbaoTips[] = {{27, "FACTION_DONATE_ERROR_YUANBAO_NOTENOUGH"}};
constexpr ResultTip kMagicTips[] = {{27, "FACTION_DONATE_ERROR_YUANBAO_NOTENOUGH"}, {44, "ADD_COUNT_IS_FULL"}};
constexpr ResultTip kStrikeTips[] = {{27, "FACTION_DONATE_ERROR_YUANBAO_NOTENOUGH"}, {45, "FALI_NOT"}};

DianShi& game() {
    return *DianShi::getInstance();
}

// Type 1 gives entry 0 and type 5 entry 4. Types such as 0 or 6 give null, and updateUi then draws
// no stone.
const Stone* stoneOf(int type) {
    return type >= 1 && type <= kTopStone ? &kStones[type - 1] : nullptr;
}

// The flask's two loops are named without a separator, so they are put together here.
engine::ActionPtr loop(std::string_view stem, int first, int last) {
    // Stem 1420102 with 0 to 7 becomes the name 14201020-7, and its frames are 14201020 to
    // 14201027.
    const std::string name = fmt::format("{}{}-{}", stem, first, last);
    engine::AnimationPtr animation = engine::animations().find(name);
    if (!animation) {
        engine::Animation frames{{}, 0.3f};
        for (int index = first; index <= last; ++index) {
            // A frame that is not found is skipped, which shortens the loop instead of breaking
            // it.
            if (auto frame = pictureFrame(fmt::format("{}{}", stem, index))) frames.frames.push_back(frame);
        }
        // Stored under its name, so the next call with the same stem and range finds it and builds
        // nothing.
        animation = engine::animations().add(name, std::move(frames));
    }
    return act::forever(act::animate(animation));
}

// A label that stands right after another, on its line.
engine::Label* besides(Node* parent, const engine::Label* caption, const TextStyle& style, float gap = 0) {
    // The caption must be anchored at its left middle, for only then is its position plus its
    // width its right edge. A caption at x 23 that is 60 wide, with a gap of 10, puts the figure
    // at 93.
    return place(parent, label("", style), caption->position() + Vec2{caption->width() + gap, 0}).anchor(kLeftMiddle);
}

}  // namespace

bool DianshiLayer::init() {
    createDialogWithCloseBtn({634, 387}, "9805322");
    setPositionToCenterAnchorZero();
    place(picture("9805323"), {52, 328});
    place(picture("14201009"), {319, 202});
    place(picture("14201031"), {319, 60});
    buildFlask();
    buildFigures();
    buildButtons();

    observe(kClickStoneInfoAnswered, &DianshiLayer::notifyGetInfo);
    observe(kClickStoneRefurbished, &DianshiLayer::notifyRenovate);
    observe(kClickStoneTopped, &DianshiLayer::notifyFull);
    observe(kClickStoneStruck, &DianshiLayer::notifyDianShi);
    observe(kClickStoneMagicAdded, &DianshiLayer::notifyADD);
    // Asked for after the observers are in place. Until the answer comes the window shows what the
    // builders put there: magic 0, no stone and an empty flask.
    network().postDianShiChengJinInfo();
    return true;
}

// The liquid never moves; a square stencil rises over it. The square is centred on its own
// position and 88 high, so at y -88 its top edge lies at -44, the lower rim of the disc, and
// nothing shows.
void DianshiLayer::buildFlask() {
    const auto square = engine::create<engine::ShapeNode>();
    square->addRect({{-kFlaskHeight / 2, -kFlaskHeight / 2}, {kFlaskHeight, kFlaskHeight}}, {0, 255, 0});
    square->setPosition({0, -kFlaskHeight});
    auto* liquid = place(engine::create<engine::StencilNode>(square), kFlaskAt).z(1).get();
    place(liquid, picture("14201020")).run(loop("1420102", 0, 7));
    // A plain pointer for moveFlask, which owns nothing; the square has to live on in the stencil
    // node.
    stencil_ = square.get();

    // The disc picture serves as a second stencil here, so the surface is cut to the round of the
    // flask while it rises and sinks.
    auto* outline = place(engine::create<engine::StencilNode>(picture("14201020"), 0.05f), kFlaskAt).z(2).get();
    surface_ = place(outline, picture("14201012"), {0, -34}).run(loop("1420101", 2, 9));
    place(picture("14201010"), {75, 66}).flipped().z(3);
}

void DianshiLayer::buildFigures() {
    magic_ = place(label("0", kFigure), {80, 60}).z(2);
    place(picture("14201001"), {5, 362}).anchor(kLeftMiddle);
    purchasesLeft_ =
        besides(this, place(label(text("REMAIN_COUNT"), kCount), {23, 362}).anchor(kLeftMiddle), kCount, 10);
    cost_ = besides(this, place(label(text("DIANSHI_COSTMAGIC"), kDeal), {168, 80}).anchor(kLeftMiddle), kDeal);
    coins_ = besides(this, place(label(text("DIANSHI_GETCOINS"), kDeal), {320, 80}).anchor(kLeftMiddle),
                     rounded(17, kGreen));
}

void DianshiLayer::buildButtons() {
    place(button(kDialogButton, "14201030"), {500, 43}).z(3).onPress([this] { refreshStone(); });
    place(button(kDialogButton, "14201002"), {400, 43}).z(3).onPress([this] { topStone(); });
    place(button(kDialogButton, "14201029"), {300, 43}).z(3).onPress([this] { buyMagic(); });
    strike_ = place(button(kDialogButton, "14201003"), {200, 43}).z(3).onPress([this] { strike(); });
}

// Redraws from the shared state, so handlers that change that state must do so before calling
// this. The stone and its word are replaced, the labels are rewritten in place.
void DianshiLayer::updateUi() {
    if (stone_) stone_->removeFromParent();
    if (word_) word_->removeFromParent();
    // The branch below may set neither again, and a pointer left over would be removed a second
    // time at the next redraw.
    stone_ = word_ = nullptr;
    magic_->setText(fmt::format("{}/{}", game().magic, game().maxMagic));
    purchasesLeft_->setText(fmt::format("{}", game().purchasesLeft));

    const CRoleInfo* hero = player().mainHero();
    // Without a main hero the lookup runs with level 0. If it yields nothing, or the type has no
    // stone, no stone is drawn and the coin label keeps its last text.
    const std::optional<int> coins = clickstone::coinsOfStrike(hero ? hero->level : 0, game().stoneType);
    if (const Stone* stone = stoneOf(game().stoneType); stone && coins) {
        coins_->setText(fmt::format("{}", *coins));
        stone_ = place(picture(stone->picture), kStoneAt).run(bob({0, 7}));
        word_ = place(picture(stone->word), kWordAt);
    }
    if (const std::optional<int> cost = clickstone::magicCost(game().stoneType))
        cost_->setText(fmt::format("{}", *cost));
    moveFlask();
}

// The moves of an earlier redraw stop first: moves of one node add up, and the first to end would free the strike.
void DianshiLayer::moveFlask() {
    // Taken off here and set again at the end, so the ten seconds of regrowth count from the
    // latest redraw.
    unschedule(&DianshiLayer::secsAddMagic);
    const float fill = clickstone::flaskFill(game().magic, game().maxMagic);
    for (Node* node : {stencil_, surface_}) node->stopActionByTag(kFlaskMove);
    // Fill 0 leads to y -88, a half to -44 and 1 to 0, where the square covers the disc
    // completely.
    stencil_->run(act::moveTo(kFlaskSeconds, {stencil_->x(), kFlaskHeight * (fill - 1)}), kFlaskMove);
    // At half fill the surface goes to 44 - 30 = 14. The call sits inside the tagged sequence, so
    // stopping the move drops the call with it and an overtaken redraw cannot enable the button
    // early.
    surface_->run(act::sequence({act::moveTo(kFlaskSeconds, {surface_->x(), kFlaskHeight * fill - kSurfaceBelowTop}),
                                 act::call([this] { FireMoveToFinishCallBack(); })}),
                  kFlaskMove);
    schedule(&DianshiLayer::secsAddMagic, kRegrowthSeconds);
}

// The flask has come to rest: the stone may be struck again.
void DianshiLayer::FireMoveToFinishCallBack() {
    strike_->setEnable(true);
}

// The flask itself follows only at the next redraw.
void DianshiLayer::secsAddMagic(float) {
    // Changes the shared state without asking the server, and stops at the maximum: 95 with a
    // regeneration of 10 and a maximum of 100 becomes 100. A value already at or over the maximum
    // is left alone.
    if (game().magic < game().maxMagic) game().magic = std::min(game().magic + game().regeneration, game().maxMagic);
    magic_->setText(fmt::format("{}/{}", game().magic, game().maxMagic));
}

void DianshiLayer::buyMagic() {
    // Either condition alone refuses, with one tip for both and no request sent.
    if (game().purchasesLeft <= 0 || game().magic >= game().maxMagic)
        return showTipOf("MAGIC_IS_FULL_OR_COUNT_IS_ZERO");
    const int price = clickstone::ReturnCostByCount(player().vipLevel, game().purchasesLeft);
    // The callback captures nothing, so it does not depend on this window still being there when
    // it runs.
    confirm(text("DIANSHI_YUANBAO_FALI", price), [] {
        network().postDianShiChengJinAddMagic();
    })->addTitleContent(text("ADD_MAGIC"));
}

void DianshiLayer::refreshStone() {
    if (game().stoneType == kTopStone) return showTipOf("ALREADY");
    confirm(text("DIANSHI_YUANBAO_LINGSHI", clickstone::priceOf(clickstone::kRefreshKind)), [] {
        network().postDianShiChengJinRefurbish();
    })->addTitleContent(text("REFURBISH"));
}

void DianshiLayer::topStone() {
    if (game().stoneType == kTopStone) return showTipOf("ALREADY");
    confirm(text("DIANSHI_YUANBAO_WANSHI", clickstone::kTopStonePrice), [] {
        network().postDianShiChengJinFull();
    })->addTitleContent(text("REFURBISH"));
}

// The button goes dead before the request leaves, so a second press cannot send another while the
// first is under way. A failed answer enables it directly, a successful one through the redraw and
// the flask's move.
void DianshiLayer::strike() {
    strike_->setEnable(false);
    // Read back from the label now, because the redraw after a success replaces the figure with
    // that of the plainest stone.
    struckCoins_ = toInt(coins_->text());
    network().postDianShiChengJinAction();
}

void DianshiLayer::notifyGetInfo(const NetworkState* state) {
    if (state && state->ok()) updateUi();
}

void DianshiLayer::notifyRenovate(const NetworkState* state) {
    // When showResultTip returns true the handler ends there. Other failures end at the ok check
    // without a tip, and the old stone stays.
    if (!state || showResultTip(state->code, kYuanbaoTips) || !state->ok()) return;
    updateUi();
    showEffect_2();
}

void DianshiLayer::notifyFull(const NetworkState* state) {
    if (!state || showResultTip(state->code, kYuanbaoTips) || !state->ok()) return;
    // Set here because updateUi picks the stone from the shared state. notifyRenovate sets no type
    // and draws the one it finds there.
    game().stoneType = kTopStone;
    updateUi();
    showEffect_2();
}

void DianshiLayer::notifyADD(const NetworkState* state) {
    if (state && !showResultTip(state->code, kMagicTips) && state->ok()) updateUi();
}

// An answer without a code is a failed strike too, or the button would stay dead.
void DianshiLayer::notifyDianShi(const NetworkState* state) {
    if (!state || !state->ok()) {
        strike_->setEnable(true);
        struckCoins_ = toInt(coins_->text());
        if (state) showResultTip(state->code, kStrikeTips);
        return;
    }
    // A struck stone falls back to the plainest. This comes before the redraw, whose flask move
    // will also free the strike button about two seconds later.
    game().stoneType = 1;
    updateUi();
    showEffect_1();
    // The stored amount, since coins_ has already been redrawn for type 1.
    Helper::flyText(currency::kCoin, struckCoins_);
    showTipOf("DIANSHI_UP");
}

// At the stone's place, whether or not a stone shows there.
void DianshiLayer::showEffect(const Frames& frames) {
    place(effect(frames), kStoneAt, engine::Tag{kEffectZ}).z(kEffectZ);
}

void DianshiLayer::showEffect_1() {
    showEffect(kStrikeEffect);
}

// Played both for a refreshed stone and for one raised to the top.
void DianshiLayer::showEffect_2() {
    showEffect(kRefreshEffect);
}

}  // namespace oblin
