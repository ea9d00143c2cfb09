/*
 * Shows the settlements of a tower climb: a cleared floor, a failed one and the final account. The
 * three groups are built hidden in init, and startAccounts shows one of them at a time. A cleared
 * floor brings in its numbers, awards and stamp by delayed actions, and ready_ stays false until
 * the stamp has landed, which holds back the next floor and the award tips. The buttons of a
 * failed floor and of the last floor both lead to the final account, from which the screen is
 * left.
 */
#include "screens/tower/CClimbingTowerAccountsLayer.h"

#include "core/GlobalManager.h"
#include "core/MusicManager.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "engine/draw/ColorLayer.h"
#include "model/battle/BattleTopics.h"
#include "model/goods/BagView.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/battle/result/HeroRings.h"
#include "screens/battle/result/ResultTally.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CTextureWord.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin {
namespace {

using Tag = CClimbingTowerAccountsLayer::Tag;
using Settlement = CClimbingTowerAccountsLayer::Settlement;
using namespace TowerRules;

constexpr float kGroupFadeSeconds = 0.5f;
constexpr std::string_view kArrivalSound = "30_113_10_2";
// The landing sparkle of the result screen, a little quicker here.
constexpr Frames kSparkle{"tb_902803", "902803", 1, 7, 0.06f};
constexpr std::string_view kDigits = "0123456789";
// The time's glyph set ends in its "s", written as "a".
constexpr std::string_view kTimeGlyphs = "0123456789a";
constexpr int kScoreGlyphs = 1350901001;
constexpr int kDamageGlyphs = 1351201001;
constexpr int kTimeGlyphsFirst = 1350201001;
constexpr int kClimbDamageGlyphs = 1350701001;

constexpr Vec2 kFirstAwardStart{350, 210};
constexpr Vec2 kFirstAwardLanding{325, 169};
constexpr float kAwardStep = 88;
constexpr Vec2 kStampStart{220, 210};
constexpr Vec2 kStampLanding{200, 169};
constexpr float kLandingScale = 1.3f;

// By the first hero's occupation, as the final account shows him.
struct FinalPiece {
    std::string_view name;
    Vec2 at;
};
constexpr FinalPiece kFinalPieces[] = {
    {"14701028", {563, 365}}, {"14701029", {585, 308}}, {"14701030", {511, 261}}, {"14701024", {511, 217}}};

// Awards stand 88 points apart on one line: from x 325, award 2 is at 325 + 176 = 501.
Vec2 awardAt(Vec2 first, int award) {
    return first + Vec2{kAwardStep * static_cast<float>(award), 0};
}

void withoutClick(Button& button) {
    button.setClickSound(false);
}

// What a group shows fades in with it; whatever is meant to stay clear, or to come later, is left alone.
void fadeIn(engine::Node& group) {
    for (const engine::Ref<engine::Node>& child : group.children()) {
        if (child->opacity() != 255 || !child->isVisible()) continue;
        child->setOpacity(0);
        child->run(act::fadeIn(kGroupFadeSeconds));
    }
}

}  // namespace

bool CClimbingTowerAccountsLayer::init() {
    if (!ScreenLayer::init()) return false;
    buildSuccess();
    buildFail();
    buildFinal();
    observe(kTowerFloorLost, [this](const int* kind) {
        // Kept for later: the kind picks the reason in showFail and the sound in showFinal. A
        // notice without a kind leaves the old value.
        if (kind) loss_ = static_cast<TowerLoss>(*kind);
    });
    return true;
}

void CClimbingTowerAccountsLayer::buildSuccess() {
    success_ = place(engine::create<Node>()).hidden();
    place(success_, picture("14701020"), {400, 225});
    for (const auto& [caption, y] : {std::pair{"14701022", 320.f}, {"14701023", 269.f}, {"14701025", 223.f}}) {
        place(success_, picture(caption), {380, y}).anchor(kRightMiddle);
    }
    place(success_, picture("14701027"), {258, 250});
    floorName_ = place(success_, label("", regular(24).wrapped(24, HAlign::Center)), {258, 250});
    // The frames lie where the icons will land and stay clear until showAwardEffect fades each in
    // with its award.
    for (int slot = 0; slot < kAwardSlots; ++slot) {
        slotFrames_[static_cast<std::size_t>(slot)] =
            place(success_, picture("14701021"), awardAt(kFirstAwardLanding, slot), int(Tag::FirstSlotFrame) + slot)
                .opacity(0);
    }
    nextFloor_ = place(success_, button({"14701026"}), {408, 108}, Tag::NextFloor);
    // The final account's own sound takes the click's place.
    toFinal_ = place(success_, button(kDialogButton, kOkCaption), {408, 108}, Tag::ToFinal).with(withoutClick);
    stamp_ = place(success_, picture("14701031"), kStampStart).z(2).opacity(0);
}

void CClimbingTowerAccountsLayer::buildFail() {
    fail_ = place(engine::create<Node>()).hidden();
    const Node* panel = place(fail_, picture("9905103"), {400, 240});
    place(fail_, picture("9805459"), {400, 290});
    // Centred on the panel: as wide as it but for 10 points, the reason would run past its right edge from x 275.
    failText_ = place(fail_, label("", regular(17).wrapped(panel->width() - 10, HAlign::Center)), {400, 255});
    place(fail_, button(kDialogButton, kOkCaption), {400, 195}, Tag::FailOk).with(withoutClick);
}

void CClimbingTowerAccountsLayer::buildFinal() {
    final_ = place(engine::create<Node>()).hidden();
    place(final_, engine::create<engine::ColorLayer>(kBlack.withAlpha(153))).anchor(kLeftBottom);
    place(final_, nineSlice("10501033", {800, 55}), {400, 452});
    place(final_, nineSlice("10501033", {800, 55}), {400, 27.5f}).rotated(180);
    for (const FinalPiece& piece : kFinalPieces) place(final_, picture(piece.name), piece.at);
    place(final_, engine::create<HeroRings>(HeroRings::Turning::Steady));
    place(final_, button(kBackButton), {746, 25}, Tag::Leave);
}

// Two sums are kept because nextFloor resets only the floor's. After 300 on one floor and 200 on
// the next, the second floor's account shows 200 and the final one 500.
void CClimbingTowerAccountsLayer::addDamage(int damage) {
    floorDamage_ += damage;
    climbDamage_ += damage;
}

// ---- The three settlements.

void CClimbingTowerAccountsLayer::startAccounts(Settlement type) {
    shown_ = type;
    // Needed each time, since nextFloor hides the whole layer.
    setVisible(true);
    if (type == Settlement::Success) return showSuccess();
    if (type == Settlement::Fail) return showFail();
    if (type == Settlement::Final) showFinal();
}

void CClimbingTowerAccountsLayer::showGroup(Node* group) {
    // Showing one group hides the other two, so callers need not clear away the settlement before.
    for (Node* each : {success_, fail_, final_}) each->setVisible(each == group);
    fadeIn(*group);
}

void CClimbingTowerAccountsLayer::showSuccess() {
    // The hero's morale regeneration rests while the account is up; nextFloor turns it on again.
    resumeRegeneration(false);
    ready_ = false;
    showGroup(success_);
    // The two buttons share one place, so exactly one of them is shown: on to the next floor, or
    // to the final account after the last.
    nextFloor_->setVisible(!account_.isLastFloor);
    toFinal_->setVisible(account_.isLastFloor);

    // Digits and award icons hang under this one node, so removing it clears the previous floor's
    // at a stroke.
    if (numbers_) numbers_->removeFromParent();
    numbers_ = place(success_, engine::create<Node>()).z(1);
    CTextureWord* score =
        slideIn(numbers_, CTextureWord::create(kScoreGlyphs, kDigits, -3), account_.score, kScoreSlide);
    // The record mark is a child of the score and slides in with it. Without a score node there is
    // nothing to hang it on.
    if (score && account_.isNewRecord) {
        place(score, picture("1351001013"), {score->width(), score->height() / 2}).anchor(kLeftMiddle);
    }
    slideIn(numbers_, CTextureWord::create(kDamageGlyphs, kDigits, -3), floorDamage_, kDamageSlide);
    CTextureWord* time = slideIn(numbers_, CTextureWord::create(kTimeGlyphsFirst, kTimeGlyphs, 3), 0, kTimeSlide);
    // Replaces the 0 that slideIn wrote, as the unit can only be given as text: 75 seconds become
    // "75a", whose last glyph is drawn as the "s".
    if (time) time->showWords((std::to_string(account_.seconds) + "a").c_str());

    floorName_->setText(stackedLetters(
        db().first("SELECT LAYER_NAME FROM tbl_ClimbingTower_Config_conf WHERE ID=@id", player().towerFloor)
            .getText("LAYER_NAME")));

    // The ids are copied out so that an award's index finds its goods for the icon and, later, for
    // the tip. The counts stay in account_.awards until the icons are made.
    awards_.clear();
    for (const auto& [goodsId, count] : account_.awards) awards_.push_back(goodsId);
    showAwardEffect(awardTimes(static_cast<int>(awards_.size()), player().towerChallengeType == kTowerAwardMode));
}

// Puts the number at the slide's start, waits, eases it to its end and plays the arrival sound
// there. The returned node lets the caller change its text or add to it; it is null when there was
// no number to place.
CTextureWord* CClimbingTowerAccountsLayer::slideIn(Node* group, engine::Ref<CTextureWord> number, int value,
                                                   const Slide& slide) {
    if (!number) return nullptr;
    number->showWords(value);
    return place(group, number, slide.from)
        .run(act::sequence({act::delay(slide.delay), act::sineOut(act::moveTo(slide.seconds, slide.to)),
                            act::call([] { valueSoundCallback(kArrivalSound); })}));
}

void CClimbingTowerAccountsLayer::showAwardEffect(const AwardTimes& times) {
    // Stopping the old actions first keeps a fade left from the previous floor from lighting a
    // frame that has just been cleared.
    for (Node* frame : slotFrames_) {
        frame->stopAllActions();
        frame->setOpacity(0);
    }
    // There may be no more times than ids in awards_, since the same index reads both; showSuccess
    // passes that size to awardTimes.
    for (std::size_t award = 0; award < times.awards.size(); ++award) {
        const int goodsId = awards_[award];
        const float delay = times.awards[award];
        const Vec2 landing = awardAt(kFirstAwardLanding, int(award));
        auto icon = darkButton(goodsPictureName(BagView::pictureOf(goodsId)));
        // The tag carries the award's index, from which onButtondown and showAwardTip find it
        // again. Award 1 starts at (438, 210) and lands at (413, 169).
        Button* placed = place(numbers_, icon, awardAt(kFirstAwardStart, int(award)), int(Tag::FirstAward) + int(award))
                             .z(1)
                             .scale(kLandingScale)
                             .opacity(0);
        // An icon that could not be placed loses its own animation and its frame's fade; the other
        // awards go on.
        if (!placed) continue;
        // A count is written only from two pieces up.
        if (const int count = account_.awards.at(goodsId); count > 1) addGoodsCount(placed, count);
        // The icon lands 0.55 seconds after its delay: 0.05 to appear, then 0.5 to move while it
        // shrinks from 1.3 to its full size of 1. The shake and sparkle follow at that moment.
        placed->run(act::sequence({act::delay(delay), act::fadeIn(0.05f),
                                   act::parallel({act::easeIn(act::moveTo(0.5f, landing), 2), act::scaleTo(0.5f, 1)}),
                                   act::callWith([this](Node& node) { showAwardAnimation(node); })}));
        // Awards beyond the framed slots still land, only without a frame.
        if (award < slotFrames_.size()) {
            slotFrames_[award]->run(act::sequence({act::delay(delay), act::fadeIn(0.2f)}));
        }
    }
    // Cleared only after the loop, which reads the counts from it. The ids in awards_ remain for
    // the tips.
    account_.awards.clear();
    showPassAction(times.stamp);
}

void CClimbingTowerAccountsLayer::showPassAction(float delay) {
    // The same stamp serves every floor, and its last run left it landed, opaque and at scale 1.
    // All of that is put back before the new run.
    stamp_->stopAllActions();
    stamp_->setOpacity(0);
    stamp_->setPosition(kStampStart);
    stamp_->setScale(kLandingScale);
    stamp_->run(act::sequence({act::delay(delay), act::fadeIn(0.05f),
                               act::parallel({act::moveTo(0.5f, kStampLanding), act::scaleTo(0.5f, 1)}),
                               act::callWith([this](Node& node) {
                                   showAwardAnimation(node);
                                   // The touch lock opens here, 0.55 seconds after the stamp's
                                   // delay, because the stamp is the last step to act on it.
                                   ready_ = true;
                               })}));
}

void CClimbingTowerAccountsLayer::showAwardAnimation(Node& node) {
    post(kScreenShakeDue);
    valueSoundCallback("win_rate");
    // The sparkle goes to the node's parent because the node's position is measured there.
    place(node.parent(), effect(kSparkle), node.position()).z(3);
}

void CClimbingTowerAccountsLayer::showFail() {
    showGroup(fail_);
    // Any kind other than ByTime gives the text for a death.
    failText_->setText(
        text(loss_ == TowerLoss::ByTime ? "CLIMBING_TOWER_TIME_FAIL_TIPS" : "CLIMBING_TOWER_DEAD_FAIL_TIPS"));
}

void CClimbingTowerAccountsLayer::showFinal() {
    // The account stands alone over the darkened field: the controls and the fighters' names would show through it.
    for (const engine::Ref<Node>& sibling : parent()->children()) sibling->setVisible(sibling.get() == this);
    for (const EntityType type : {EntityType::Me, EntityType::Monster, EntityType::Supply}) {
        for (const auto& fighter : entities().getEntitysFromType<Node>(type)) fighter->setVisible(false);
    }
    music().stopBGMusic();
    // With no loss reported the climb counts as passed, and its sound is chosen accordingly.
    music().playSoundWithFile(loss_ == TowerLoss::None ? "pass_fight" : "fail");
    post(kTowerHudEvent, NotifyData(TowerHudEvent::ClimbEnded));
    showGroup(final_);
    slideIn(final_, CTextureWord::create(kDamageGlyphs, kDigits, -3), account_.totalScore, kTotalScoreSlide);
    slideIn(final_, CTextureWord::create(kClimbDamageGlyphs, kDigits, -3), climbDamage_, kClimbDamageSlide);
}

// ---- Touches.

void CClimbingTowerAccountsLayer::onButtondown(Node* button) {
    globals().closeAllTips();
    const int tag = button->tag();
    // Award tags are tested ahead of the switch, since their number changes with the floor.
    // FirstAward + 2 opens the tip of award 2.
    if (tag >= int(Tag::FirstAward) && tag < int(Tag::FirstAward) + int(awards_.size())) {
        return showAwardTip(tag - int(Tag::FirstAward));
    }
    switch (static_cast<Tag>(tag)) {
        case Tag::NextFloor: return nextFloor();
        case Tag::ToFinal: return startAccounts(Settlement::Final);
        case Tag::FailOk: fail_->setVisible(false); return startAccounts(Settlement::Final);
        case Tag::Leave: return leave();
        default: return;
    }
}

void CClimbingTowerAccountsLayer::showAwardTip(int award) {
    if (!ready_) return;
    const Node* icon = numbers_ ? numbers_->childByTag<Node>(int(Tag::FirstAward) + award) : nullptr;
    // The icon's position belongs to numbers_, so it is turned into world coordinates through its
    // parent before the tip is placed.
    if (icon)
        ItemTips::show(awards_[static_cast<std::size_t>(award)], icon->parent()->toWorld(icon->position()),
                       icon->size(), this);
}

void CClimbingTowerAccountsLayer::nextFloor() {
    // Until the stamp has landed a press does nothing, so the running animation is not cut short
    // by the layer being hidden.
    if (!ready_) return;
    // Only the floor's damage starts again; climbDamage_ runs on to the final account.
    floorDamage_ = 0;
    shown_ = Settlement::None;
    resumeRegeneration(true);
    network().postClimbingGetMonsterInfo(player().towerPalace, account_.nextFloor);
    post(kTowerFightEvent, NotifyData(TowerFightEvent::NextFloor));
    setVisible(false);
}

void CClimbingTowerAccountsLayer::leave() {
    // The first press sets the flag and later ones return, so the scene change and the exit
    // message happen once.
    if (std::exchange(leaving_, true)) return;
    scenes().showScene(SceneType::ClimbingTower);
    network().postClimbingExit();
}

void CClimbingTowerAccountsLayer::resumeRegeneration(bool on) {
    // Without a hero in the field there is nothing to switch.
    if (Player* hero = entities().getMe()) hero->setMoraleRegeneration(on);
}

}  // namespace oblin
