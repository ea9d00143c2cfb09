/*
 * Runs the gem draw from the choice of a kind to the goods flying into the bag button. notifyInfo
 * completes the kinds from the local database and builds their buttons; Show and draw post one
 * request at a time, guarded by sent_; notifyGetGem records the goods and starts the show. The
 * show is a chain of callbacks: the disc opens, afterInOpen sets it spinning, ActionBurst and
 * ActionBurstEnd take turns once per good, and closeYuanpan ends it. Kinds, history and drawn
 * goods live in the GemInfo singleton, which the two side lists read too, so it must be complete
 * before they are told to update.
 */
#include "screens/gems/GemUiLayer.h"

#include <array>

#include "base/Chance.h"
#include "base/Format.h"
#include "core/SQLiteManager.h"
#include "model/equipment/DrawnGoods.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/common/Screens.h"
#include "screens/gems/ElasticUI.h"
#include "ui/Helper.h"
#include "ui/Layout.h"
#include "ui/widgets/Button.h"

namespace oblin {
namespace {

constexpr Size kScreenSize{800, 448};
constexpr Size kListSize{208, 255};
constexpr Vec2 kBagPlace{733, 39};
constexpr Vec2 kDiscRest{400, 150};
constexpr Vec2 kDiscSpinning{400, 145};
constexpr Vec2 kBurstPlace{400, 190};
constexpr Vec2 kGoodsStart{400, 350};
constexpr float kFlight = 2;
constexpr float kFrameDelay = 0.1f;
constexpr int kRareGrade = 2;
constexpr int kPriced = 1;
constexpr int kYuanbaoLacking = 27;

constexpr std::array<std::string_view, GemUiLayer::kKinds> kCaptions{"12601002", "12601003", "12601004", "12601010"};
constexpr std::array<std::string_view, GemUiLayer::kKinds> kPriceTexts{"GEM_LAB_11", "GEM_LAB_12", "GEM_LAB_13",
                                                                       "GEM_LAB_14"};

constexpr Frames kOpen{kInCatalogue, "902511_1", 1, 4, kFrameDelay};
constexpr Frames kSpin{kInCatalogue, "902511_3", 1, 16, kFrameDelay};
constexpr Frames kBurst{kInCatalogue, "902511_2", 1, 5, kFrameDelay};
constexpr Frames kSparkle{"tb_900119", "900119", 1, 5, kFrameDelay};

GemInfo& gems() {
    return *GemInfo::getInstance();
}

// setNumbers indexes all four kinds, so callers test this first; a shorter reply gets its buttons
// but no numbers.
bool hasAllKinds() {
    return gems().kinds.size() >= GemUiLayer::kKinds;
}

// Three ways to the bag button, by chance.
engine::ActionPtr flightPath(int way) {
    switch (way) {
        case 0: return act::bezierTo(kFlight, {500, 430}, {800, 430}, kBagPlace);
        case 1: return act::bezierTo(kFlight, {250, 50}, {800, 10}, kBagPlace);
        default: return act::moveTo(kFlight, kBagPlace);
    }
}

// Path, turn and shrink at once; whichever ends takes the sprite away.
// The reply names the goods only; their tables give picture and grade.
void ComplementaryDataByDB(GemInfo::NewInfo& item) {
    const DrawnGoodsLook look = lookUpDrawnGoods(item.goodsId);
    item.pictureId = look.pictureId;
    item.grade = look.grade;
}

void fly(engine::Node& node, int way) {
    // The three parts run side by side for the same 2 s. The horizontal scale ends below zero, so
    // the picture narrows to nothing and finishes mirrored at a tenth of its size.
    for (engine::ActionPtr part : {flightPath(way), act::rotateTo(kFlight, 720), act::scaleTo(kFlight, -0.1f, 0.1f)})
        node.run(act::sequence({part, act::removeSelf()}));
}

}  // namespace

bool GemUiLayer::init() {
    setAnchor(kMiddle);
    setSize(kScreenSize);
    place(picture("20000/902501.jpg"), middleOf(this));
    place(nineSlice("9905025", {800, 45}), {400, 458});
    place(picture("9805412"), {400, 464}).z(2);
    left_ = place(ElasticUI::createUI(kListSize, ElasticUI::kRareList), {0, 185}, Tag::Left).z(3);
    // 592 + 208 = 800, so the right list ends at the screen's edge.
    right_ = place(ElasticUI::createUI(kListSize, ElasticUI::kEveryList), {592, 185}, Tag::Right).z(3);
    place(scaleButton("902506", 1.1f), kBagPlace, Tag::Bag);
    place(button(kBackButton), {760, 462}, Tag::Close).z(2);
    observe(kGemInfoAnswered, &GemUiLayer::notifyInfo);
    observe(kGemDrawn, &GemUiLayer::notifyGetGem);
    // Asked for last, when this screen and both lists are already observing the answer.
    network().postOldGemInfo();
    return true;
}

// The buttons carry their kind, 0 to 3, as their tag. The result is null for other numbers and for
// a kind whose button setUp has not made.
engine::Node* GemUiLayer::kindButton(int kind) const {
    return kind >= 0 && kind < kKinds ? childByTag(kind) : nullptr;
}

// Writes into the entry of the shared store. If the table has no row for the id, the entry stays
// as it was.
void GemUiLayer::selectData(GemInfo::TlInfo& kind) {
    for (const sql::Row& row : db().query("SELECT * FROM tbl_gem_consume_conf WHERE ID=@AAA", kind.kindId)) {
        kind.pictureId = row.getText("SID");
        kind.yuanbaoCost = row.getInt("YBCOST");
        kind.neededCount = row.getInt("number");
    }
}

void GemUiLayer::notifyInfo(const NetworkState* state) {
    if (!state || !state->ok()) return;
    // The rows must be read before setUp, which takes each button's picture from them.
    for (GemInfo::TlInfo& kind : gems().kinds) selectData(kind);
    setUp();
    if (hasAllKinds()) setNumbers();
}

void GemUiLayer::setUp() {
    // A reply may bring fewer or more kinds than there are places; only the first four get a
    // button.
    const std::size_t kinds = std::min<std::size_t>(gems().kinds.size(), kKinds);
    for (std::size_t index = 0; index < kinds; ++index) {
        const int kind = static_cast<int>(index);
        // Each info answer runs setUp again, so the former button goes first. The new ones stand
        // 174 apart, at x = 84, 258, 432 and 606.
        removeChildByTag(kind);
        const std::string_view look = gems().kinds[index].pictureId;
        Button* drawButton = place(button({look, look}), {84 + 174 * static_cast<float>(kind), 63}, kind);
        if (!drawButton) continue;
        // A button stands centred on its place.
        const Size extent = drawButton->item().size();
        // Children are placed from the button's centre: for a height of 60 the backing starts at
        // -30 and the caption at 35, just above the upper edge.
        place(drawButton, picture("12601008"), {0, -extent.height / 2}).anchor(kMiddleBottom).z(-1);
        place(drawButton, picture(kCaptions[index]), {0, extent.height / 2 + 5}).anchor(kMiddleBottom);
        Node* badge = place(drawButton, picture("12601009"), {extent.width / 2, -extent.height / 2}, Tag::Badge)
                          .anchor(kRightBottom);
        if (badge) place(badge, label("123", rounded(17)), middleOf(badge), Tag::Count);
    }
    // Disc and burst are made once and kept, as a show may be running on them when the info comes
    // again.
    if (!disc_) {
        disc_ = place(picture(pictureFrame("902511_1_1")), kDiscRest, Tag::Disc).anchor(kMiddleBottom);
        burst_ = place(engine::create<engine::Sprite>(), kBurstPlace, Tag::Burst).anchor(kMiddleBottom).hidden();
    }
}

void GemUiLayer::setNumbers() {
    for (int kind = 0; kind < kKinds; ++kind) {
        Node* badge = kindButton(kind) ? kindButton(kind)->childByTag(Tag::Badge) : nullptr;
        auto* count = badge ? badge->childByTag<engine::Label>(Tag::Count) : nullptr;
        if (count) count->setText(std::to_string(gems().kinds[static_cast<std::size_t>(kind)].heldCount));
    }
}

void GemUiLayer::onButtondown(engine::Node* button) {
    const int tag = button->tag();
    // The kinds take the lowest tags, so a tag below kKinds is itself the index to draw.
    if (tag >= 0 && tag < kKinds) return Show(tag);
    if (tag == static_cast<int>(Tag::Bag)) return openBag();
    if (tag == static_cast<int>(Tag::Close)) removeFromParent();
}

void GemUiLayer::Show(int kind) {
    if (sent_ || kind >= static_cast<int>(gems().kinds.size())) return;
    const GemInfo::TlInfo& chosen = gems().kinds[static_cast<std::size_t>(kind)];
    // Holding exactly the needed number is enough: with 5 of 5 the draw goes out at once, with 4
    // of 5 the price is asked.
    if (chosen.heldCount >= chosen.neededCount) return draw(kind, false);
    // The price is asked first; its OK draws for yuanbao.
    DialogWidget* asked =
        confirm(text(kPriceTexts[static_cast<std::size_t>(kind)]), [this, kind] { draw(kind, true); });
    if (asked) {
        asked->addTitleContent(
            // The name of yuanbao has no blank of its own.
            formatText("%s%d %s", text("IS_OR_NO_YUANBAO"), chosen.yuanbaoCost, text("GOODS_ID_TO_NAME_2")));
    }
}

void GemUiLayer::draw(int kind, bool priced) {
    // Checked again because the OK of the price question comes later than the check in Show.
    if (sent_) return;
    const GemInfo::TlInfo& chosen = gems().kinds[static_cast<std::size_t>(kind)];
    sent_ = kind;
    // The id is copied, since the kinds in the store may be replaced before the request goes out.
    const int id = chosen.kindId;
    waitThenSend([id, priced] { network().postGetGem(id, priced ? kPriced : 0); });
}

void GemUiLayer::notifyGetGem(const NetworkState* state) {
    stopWaiting();
    // Reset ahead of every return, so that a failed draw doesn't block the next one.
    sent_.reset();
    if (!state) return;
    // Lack of yuanbao has its own tip and is tested before the general failure, which ends here
    // without one.
    if (state->code == kYuanbaoLacking) return showTipOf("XIANZHI_NOT_ENOUGH_YB");
    if (!state->ok()) return;
    display_.clear();
    const std::string me = player().mainHero() ? player().mainHero()->name : std::string{};
    // The goods are completed in place, because the rare list filters on the grade and the show
    // needs the picture. A grade of 3 enters the history, a grade of 2 does not.
    for (GemInfo::NewInfo& good : gems().drawn) {
        ComplementaryDataByDB(good);
        if (good.grade > kRareGrade)
            gems().history.push_back(
                {.goodsId = good.goodsId, .count = good.count, .playerName = me, .grade = good.grade});
    }
    if (!hasAllKinds() || !disc_) return;
    setNumbers();
    // The history has to be filled by now: the rare list finds the name for its row in the latest
    // entry of that good.
    left_->UpdateListBox();
    right_->UpdateListBox();
    // A new show ends the last one, its bursts too.
    disc_->stopAllActions();
    // This also drops the pending ActionBurstEnd of the old show, which would otherwise count down
    // the bursts of the new one.
    burst_->stopAllActions();
    burst_->setVisible(false);
    disc_->run(act::sequence({playFrames(kOpen), act::call([this] { afterInOpen(); })}));
    discRunning_ = true;
}

void GemUiLayer::afterInOpen() {
    disc_->setPosition(kDiscSpinning);
    disc_->setFrame(pictureFrame("902511_3_1"));
    // The spin has a tag so that closeYuanpan can stop it alone. It starts before RunPageAction
    // because, with no goods drawn, that call closes the disc at once.
    disc_->run(act::forever(playFrames(kSpin)), kSpinTag);
    RunPageAction();
}

void GemUiLayer::RunPageAction() {
    burstsLeft_ = static_cast<int>(gems().drawn.size());
    // The bursts work from a copy, so their indexes don't depend on later changes to the drawn
    // goods in the store.
    display_ = gems().drawn;
    ActionBurst();
}

void GemUiLayer::ActionBurst() {
    if (burstsLeft_ > 0 && !display_.empty()) {
        // Counted down before the burst plays; ActionBurstEnd works out its index from the lowered
        // number.
        --burstsLeft_;
        burst_->setVisible(true);
        burst_->run(act::sequence({playFrames(kBurst), act::call([this] { ActionBurstEnd(); })}));
        return;
    }
    closeYuanpan();
    burst_->setVisible(false);
    burst_->stopAllActions();
}

void GemUiLayer::ActionBurstEnd() {
    // Goes through the goods from front to back: with three of them burstsLeft_ is 2, 1, 0 and the
    // index 0, 1, 2.
    const int index = static_cast<int>(display_.size()) - 1 - burstsLeft_;
    if (index >= 0 && index < static_cast<int>(display_.size())) {
        const std::string name = goodsPictureName(display_[static_cast<std::size_t>(index)].pictureId);
        // A good without a picture flies all the same, unseen.
        auto goods = hasPicture(name) ? picture(name) : engine::create<engine::Sprite>();
        // One throw for both sprites, so the sparkle follows the same path as its good.
        const int way = Chance::below(3);
        if (Node* flying = place(goods, kGoodsStart).z(1)) fly(*flying, way);
        if (Node* sparkle = place(loopingEffect(kSparkle), kGoodsStart).z(1)) fly(*sparkle, way);
    }
    // The next burst starts at once, while this good is still in the air.
    ActionBurst();
}

void GemUiLayer::closeYuanpan() {
    if (!disc_) return;
    disc_->stopActionByTag(kSpinTag);
    disc_->setPosition(kDiscRest);
    // The opening frames played backwards serve as the closing; discRunning_ turns false as it
    // begins, not when it ends.
    disc_->run(playFrames(kOpen)->reversed());
    discRunning_ = false;
}

void GemUiLayer::openBag() {
    stopAllActions();
    openScreen(screen::kBag, {BagArgs::kGems});
    removeFromParent();
}

}  // namespace oblin
