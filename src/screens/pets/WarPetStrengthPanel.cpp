/*
 * Draws the strengthening tab once in init and afterwards rewrites it by tag from the shared
 * CWarPetInfo. A press leads to a request, either directly or after the screen's confirmation
 * comes back through spend. The answer reaches one of three observers, and a successful one runs
 * setWarPetUpInfo over the whole panel. The panel keeps no pet figures of its own, so the store
 * must hold the new ones before that method runs.
 */
#include "screens/pets/WarPetStrengthPanel.h"

#include "screens/pets/PetTips.h"

#include "core/Ladder.h"
#include "engine/scene/Stage.h"
#include "model/city/HudTopics.h"
#include "model/goods/GoodsId.h"
#include "model/pets/CWarPetInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "ui/BaseGameUILayer.h"
#include "ui/Layout.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CNaughtyNum.h"
#include "ui/widgets/GameTipsWidget.h"
#include "ui/widgets/Progress.h"

namespace oblin {
namespace {

constexpr int kDigits = 1350801001;
constexpr float kDigitSpacing = 22;
constexpr Vec2 kStageAt{171, 304};
constexpr Vec2 kStarAt{250, 304};
constexpr Vec2 kBarAt{254, 34};
// The star tags start ten apart: lit ones from 1000, empty ones here, sparkles from 1020. More
// than ten stars would run one range into the next, and the sparkles into kProgress.
constexpr int kFirstEmptyStar = 1010;
constexpr int kFirstSparkle = 1020;
constexpr int kProgress = 1030;
constexpr int kHelpLines = 9;
constexpr Color kProgressColour{238, 231, 205};

// Current and next: life, force, stunt, magic and the pet's share.
constexpr int kCurrentTags[] = {68, 69, 70, 71, 72};
// Kept in the order of kCurrentTags, because showBonus fills both sets by index.
constexpr int kNextTags[] = {73, 74, 75, 76, 77};
// Heights of the first four figures only; the pet's share has its own place at 123.
constexpr float kBonusRows[] = {219, 196, 173, 148};

constexpr ResultTip kStrengthenTips[] = {{6, "WAR_PET_WAR_NOT_EXIST"},     {7, "WAR_PET_WAR_ILL"},
                                         {8, "WAR_PET_WAR_ILL"},           {23, "WAR_PET_UP_COIN_NOT_ENOUGH"},
                                         {27, "WAR_PET_UP_YB_NOT_ENOUGH"}, {35, "WAR_PET_UP_STRENGTHEN_ERROR"},
                                         {50, "WAR_PET_UP_TO_LEVEL_UP"}};
// The tables stay separate because a code depends on the request: 50 asks for a level-up after a
// strengthening, but reports the full level here.
constexpr ResultTip kLevelUpTips[] = {{6, "WAR_PET_WAR_NOT_EXIST"},
                                      {7, "WAR_PET_WAR_ILL"},
                                      {8, "WAR_PET_WAR_ILL"},
                                      {36, "WAR_PET_UP_LEVEL_UP_ERROR"},
                                      {50, "WAR_PET_UP_FULL_LEVEL"}};
constexpr ResultTip kInfoTips[] = {{6, "WAR_PET_WAR_NOT_EXIST"}, {7, "WAR_PET_WAR_ILL"}};

CWarPetInfo& store() {
    return *CWarPetInfo::getInstance();
}

// The order of values must match the first four tags; the fifth tag takes the share, so a
// petPercent of 12 reads "12%".
void showBonus(engine::Node* parent, const int (&tags)[5], const CWarPetStrengthen& bonus) {
    const int values[] = {bonus.life, bonus.force, bonus.stunt, bonus.magic};
    for (int row = 0; row < 4; ++row) pets::setLabel(parent, tags[row], formatText("%d", values[row]));
    pets::setLabel(parent, tags[4], formatText("%d%%", bonus.petPercent));
}

}  // namespace

bool WarPetStrengthPanel::init(BaseGameUILayer* screen) {
    screen_ = screen;
    initWarPetUp();
    observe(kPetUpInfoAnswered, &WarPetStrengthPanel::onGetPetUpInfoCompleted);
    observe(kPetStrengthened, &WarPetStrengthPanel::onStrengthenPetCompleted);
    observe(kPetLevelledUp, &WarPetStrengthPanel::onLevelPetCompleted);
    return true;
}

// The size is taken from the background first, since the middle of the panel is worked out from
// it. Labels start empty and are found again by tag once an answer comes.
void WarPetStrengthPanel::initWarPetUp() {
    auto background = picture(Helper::getJpgPath("20000/jpg_bg/", "14601043"));
    setSize(background->size());
    place(this, background, middleOf(this)).z(-1);
    auto* self = static_cast<ButtonDelegate*>(this);
    place(this, Button::create({}, {"14601054"}), {537, 276}, kWithCoins).delegate(self);
    place(this, Button::create({}, {"14601053"}), {537, 172}, kWithYuanbao).delegate(self);
    place(this, Button::create({}, {"9905121", "9905122"}), {580, 34}, kHelp).delegate(self);
    // Hidden until setWarPetUpInfo finds all the stars lit.
    place(this, Button::create({}, {"14601051"}), {344, 304}, kLevelUp).delegate(self).hidden();
    place(this, label("", regular(17, kGreen)), {43, 319}, kCoins).anchor(kLeftMiddle).z(2);
    place(this, label("", regular(17, kGreen)), {43, 297}, kYuanbao).anchor(kLeftMiddle).z(2);
    // Tags 62 and 63 are the prices under the two buttons: coins first, then yuanbao.
    place(this, label("", regular(17, kGreen)), {555, 225}, 62);
    place(this, label("", regular(17, kGreen)), {555, 121}, 63);
    for (int row = 0; row < 4; ++row) {
        place(this, label("", regular(17)), {122, kBonusRows[row]}, kCurrentTags[row]);
        place(this, label("", regular(17, kGreen)), {332, kBonusRows[row]}, kNextTags[row]);
    }
    place(this, label("", regular(17)), {155, 123}, kCurrentTags[4]);
    place(this, label("", regular(17, kGreen)), {365, 123}, kNextTags[4]);
    place(this, CNaughtyNum::create(kDigits, 1, {}, kDigitSpacing), kStageAt, kStage).z(2);
    place(this, CNaughtyNum::create(kDigits, 0, {}, kDigitSpacing), kStarAt, kStar).z(2);
    place(this, progressBar("14601056", "14601055", 1, 100), kBarAt, kProgress);
    place(this, label("", regular(15, kProgressColour)), kBarAt, kProgressText).z(3);
    // Each star is three nodes on one spot, 45 apart: star 0 at x 46, star 9 at x 451. Lit picture
    // and sparkle lie above the empty one and start hidden.
    for (int star = 0; star < kPetTopStar; ++star) {
        const Vec2 at{46 + 45.f * static_cast<float>(star), 68};
        place(this, picture("10501030"), at, kFirstEmptyStar + star).scale(0.8f).z(2);
        place(this, picture("10501029"), at, kFirstLitStar + star).scale(0.8f).z(3).hidden();
        place(this, loopingEffect({"900199", "900199", 1, 10}), at, kFirstSparkle + star).scale(0.5f).z(3).hidden();
    }
}

// The wallet is known locally and shows at once; the other figures wait for the answer.
void WarPetStrengthPanel::exchangeLevelUp() {
    showWallet();
    waitThenSend([] { network().postGetPetUpInfo(); });
}

void WarPetStrengthPanel::showWallet() {
    pets::setLabel(this, kCoins, formatText("%d", player().coin));
    pets::setLabel(this, kYuanbao, formatText("%d", player().yuanbao));
}

// Runs after each successful answer of the three kinds, so it must set every changing part both
// ways, such as hiding the level-up button again when a new stage starts with fewer stars.
void WarPetStrengthPanel::setWarPetUpInfo() {
    const CWarPetInfo& info = store();
    showBonus(this, kCurrentTags, info.bonus);
    showBonus(this, kNextTags, info.nextBonus);
    pets::setLabel(this, 62, formatText("%d", info.coinCost));
    pets::setLabel(this, 63, formatText("%d", info.yuanbaoCost));
    if (auto* stage = dynamic_cast<CNaughtyNum*>(childByTag(kStage))) {
        stage->setNum(info.stage);
        // Shifted to keep the number centred: stage 9 stands at x 181, stage 10 at x 156.
        stage->setPosition(info.stage > 9 ? kStageAt - Vec2{15, 0} : kStageAt + Vec2{10, 0});
    }
    if (auto* star = dynamic_cast<CNaughtyNum*>(childByTag(kStar))) {
        star->setNum(info.star);
        star->setPosition(info.star < kPetTopStar ? kStarAt + Vec2{15, 0} : kStarAt);
    }
    // With all stars lit there is no experience left to count, so the bar is emptied as 0 of 1 and
    // the text asks for a level-up. Otherwise 30 of 120 fills a quarter and reads "30/120".
    const bool full = info.star >= kPetTopStar;
    full ? setProgress(0, 1) : setProgress(info.experience, info.experienceNeeded);
    pets::setLabel(this, kProgressText,
                   full ? text("WAR_PET_UP_TO_LEVEL_UP") : formatText("%d/%d", info.experience, info.experienceNeeded));
    for (int star = 0; star < kPetTopStar; ++star) {
        // With info.star at 3, stars 0 to 2 are lit and the rest show the empty picture.
        const bool lit = star < info.star;
        for (int tag : {kFirstLitStar + star, kFirstSparkle + star}) {
            if (Node* each = childByTag(tag)) each->setVisible(lit);
        }
        if (Node* empty = childByTag(kFirstEmptyStar + star)) empty->setVisible(!lit);
    }
    if (Node* levelUp = childByTag(kLevelUp)) levelUp->setVisible(full);
    showWallet();
}

void WarPetStrengthPanel::setProgress(int now, int full) {
    if (auto* bar = dynamic_cast<Progress*>(childByTag(kProgress)))
        bar->setValues(static_cast<float>(now), static_cast<float>(full));
}

// Coins are spent without a question; yuanbao and the level-up ask first when they cost something.
// The argument of postStrengthenPet tells the two payments apart: 0 for coins, 1 for yuanbao.
void WarPetStrengthPanel::onButtondown(engine::Node* button) {
    pets::removeTip();
    switch (button->tag()) {
        case kWithCoins: waitThenSend([] { network().postStrengthenPet(0); }); break;
        case kWithYuanbao:
            if (store().yuanbaoCost > 0) {
                screen_->confirmSpending(formatText(text("CONSUMER_TIPS_WAR_PET_STRENGTHEN"), store().yuanbaoCost),
                                         kYuanbaoKind);
            } else {
                spend(kYuanbaoKind);
            }
            break;
        case kLevelUp:
            // Must come before levelUpCost is read, as both the choice below and the question
            // depend on that price.
            store().getWarPetLevelUpFromDB();
            if (store().levelUpCost > 0) {
                screen_->confirmSpending(formatText(text("CONSUMER_TIPS_WAR_PET_LEVEL_UP"), store().levelUpCost),
                                         kLevelUpKind);
            } else {
                spend(kLevelUpKind);
            }
            break;
        case kHelp: pets::showHelpTip("WAR_PET_UP_TIP_HELP_LINE", kHelpLines, {527, 130}); break;
        default: break;
    }
}

// The kind is the one handed to confirmSpending, or comes straight from onButtondown when the
// price is zero. Other kinds are ignored; the training tab uses 0 to 2, so these two must stay
// outside that range.
void WarPetStrengthPanel::spend(int kind) {
    if (kind == kLevelUpKind) {
        waitThenSend([] { network().postLevelUpPet(); });
    } else if (kind == kYuanbaoKind) {
        waitThenSend([] { network().postStrengthenPet(1); });
    }
}

void WarPetStrengthPanel::onGetPetUpInfoCompleted(const NetworkState* state) {
    if (finishRequest(state, kInfoTips)) setWarPetUpInfo();
}

// On failure the panel keeps its old figures. On success they are redrawn first, then the gained
// experience flies up, and a strikeKind of 1 or 2 adds its own picture; other values add none.
void WarPetStrengthPanel::onStrengthenPetCompleted(const NetworkState* state) {
    if (!finishRequest(state, kStrengthenTips)) return;
    setWarPetUpInfo();
    const int added = store().addedExperience;
    added != 0 ? Helper::flyText(currency::kExperience, added) : Helper::flyText(0, 1);
    if (store().strikeKind == 1) showBoomAni("9805095");
    if (store().strikeKind == 2) showBoomAni("14601052");
}

void WarPetStrengthPanel::onLevelPetCompleted(const NetworkState* state) {
    if (finishRequest(state, kLevelUpTips)) setWarPetUpInfo();
}

// A strike still on show is removed first, so kStrike names one node at most. The picture lands
// from triple size in 0.05 seconds, shakes the city at that moment, stays for half a second and
// removes itself.
void WarPetStrengthPanel::showBoomAni(std::string_view pictureName) {
    removeChildByTag(kStrike);
    place(this, picture(pictureName), {251, 190}, kStrike)
        .z(3)
        .scale(3)
        .run(act::sequence({act::scaleTo(0.05f, 1), act::call(shakeTheScreen), act::delay(0.5f), act::removeSelf()}));
}

// The city behind the screen shakes under the blow.
void WarPetStrengthPanel::shakeTheScreen() {
    // Being static, it can be called from the picture's action without a pointer to the panel.
    post(kCityShakeDue);
}

}  // namespace oblin
