// The large figures that pass over the lower middle of the city when the hero grows. Each removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace oblin {

engine::Ref<engine::Node> levelUpBanner(int level);
// The old figure leaves digit by digit, the new one drops in, and the difference rises beside it.
engine::Ref<engine::Node> fightPowerBanner(int previous, int current);

}  // namespace oblin
