/*
 * Lends out hit sparks and takes them back, growing and shrinking in tens. made_ counts the idle
 * units and those in use together, and out_ marks the ones in use, so that each loan is returned
 * once.
 */
#include "world/entity/feedback/HitEffectManager.h"

namespace oblin {
namespace {

constexpr int kMostMade = 50;
constexpr std::size_t kMostIdle = 30;
constexpr int kDecade = 10;
constexpr int kEndEventIndex = 1;

}  // namespace

void HitEffectUnit::seqFrameCallbackFunc(int index) {
    if (index == kEndEventIndex) goBack();
}

void HitEffectUnit::goBack() {
    if (!isDisposed() && out_) HitEffectManager::getInstance()->putBack(this);
}

// Its fighter went without ever having been on stage: the pool may make another in its place.
void HitEffectUnit::onDispose() {
    if (out_) --HitEffectManager::getInstance()->made_;
}

HitEffectManager::HitEffectManager() {
    idle_.reserve(kMostMade);
    createDecade();
}

engine::Ref<HitEffectUnit> HitEffectManager::getOut() {
    if (idle_.size() <= 1) createDecade();
    if (idle_.empty()) return nullptr;
    engine::Ref<HitEffectUnit> unit = std::move(idle_.back());
    idle_.pop_back();
    unit->out_ = true;
    return unit;
}

void HitEffectManager::putBack(HitEffectUnit* unit) {
    // The pool takes its reference before the parent lets go, which keeps the unit alive. out_ is
    // cleared before removeFromParent(), whose onExit() would otherwise put the unit back a second
    // time.
    idle_.emplace_back(unit);
    unit->out_ = false;
    unit->stopCurrentAnimation();
    unit->removeFromParent();
    if (idle_.size() > kMostIdle) removeDecade();
}

void HitEffectManager::createDecade() {
    if (!template_) template_ = engine::create<FrameAnimationUnit>(kEffectFolder, HitEffectUnit::kSequence);
    if (!template_) return;
    for (const int goal = std::min(made_ + kDecade, kMostMade); made_ < goal; ++made_) {
        template_->cloneTo(idle_.emplace_back(engine::create<HitEffectUnit>()));
    }
}

void HitEffectManager::removeDecade() {
    made_ -= kDecade;
    // With 31 idle, 21 remain. The dropped units have out_ false, so onDispose() does not lower
    // made_ again.
    idle_.resize(idle_.size() - kDecade);
}

}  // namespace oblin
