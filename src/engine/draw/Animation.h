// A run of sprite frames, and the cache that keeps such runs by name. `animate` in DrawActions.h plays one.
#pragma once

#include <string_view>
#include <vector>

#include "base/StringMap.h"
#include "engine/draw/SpriteFrame.h"

namespace oblin::engine {

struct Animation {
    std::vector<FramePtr> frames;
    float delay = 0;  // seconds a frame

    float duration() const { return delay * static_cast<float>(frames.size()); }
};

using AnimationPtr = std::shared_ptr<const Animation>;

class AnimationCache {
public:
    static AnimationCache& instance();

    // Replaces an animation of that name.
    AnimationPtr add(std::string_view name, Animation animation);
    AnimationPtr find(std::string_view name) const;
    void remove(std::string_view name) { animations_.erase(std::string(name)); }
    void purge() { animations_.clear(); }

private:
    StringMap<AnimationPtr> animations_;
};

inline AnimationCache& animations() {
    return AnimationCache::instance();
}

}  // namespace oblin::engine
