/*
 * Holds one kind of rock in a box, sends it off to be merged and carries out the result locally
 * once the server agrees. putRockInBox draws the rocks and a preview of the next grade and sets
 * ready_; mergeRock copies the box to sent_ and posts it; onMerged takes sent_ back, updates the
 * shared rock store, notifies the bag and starts the effect. ready_ speaks for the box and sent_
 * for the request, so the box may change during the wait without altering which merge the answer
 * is applied to.
 */
#include "screens/gems/CRockMergeUILayer.h"

#include <array>

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/equipment/CRockInfos.h"
#include "model/equipment/RockStore.h"
#include "model/goods/BagView.h"
#include "net/NetworkManager.h"
#include "screens/common/Screens.h"
#include "ui/Helper.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr std::array<Vec2, 3> kBoxPlaces{{{152, 351}, {51, 169}, {255, 169}}};
constexpr Vec2 kMergedPlace{152, 236};
constexpr float kBoxScale = 0.8f;
constexpr Color kNameGrey{225, 225, 225};
constexpr Color kEffectGreen{0, 255, 0};
constexpr int kLabelSize = 17;

constexpr Frames kBoxSparkle{"tb_902801", "902801", 1, 5};
constexpr Frames kMergedSparkle{"tb_902802", "902802", 2, 11};

constexpr ResultTip kMergeTips[] = {{17, "ROCK_UI_MERGE_NUM_ERROR"},
                                    {18, "ROCK_UI_BAG_IS_FULL"},
                                    {26, "ROCK_UI_NOT_EXIST"},
                                    {32, "ROCK_UI_VIP_LEVEL_IS_LOWER"}};

int tagOf(CRockMergeUILayer::Tag tag, int offset = 0) {
    return static_cast<int>(tag) + offset;
}

}  // namespace

bool CRockMergeUILayer::init() {
    buildFrame("9805409", "12501001");
    place(label("", bold(kLabelSize, kNameGrey)), {32, 81}, Tag::ResultName).anchor(kLeftMiddle).z(1);
    place(label("", bold(kLabelSize, kEffectGreen)), {145, 81}, Tag::ResultEffect).anchor(kLeftMiddle).z(1);
    place(button(kDialogButton, "9805009"), {70, 45}, Tag::Merge).onPress([this] { mergeRock(); });
    observe(kRockMergeEvent, &CRockMergeUILayer::onEvent);
    return true;
}

void CRockMergeUILayer::setOpenFlag(bool open) {
    globals().setRockMergeDlgOpended(open);
}

void CRockMergeUILayer::clearBox() {
    // Four, not three: the box rocks have tags 5 to 7, and offset 3 reaches 8, the merged rock of
    // the last round.
    for (int offset = 0; offset < 4; ++offset) removeChildByTag(tagOf(Tag::FirstRock, offset));
}

void CRockMergeUILayer::putRockInBox(int rockKey) {
    clearBox();
    // Cleared before the lookup, so an unknown key leaves an empty box that can't be merged.
    ready_ = false;
    const auto& rocks = CRockInfos::getInstance()->rocks;
    const auto entry = rocks.find(rockKey);
    if (entry == rocks.end()) return;
    const CRockInfo& rock = entry->second.rock;
    box_ = {rock.type, rock.grade};
    for (std::size_t index = 0; index < kBoxPlaces.size(); ++index) {
        place(picture(goodsPictureName(rock.pictureId)), kBoxPlaces[index],
              tagOf(Tag::FirstRock, static_cast<int>(index)))
            .scale(kBoxScale)
            .z(2);
    }
    // The preview shows what would come out: for rocks of grade 3, the name and effect of grade 4.
    setRockDetail(rock.type, rock.grade + 1);
    ready_ = true;
}

void CRockMergeUILayer::setRockDetail(int type, int grade) {
    CRockInfo rock;
    BagView::getRockInfo(type, grade, rock);
    // A type of -1 means that the lookup found nothing to show; the labels are then left alone.
    if (rock.type == -1) return;
    if (auto* name = childByTag<engine::Label>(Tag::ResultName)) {
        name->setText(rock.name);
        name->setTint(Helper::getColorByQuality(rock.quality));
    }
    if (auto* effect = childByTag<engine::Label>(Tag::ResultEffect)) effect->setText(rock.effectDescription);
}

void CRockMergeUILayer::mergeRock() {
    // The guide advances on the press itself, even if nothing is sent; it is set to wait only once
    // a request is certain.
    globals().pushOnNewComerGuide(kGuideAdvance);
    if (sent_) return;
    if (!ready_) return showTipOf("ROCK_UI_NOT_ENOUGH");
    globals().pushOnNewComerGuide(kGuideWait);
    sent_ = box_;
    // The callback keeps its own copy, since sent_ and box_ can change before it runs. A kind of
    // grade 2 is posted with 2 as the source grade and 3 as the target.
    const Kind kind = box_;
    waitThenSend([kind] { network().postMergeRock(kind.type, kind.grade, 1, kind.grade + 1, 1); });
}

void CRockMergeUILayer::onEvent(const NotifyData* event) {
    if (!event) return;
    if (event->is(RockPanelEvent::Close)) return removeFromParent();
    if (event->is(RockPanelEvent::Answered)) onMerged(event->as<NetworkState>());
}

void CRockMergeUILayer::onMerged(const NetworkState* state) {
    // The guide, the waiting and sent_ are dealt with before the early returns, so a refusal
    // leaves the panel ready for another try.
    globals().advanceGuideOnAnswer();
    stopWaiting();
    const std::optional<Kind> sent = std::exchange(sent_, std::nullopt);
    if (!state || !sent) return;
    if (!state->ok()) return void(showResultTip(state->code, kMergeTips));

    // The rock of the next grade is handed to the store update, and its picture serves when that
    // update names none.
    CRockInfo better;
    BagView::getRockInfo(sent->type, sent->grade + 1, better);
    const std::string made =
        refreshRockAfterMerge(*CRockInfos::getInstance(), sent->type, sent->grade, better).value_or(better.pictureId);
    if (auto* bag = findScreen<RockBagScreen>(screen::kBag, parent())) bag->rocksChanged();
    ready_ = false;
    // This must come before the merged rock is placed, because clearBox also removes that rock's
    // tag. A new merge needs the box filled again.
    clearBox();
    if (!made.empty()) place(picture(goodsPictureName(made)), kMergedPlace, Tag::Merged).z(2);
    playMergeEffect();
}

void CRockMergeUILayer::playMergeEffect() {
    // Effects of an earlier merge may still be playing under these tags: offsets 0 to 2 for the
    // box places, 3 for the merged rock.
    for (int offset = 0; offset < 4; ++offset) removeChildByTag(tagOf(Tag::FirstEffect, offset));
    for (std::size_t index = 0; index < kBoxPlaces.size(); ++index)
        createAni(kBoxSparkle, kBoxPlaces[index], tagOf(Tag::FirstEffect, static_cast<int>(index)));
    createAni(kMergedSparkle, kMergedPlace, tagOf(Tag::FirstEffect, 3));
}

// It plays once and goes.
void CRockMergeUILayer::createAni(const Frames& frames, Vec2 point, int tag) {
    place(effect(frames), point, tag).z(3);
}

}  // namespace oblin
