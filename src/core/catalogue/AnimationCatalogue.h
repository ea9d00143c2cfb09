// Frame animations that an INI file describes, each built when it is first asked for.
#pragma once

#include <string>

#include "engine/draw/Animation.h"
#include "engine/draw/Sprite.h"

namespace oblin::com::tavelin {

struct AnimInfo {
    static constexpr int kFileSequence = 1;
    static constexpr int kGrid = 2;

    int type = kFileSequence;
    std::string name;
    std::string animation;  // what a sequence's file names start with, or the grid's texture file
    std::string format = ".png";
    int firstIndex = 0;
    int lastIndex = 0;
    float delay = 0.2f;
    Size frameSize;
    Vec2 startPosition;
};

class AnimationCatalogue {
public:
    // Reads the sections "1", "2", ... up to the first that is missing.
    void loadAnimtionWithFile(const std::string& path);

    // Each gives null for an unknown name.
    engine::AnimationPtr getAnimtion(const std::string& name);
    engine::ActionPtr getAnimate(const std::string& name);
    engine::Ref<engine::Sprite> getSpriteWithAnimate(const std::string& name, bool repeat);

private:
    StringMap<AnimInfo> descriptions_;
};

}  // namespace oblin::com::tavelin
