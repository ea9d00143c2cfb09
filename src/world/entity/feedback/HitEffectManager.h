// The pool of hit sparks, so that a blow on a crowd loads and allocates next to nothing.
#pragma once

#include <vector>

#include "base/Singleton.h"
#include "ui/animation/FrameAnimationUnit.h"

namespace oblin {

// Goes back into the pool when it has burnt out, or when its fighter leaves the stage first.
class HitEffectUnit : public FrameAnimationUnit {
public:
    static constexpr std::string_view kSequence = "801";

    void seqFrameCallbackFunc(int index) override;

private:
    friend class HitEffectManager;

    void onExit() override { goBack(); }
    void onDispose() override;
    void goBack();

    bool out_ = false;
};

class HitEffectManager : public Singleton<HitEffectManager> {
public:
    HitEffectManager();

    // Null while all that may be made are out.
    engine::Ref<HitEffectUnit> getOut();
    void putBack(HitEffectUnit* unit);

private:
    friend class HitEffectUnit;

    void createDecade();
    void removeDecade();

    engine::Ref<FrameAnimationUnit> template_;
    std::vector<engine::Ref<HitEffectUnit>> idle_;
    int made_ = 0;
};

}  // namespace oblin
