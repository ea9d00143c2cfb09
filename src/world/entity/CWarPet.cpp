/*
 * Builds a war pet in one of two forms on the same init(), which attaches the body and registers
 * the pet. The city form gets a name, a speech bubble, a shadow and its owner's walking speed; the
 * fight form gets the player's attributes and the first skill in the pet's list. After that the
 * caller drives it: beginToChat() starts a timer that shows and hides the bubble, and
 * runWarPetSkill() puts the pet beside the hero and casts.
 */
#include "world/entity/CWarPet.h"

#include <fmt/format.h>

#include "base/Chance.h"
#include "base/Text.h"
#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "model/pets/CWarPetInfo.h"
#include "model/player/CPersonalInfo.h"
#include "ui/Helper.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "ui/layout/Labels.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"
#include "world/entity/EntityManager.h"
#include "world/entity/HeroClass.h"
#include "world/entity/MessageDispatcher.h"
#include "world/entity/Player.h"
#include "world/skill/SkillManager.h"

namespace oblin {
namespace {

constexpr float kChatSeconds = 3.2f;
constexpr int kChatLines = 5;
constexpr Color kChatInk{70, 45, 25};
constexpr Frames kSummoning{"900200", "900200", 1, 15};

// A pet's body: the events of its frames are for nobody, as the unit's own callback leaves them.
class CWarPetUnit final : public FrameAnimationUnit {};

// 0 when the pet has none.
int fightingSkillId() {
    const std::vector<std::string>& ids = CWarPetInfo::getInstance()->skillIds;
    return ids.empty() ? 0 : toInt(ids.front());
}

}  // namespace

bool CWarPet::init(int id, std::string_view animation) {
    // The body comes first, so a pet whose animation cannot be made is never registered.
    if (!adoptBody(engine::create<CWarPetUnit>(kFigureFolder, animation))) return false;
    setID(id);
    entities().registerEntity(EntityType::WarPet, this);
    return true;
}

// ---- In the city.

engine::Ref<CWarPet> CWarPet::createWarPet(int id, int quality, std::string_view name, std::string_view animation,
                                           PlayerEntityType ownerClass, float scale, bool flip) {
    engine::Ref<CWarPet> pet = engine::create<CWarPet>(id, animation);
    if (!pet) return nullptr;
    pet->ownerClass_ = ownerClass;
    // Set before the name and the bubble are placed, because namePoint() works out their height
    // from the scale.
    pet->setScale(scale);
    if (flip) pet->setFaceDirection(EntityFaceType::Left);
    pet->playPose(globals().inCity ? pose::kStand : pose::kGuard);
    pet->createNameInfo(name, quality);
    pet->createWarPetChat();
    pet->createShadow();
    pet->createBedge();
    if (const HeroClass* heroClass = heroClassOf(ownerClass)) {
        const auto row = db().first("SELECT SPEED FROM tbl_role_conf WHERE ID = @id", heroClass->roleRow);
        pet->setMoveSpeed(row.getFloat(0));
    }
    return pet;
}

Vec2 CWarPet::namePoint() const {
    // A head at 150 with a scale of 0.8 puts the name at 130, and the bubble 40 above that.
    return {0, headPoint().y * scaleY() + 10};
}

void CWarPet::createNameInfo(std::string_view name, int quality) {
    name_ = place(this, label(name, bold(20).outlined()), namePoint());
    setNameColor(quality);
}

void CWarPet::setNameColor(int quality) {
    // The fight form has no name, and no bubble either, hence the same test in setWarPetChat().
    if (name_) name_->setTint(Helper::getColorByQuality(quality));
}

std::vector<HeadWord> CWarPet::headWords() const {
    return {{name_}, {bubble_, true}};
}

Vec2 CWarPet::bubblePoint() const {
    return namePoint() + Vec2{-10, 40};
}

void CWarPet::createWarPetChat() {
    bubble_ = place(this, picture("9905124"), bubblePoint()).flipped().hidden();
    chat_ = place(bubble_, label("", bold(15, kChatInk).wrapped(170, HAlign::Center)), {5, 40}, 1).anchor(kLeftMiddle);
}

void CWarPet::setWarPetChat(std::string_view words, bool show) {
    if (!bubble_) return;
    if (show) chat_->setText(words);
    bubble_->setVisible(show);
    if (show) keepBubbleOnScreen();
}

// A pet near the edge of the screen speaks into the screen rather than past its edge.
void CWarPet::keepBubbleOnScreen() {
    // Back to its home place first, or the shift of an earlier line would add to this one.
    bubble_->setPosition(bubblePoint());
    const Rect box = bubble_->worldBox();
    const float width = Helper::visibleSize().width;
    // On a screen 960 wide, a box starting at -30 moves by 30, one ending at 1000 moves by -40,
    // and one that fits gives 0.
    const float shift = box.x < 0 ? -box.x : std::min(0.f, width - box.right());
    if (shift == 0) return;
    // The shift is measured on the screen, so it is added there and the result brought back into
    // the parent's own coordinates.
    const Vec2 middle = bubble_->parent()->toWorld(bubble_->position());
    bubble_->setPosition(bubble_->parent()->toLocal(middle + Vec2{shift, 0}));
}

void CWarPet::beginToChat() {
    // A line still showing is hidden and its timer stopped first. Without this, the next tick
    // would hide the old line instead of showing a new one.
    if (chatting_) updateChatting();
    schedule(&CWarPet::updateChatting, kChatSeconds);
}

// Each call flips the state: the first tick shows a line, the second hides it and ends the timer.
void CWarPet::updateChatting() {
    chatting_ = !chatting_;
    if (chatting_) {
        const int line = std::clamp(static_cast<int>(Chance::unit() * kChatLines), 1, kChatLines);
        setWarPetChat(text(fmt::format("WAR_PET_TALK_{}", line)), true);
    } else {
        setWarPetChat({}, false);
        unschedule(&CWarPet::updateChatting);
    }
}

// ---- In a fight.

engine::Ref<CWarPet> CWarPet::createFightingWarPet() {
    const SkillInfo* skill = player().fightingWarPet != 0 ? skills().getDBSkillInfo(fightingSkillId()) : nullptr;
    // The skill's package is also the animation the body is made from, so without it there is no
    // pet to show.
    if (!skill || skill->sourcePackage.empty()) return nullptr;
    engine::Ref<CWarPet> pet = engine::create<CWarPet>(-player().uid, skill->sourcePackage);
    if (!pet) return nullptr;
    pet->setEntityInfo(player().getDynamicEntityInfo());
    // Or else the HUD would take this copy for the hero whenever the pet makes a kill.
    pet->getEntityInfo().kind = AttributeKind::None;
    // Loaded now, so that its first entrance does not wait for a file.
    skills().createSkillWithID(pet, skill->skillId);
    playFrames(kSummoning);
    return pet;
}

void CWarPet::runWarPetSkill() {
    const Player* hero = entities().getMe();
    if (!hero || fightingSkillId() == 0) return;
    // Facing is copied before the position is set, because the offset of 50 is turned by it.
    setFaceDirection(hero->getFaceDirection());
    setPosition(hero->position() + turned(Vec2{50, 0}, getFaceDirection()));
    runSkill(fightingSkillId());
}

void CWarPet::sendAttack() {
    // Goes to the registered monsters without a test of distance or facing.
    for (const auto& monster : entities().getEntitysFromType(EntityType::Monster)) {
        sendMessage(getID(), monster->getID(), MessageId::MonsterHit);
    }
}

void CWarPet::playSkillEffect() {
    place(this, effect(kSummoning), turned(Vec2{34, 100}, getFaceDirection())).z(1);
}

}  // namespace oblin
