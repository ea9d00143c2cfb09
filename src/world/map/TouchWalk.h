// The hero's walk on a map by touch: the touched point kept inside the walkable band, the hero on his way there, the
// server told where he goes, a ripple where the finger went down, and the halt once he is there. The city and the
// guild war's battlefield walk alike.
#pragma once

#include <optional>

#include "base/Geometry.h"

namespace oblin {

class BaseGameLayer;
class Player;

class TouchWalk {
public:
    explicit TouchWalk(BaseGameLayer& map) : map_(map) {}

    /// Where a touch at this point of the window lands on the band.
    Vec2 groundAt(Vec2 touch) const;
    /// Sends the hero towards the point, kept in the band, and tells the server. Nothing without a hero.
    void walkTo(Vec2 target);
    /// The ripple on the ground.
    void markAt(Vec2 target) const;
    /// Once a frame: true in the frame in which the walking hero reaches his target, where he then stands.
    bool arrive(Player& hero);
    /// Stops him where he is and forgets the target.
    void stand(Player& hero);
    const std::optional<Vec2>& target() const { return target_; }

    /// Tells the server of the player's stored move: this target, with his move state and flag.
    static void report(Vec2 target);

private:
    BaseGameLayer& map_;
    std::optional<Vec2> target_;
};

}  // namespace oblin
