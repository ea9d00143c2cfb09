/*
 * Builds one of two layouts on the forge board, sends the press of OK to the server and applies
 * the answer to the local pieces. exchangeTab tears the old layout down and builds the new one,
 * then setTarget clears it and refills it from the selected piece. menuOKCallback stores what it
 * sends in sent_, and onLevelUp or onRefined takes it out again, so an answer works on the piece
 * of the press and not on what is selected by then. The cool-down is held twice, in the player's
 * data and in the clock widget; the widget belongs to the reinforce layout, and its presence is
 * how onReinforceTab tells the layouts apart.
 */
#include "screens/forge/CReinforceUILayer.h"

#include "base/Format.h"
#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/equipment/EquipmentTopics.h"
#include "model/equipment/ForgeRules.h"
#include "model/equipment/WornPieces.h"
#include "model/goods/BagView.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/bag/PlayerBagItemFactory.h"
#include "screens/forge/CUpGradeBaseTargetLayer.h"
#include "ui/Helper.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/widgets/TimerWidget.h"

namespace oblin {
namespace {

constexpr enumWaitingTag kEquipmentWait{10013};
constexpr Color kMaterialName{244, 189, 118};
constexpr int kLabelSize = 17;
constexpr int kFreezeCode = 34;
constexpr int kLevelFullCode = 50;
constexpr int kLevelTooLowCode = 36;
// The old piece stays on the board for this long, between the two steps of the rebuild animation.
constexpr float kRebuildPause = 0.75f;
// Box centres lie at x 374, 468 and 562. A material's name is shrunk to 94 - 4 = 90, so that
// neighbouring names do not touch.
constexpr float kBoxStep = 94;
constexpr Vec2 kFirstBox{374, 138};
constexpr Size kBoxSize{68, 68};

constexpr ResultTip kReinforceErrors[] = {
    {23, "REINFORCEUI_EQUIP_COIN_NOTENOUGH"},  {25, "REINFORCEUI_QH_NOT_OPENED"},
    {26, "REINFORCEUI_EQUIP_NOT_EXIST"},       {27, "REINFORCEUI_EQUIP_YUANBAO_NOTENOUGH"},
    {30, "REINFORCEUI_EQUIP_LEVEL_NOTENOUGH"}, {kFreezeCode, "REINFORCEUI_QH_FREEZE"}};
// Kept apart from the reinforce table because the requests do not share all codes: a level that is
// too low is 30 there and 36 here.
constexpr ResultTip kRefineErrors[] = {{26, "REINFORCEUI_EQUIP_NOT_EXIST"},
                                       {27, "REINFORCEUI_EQUIP_YUANBAO_NOTENOUGH"},
                                       {35, "REINFORCEUI_EQUIP_NOT_SUPPORT"},
                                       {kLevelTooLowCode, "REINFORCEUI_EQUIP_LEVEL_NOTENOUGH"},
                                       {37, "REINFORCEUI_EQUIP_MATERIAL_NOTENOUGH"}};
constexpr ResultTip kPanelTips[] = {{35, "REINFORCEUI_EQUIP_NOT_SUPPORT"}, {kLevelFullCode, "REINFORCEUI_LEVEL_FULL"}};

// The type text, the tail, and the code's own text when it has one: key texts run together as they stand.
std::string verdict(std::string_view typeKey, const NetworkState& state, std::span<const ResultTip> errors) {
    // With the refine table, code 27 gives the type text, the error tail and the yuanbao text; a
    // code that is not in the table gives the first two alone.
    std::string message = text(typeKey);
    if (state.ok()) return message + text("CAMPSELECT_SUCCESS_TAIL");
    message += text("CAMPSELECT_ERROR_TAIL");
    const auto found = std::ranges::find(errors, state.code, &ResultTip::code);
    if (found != errors.end()) message += text(found->textKey);
    return message;
}

std::string levelName(int level) {
    // A level without a row gives an empty name, so the line on the board stays blank.
    const auto row = db().first("select LV_NAME from tbl_reinforce_level_conf where LEVEL=@level", level);
    return row ? row.getText("LV_NAME") : std::string{};
}

// The parts that come once per box take three tags in a row: boxes 2 to 4, pictures 5 to 7, names
// 8 to 10, counts 11 to 13. Board follows at 14, so a fourth box would need new numbers in Part.
int tagOf(CReinforceUILayer::Part part, int offset = 0) {
    return static_cast<int>(part) + offset;
}

std::string_view typeKeyOf(enumUpgradeType tab) {
    return tab == enumUpgradeType::Rebuild ? "REINFORCEUI_DA_TYPE" : "REINFORCEUI_SJ_TYPE";
}

}  // namespace

bool CReinforceUILayer::init() {
    initBoard();
    // The observers are registered before the request goes out, so its answer finds them in place.
    // The slots and the first tab are not built here but in uiSetup.
    observe(kReinforceStateAnswered, &CReinforceUILayer::onEquipList);
    observe(kEquipReinforced, &CReinforceUILayer::onLevelUp);
    observe(kRefinePanelAnswered, &CReinforceUILayer::onRefinePanel);
    observe(kEquipRefined, &CReinforceUILayer::onRefined);
    observe(kCoolTimeCleared, &CReinforceUILayer::onCleared);
    Helper::showWaitingByTag(kEquipmentWait);
    network().postGetEquipmentInfo();
    return true;
}

void CReinforceUILayer::uiSetup() {
    initEquips();
    initQHLayer();
}

void CReinforceUILayer::menuCloseCallback(engine::Node* sender) {
    ItemTips::close();
    CUpGradeBaseUILayer::menuCloseCallback(sender);
}

// ---- The tabs.

void CReinforceUILayer::releaseTarget() {
    // Removal goes by tag over the parts of both layouts, so it does not matter which one was up,
    // or whether there was one at all.
    for (const Part part :
         {Part::Target, Part::Result, Part::Board, Part::Caption, Part::Clock, Part::Boxes, Part::Arrow})
        removeChildByTag(tagOf(part));
    // Runs over tags 5 to 13, the pictures, names and counts. The buttons, 2 to 4, are children of
    // the Boxes group and go with it.
    for (int tag = tagOf(Part::FirstMaterial); tag < tagOf(Part::FirstCount, kMaterialBoxes); ++tag)
        removeChildByTag(tag);
    // The nodes have just been removed, so the pointers must not outlive them. A null clock_ also
    // makes onReinforceTab false until initQHLayer builds a new clock.
    target_ = result_ = nullptr;
    clock_ = nullptr;
    setAssText("");
}

// The clock gets its time later, when onEquipList calls setTimeWidget.
void CReinforceUILayer::initQHLayer() {
    releaseTarget();
    place(nineSlice("9905012", {257, 72}), {468, 124}, tagOf(Part::Board));
    clock_ = place(TimerWidget::createTimer(kWhite, 0.6f, 200), {520, 124}, tagOf(Part::Clock)).z(1);
    if (clock_) clock_->setDelegate(this);
    place(label(text("REINFORCEUI_TIMER_TEXT"), bold(kLabelSize)), {400, 124}, tagOf(Part::Caption)).z(1);
    const auto target = engine::create<CUpGradeBaseTargetLayer>();
    if (target) target->setInitType(enumUpgradeType::Reinforce);
    target_ = place(target, {468, 275}, tagOf(Part::Target));
    waitThenSend([] { network().postGetEquipListProtocol(); });
}

// Serves both the rebuild and the upgrade tab, with the source piece on the left and the result on
// the right. It leaves clock_ null, which marks the tab as not reinforce.
void CReinforceUILayer::initRebuildLayer(enumUpgradeType tab) {
    releaseTarget();
    const auto target = engine::create<CUpGradeBaseTargetLayer>();
    if (target) target->setInitType(tab);
    target_ = place(target, {404, 275}, tagOf(Part::Target));
    const auto result = engine::create<CUpGradeBaseTargetLayer>();
    if (result) result->setInitType(enumUpgradeType::Rebuild);
    result_ = place(result, {536, 275}, tagOf(Part::Result));
    place(picture("9905118"), {471, 325}, tagOf(Part::Arrow));

    Node* boxes = place(engine::create<Group>(), {}, tagOf(Part::Boxes));
    for (int index = 0; index < kMaterialBoxes; ++index) {
        const Vec2 at = kFirstBox + Vec2{kBoxStep * static_cast<float>(index), 0};
        place(boxes, button({"9901003"}), at, tagOf(Part::FirstBox, index)).onPress([this, index] {
            menuMaterialBoxCallback(index);
        });
        // Names and counts are placed on the layer itself and not in the group, because setTarget
        // and setRebuildMaterialCellInfo look them up by tag among the layer's own children. Their
        // z of 3 and 4 keeps them above the material picture at 2.
        place(label("", bold(kLabelSize, kMaterialName)), {at.x, 90}, tagOf(Part::FirstName, index)).z(3);
        place(label("", bold(kLabelSize).outlined()), {at.x, 116}, tagOf(Part::FirstCount, index)).z(4);
    }
    // Must be done before exchangeTab goes on to setTarget, which reads the rules for the price of
    // keeping the level.
    setRebuildInfo(tab);
}

// Every worn piece of every hero learns what the tab would make of it.
void CReinforceUILayer::setRebuildInfo(enumUpgradeType tab) {
    loadTransferRules(player().heroes, tab);
}

void CReinforceUILayer::exchangeTab(enumUpgradeType tab) {
    CUpGradeBaseUILayer::exchangeTab(tab);
    ItemTips::close();
    // Drops a rebuild animation that is still in its pause; otherwise its second step would play
    // on the target of the new tab.
    stopAllActions();
    globals().pushOnNewComerGuide(kGuideAdvance);
    // The paid option does not carry over to the next tab, so setTarget below shows the prices
    // without it.
    clearAssistance();
    tab == enumUpgradeType::Reinforce ? initQHLayer() : initRebuildLayer(tab);
    setTarget();
}

void CReinforceUILayer::menuEquipSelCallback(int slot) {
    CUpGradeBaseUILayer::menuEquipSelCallback(slot);
    ItemTips::close();
    globals().pushOnNewComerGuide(kGuideAdvance);
    stopAllActions();
    setTarget();
}

void CReinforceUILayer::menuAssCallback() {
    CUpGradeBaseUILayer::menuAssCallback();
    ItemTips::close();
    // The piece is the same, so its texts are written over without clearing the board first. On
    // the rebuild and upgrade tabs this also asks the server for the panel again.
    currentTab() == enumUpgradeType::Reinforce ? setReinforceEquipInfo() : setRebuildEquipInfo();
}

// ---- What the board shows of the selected piece.

void CReinforceUILayer::setTarget() {
    // Everything is emptied before the slot is looked up, so a slot without a piece leaves a blank
    // board and not the texts of the previous one.
    if (target_) {
        target_->setPicture("");
        target_->clearTexts();
    }
    setAssText("");
    if (result_) {
        result_->setPicture("");
        result_->clearTexts();
    }
    for (int index = 0; index < kMaterialBoxes; ++index) {
        removeChildByTag(tagOf(Part::FirstMaterial, index));
        for (const Part part : {Part::FirstName, Part::FirstCount}) {
            if (auto* words = childByTag<engine::Label>(tagOf(part, index))) {
                words->setText("");
                // A count may still be red from a material that was short.
                words->setTint(kWhite);
            }
        }
    }
    const auto shown = slotPictures().find(selectedSlot());
    if (shown == slotPictures().end() || !target_) return;
    target_->setPicture(std::to_string(shown->second));
    currentTab() == enumUpgradeType::Reinforce ? setReinforceEquipInfo() : setRebuildEquipInfo();
}

// Relies on setTarget having cleared the lines when the piece changes, since an empty attribute
// line is skipped here and not blanked.
void CReinforceUILayer::setReinforceEquipInfo() {
    const CEquipInfo* piece = wornPieceAt(selectedSlot());
    if (!piece || !target_) return;
    target_->setText(1, piece->name);
    target_->setText1Color(Helper::getColorByQuality(piece->quality));
    target_->setText(2, levelName(piece->level));
    const auto lines = setEquipAttributeToString(*piece);
    if (!lines[0].empty()) target_->setText(3, lines[0]);
    // With assistance the coin price is the discounted one; what the discount costs in yuanbao is
    // shown below whether it is switched on or not.
    const int price = assistance() ? piece->discountCost : piece->reinforceCost;
    const std::string priceLine = formatText("%s %d", text("REINFORCEUI_USE_COIN"), price);
    if (!lines[1].empty()) {
        target_->setText(4, lines[1]);
        target_->setText(5, priceLine);
    } else {
        target_->setText(4, priceLine);
    }
    setAssText(
        formatText("%s%d%s", text("REINFORCEUI_ASS_QH_PRE"), piece->discountYuanbao, text("REINFORCEUI_ASS_TAIL")));
}

void CReinforceUILayer::setRebuildEquipInfo() {
    const CEquipInfo* piece = wornPieceAt(selectedSlot());
    // Both halves are needed; on the reinforce tab result_ is null and nothing is drawn.
    if (!piece || !target_ || !result_) return;
    const enumUpgradeType tab = currentTab();
    target_->setText(1, piece->name);
    target_->setText1Color(Helper::getColorByQuality(piece->quality));
    target_->setText(2, levelName(piece->level));
    target_->setPicture(piece->pictureId);

    // The preview is worked out locally and depends on assistance, which is why menuAssCallback
    // comes through here. A targetGoodsId of 0 means there is nothing to become, and the result
    // half is left as it is.
    const RebuildPreview preview = previewRebuild(*piece, tab, assistance());
    if (preview.targetGoodsId != 0) {
        if (const auto row =
                db().first("select * from tbl_bag_equipmaterial_conf where ID=@id", preview.targetGoodsId)) {
            result_->setText(1, row.getText("NAME"));
            result_->setText1Color(Helper::getColorByQuality(row.getInt("QUALITY")));
            result_->setPicture(row.getText("RID"));
        }
        result_->setText(2, levelName(preview.newLevel));
    }
    const auto lines = setEquipAttributeToString(*piece);
    if (!lines[0].empty()) target_->setText(3, lines[0]);
    if (!lines[1].empty()) target_->setText(4, lines[1]);
    if (preview.targetGoodsId != 0) {
        // A stand-alone piece, filled in for the goods and level of the preview just to get its
        // attribute lines; the worn piece is not touched.
        CEquipInfo becomes;
        BagView::getEquipInfoByMID(becomes, preview.targetGoodsId, preview.newLevel);
        const auto after = setEquipAttributeToString(becomes);
        result_->setText(3, after[0]);
        result_->setText(4, after[1]);
    }
    setRebuildAssText(*piece, tab);
    // The material boxes are not filled here: onRefinePanel does that once the answer is in.
    network().postEquipRefinePannelProtocol(piece->instanceId, tab);
}

// What keeping the level would cost; the line stays as it was for a piece without that price.
void CReinforceUILayer::setRebuildAssText(const CEquipInfo& piece, enumUpgradeType tab) {
    const CEquipTransferInfo* rule = firstRule(piece, tab);
    if (!rule || rule->keepLevelPrice == 0) return;
    const std::string_view head = tab == enumUpgradeType::Rebuild ? "REINFORCEUI_ASS_DZ_PRE" : "REINFORCEUI_ASS_SJ_PRE";
    setAssText(formatText("%s%d%s", text(head), rule->keepLevelPrice, text("REINFORCEUI_ASS_TAIL")));
}

// Takes nothing from the answer itself. It draws the rule of the piece selected at that moment, so
// a late answer for an earlier selection still shows materials that belong to the piece on the
// board.
void CReinforceUILayer::setRebuildMaterialInfo() {
    const CEquipInfo* piece = wornPieceAt(selectedSlot());
    const CEquipTransferInfo* rule = piece ? firstRule(*piece, currentTab()) : nullptr;
    if (!rule) return;
    // Three boxes: a further material has no place of its own.
    const int shown = std::min(kMaterialBoxes, static_cast<int>(rule->materials.size()));
    for (int index = 0; index < shown; ++index)
        setRebuildMaterialCellInfo(index, rule->materials[static_cast<std::size_t>(index)]);
}

void CReinforceUILayer::setRebuildMaterialCellInfo(int index, const CMaterialInfo& material) {
    // The panel is asked for again at each switch of assistance, so a picture may already be here;
    // without the removal a second one would be stacked on it under the same tag.
    removeChildByTag(tagOf(Part::FirstMaterial, index));
    place(picture(goodsPictureName(material.pictureId)), kFirstBox + Vec2{kBoxStep * static_cast<float>(index), 0},
          tagOf(Part::FirstMaterial, index))
        .z(2);
    if (auto* name = childByTag<engine::Label>(tagOf(Part::FirstName, index))) {
        name->setText(material.name);
        name->setTint(kWhite);
        shrinkToWidth(*name, kBoxStep - 4);
    }
    if (auto* count = childByTag<engine::Label>(tagOf(Part::FirstCount, index))) {
        count->setText(formatText("%d/%d", material.countHeld, material.count));
        // Held against needed: 3/5 is red, 5/5 is white.
        count->setTint(material.countHeld < material.count ? kRed : kWhite);
    }
}

void CReinforceUILayer::menuMaterialBoxCallback(int index) {
    const CEquipInfo* piece = wornPieceAt(selectedSlot());
    const CEquipTransferInfo* rule = piece ? firstRule(*piece, currentTab()) : nullptr;
    // A box past the end of the rule's list does nothing: with two materials, the box of index 2
    // meets 2 <= 2 and returns.
    if (!rule || static_cast<int>(rule->materials.size()) <= index) return;
    const Vec2 box = kFirstBox + Vec2{kBoxStep * static_cast<float>(index), 0};
    BagView::showBagTips(rule->materials[static_cast<std::size_t>(index)].goodsId, toWorld(box), kBoxSize, this);
}

// ---- OK.

void CReinforceUILayer::menuOKCallback() {
    ItemTips::close();
    // One guard for both kinds of request: while a reinforce is unanswered, a rebuild cannot be
    // sent either, and the other way round.
    if (sent_) return;
    const int slot = selectedSlot();
    const CEquipInfo* piece = wornPieceAt(slot);
    if (!piece) return;
    const enumUpgradeType tab = currentTab();
    // Rebuild and upgrade return from this branch, before the clock is read, so the cool-down does
    // not hold them up.
    if (tab != enumUpgradeType::Reinforce) {
        if (tab == enumUpgradeType::Rebuild) globals().pushOnNewComerGuide(kGuideWait);
        sent_ = Sent{piece->instanceId, slot, tab, assistance()};
        // The lambda takes its own copy, so the request carries the piece, tab and assistance of
        // the press even if the selection or sent_ has changed when it runs.
        const Sent sent = *sent_;
        return waitThenSend([sent] { network().postEquipRefineProtocol(sent.instanceId, sent.tab, sent.assistance); });
    }
    if (clock_) {
        player().reinforceCoolDown = clock_->minutes() * 60 + clock_->seconds();
        if (player().reinforceCoolDown == 0) player().reinforceLocked = false;
    }
    const CRoleInfo* hero = player().mainHero();
    // Without a main hero the level counts as 0. Wait drops the press without a tip; clearAllowed_
    // is false from the moment a clearing is sent until it is answered.
    switch (decideReinforce(piece->level, hero ? hero->level : 0, player().reinforceLocked, clearAllowed_)) {
        case ReinforceStep::CannotBeyond: return Helper::showTip(text("REINFORCEUI_CANNOT_BEYOND"));
        case ReinforceStep::Reinforce:
            globals().pushOnNewComerGuide(kGuideWait);
            sent_ = Sent{piece->instanceId, slot, tab, assistance()};
            // Sent directly and not through waitThenSend, which fits onLevelUp: unlike onRefined,
            // it does not call stopWaiting.
            return network().postEquipLevelUpProtocol(piece->instanceId, assistance());
        case ReinforceStep::AskToClear: return askToClear();
        case ReinforceStep::Wait: return;
    }
}

// ---- The cool-down.

void CReinforceUILayer::showClockLocked(bool locked) {
    // Off the reinforce tab neither clock nor caption exists, and the call has no effect.
    const Color color = locked ? kRed : kWhite;
    if (clock_) clock_->setColor(color);
    if (auto* caption = childByTag<engine::Label>(tagOf(Part::Caption))) caption->setTint(color);
}

// Sets the clock afresh from the player's data, whereas addTime lengthens the one that is running.
void CReinforceUILayer::setTimeWidget() {
    if (!clock_) return;
    CPersonalInfo& me = player();
    clock_->reset();
    if (me.reinforceCoolDown <= 0) {
        me.reinforceLocked = false;
        clock_->setTimer(0, 0, 0);
        return showClockLocked(false);
    }
    // The lock is set here but not lifted while time is left: a forge locked at 1900 seconds is
    // still locked, and its clock red, with 600 to go. It opens in the branch above, once nothing
    // is left.
    if (locksForge(me.reinforceCoolDown)) me.reinforceLocked = true;
    showClockLocked(me.reinforceLocked);
    const int seconds = me.reinforceCoolDown;
    // 4000 seconds become 1 hour, 66 % 60 = 6 minutes and 40 seconds.
    clock_->setTimer(seconds / 3600, seconds / 60 % 60, seconds % 60);
    clock_->startTimer();
}

void CReinforceUILayer::addTime(int seconds) {
    // Off the reinforce tab there is no clock to lengthen; onLevelUp has already added the time to
    // the player's data by then.
    if (!clock_) return;
    clock_->addTime(0, 0, seconds);
    if (locksForge(clock_->hours() * 3600 + clock_->minutes() * 60 + clock_->seconds())) {
        player().reinforceLocked = true;
        showClockLocked(true);
    }
    clock_->startTimer();
}

void CReinforceUILayer::askToClear() {
    // An answer with the freeze code can arrive after the tab was changed, and then no question is
    // put.
    if (!onReinforceTab() || !clock_) return;
    const std::string question = text("REINFORCEUI_SPEND_YUANBAO_HEAD") +
                                 std::to_string(clearingPrice(clock_->minutes())) +
                                 text("REINFORCEUI_SPEND_YUANBAO_TAIL");
    confirm(question, &CReinforceUILayer::clearCoolTime);
}

void CReinforceUILayer::clearCoolTime() {
    // Shut until onCleared opens it, so that confirming twice does not send two paid requests.
    if (!clearAllowed_) return;
    clearAllowed_ = false;
    network().postClearCoolTime();
}

// ---- Answers.

void CReinforceUILayer::onEquipList(const NetworkState* state) {
    // Waiting ends on a failed or null answer too, or the screen would stay blocked. The pieces
    // are refreshed in either case; the clock is set on success alone.
    stopWaiting();
    if (state && state->ok()) setTimeWidget();
    player().getEquipInfoFromDB();
}

void CReinforceUILayer::onLevelUp(const NetworkState* state) {
    globals().advanceGuideOnAnswer();
    // Any answer opens OK again; one that never comes keeps it shut, so that no press pays twice.
    const std::optional<Sent> sent = std::exchange(sent_, std::nullopt);
    if (!state || !sent) return;
    if (!state->ok()) {
        Helper::showTip(verdict("REINFORCEUI_QH_TYPE", *state, kReinforceErrors));
        // The server can hold the forge locked when the local data did not, and the player is then
        // offered the clearing as if the lock had been known.
        if (state->code == kFreezeCode) askToClear();
        return;
    }
    // Found by the id that was sent, since another slot may be selected by now.
    CEquipInfo* piece = wornPieceById(sent->instanceId);
    if (!piece) return;
    ++piece->level;
    // Must follow the new level and precede setTarget, which prints the piece's attributes and
    // prices. The pointer is used again below, so this call has to leave the pieces where they are
    // in memory.
    player().getEquipInfoFromDB();
    if (target_ && onReinforceTab()) target_->playLevelUpEquipAni();
    setTarget();
    CPersonalInfo& me = player();
    // The data and the clock grow by the same amount. With 1500 seconds left and 600 added, 2100
    // is above half an hour and the forge locks; the data keeps this even when the tab has no
    // clock.
    me.reinforceCoolDown += piece->coolTime;
    if (locksForge(me.reinforceCoolDown)) me.reinforceLocked = true;
    addTime(piece->coolTime);
    Helper::showTip(verdict("REINFORCEUI_QH_TYPE", *state, kReinforceErrors));
}

void CReinforceUILayer::onRefinePanel(const NetworkState* state) {
    if (!state) return;
    // A level that is too low does not hide the materials: the boxes are filled as on success,
    // without a tip.
    if (state->ok() || state->code == kLevelTooLowCode) {
        if (!onReinforceTab()) setRebuildMaterialInfo();
        return;
    }
    showResultTip(state->code, kPanelTips);
}

void CReinforceUILayer::onRefined(const NetworkState* state) {
    stopWaiting();
    // Emptied before the answer is checked, so that a failed or null one opens OK again as well.
    const std::optional<Sent> sent = std::exchange(sent_, std::nullopt);
    // Matches menuOKCallback, which puts the guide on wait for a rebuild but not for an upgrade.
    if (sent && sent->tab == enumUpgradeType::Rebuild) globals().advanceGuideOnAnswer();
    if (!state || !sent) return;
    const std::string_view typeKey = typeKeyOf(sent->tab);
    if (state->code == kLevelFullCode) {
        showTipOf("REINFORCEUI_LEVEL_FULL");
        return Helper::showTip(text(typeKey));
    }
    if (state->ok()) {
        // The rule of the tab that was sent: the piece's own list follows the tab shown, which may have changed since.
        CEquipInfo* piece = wornPieceById(sent->instanceId);
        const auto rules = piece ? loadTransferRules(piece->goodsId, sent->tab) : std::vector<CEquipTransferInfo>{};
        if (!rules.empty()) {
            // May turn the piece into other goods, so the rules had to be loaded by its old
            // goodsId above, while the picture below is looked up by the new one.
            applyTransfer(*piece, rules.front(), sent->assistance);
            CPersonalInfo::getEquipInfoFromDB(*piece);
            // The changed piece needs the rules of what it is now, and before playRebuildAni,
            // whose setTarget reads them.
            if (currentTab() != enumUpgradeType::Reinforce) setRebuildInfo(currentTab());
            const auto row = db().first("select RID from tbl_bag_equipmaterial_conf where ID=@id", piece->goodsId);
            // The slot of the press, not the one selected now, so the new picture does not land on
            // another piece.
            if (row) setSlotPicture(sent->slot, row.getInt("RID"));
        }
        playRebuildAni();
    }
    Helper::showTip(verdict(typeKey, *state, kRefineErrors));
}

void CReinforceUILayer::playRebuildAni() {
    // If the player has gone to the reinforce tab there is nothing to animate, but the board is
    // still refilled, as the piece may be the one shown.
    if (!target_ || onReinforceTab()) return setTarget();
    target_->stopAllActions();
    target_->playRebuildEquipAniStep1();
    run(act::sequence({act::delay(kRebuildPause), act::call([this] {
                           // Swapping the contents between the two steps makes the new piece
                           // appear in the middle of the animation.
                           setTarget();
                           if (target_) {
                               target_->stopAllActions();
                               target_->playRebuildEquipAniStep2();
                           }
                       })}));
}

void CReinforceUILayer::onCleared(const NetworkState* state) {
    // Comes before the null check, so that each answer, good or bad, lets the player try again.
    clearAllowed_ = true;
    if (!state) return;
    if (state->ok()) {
        player().reinforceCoolDown = 0;
        player().reinforceLocked = false;
        // With the cool-down at 0 this resets the clock and turns it white. On another tab it does
        // nothing, and the data set above is enough.
        return setTimeWidget();
    }
    if (state->code == 27)
        Helper::showTip(text("REINFORCEUI_CLEAR_COOLTIME") + text("REINFORCEUI_EQUIP_YUANBAO_NOTENOUGH"));
}

}  // namespace oblin
