// The animated sprite behind every body and skill effect: it plays the named sequences of a ".dt" package, one at a
// time, and tells its subclass of the events between their frames.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/ResourcePaths.h"
#include "engine/draw/Sprite.h"
#include "ui/animation/FrameAnimSequenceInfo.h"

namespace oblin {

namespace engine {
class SpeedAction;
}
struct AnimDescription;
enum class EventData;

class FrameAnimationUnit : public engine::Sprite {
public:
    // Empty, to be loaded or cloned into.
    bool init() { return Sprite::init(); }
    // create<FrameAnimationUnit>(kFigureFolder, "10"): null when the package does not load.
    bool init(ResourceFolder folder, std::string_view package);

    // ---- Loading. A unit may load several packages.
    void setFolder(ResourceFolder folder) { folder_ = folder.path; }
    // Set, as it starts, events carry their index for getSubSeqInfo(); cleared, their callback id. Read by the loaders.
    void setReadsSkillAttributes(bool reads) { readsSkillAttributes_ = reads; }
    // The package `name` + ".dt".
    bool loadFromFile(std::string_view name);
    bool loadFromDTFile(std::string_view path);
    // The older formats: a loose description, and a binary one enciphered with the application's "ANM_FILE_KEY".
    bool loadFromXMLFile(std::string_view path);
    bool loadFromAnmFile(std::string_view path);
    // All the names given to loadFromFile(), joined.
    const std::string& fileName() const { return fileName_; }
    unsigned sequenceCount() const { return sequenceCount_; }

    // A clone gets the sequences, but neither the anchor nor the x offsets. False for null and for the unit itself.
    bool cloneTo(FrameAnimationUnit* target) const { return target && target->cloneFrom(this); }
    bool cloneFrom(const FrameAnimationUnit* source);

    // ---- Playing. The first frame shows at once, so the unit has its size as soon as it plays.
    // False for an unknown sequence and for the one that is running, whatever the flip.
    bool playAnimation(std::string_view name, bool flipX);
    // Like playAnimation(), but the running sequence starts again when the flip differs.
    bool playAnimationEx(std::string_view name, bool flipX);
    void stopCurrentAnimation();
    void stopCurrentAnimationAndDisplayLastFrame();
    // Stays with the sequence for its later runs.
    void setCurrentAnimationSpeed(float speed);
    const std::string& currentSequenceName() const { return currentName_; }

    // ---- Sequences.
    bool hasSequence(std::string_view name) const { return m_anmSeqInfoMap.contains(name); }
    const FrameAnimSequenceInfo* getFrameAnimSequenceInfo(std::string_view name) const;
    bool getFrameAnimSequenceInfo(std::string_view name, FrameAnimSequenceInfo& copy) const;
    const FrameAnimSequenceInfo* getCurFrameAnimSequenceInfo() const { return getFrameAnimSequenceInfo(currentName_); }
    // An event of the current sequence; null for a range of frames and outside the list.
    const FrmAnmSubSeqInfo* getSubSeqInfo(int index) const;
    // 0 for an unknown sequence.
    float getSequenceSpeed(std::string_view name) const;
    bool removeAnimation(std::string_view name);
    void clearActionMap() { actions_.clear(); }
    void removeMySelf();

    // ---- Geometry.
    // Where the package wants the name plate and the life bar.
    Vec2 nameDispOffset() const { return nameDispOffset_; }
    Vec2 barDispOffset() const { return barDispOffset_; }
    // The painted part of the current frame, in the parent's space, and the point in it that the anchor names.
    Rect getColoredRect() const;
    Vec2 getColoredRectPosition() const;

    // An event of the running sequence; see setReadsSkillAttributes() for `data`. It may play, stop or remove the unit.
    virtual void seqFrameCallbackFunc(int /*data*/) {}

protected:
    void update(float dt) override;

private:
    struct Playable {
        std::shared_ptr<engine::SpeedAction> action;
        engine::FramePtr firstFrame;
    };

    bool adopt(const AnimDescription& description, EventData eventData);
    void addAction(const std::string& name, const FrameAnimSequenceInfo& info, EventData eventData);
    EventData xmlEventData() const;
    void resetSprite();
    bool play(std::string_view name, bool flipX, bool mayRestart);
    void forgetFinishedAction();

    std::map<std::string, Playable, std::less<>> actions_;
    std::map<std::string, FrameAnimSequenceInfo, std::less<>> m_anmSeqInfoMap;
    std::shared_ptr<engine::SpeedAction> current_;
    std::string currentName_;
    std::string folder_;
    std::string fileName_;
    Vec2 nameDispOffset_;
    Vec2 barDispOffset_;
    unsigned sequenceCount_ = 0;
    bool readsSkillAttributes_ = true;
};

}  // namespace oblin
