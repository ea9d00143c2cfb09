/*
 * Shows the town demon's stages a chapter at a time, with the selected stage's record, awards and
 * boss, and one button that either challenges or resets it. init asks for the list; its answer
 * completes the stages in CTownDemonChapters from the config tables, picks the opening place and
 * draws the page. place_ holds the selected chapter and slot: setLayerAndStage redraws the whole
 * page, setStage only what depends on the slot. ready_ goes down when an enter or reset request is
 * sent and comes up with a reset's answer or a refusal, so a second request cannot start
 * meanwhile.
 */
#include "screens/towndemon/CTownDemonUILayer.h"

#include "base/PlayerText.h"
#include "base/Text.h"
#include "core/GlobalManager.h"
#include "core/ResourcePaths.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "model/city/CPlayersInfo.h"
#include "model/goods/Decoders.h"
#include "model/instance/InstanceTopics.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/common/LobbyLogin.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/animation/FrameAnimationUnit.h"

namespace oblin {
namespace {

using Tag = CTownDemonUILayer::Tag;
using namespace TownDemonLadder;

// Has no entry for kAnyOtherCode, unlike the tables below.
constexpr ResultTip kListTips[] = {{5, "TOWN_DEMON_UNKNOW_ERROR2"}, {17, "TOWN_DEMON_GET_INFO_FAIL"}};
// The handlers pass kAnyOtherCode themselves when an answer is null, so this table and the next
// two need an entry for it.
constexpr ResultTip kEnterTips[] = {{21, "HANGUP_ERROR_UPDATE_1"}, {kAnyOtherCode, "TOWN_DEMON_UNKNOW_ERROR"}};
// Code 0 is listed because the reset's handler sends success through the same table as the
// refusals.
constexpr ResultTip kResetTips[] = {{0, "TOWN_DEMON_RESET_SUCCESS"},
                                    {27, "HANGUP_ERROR_YUANBAO"},
                                    {38, "TOWN_DEMON_RESET_TIME_OUT"},
                                    {kAnyOtherCode, "TOWN_DEMON_UNKNOW_ERROR"}};
constexpr ResultTip kSwitchTips[] = {{17, "TOWN_DEMON_SWITCH_CJ_FAIL"}, {kAnyOtherCode, "TOWN_DEMON_UNKNOW_ERROR"}};

// The key in a stage's passAwards whose goods are shown; other keys are passed over.
constexpr int kAwardType = 1;
constexpr int kAwardsShown = 3;
constexpr float kSlotY = 61;
constexpr float kSlotStep = 140;
constexpr float kFirstSlotX = 75;
constexpr Vec2 kFirstAward{68, 363};
constexpr float kAwardStep = 79;
constexpr Color kBright{255, 255, 255};
constexpr Color kDark{30, 30, 30};
constexpr float kDigitScale = 0.2f;
// The picture of digit 0; the others follow in order, so digit 9 is 13501010.
constexpr int kDigitPicture = 13501001;
constexpr int kMostDigits = 3;
constexpr int kMostStars = 3;
constexpr TextStyle kRecordStyle = bold(17);

// The selection frame must lie above the heads and stars it surrounds, and the boss button above
// the figure.
enum Depth { kHead = 2, kStars = 3, kFrame = 4, kOnFrame = 5, kFigure = 6, kOnBoss = 7 };

struct Row {
    std::string_view caption;
    Vec2 captionAt;
    Tag tag;
};
constexpr Row kRecordRows[] = {{"9805144", {62, 296}, Tag::Record},
                               {"9805145", {72, 250}, Tag::Champion},
                               {"9805146", {82, 205}, Tag::SecondRecord}};
constexpr float kRecordX = 133;
// Another player's name, within the record rows' band under the first-clear frame.
constexpr float kChampionWidth = 130;
constexpr std::string_view kSlotCaptions[] = {"9805155", "9805156", "9805157", "9805158", "9805159"};

// Slots count from 1: slot 1 is at x 75 and slot 3 at 75 + 280 = 355.
Vec2 slotAt(int slot) {
    return {kFirstSlotX + kSlotStep * static_cast<float>(slot - 1), kSlotY};
}

// The inverse of offset(Tag::FirstSlot, slot - 1): the first slot's tag gives 1.
int slotOfTag(int tag) {
    return tag - static_cast<int>(Tag::FirstSlot) + 1;
}

Tag offset(Tag first, int by) {
    return static_cast<Tag>(static_cast<int>(first) + by);
}

}  // namespace

bool CTownDemonUILayer::init() {
    if (!ScreenLayer::init()) return false;
    initBg();
    observe(kEliteListAnswered, &CTownDemonUILayer::onGetEliteinsListCompleted);
    observe(kEliteReopened, &CTownDemonUILayer::onEliteinsReopneinsCompleted);
    observe(kEliteEntered, &CTownDemonUILayer::onEnterEliteinsCompleted);
    observe(kMapSwitchAnswered, &CTownDemonUILayer::onSwitchCJCompleted);
    login_ = place(LobbyLogin::create());
    // The wait begun here ends with stopWaiting in the list's handler.
    waitThenSend([] { network().postGetEliteinsListProtocol(); });
    return true;
}

void CTownDemonUILayer::initBg() {
    place(picture("20000/901401.jpg"), {400, 240});
    place(nineSlice("9905025", {800, 36}), {400, 462});
    place(picture("9905105"), {400, 44});
    place(picture("9805142"), {400, 461});
    place(picture("11901002"), {729, 268});
    place(picture("11901001"), {147, 364});
    place(picture("9805143"), {147, 411});
    for (const float y : {294.f, 249.f, 205.f}) place(picture("11901003"), {132, y});
    for (const Row& row : kRecordRows) {
        place(picture(row.caption), row.captionAt);
        place(label("", kRecordStyle), {kRecordX, row.captionAt.y}, row.tag).anchor(kLeftMiddle);
    }

    place(button(kBackButton), {760, 462}, Tag::Back);
    // Both captions are children of the one button, and setChallengeBtnText shows one of them at a
    // time.
    Button* boss = place(button({"9905019", "9905020"}), {400, 169}, Tag::Boss).z(kOnBoss);
    place(boss, picture("9805147"), middleOf(boss), Tag::ChallengeCaption).z(kOnBoss);
    place(boss, picture("9805149"), middleOf(boss), Tag::ResetCaption).z(kOnBoss).hidden();
    const ButtonLook pageLook{"9901010", "9901009", "9905049"};
    // Both page buttons stay off until the list has come and the chapter is known.
    previous_ = place(button(pageLook, "9805151"), {750, 64}, Tag::PreviousPage).enabled(false);
    next_ = place(button(pageLook, "9805153"), {750, 28}, Tag::NextPage).enabled(false);
    for (int slot = 0; slot < kAwardsShown; ++slot) {
        // These buttons are the fixed backing of the awards. The icons lie over them under tags of
        // their own, so setAward can change the icons without touching the buttons.
        place(darkButton("9901003"), kFirstAward + Vec2{kAwardStep * static_cast<float>(slot), 0},
              offset(Tag::FirstAward, slot));
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        place(picture(kSlotCaptions[slot - 1]), {slotAt(slot).x, 113}).z(kOnFrame);
    }
}

// ---- The list.

void CTownDemonUILayer::onGetEliteinsListCompleted(const NetworkState* state) {
    // Comes before the tests, so that a null or failed answer ends the wait too.
    stopWaiting();
    if (!state) return;
    if (!state->ok()) {
        showResultTip(state->code, kListTips);
        return;
    }
    CTownDemonChapters& store = *CTownDemonChapters::getInstance();
    for (auto& [chapter, stages] : store.chapters) {
        for (CTownDemonStage& stage : stages) {
            const auto row =
                db().first("select * from tbl_town_demon_conf where CID=@cid and SID=@sid", chapter, stage.id);
            // A stage without a config row keeps what it already held.
            if (!row) continue;
            // Emptied first, or a second list answer would append the same monsters again.
            // "12#15#" gives 12 and 15, and the first id supplies both the slot's head and the
            // boss.
            stage.monsterIds.clear();
            for (const std::string& id : splitText(row.getText("BID"), "#", Pieces::DropEmpty)) {
                stage.monsterIds.push_back(toInt(id));
            }
            stage.actionNames = splitText(row.getText("ACTION_RID"), "#", Pieces::DropEmpty);
            stage.sequence = row.getInt("SEQNO");
            stage.timeLimit = row.getInt("TIME_LIMIT");
            stage.passAwards.clear();
            Helper::decodeAward(row.getText("PASSAWARD"), stage.passAwards);
        }
    }
    place_ = opening(store);
    // Stays off until turnPage has gone back to a chapter below the last.
    next_->setEnable(false);
    previous_->setEnable(place_.chapter > 1);
    setLayerAndStage();
}

// Looks the stage up afresh at each call instead of keeping a pointer into the store. It can be
// null, which the callers test.
const CTownDemonStage* CTownDemonUILayer::selected() const {
    return stageAt(*CTownDemonChapters::getInstance(), place_);
}

// ---- The page.

void CTownDemonUILayer::setLayerAndStage() {
    createLayerIndex();
    initStage();
    setStage();
}

void CTownDemonUILayer::createLayerIndex() {
    // Clears all three digit tags, since the number shown before may have had more digits than the
    // new one.
    for (int digit = 0; digit < kMostDigits; ++digit) removeChildByTag(offset(Tag::FirstDigit, digit));
    if (place_.chapter < 1) return;
    const std::string digits = std::to_string(place_.chapter);
    const std::vector<float> xs = digitXs(place_.chapter);
    // The last digit always takes the last tag, as the page has always numbered them.
    const int firstTag = kMostDigits - static_cast<int>(digits.size());
    // Chapter 12 gives firstTag 1, so its digits take the second and third tags; chapter 7 takes
    // the third alone.
    for (std::size_t at = 0; at < digits.size(); ++at) {
        const std::string name = std::to_string(kDigitPicture + (digits[at] - '0'));
        place(picture(name), {xs[at], 461}).scale(kDigitScale).tag(offset(Tag::FirstDigit, firstTag + int(at)));
    }
}

// Runs when the list arrives or the page turns, not when a slot is picked. The lit slots and the
// rows of stars therefore follow the slot that place_ held then, and stay as they are while the
// player picks among the stages.
void CTownDemonUILayer::initStage() {
    const CTownDemonChapters& store = *CTownDemonChapters::getInstance();
    const int shown = stagesShown(store, place_.chapter);
    for (int slot = 1; slot <= kSlots; ++slot) {
        removeChildByTag(offset(Tag::FirstSlot, slot - 1));
        removeChildByTag(offset(Tag::FirstHead, slot - 1));
        place(darkButton(slot <= place_.slot ? "11901004" : "11901005"), slotAt(slot),
              offset(Tag::FirstSlot, slot - 1));
    }
    removeChildByTag(Tag::Frame);
    // Slot 0 has no position of its own, so the frame is put at slot 1, and it is hidden when the
    // chapter shows no stage.
    frame_ = place(picture("9905047"), slotAt(std::max(place_.slot, 1)), Tag::Frame).z(kFrame).visible(shown > 0);

    // The old heads were removed above, so the pointer must be dropped before the loop: if the
    // selected slot gets no new head, it stays null.
    selectedHead_ = nullptr;
    for (int slot = 1; slot <= shown; ++slot) {
        const CTownDemonStage& stage = *stageAt(store, {place_.chapter, slot});
        if (stage.monsterIds.empty()) continue;
        const std::string head =
            db().first("select HEAD_ICON from tbl_monster_conf where ID=@id", stage.monsterIds.front())
                .getText("HEAD_ICON");
        // The slot then stays without a head, and setChallengeBtnText skips the tint.
        if (head.empty()) continue;
        engine::Sprite* sprite = place(picture(kMissionIconFolder + head + ".png"), slotAt(slot))
                                     .z(kHead)
                                     .tag(offset(Tag::FirstHead, slot - 1))
                                     .tint(stage.open ? kBright : kDark);
        if (slot == place_.slot) selectedHead_ = sprite;
    }

    // The star pictures are children of this one node, so removing it clears every row at once.
    removeChildByTag(Tag::Stars);
    engine::Sprite* stars = place(picture("9905045"), {34, 26}, Tag::Stars).z(kStars);
    // With slot 2 and an evaluation of 2, left is 140: the stars at x 155 and 196 are lit and the
    // one at 237 is not.
    for (int slot = 1; slot <= place_.slot; ++slot) {
        const int earned = stageAt(store, {place_.chapter, slot})->evaluation;
        const float left = kSlotStep * static_cast<float>(slot - 1);
        for (int star = 0; star < kMostStars; ++star) {
            place(stars, picture(star < earned ? "9905007" : "9905045"), {15 + 41 * star + left, 13});
        }
    }
}

void CTownDemonUILayer::setStage() {
    // An open tip belongs to the stage shown before.
    ItemTips::close();
    setRecordLabel();
    setAward();
    setBoss();
    setChallengeBtnText();
}

void CTownDemonUILayer::setRecordLabel() {
    const CTownDemonStage* stage = selected();
    std::string record;
    // Zero seconds stands for no record and leaves the label empty.
    if (stage && stage->recordSeconds != 0) {
        const RecordTime time = recordTime(stage->recordSeconds);
        record = std::to_string(time.minutes) + text("TOWN_DEMON_TIME_MINUTE") + std::to_string(time.seconds) +
                 text("TOWN_DEMON_TIME_SECOND");
    }
    childByTag<engine::Label>(Tag::Record)->setText(record);
    setShrunkPlayerText(*childByTag<engine::Label>(Tag::Champion), stage ? stage->championName : "", kRecordStyle,
                        kChampionWidth);
    childByTag<engine::Label>(Tag::SecondRecord)->setText(stage ? withoutControls(stage->recordText) : "");
}

// Gives at most three goods of the one award type, in the order of the stage's own container.
// setAward and showAwardTip both read this list, so the icon at an index and its tip name the same
// goods.
std::vector<int> CTownDemonUILayer::shownAwards() const {
    std::vector<int> goods;
    const CTownDemonStage* stage = selected();
    if (!stage) return goods;
    const auto award = stage->passAwards.find(kAwardType);
    if (award == stage->passAwards.end()) return goods;
    for (const auto& [goodsId, count] : award->second.goods) {
        if (goods.size() == kAwardsShown) break;
        goods.push_back(goodsId);
    }
    return goods;
}

void CTownDemonUILayer::setAward() {
    // Clears all the icon places, since the new stage may have fewer awards than the last.
    for (int slot = 0; slot < kAwardsShown; ++slot) removeChildByTag(offset(Tag::FirstAwardIcon, slot));
    const std::vector<int> goods = shownAwards();
    for (std::size_t slot = 0; slot < goods.size(); ++slot) {
        place(goodsIcon(goods[slot]), kFirstAward + Vec2{kAwardStep * static_cast<float>(slot), 0},
              offset(Tag::FirstAwardIcon, int(slot)))
            .z(kHead);
    }
}

// The figure is made anew for each stage, while the name's label is made on the first call and
// then reused. A boss of 0 means no stage or no monsters: the name is blanked and no figure is
// placed.
void CTownDemonUILayer::setBoss() {
    removeChildByTag(Tag::BossFigure);
    auto* name = childByTag<engine::Label>(Tag::BossName);
    const CTownDemonStage* stage = selected();
    const int boss = stage && !stage->monsterIds.empty() ? stage->monsterIds.front() : 0;
    const auto row = db().first("select NAME,RID from tbl_monster_conf where ID=@id", boss);
    if (!name) {
        // Down the dark strip at the right, read from top to bottom.
        name = place(label("", bold(30, kYellow).outlined()), {729, 268}, Tag::BossName).rotated(90);
    }
    name->setText(boss ? row.getText("NAME") : "");
    // Fits the name into 240: a width of 300 gives 0.8, and one of 200 keeps scale 1. The lower
    // bound of 1 prevents a division by zero for an empty name.
    name->setScale(std::min(1.f, 240 / std::max(name->width(), 1.f)));
    if (!boss || !row) return;
    auto figure = engine::create<FrameAnimationUnit>(kFigureFolder, row.getText("RID"));
    if (!figure) return;
    place(figure, {400, 200}, Tag::BossFigure).z(kFigure);
    if (!stage->actionNames.empty()) figure->playAnimation(stage->actionNames.front(), false);
}

// An open stage shows the challenge caption and a closed one the reset caption. With no stage at
// all the challenge caption stands, though clickChallenge then does nothing.
void CTownDemonUILayer::setChallengeBtnText() {
    const CTownDemonStage* stage = selected();
    const bool open = stage && stage->open;
    auto* boss = childByTag<engine::Node>(Tag::Boss);
    boss->childByTag<engine::Node>(Tag::ChallengeCaption)->setVisible(open || !stage);
    boss->childByTag<engine::Node>(Tag::ResetCaption)->setVisible(!open && stage);
    if (selectedHead_) selectedHead_->setTint(open ? kBright : kDark);
}

// ---- Touches.

void CTownDemonUILayer::onButtondown(Node* button) {
    ItemTips::close();
    if (login_->takesTouch()) return;
    const int tag = button->tag();
    // Slots and awards each take a run of tags, so they are tested as ranges before the switch on
    // single tags.
    if (tag >= int(Tag::FirstSlot) && tag < int(Tag::FirstSlot) + kSlots) return chooseSlot(slotOfTag(tag));
    if (tag >= int(Tag::FirstAward) && tag < int(Tag::FirstAward) + kAwardsShown) {
        return showAwardTip(tag - int(Tag::FirstAward));
    }
    switch (static_cast<Tag>(tag)) {
        case Tag::Back: return leave();
        case Tag::Boss: return clickChallenge();
        case Tag::PreviousPage: return turnPage(-1);
        case Tag::NextPage: return turnPage(1);
        default: return;
    }
}

void CTownDemonUILayer::chooseSlot(int slot) {
    // Slots beyond the chapter's shown stages have buttons too, but cannot be selected.
    if (slot > stagesShown(*CTownDemonChapters::getInstance(), place_.chapter)) return;
    selectedHead_ = childByTag<engine::Sprite>(offset(Tag::FirstHead, slot - 1));
    frame_->setPosition(slotAt(slot));
    // Must be set before setStage, which reads the selection through place_.
    place_.slot = slot;
    setStage();
}

void CTownDemonUILayer::turnPage(int step) {
    const CTownDemonChapters& store = *CTownDemonChapters::getInstance();
    const int last = static_cast<int>(store.chapters.size());
    // On the last chapter, say 4 of 4, a step forward is clamped back to 4 and the next line
    // returns. The inner max matters for an empty store, because std::clamp requires an upper
    // bound no lower than 1.
    const int chapter = std::clamp(place_.chapter + step, 1, std::max(last, 1));
    if (chapter == place_.chapter) return;
    place_ = turnedTo(store, chapter);
    previous_->setEnable(chapter > 1);
    next_->setEnable(chapter < last);
    setLayerAndStage();
}

void CTownDemonUILayer::showAwardTip(int index) {
    const std::vector<int> goods = shownAwards();
    // The backing buttons are there even when the stage has fewer awards, so an index past the
    // list shows nothing.
    if (index >= static_cast<int>(goods.size())) return;
    ItemTips::show(goods[index], kFirstAward + Vec2{kAwardStep * static_cast<float>(index), 0}, {}, this);
}

// An open stage starts the way into the fight: the enter answer, then the map request, then the
// switch answer. A closed one is offered for a reset at a price.
void CTownDemonUILayer::clickChallenge() {
    const CTownDemonStage* stage = selected();
    if (!ready_ || !stage) return;
    if (stage->open) {
        // Set before the request because onEnterEliteinsCompleted reads it back to ask for the
        // map.
        player().currentInstanceId = stage->id;
        if (stage->id == -1) return;
        // Lowered only after the -1 test; otherwise the button would be dead with no answer due to
        // raise it again.
        ready_ = false;
        return network().postEnterEliteinsProtocol();
    }
    if (stage->resetsDone == stage->maxResets) return showTipOf("TOWN_DEMON_RESET_TIME_OUT");
    // The price goes by the resets already done, so the first reset reads the row with time 0.
    // Without a row no question is asked.
    const auto row = db().first("select cost from tbl_town_demon_cost_conf where time=@t", stage->resetsDone);
    if (row) askToReset(row.getInt("cost"));
}

void CTownDemonUILayer::askToReset(int price) {
    const std::string question =
        text("REINFORCEUI_SPEND_YUANBAO_HEAD") + std::to_string(price) + text("TOWN_DEMON_RESET_TIP");
    // The confirmation runs later than the question, so the login, the selection and ready_ are
    // all tested again there.
    confirm(question, [this] {
        if (login_->takesTouch()) return;
        const CTownDemonStage* stage = selected();
        if (!stage || !ready_) return;
        ready_ = false;
        network().postEliteinsReopneinsProtocol(place_.chapter, stage->id);
    });
}

// Whatever the answer, the head shows what the store now says of the stage.
void CTownDemonUILayer::onEliteinsReopneinsCompleted(const NetworkState* state) {
    ready_ = true;
    if (state && state->ok()) {
        if (CTownDemonStage* stage = stageAt(*CTownDemonChapters::getInstance(), place_)) {
            // Moves the next reset on to the next price row and towards maxResets.
            ++stage->resetsDone;
            stage->open = true;
        }
    }
    showResultTip(state ? state->code : kAnyOtherCode, kResetTips);
    setChallengeBtnText();
}

// An unreadable answer is a refusal too, or the boss button would stay dead.
void CTownDemonUILayer::onEnterEliteinsCompleted(const NetworkState* state) {
    // On success ready_ stays down, since the switch answer is still to come and its handler
    // ignores answers while ready_ is up.
    if (state && state->ok()) return network().postEnterMap(player().currentInstanceId);
    showResultTip(state ? state->code : kAnyOtherCode, kEnterTips);
    ready_ = true;
}

void CTownDemonUILayer::onSwitchCJCompleted(const NetworkState* state) {
    // With ready_ up this screen has no request under way, so the switch answer is left alone.
    if (ready_) return;
    if (state && state->ok()) {
        // Set before the scene is shown, so that the mode is already in place when the fight is
        // built.
        globals().fightMode = FightMode::TownDemon;
        return scenes().showScene(SceneType::InstanceFight);
    }
    // The ids went back with the refusal; the boss can be challenged again.
    showResultTip(state ? state->code : kAnyOtherCode, kSwitchTips);
    ready_ = true;
}

void CTownDemonUILayer::leave() {
    // Only the first call passes; further taps on Back do nothing.
    if (!std::exchange(mayLeave_, false)) return;
    scenes().showScene(SceneType::MainCity);
}

}  // namespace oblin
