/*
 * Finds where each joint stands in a frame. poseAt blends the keys around the frame, places the
 * joints for this frame and the one before to measure how far they moved, and adds sway and trail
 * to the angles. The pose it returns still has to go through placeJoints. Keys must be present and
 * sorted by frame, and a joint must come after the joints it refers to.
 */
#include "figures/Posing.h"

#include <algorithm>

namespace sample::figures {
namespace {

constexpr double kMaxTrail = 32;
constexpr double kSwayLagPerJoint = 50;

double eased(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t);
        case Ease::Smooth: break;
    }
    return t * t * (3 - 2 * t);
}

// The copy of `from` keeps its face until the next key. `to` needs at least as many joints as
// `from`.
Pose blend(const Pose& from, const Pose& to, double share) {
    Pose pose = from;
    for (size_t i = 0; i < pose.joints.size(); ++i) {
        const JointPose& a = from.joints[i];
        const JointPose& b = to.joints[i];
        pose.joints[i] = {std::lerp(a.angle, b.angle, share), mix(a.shift, b.shift, share),
                          mix(a.scale, b.scale, share)};
    }
    return pose;
}

Pose keyedPose(const Sequence& sequence, int frame) {
    const std::vector<Key>& keys = sequence.keys;
    // poseAt asks for frame -1 at frame 0. In a loop of 12 frames that is frame 11; otherwise it
    // is frame 0 again, so nothing trails.
    if (frame < 0) frame = sequence.loops ? frame + sequence.frames : 0;
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return keys.front().pose;
    const Key& from = *std::prev(next);
    const bool wraps = next == keys.end();
    if (wraps && !sequence.loops) return from.pose;
    const Key& to = wraps ? keys.front() : *next;
    // Past the last key a loop heads for its first one: with 12 frames and the last key at 9 the
    // span is 3, so frame 10 is a third of the way before easing.
    const double span = (wraps ? sequence.frames : to.frame) - from.frame;
    return blend(from.pose, to.pose, eased(to.ease, (frame - from.frame) / span));
}

}  // namespace

std::vector<Placement> placeJoints(const Figure& figure, const Pose& pose) {
    const Placement ground{{}, {figure.scale, 0}, {0, figure.scale}};
    std::vector<Placement> placed;
    placed.reserve(figure.joints.size());
    for (const Joint& joint : figure.joints) {
        const JointPose& own = pose.joints[placed.size()];
        const Placement parent = joint.parent == kNoJoint ? ground : placed[joint.parent];
        // A steady joint ignores its parent's turn: own angle 5, parent 30 and `steadyTo` at 0
        // give -25 here and 5 in the figure.
        const double angle = own.angle + (joint.steadyTo == kNoJoint ? 0 : placed[joint.steadyTo].angle - parent.angle);
        const Vec axis = heading(angle) * joint.size;
        placed.push_back({parent(joint.offset + own.shift), parent(axis * own.scale.x) - parent.origin,
                          parent(axis.normal() * own.scale.y) - parent.origin, parent.angle + angle});
    }
    return placed;
}

Pose poseAt(const Sequence& sequence, int frame) {
    const Figure& figure = *sequence.figure;
    Pose pose = keyedPose(sequence, frame);
    const std::vector<Placement> now = placeJoints(figure, pose);
    const std::vector<Placement> before = placeJoints(figure, keyedPose(sequence, frame - 1));
    for (size_t i = 0; i < figure.joints.size(); ++i) {
        const Joint& joint = figure.joints[i];
        if (joint.parent == kNoJoint) continue;
        const double phase = 360.0 * frame / sequence.frames - kSwayLagPerJoint * static_cast<double>(i);
        const double turn = now[joint.parent].angle - before[joint.parent].angle;
        const Vec step = now[i].origin - before[i].origin;
        // A drag of 3, a step of -4,10 and a turn of 2 give 36, which is held to 32.
        const double trail = std::clamp(joint.drag * (step.y - step.x - turn), -kMaxTrail, kMaxTrail);
        pose.joints[i].angle += joint.sway * heading(phase).y + trail;
    }
    return pose;
}

}  // namespace sample::figures
