/*
 * Lays out five fixed card places once and refills them from each arena answer. The changing nodes
 * are not kept as members but found again by tag, so the tag ranges tie init, UpdateUiInfo and
 * addCard together. A head button reports to the delegate, which turns its tag into an index with
 * cardOfTag and reads the stored challenge data through card. That works because place, tag offset
 * and position in cards_ are the same index.
 */
#include "screens/arena/ArenaEnemyWidgetLayer.h"

#include "core/ResourcePaths.h"
#include "engine/text/BitmapLabel.h"
#include "model/player/CPersonalInfo.h"
#include "ui/Layout.h"
#include "world/entity/HeroClass.h"

namespace oblin {
namespace {

// Each range holds five tags in a row: heads 4 to 8, names 9 to 13, values 14 to 18, ranks 19 to
// 23. They touch, so raising kCards without moving them would make them overlap.
constexpr int kFirstHeadTag = 4;
constexpr int kFirstNameTag = 9;
constexpr int kFirstValueTag = 14;
constexpr int kFirstRankTag = 19;
constexpr int kCardBackTag = 30;
// Card centres fall at x = 67, 179, 291, 403 and 515; a step of 112 leaves 10 between cards 102
// wide.
constexpr float kFirstCardX = 67;
constexpr float kCardStep = 112;
constexpr float kCardY = 127;
constexpr Size kCardSize{102, 118};
// Between the fight value and the panel's top edge: two lines of a long name, a little smaller.
constexpr Size kNamePlace{98, 28};
constexpr TextStyle kNameStyle = bold(14, kYellow);
constexpr TextStyle kRankStyle = rounded(14);

float cardX(int index) {
    return kFirstCardX + kCardStep * static_cast<float>(index);
}

int tagOf(int first, int index) {
    return index >= 0 && index < ArenaEnemyWidgetLayer::kCards ? first + index : -1;
}

}  // namespace

engine::Ref<ArenaEnemyWidgetLayer> ArenaEnemyWidgetLayer::createAreEnemyWidgetUI(ButtonDelegate* buttons) {
    return engine::create<ArenaEnemyWidgetLayer>(buttons);
}

int ArenaEnemyWidgetLayer::GetEnemyBtnTag(int index) {
    return tagOf(kFirstHeadTag, index);
}
int ArenaEnemyWidgetLayer::GetEnemyNameTag(int index) {
    return tagOf(kFirstNameTag, index);
}
int ArenaEnemyWidgetLayer::GetEnemyAbleTag(int index) {
    return tagOf(kFirstValueTag, index);
}
int ArenaEnemyWidgetLayer::GetEnemyRankTag(int index) {
    return tagOf(kFirstRankTag, index);
}
// The reverse of GetEnemyBtnTag: tag 6 gives card 2, while 3 (the buy button) and 9 (the first
// name) give -1.
int ArenaEnemyWidgetLayer::cardOfTag(int tag) {
    return tag >= kFirstHeadTag && tag < kFirstHeadTag + kCards ? tag - kFirstHeadTag : -1;
}

bool ArenaEnemyWidgetLayer::init(ButtonDelegate* buttons) {
    buttons_ = buttons;
    place(nineSlice("11501013", {583, 245})).anchor(kLeftBottom);
    for (int index = 0; index < kCards; ++index) {
        const float x = cardX(index);
        place(nineSlice("11501009", kCardSize), {x, kCardY}, kCardBackTag + index);
        place(label("", kNameStyle), {x, 228}, GetEnemyNameTag(index));
        place(picture("9805084"), {x - 52, 203}).anchor(kLeftMiddle);
        place(engine::create<engine::BitmapLabel>("", kInterfaceFolder + "9805083.fnt"), {x - 7, 200},
              GetEnemyAbleTag(index))
            .scale(0.5f)
            .anchor(kLeftMiddle);
        place(label(text("ARENA_OFFLINE_ENEMY_CURRENT_RANK"), kRankStyle), {x - 52, 54}).anchor(kLeftMiddle);
        place(label("", kRankStyle.colored(kYellow)), {x + 20, 54}, GetEnemyRankTag(index)).anchor(kLeftMiddle);
    }
    place(picture("9805085"), {405, 21});
    place(button({"9905002", "9905003"}, "9805001"), {536, 21}, Tag::Buy).delegate(buttons_);
    return true;
}

// All five places are emptied before any is filled, so an answer with three rivals leaves the last
// two blank. Rivals beyond the fifth are ignored.
void ArenaEnemyWidgetLayer::UpdateUiInfo(const ArenaGetInfo& info) {
    cards_.clear();
    for (int index = 0; index < kCards; ++index) {
        removeChildByTag(GetEnemyBtnTag(index));
        childByTag<engine::Label>(GetEnemyNameTag(index))->setText("");
        childByTag<engine::BitmapLabel>(GetEnemyAbleTag(index))->setText("");
        childByTag<engine::Label>(GetEnemyRankTag(index))->setText("");
    }
    for (int index = 0; index < kCards && index < std::ssize(info.rivals); ++index) {
        addCard(index, info.rivals[index], info.rank);
    }
}

// Must be called with rising indexes from 0 after cards_ is cleared, because push_back has to land
// at the position that the head's tag will later ask for.
void ArenaEnemyWidgetLayer::addCard(int index, const ArenaEnemyInfo& rival, int playerRank) {
    cards_.push_back({.playerId = player().uid,
                      .playerRank = playerRank,
                      .rivalId = rival.id,
                      .rivalRank = rival.rank,
                      .rivalLevel = rival.level,
                      .rivalName = rival.name,
                      .rivalOccupation = rival.occupation});
    setFittedPlayerText(*childByTag<engine::Label>(GetEnemyNameTag(index)), rival.name, kNameStyle, kNamePlace);
    childByTag<engine::BitmapLabel>(GetEnemyAbleTag(index))->setText(std::to_string(rival.fightPower));
    childByTag<engine::Label>(GetEnemyRankTag(index))->setText(std::to_string(rival.rank));

    const HeroClass* heroClass = heroClassOf(rival.occupation);
    // A rival of unknown occupation keeps his texts and his entry in cards_, but gets no head and
    // so cannot be tapped.
    if (!heroClass) return;
    // The pressed look is a second picture of the same head with an overlay at its middle, so the
    // overlay stays off the normal look.
    const auto pressed = picture(heroClass->arenaHead);
    place(pressed.get(), picture("901513"), middleOf(pressed));
    const auto head = engine::create<Button>(Vec2{}, picture(heroClass->arenaHead), pressed, nullptr);
    place(head, {cardX(index), kCardY}, GetEnemyBtnTag(index)).delegate(buttons_).z(1);
}

const ArenaStrikeInfo* ArenaEnemyWidgetLayer::card(int index) const {
    return index >= 0 && index < std::ssize(cards_) ? &cards_[index] : nullptr;
}

}  // namespace oblin
