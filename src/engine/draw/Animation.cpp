/*
 * Keeps animations by name in one shared cache. Replacing or removing a name leaves the animation
 * intact for those who still hold its pointer; an unknown name gives null.
 */
#include "engine/draw/Animation.h"

#include "base/Singleton.h"

namespace oblin::engine {

AnimationCache& AnimationCache::instance() {
    return *Singleton<AnimationCache>::getInstance();
}

AnimationPtr AnimationCache::add(std::string_view name, Animation animation) {
    return animations_[std::string(name)] = std::make_shared<const Animation>(std::move(animation));
}

AnimationPtr AnimationCache::find(std::string_view name) const {
    const auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second;
}

}  // namespace oblin::engine
