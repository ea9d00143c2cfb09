/*
 * Builds a standing figure with its name and the signs above its head. The body comes first,
 * because everything else is placed from its height. Slot 0 of the signs holds the trade sign and
 * the later slots the task marks, so a mark's value is also its slot. Setting a mark shows that
 * slot alone, and the jump acts on the mark set last.
 */
#include "world/entity/NPC.h"

#include "ui/animation/FrameAnimationUnit.h"
#include "ui/layout/Labels.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {
namespace {

// From type 1 on, and from the first mark on.
constexpr std::string_view kTradeSigns[] = {"900192", "900103", "900193", "901001", "900104"};
constexpr std::string_view kTaskMarks[] = {"900101", "900107", "900106"};

constexpr Vec2 kAboveName{0, 40};
constexpr Vec2 kBob{0, 2};
constexpr Frames kGlitter{"tb_900194", "900194", 0, 5};

}  // namespace

engine::Ref<NPC> NPC::createNPC(int id, const NPCStruct& definition) {
    return engine::create<NPC>(id, definition);
}

bool NPC::init(int id, const NPCStruct& definition) {
    definition_ = definition;
    if (!createNPCUnit()) return false;
    setID(id);
    createShadow();
    return true;
}

bool NPC::createNPCUnit() {
    // Without a body there is no head point to place the name and signs by, so init fails.
    body_ = addChild(engine::create<FrameAnimationUnit>(kFigureFolder, std::to_string(definition_.animationId)));
    if (!body_) return false;
    setPosition({definition_.x, definition_.y});
    body_->playAnimation(pose::kStand, false);
    createHeadupName(definition_.name, headPoint());
    createHeadupTip();
    createHeadTaskCanAcceptIcon();
    createHeadTaskAlreadyAcceptIcon();
    createHeadTaskAlreadyFinishIcon();
    return true;
}

void NPC::createHeadupTip() {
    // Type 1 takes the first sign and type 5 the last. Other types leave slot 0 empty, which is
    // why setTaskMark() tests each slot.
    if (definition_.type >= 1 && definition_.type <= std::ssize(kTradeSigns)) {
        signs_[0] = place(this, picture(kTradeSigns[definition_.type - 1]), headPoint() + kAboveName);
    }
}

void NPC::createHeadTaskIcon(TaskMark mark) {
    const auto index = static_cast<std::size_t>(mark);
    // Mark 1 takes the first picture, hence the minus one. The icon bobs from the start but stays
    // hidden until its mark is set.
    signs_[index] = place(this, picture(kTaskMarks[index - 1]), headPoint() + kAboveName).run(bob(kBob)).hidden();
}

Vec2 NPC::headPoint() const {
    return body_->position() + Vec2{0, body_->height()};
}

Rect NPC::getEntityRect() const {
    return body_->getColoredRect();
}

void NPC::createHeadupName(std::string_view name, Vec2 at) {
    name_ = place(this, label(name, bold(17).outlined()), at);
}

std::vector<HeadWord> NPC::headWords() const {
    std::vector<HeadWord> words{{name_}};
    for (engine::Node* sign : signs_) words.push_back({sign});
    return words;
}

void NPC::setTaskMark(TaskMark mark) {
    mark_ = mark;
    for (std::size_t index = 0; index < signs_.size(); ++index) {
        if (signs_[index]) signs_[index]->setVisible(index == static_cast<std::size_t>(mark));
    }
}

void NPC::taskIconJumpAciton(bool on) {
    if (mark_ == TaskMark::None) return;
    Node& icon = *signs_[static_cast<std::size_t>(mark_)];
    // A bob stopped halfway leaves the icon off its place, so it is put back before a new one
    // starts.
    icon.stopAllActions();
    icon.setPosition(headPoint() + kAboveName);
    if (on) icon.run(bob(kBob));
}

void NPC::stopOrStartEffect(bool on) {
    // The old glitter goes first, so turning it on twice still leaves one.
    removeChild(std::exchange(effect_, nullptr));
    if (on) effect_ = place(this, loopingEffect(kGlitter), headPoint() + kAboveName).z(-1);
}

}  // namespace oblin
