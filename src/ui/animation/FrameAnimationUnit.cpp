/*
 * Plays named frame sequences on a sprite. Each loader passes its description to adopt(), which
 * files a ready action in one map and the sequence's record in another under the same name; play()
 * needs both. The running action is the very object in the map, so it is reused for later runs and
 * a changed speed stays with it. When an action ends by itself, current_ is dropped but
 * currentName_ stays, so the record of the last sequence can still be asked for; an explicit stop
 * of a running action clears both.
 */
#include "ui/animation/FrameAnimationUnit.h"

#include "base/Log.h"
#include "engine/action/Actions.h"
#include "engine/draw/FrameCache.h"
#include "ui/animation/AnimLoaders.h"
#include "ui/animation/FrameTimeline.h"

namespace oblin {
namespace {

// Keeps a wild value in a file from spinning a loop for ever within one frame.
float saneSpeed(float speed) {
    // A speed of 250 becomes 100. Zero, negative values and NaN all fail the comparison and give
    // 0.
    constexpr float kFastest = 100;
    return speed > 0 ? std::min(speed, kFastest) : 0;
}

}  // namespace

// The folder must be set first, since the package path is built from it. Sprite::init() is reached
// through adopt(), thus after the package has been read.
bool FrameAnimationUnit::init(ResourceFolder folder, std::string_view package) {
    setFolder(folder);
    return loadFromFile(package);
}

bool FrameAnimationUnit::loadFromFile(std::string_view name) {
    fileName_ += name;
    return loadFromDTFile(std::string(name) + ".dt");
}

bool FrameAnimationUnit::loadFromDTFile(std::string_view path) {
    const auto description = loadAnimPackage(folder_ + std::string(path), readsSkillAttributes_);
    return description && adopt(*description, xmlEventData());
}

bool FrameAnimationUnit::loadFromXMLFile(std::string_view path) {
    const auto description = loadLooseAnimXML(folder_, path, readsSkillAttributes_);
    return description && adopt(*description, xmlEventData());
}

bool FrameAnimationUnit::loadFromAnmFile(std::string_view path) {
    const auto description = loadEncipheredAnim(folder_, path);
    return description && adopt(*description, EventData::Packed);
}

// The choice is built into the actions while loading, so setReadsSkillAttributes() has no effect
// on sequences that are already loaded.
EventData FrameAnimationUnit::xmlEventData() const {
    return readsSkillAttributes_ ? EventData::Index : EventData::CallbackId;
}

bool FrameAnimationUnit::adopt(const AnimDescription& description, EventData eventData) {
    sequenceCount_ = description.sequenceCount;
    resetSprite();
    // A package that leaves an offset out keeps the one from an earlier package. Offsets and
    // anchor are taken even when the sequences are absent and the load reports failure.
    nameDispOffset_ = {description.nameX.value_or(nameDispOffset_.x), description.nameY.value_or(nameDispOffset_.y)};
    barDispOffset_ = {description.barX.value_or(barDispOffset_.x), description.barY.value_or(barDispOffset_.y)};
    if (description.anchor) setAnchor(*description.anchor);
    if (!description.sequences) return false;
    for (const FrameAnimSequenceInfo& info : *description.sequences) {
        addAction(info.seqName, info, eventData);
        m_anmSeqInfoMap.emplace(info.seqName, info);
    }
    return true;
}

void FrameAnimationUnit::addAction(const std::string& name, const FrameAnimSequenceInfo& info, EventData eventData) {
    const auto round = std::make_shared<FrameTimeline>(info, eventData);
    const bool takesTime = round->duration() >= engine::kTimeSlack;
    // The cap keeps the cast from turning negative: 4000000000 becomes 2147483647. A round that
    // takes no time is run once when its count is finite, so its events do not fire again and
    // again at one moment.
    const int times = takesTime ? static_cast<int>(std::min<unsigned>(info.repeatTime, INT32_MAX)) : 1;
    const auto rounds = info.repeatTime == 0 ? act::forever(round) : act::repeat(round, times);
    actions_[name] = {act::speed(rounds, saneSpeed(info.speed)), round->firstFrame()};
}

void FrameAnimationUnit::resetSprite() {
    setFrame(nullptr);
    setSize({});
    setFlipX(false);
    setFlipY(false);
    Sprite::init();
}

bool FrameAnimationUnit::cloneFrom(const FrameAnimationUnit* source) {
    if (!source || source == this) return false;
    stopCurrentAnimation();
    // stopCurrentAnimation() returns early when nothing runs and then leaves the name of the last
    // sequence, so it is cleared here as well.
    currentName_.clear();
    actions_ = source->actions_;
    for (auto& [name, playable] : actions_) {
        // An action carries its own speed and position. Without a copy, two units would drive the
        // same one; the cues behind it remain shared.
        playable.action = std::static_pointer_cast<engine::SpeedAction>(playable.action->copy());
    }
    m_anmSeqInfoMap.insert(source->m_anmSeqInfoMap.begin(), source->m_anmSeqInfoMap.end());
    folder_ = source->folder_;
    sequenceCount_ = source->sequenceCount_;
    nameDispOffset_.y = source->nameDispOffset_.y;
    barDispOffset_.y = source->barDispOffset_.y;
    resetSprite();
    return true;
}

bool FrameAnimationUnit::playAnimation(std::string_view name, bool flipX) {
    return play(name, flipX, false);
}

bool FrameAnimationUnit::playAnimationEx(std::string_view name, bool flipX) {
    // With "walk" running unflipped, a call with flipX true starts it again mirrored, while
    // playAnimation() would return false and leave the flip alone.
    return play(name, flipX, flipX != isFlipX());
}

bool FrameAnimationUnit::play(std::string_view name, bool flipX, bool mayRestart) {
    // In a long frame an action counts as done while its last events are still to come: they must not reach the new
    // sequence, so it is stopped even when it is forgotten.
    const engine::ActionPtr previous = current_;
    // A finished action must leave current_ first, or playing the same sequence a second time
    // would be refused as already running.
    forgetFinishedAction();
    const auto found = actions_.find(name);
    if (found == actions_.end() || (found->second.action == current_ && !mayRestart)) return false;
    const FrameAnimSequenceInfo* info = getFrameAnimSequenceInfo(name);
    if (!check(info, "iter == m_anmSeqInfoMap.end()")) return false;

    setFlipX(flipX);
    setFlipY(info->flipY);
    setScale(info->scaleX, info->scaleY);
    setRotation(info->rotation);
    // The frame is absent when the atlas has none of the sequence's frames; the previous picture
    // then stays.
    if (found->second.firstFrame) setFrame(found->second.firstFrame);
    stopAction(previous);
    // Name and action are in place before the run begins, so an event callback finds the new
    // sequence through getSubSeqInfo().
    currentName_ = found->first;
    current_ = found->second.action;
    run(current_);
    return true;
}

void FrameAnimationUnit::forgetFinishedAction() {
    // The second test catches an action stopped from outside, for example by stopAllActions().
    if (current_ && (current_->isDone() || !current_->isRunning())) current_.reset();
}

void FrameAnimationUnit::update(float) {
    forgetFinishedAction();
}

void FrameAnimationUnit::stopCurrentAnimation() {
    if (!current_) return;
    stopAction(std::exchange(current_, nullptr));
    currentName_.clear();
}

void FrameAnimationUnit::stopCurrentAnimationAndDisplayLastFrame() {
    // Fetched before the stop, which clears the name it is looked up by. The pointer stays good,
    // as neither the stop nor the later emplace moves a map entry.
    const FrameAnimSequenceInfo* info = getCurFrameAnimSequenceInfo();
    stopCurrentAnimation();
    currentName_.clear();
    if (!info) return;

    const std::string endName = info->frameName + "_end";
    const unsigned last = info->frameCount - 1;
    // For frameName "walk" and 8 frames this looks for "walk_7.png" and builds the sequence
    // "walk_end" once; later calls play it again.
    if (!actions_.contains(endName) && engine::frames().find(fmt::format("{}_{}.png", info->frameName, last))) {
        // The record keeps the events of its sequence for getSubSeqInfo(); the action shows the last frame alone.
        FrameAnimSequenceInfo held = *info;
        held.repeatTime = 0;
        held.frameCount = 1;
        held.frameDelay = 1;
        held.seqName = endName.substr(0, FrameAnimSequenceInfo::kNameLength);
        FrameAnimSequenceInfo shown = held;
        shown.speed = 1;
        shown.framePostfix = "png";
        // A single plain range replaces the list, so the events do not fire again while the last
        // frame is held.
        shown.subSeqs.assign(1, {});
        shown.subSeqs[0].startFrame = shown.subSeqs[0].endFrame = last;
        addAction(endName, shown, EventData::Index);
        m_anmSeqInfoMap.emplace(endName, std::move(held));
    }
    playAnimation(endName, isFlipX());
}

void FrameAnimationUnit::setCurrentAnimationSpeed(float speed) {
    const auto info = m_anmSeqInfoMap.find(currentName_);
    if (!current_ || info == m_anmSeqInfoMap.end()) return;
    // The action gets the limited speed and the record the given one: after 250 it runs at 100,
    // while getSequenceSpeed() returns 250.
    current_->setSpeed(saneSpeed(speed));
    info->second.speed = speed;
}

const FrameAnimSequenceInfo* FrameAnimationUnit::getFrameAnimSequenceInfo(std::string_view name) const {
    const auto found = m_anmSeqInfoMap.find(name);
    return found == m_anmSeqInfoMap.end() ? nullptr : &found->second;
}

bool FrameAnimationUnit::getFrameAnimSequenceInfo(std::string_view name, FrameAnimSequenceInfo& copy) const {
    const FrameAnimSequenceInfo* info = getFrameAnimSequenceInfo(name);
    if (info) copy = *info;
    return info != nullptr;
}

const FrmAnmSubSeqInfo* FrameAnimationUnit::getSubSeqInfo(int index) const {
    const FrameAnimSequenceInfo* info = getCurFrameAnimSequenceInfo();
    // Ranges count too: in a list of range, event, range, index 1 gives the event and 0 and 2 give
    // null.
    if (!info || index < 0 || index >= std::ssize(info->subSeqs)) return nullptr;
    const FrmAnmSubSeqInfo& entry = info->subSeqs[static_cast<std::size_t>(index)];
    return entry.isEvent() ? &entry : nullptr;
}

float FrameAnimationUnit::getSequenceSpeed(std::string_view name) const {
    const FrameAnimSequenceInfo* info = getFrameAnimSequenceInfo(name);
    return info ? info->speed : 0;
}

bool FrameAnimationUnit::removeAnimation(std::string_view name) {
    // The name may be a view of the current name, which stopping empties.
    const std::string key(name);
    if (const auto found = actions_.find(key); found != actions_.end() && found->second.action == current_) {
        stopCurrentAnimation();
        actions_.erase(found);
    }
    return m_anmSeqInfoMap.erase(key) > 0;
}

void FrameAnimationUnit::removeMySelf() {
    stopAllActions();
    stopCurrentAnimation();
    clearActionMap();
    // Detaching comes last, and no member is touched after it.
    removeFromParent();
}

Rect FrameAnimationUnit::getColoredRect() const {
    const Rect painted = frame() ? frame()->trimmedRect() : Rect{};
    // Mirroring swaps the edges, so the low corner comes from the far edge. In a sprite 100 wide,
    // paint from 10 to 40 lies at 60 to 90 when flipped, and 60 is the mirror of 40.
    const Vec2 corner = mirrored({isFlipX() ? painted.right() : painted.x, isFlipY() ? painted.top() : painted.y});
    return transform().bounds({corner, painted.size()});
}

Vec2 FrameAnimationUnit::getColoredRectPosition() const {
    const Rect painted = getColoredRect();
    return painted.origin() + Vec2{painted.width * anchor().x, painted.height * anchor().y};
}

}  // namespace oblin
