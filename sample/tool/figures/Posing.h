// From key frames to the place of every joint.
#pragma once

#include "figures/Cast.h"

namespace sample::figures {

/// Maps a joint's own coordinates to those of the figure, whose origin is between its feet.
struct Placement {
    Vec origin;
    Vec xAxis{1, 0};
    Vec yAxis{0, 1};
    double angle = 0;

    Vec operator()(Vec point) const { return origin + xAxis * point.x + yAxis * point.y; }
    double size() const { return std::sqrt(std::abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x)); }
};

std::vector<Placement> placeJoints(const Figure& figure, const Pose& pose);

/// The pose between the sequence's keys, with capes, hair and tails swaying and trailing.
Pose poseAt(const Sequence& sequence, int frame);

}  // namespace sample::figures
