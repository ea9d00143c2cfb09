// The body of a monster or a player: it plays the sounds of its sequences and passes their other events on.
#pragma once

#include "ui/animation/FrameAnimationUnit.h"
#include "world/entity/EntityTypes.h"

namespace oblin {

class DynamicEntity;

class BodyUnit : public FrameAnimationUnit {
public:
    void seqFrameCallbackFunc(int index) override;

protected:
    virtual void strike(DynamicEntity& owner) = 0;
};

class PlayerUnit : public BodyUnit {
    void strike(DynamicEntity& owner) override;
};

class MonsterUnit : public BodyUnit {
public:
    void seqFrameCallbackFunc(int index) override;

private:
    void strike(DynamicEntity& owner) override;
};

}  // namespace oblin
