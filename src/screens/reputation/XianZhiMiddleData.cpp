/*
 * Builds the page of one rank from positions and texts that layOutPage works out, and rebuilds it
 * whole on each refresh. The layout is kept in page_, where the touch handler later finds the
 * reward's title. A touch on the reward line opens a tip on the running scene.
 */
#include "screens/reputation/XianZhiMiddleData.h"

#include "core/Ladder.h"
#include "engine/scene/Stage.h"
#include "engine/text/Font.h"
#include "model/player/CPersonalInfo.h"
#include "screens/reputation/XianZhiStyles.h"
#include "ui/Layout.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

constexpr float kLeft = 9;
constexpr TextStyle kLine = rounded(15);
constexpr TextStyle kCaption = rounded(17, kRankCaptionColor).outlined();
// The reward's quality colours include a deep blue, which a pale rim lifts off the dark page.
constexpr TextStyle kRewardLine = rounded(15).outlined({236, 232, 214}, 1.5f);

// The layout spaces its lines by the real height of the font in use, so it is measured here and
// passed in.
float lineHeight(const TextStyle& style) {
    return engine::Font::named(style.font, style.size).lineHeight();
}

}  // namespace

bool XianZhiMiddleData::init(Size size, int level) {
    setSize(size);
    setAnchor({0.5f, 0.5f});
    // Everything drawn hangs under this node, so a refresh can clear the page in one call.
    inner_ = place(this, engine::create<engine::Node>(), {}).get();
    refreshUi(level);
    return true;
}

// Returns null for a line the layout leaves out, so a caller that uses the label has to check it.
engine::Label* XianZhiMiddleData::placeLine(const reputation::PageLine& line, const TextStyle& style) {
    if (!line.shown) return nullptr;
    return place(inner_, label(line.text, style.colored(line.color)), {kLeft, line.y}).anchor(kLeftMiddle).get();
}

void XianZhiMiddleData::refreshUi(int level) {
    level_ = level;
    inner_->removeAllChildren();
    // The label went with the other children, so the pointer must be cleared before the early
    // return below. A level without a rank then leaves an empty page that ignores touches.
    reward_ = nullptr;
    const std::optional<RankRow> rank = reputation::readRank(level);
    page_ = {};
    if (!rank) return;
    page_ = reputation::layOutPage(*rank, player().reputation, lineHeight(kLine), lineHeight(kCaption));

    placeLine(page_.name, rounded(17).outlined(TextStyle::kDarkRim, 0.2f));
    place(inner_, label(text("XIANZHI_SHUXING"), regular(17, kRankCaptionColor).outlined()), {kLeft, 456})
        .anchor(kLeftMiddle);
    place(inner_, picture("9905051"), {53, 410});
    place(inner_, picture("9905051"), {162, 410});
    constexpr float kAttributeX[] = {15, 123};
    for (std::size_t i = 0; i < page_.attributes.size(); ++i) {
        // Two x positions exist, so the layout may give at most two attributes.
        place(inner_, label(page_.attributes[i].text, kLine), {kAttributeX[i], page_.attributes[i].y})
            .anchor(kLeftMiddle);
    }
    place(inner_, label(text("XIANZHI_JINSHENG_REQ"), kCaption), {kLeft, 385}).anchor(kLeftMiddle);
    // The player's standing follows directly on the requirement: a requirement 100 wide puts it at
    // 9 + 100 = 109. If the requirement is left out, so is the standing.
    if (const engine::Label* requirement = placeLine(page_.reputation, kLine)) {
        place(inner_, label(page_.standing.text, regular(15, page_.standing.color)),
              {kLeft + requirement->width(), page_.standing.y})
            .anchor(kLeftMiddle);
    }
    for (const auto* line : {&page_.ranking, &page_.coins, &page_.yueli, &page_.pet}) placeLine(*line, kLine);
    for (const auto* line : {&page_.rewardCaption, &page_.salaryCaption, &page_.petCaption}) placeLine(*line, kCaption);
    reward_ = placeLine(page_.reward, kRewardLine);
    for (const reputation::PageLine& line : page_.salary) placeLine(line, kLine);
}

bool XianZhiMiddleData::onTouchBegan(const engine::Touch&) {
    return true;
}

void XianZhiMiddleData::onTouchEnded(const engine::Touch& touch) {
    // A tip needs a reward line on the page, a title in the reward and a touch that ends on the
    // line itself.
    if (!reward_ || page_.rewardTitle == 0 || !reward_->worldBox().contains(touch.location)) return;
    engine::Node* stage = engine::Stage::instance().runningScene();
    if (!stage) return;
    // The tip before it is removed first, so repeated touches do not pile them up. As it hangs on
    // the scene, a refresh of the page does not take it away.
    stage->removeChildByTag(kTipTag);
    const auto tip = GameTipsWidget::create();
    for (const auto& [words, color] : reputation::rewardTipLines(page_.rewardTitle)) tip->addString(words, color);
    tip->showTips(touch.location);
    stage->addChild(tip, ladder::kItemTip, kTipTag);
}

}  // namespace oblin
