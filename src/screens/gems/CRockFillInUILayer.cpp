/*
 * Shows one worn piece with the rocks in its holes and turns touches into moves of rocks that the
 * server must confirm. Touching an equipment icon selects its piece and numbers its rocks;
 * fillInRock, or the button in a hole's tip through unloadRock, notes the move in sent_ and posts
 * it. The answer reaches onMoved by way of onEvent, and only a success edits the piece and the
 * shared rock store and notifies the bag. The piece is found again by the instance id that was
 * sent, so the player may select another one while waiting. The idle flags in the store close with
 * each request and open with the answer or when the panel leaves.
 */
#include "screens/gems/CRockFillInUILayer.h"

#include <array>

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/Ladder.h"
#include "engine/scene/Stage.h"
#include "model/equipment/CRockInfos.h"
#include "model/equipment/RockStore.h"
#include "model/equipment/WornPieces.h"
#include "model/goods/BagView.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/common/Screens.h"
#include "ui/Helper.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

constexpr float kSmallScale = 0.8f;
constexpr Vec2 kPiecePlace{152, 247};
constexpr Color kEffectGreen{0, 255, 0};

// By position 1 to 6; the icon's tag is the position + 5.
constexpr std::array<Vec2, 6> kIconPlaces{{{260, 349}, {260, 281}, {260, 213}, {45, 349}, {45, 281}, {45, 213}}};
constexpr std::array<Vec2, CRockFillInUILayer::kHoles> kHolePlaces{{{53, 96}, {120, 96}, {187, 96}, {254, 96}}};
// Icons get tags 6 to 11, clear of the holes' 1 to 4 and of the piece's 12, so removing a hole's
// rock by tag can't take an icon away.
constexpr int kIconTagOffset = 5;

constexpr ResultTip kMoveTips[] = {{7, "ROCK_UI_FILL_IN_SIMILAR"},
                                   {18, "ROCK_UI_BAG_IS_FULL"},
                                   {24, "ROCK_UI_HOLE_NOT_ENOUGH"},
                                   {26, "ROCK_UI_NOT_EXIST"},
                                   {kAnyOtherCode, "TOWN_DEMON_UNKNOW_ERROR"}};

CRockInfos& rockStore() {
    return *CRockInfos::getInstance();
}

// Where the piece worn at that position shows its icon.
std::optional<Vec2> getEquipCoordByTag(int position) {
    // The hero's equipment may hold positions without a place here; init skips them. Position 4
    // reads index 3, the place {45, 349}.
    if (position < 1 || position > static_cast<int>(kIconPlaces.size())) return std::nullopt;
    return kIconPlaces[static_cast<std::size_t>(position - 1)];
}

// The hole of that number, from 1.
Vec2 getRockCoordByIndex(int number) {
    // There is no range check: the number must be 1 to 4. drawRock tests its hole, counted from 0,
    // before it passes hole + 1.
    return kHolePlaces[static_cast<std::size_t>(number - 1)];
}

// Set in after a take-out, a rock takes the first hole that shows none; kHoles when all four do.
int lowestFreeHole(const CEquipInfo& piece) {
    // With rocks at indexes 0 and 2 this gives 1, the gap that a take-out left.
    for (int hole = 0; hole < CRockFillInUILayer::kHoles; ++hole) {
        if (std::ranges::none_of(piece.rocks, [&](const auto& entry) { return entry.second.index == hole; }))
            return hole;
    }
    return CRockFillInUILayer::kHoles;
}

void tellTheBag(engine::Node* host) {
    if (auto* bag = findScreen<RockBagScreen>(screen::kBag, host)) bag->rocksChanged();
}

int tagOf(CRockFillInUILayer::Tag tag, int offset) {
    return static_cast<int>(tag) + offset;
}

}  // namespace

bool CRockFillInUILayer::init() {
    buildFrame("9805408", "12501002");
    // The first position met that has a place becomes the selection. Without a hero or such a
    // piece nothing is selected, instanceId_ stays -1 and both moves are refused.
    std::optional<int> first;
    if (const CRoleInfo* hero = player().mainHero()) {
        for (const auto& [position, piece] : hero->equipment) {
            const auto at = getEquipCoordByTag(position);
            if (!at) continue;
            place(picture(goodsPictureName(piece.pictureId)), *at, position + kIconTagOffset).scale(kSmallScale).z(1);
            if (!first) first = position;
        }
    }
    if (first) setSelEquipInfo(*first, *getEquipCoordByTag(*first));
    observe(kRockFillInEvent, &CRockFillInUILayer::onEvent);
    return true;
}

void CRockFillInUILayer::setOpenFlag(bool open) {
    globals().setRockFillInDlgOpended(open);
}

// A late answer would find nobody to open the gates again, and the tips' inlay would stay dead.
void CRockFillInUILayer::onLeaving() {
    rockStore().fillInIdle = true;
    rockStore().unloadIdle = true;
}

// The old pictures go before the new piece is looked up, so rocks of two pieces never stand
// together in the holes.
void CRockFillInUILayer::setSelEquipInfo(int position, Vec2 point) {
    removeChildByTag(Tag::Piece);
    for (int hole = 0; hole < kHoles; ++hole) removeChildByTag(tagOf(Tag::FirstHole, hole));
    CEquipInfo* piece = wornPieceAt(position);
    if (!piece) return;
    position_ = position;
    instanceId_ = piece->instanceId;
    place(picture(goodsPictureName(piece->pictureId)), kPiecePlace, Tag::Piece).z(1);
    int hole = 0;
    for (auto& [goodsId, rock] : piece->rocks) {
        // Selecting numbers the rocks afresh in the order of the container, which closes gaps:
        // indexes 0 and 2 become 0 and 1. The tip and the take-out find a rock by this index, so
        // it must match the hole drawn. A fifth rock would get index 4 and no picture.
        rock.index = hole;
        if (hole < kHoles) drawRock(rock.rock.pictureId, hole);
        ++hole;
    }
    // One frame serves every selection: it is made the first time and afterwards only moved.
    Node* frame = childByTag(Tag::Selection);
    if (!frame) frame = place(picture("12501003"), point, Tag::Selection).z(3);
    frame->setPosition(point);
}

void CRockFillInUILayer::drawRock(const std::string& pictureId, int hole) {
    // This also catches the kHoles that lowestFreeHole returns for a full piece: the rock is then
    // recorded but not drawn.
    if (hole < 0 || hole >= kHoles) return;
    removeChildByTag(tagOf(Tag::FirstHole, hole));
    place(picture(goodsPictureName(pictureId)), getRockCoordByIndex(hole + 1), tagOf(Tag::FirstHole, hole))
        .scale(kSmallScale)
        .z(2);
}

// Icons are tried before holes. An empty hole has no node under its tag and so opens no tip. The
// answer is true even for a miss, so the panel claims the touch in every case.
bool CRockFillInUILayer::onTouchBegan(const engine::Touch& touch) {
    for (int position = 1; position <= static_cast<int>(kIconPlaces.size()); ++position) {
        Node* icon = childByTag(position + kIconTagOffset);
        if (!icon || !icon->containsWorldPoint(touch.location)) continue;
        globals().pushOnNewComerGuide(kGuideAdvance);
        setSelEquipInfo(position, icon->position());
        return true;
    }
    for (int hole = 0; hole < kHoles; ++hole) {
        Node* rock = childByTag(tagOf(Tag::FirstHole, hole));
        if (rock && rock->containsWorldPoint(touch.location)) {
            showRockTips(hole, touch.location);
            return true;
        }
    }
    return true;
}

void CRockFillInUILayer::showRockTips(int hole, Vec2 point) {
    ItemTips::close();
    const CEquipInfo* piece = wornPieceAt(position_);
    if (!piece) return;
    const auto record =
        std::ranges::find_if(piece->rocks, [&](const auto& entry) { return entry.second.index == hole; });
    if (record == piece->rocks.end()) return;
    const CRockInfo& rock = record->second.rock;
    // unloadRock takes no arguments; it reads the rock to take out from these two fields, so they
    // must be set before the button can be pressed.
    tipType_ = rock.type;
    tipGrade_ = rock.grade;

    const auto tip = GameTipsWidget::create();
    tip->addString(rock.name, Helper::getColorByQuality(rock.quality));
    tip->addString(rock.description);
    tip->addString(rock.effectDescription, kEffectGreen);
    auto takeOut = button({"9905002", "9905003"}, "9805011");
    takeOut->setTag(Tag::TakeOut);
    // The tip closes even when the gate is shut and no request goes out.
    takeOut->setOnPress([this] {
        if (rockStore().unloadIdle) unloadRock();
        ItemTips::close();
    });
    tip->addButton(takeOut);
    tip->showTips(point, {});
    engine::Stage::instance().runningScene()->addChild(tip, ladder::kItemTip, ItemTips::kTag);
}

// True means only that the request was posted; the rock appears in the hole when the answer
// succeeds. False means that no piece is selected or another move is still out.
bool CRockFillInUILayer::fillInRock(int type, int grade) {
    if (instanceId_ == -1 || sent_) return false;
    sent_ = Move{true, type, grade, instanceId_};
    rockStore().fillInIdle = false;
    network().postMoveRock(type, grade, kRockToEquipment, instanceId_);
    return true;
}

void CRockFillInUILayer::unloadRock() {
    // tipType_ is -1 until a first tip has been shown.
    if (instanceId_ == -1 || tipType_ == -1 || sent_) return;
    sent_ = Move{false, tipType_, tipGrade_, instanceId_};
    rockStore().unloadIdle = false;
    // The request carries its own copy, so it doesn't depend on what sent_ holds when it is
    // finally sent.
    const Move move = *sent_;
    waitThenSend([move] { network().postMoveRock(move.type, move.grade, kRockToBag, move.instanceId); });
}

void CRockFillInUILayer::onEvent(const NotifyData* event) {
    if (!event) return;
    if (event->is(RockPanelEvent::Close)) return removeFromParent();
    if (event->is(RockPanelEvent::Answered)) onMoved(event->as<NetworkState>());
}

void CRockFillInUILayer::onMoved(const NetworkState* state) {
    // Waiting ends, the gates open and sent_ is emptied before any early return; otherwise a
    // refused move would block all later ones.
    stopWaiting();
    rockStore().fillInIdle = true;
    rockStore().unloadIdle = true;
    const std::optional<Move> sent = std::exchange(sent_, std::nullopt);
    // An answer without a move of this panel behind it changes nothing.
    if (!state || !sent) return;
    if (!state->ok()) return void(showResultTip(state->code, kMoveTips));
    CEquipInfo* piece = wornPieceById(sent->instanceId);
    if (!piece) return;
    sent->filling ? applyFill(*piece, *sent) : applyTakeOut(*piece, *sent);
    tellTheBag(parent());
}

void CRockFillInUILayer::applyFill(CEquipInfo& piece, const Move& move) {
    CRockInfo rock;
    // The rock normally comes out of the store. If the store yields none, it is built from type
    // and grade with a count of 1, so the piece still receives what the server confirmed.
    if (auto taken = cutOneRockAfterFillIn(rockStore(), move.type, move.grade)) {
        rock = std::move(*taken);
    } else {
        BagView::getRockInfo(move.type, move.grade, rock);
        rock.count = 1;
    }
    const int hole = lowestFreeHole(piece);
    piece.rocks.try_emplace(rock.goodsId, CRockGridInfo{.index = hole, .rock = rock});
    // When another piece has been selected meanwhile, only the data changes; setSelEquipInfo draws
    // the rock when this piece is chosen again.
    if (piece.instanceId == instanceId_) drawRock(rock.pictureId, hole);
}

void CRockFillInUILayer::applyTakeOut(CEquipInfo& piece, const Move& move) {
    const auto record = std::ranges::find_if(piece.rocks, [&](const auto& entry) {
        return entry.second.rock.type == move.type && entry.second.rock.grade == move.grade;
    });
    if (record == piece.rocks.end()) return;
    // The rock must reach the store and its hole must be read before the erase, which ends the
    // life of the record.
    addOneRockAfterFillIn(rockStore(), record->second.rock);
    const int hole = record->second.index;
    // The other rocks keep their indexes, so their pictures stay put and the gap is open for
    // lowestFreeHole.
    if (piece.instanceId == instanceId_ && hole >= 0 && hole < kHoles) removeChildByTag(tagOf(Tag::FirstHole, hole));
    piece.rocks.erase(record);
}

}  // namespace oblin
