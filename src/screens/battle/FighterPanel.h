// A fighter's head, level, name and bars: the hero's in the upper left corner, an enemy's in the upper right.
#pragma once

#include <string>
#include <string_view>

#include "ui/Screen.h"

namespace oblin {

class ProgressEx;
struct DynamicEntityInfo;

// A bar that drops at once and leaves a trail. Both values are to be read after the change.
void showBarChange(ProgressEx& bar, int now, int full, int change);

// It stands at its place on the screen by itself.
class FighterPanel : public Screen<engine::Node> {
public:
    enum class Kind { Hero, Monster, Boss };
    static constexpr int kHeadTag = 10000;

    // The player's main hero, with the life and morale of this record.
    static engine::Ref<FighterPanel> createForHero(const DynamicEntityInfo& info);
    bool init(Kind kind);

    void showPlayer(int occupation, int level, std::string_view name);
    void showMonster(const DynamicEntityInfo& info);

    ProgressEx& life() const { return *life_; }
    // Only the hero's panel has one.
    ProgressEx& morale() const { return *morale_; }

private:
    void show(std::string_view head, int level, std::string_view name);

    std::string headName_;
    Vec2 headAt_;
    engine::Label* caption_ = nullptr;
    ProgressEx* life_ = nullptr;
    ProgressEx* morale_ = nullptr;
};

}  // namespace oblin
