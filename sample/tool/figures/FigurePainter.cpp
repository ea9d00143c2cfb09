/*
 * Turns a pose into painted shapes and a frame into a figure between two groups of effects.
 * paintFrame works out the pose and the joint placements, then paints the effects behind, the
 * figure and the effects in front. paintFigure places the visible shapes, sorts them by layer and
 * paints them in two passes, silhouette first.
 */
#include "figures/FigurePainter.h"

#include <algorithm>

#include "figures/Posing.h"

namespace sample::figures {
namespace {

constexpr double kSilhouetteWidth = 3.8;
constexpr double kSmallestShown = 0.05;

Outline limbOutline(const Limb& limb, const Placement& from, const Placement& to) {
    const Vec span = to.origin - from.origin;
    const double size = from.size();
    // What the limb has left over when its ends are closer than its length sets the bend. With
    // length 50, size 1 and ends 30 apart, the slack is 1600 and the elbow lies 16 * bend off the
    // middle. An overstretched limb gets 0 and is straight; the sign of bend picks the side.
    const double slack = std::pow(limb.length * size, 2) - std::pow(span.length(), 2);
    const Vec elbow =
        from.origin + span * 0.5 + span.unit().normal() * (limb.bend * 0.4 * std::sqrt(std::max(slack, 0.0)));
    const Knot knots[] = {{from.origin}, {elbow}, {to.origin}};
    return band(openCurve(knots), [&](double t) { return std::lerp(limb.widths.x, limb.widths.y, t) * size; });
}

// Borrows the shape from the figure, which must outlive it.
struct PlacedShape {
    const Shape* shape;
    Outline outline;
};

std::vector<PlacedShape> placeShapes(const Figure& figure, const Pose& pose) {
    const std::vector<Placement> joints = placeJoints(figure, pose);
    std::vector<PlacedShape> placed;
    for (const Shape& shape : figure.shapes) {
        const Placement& joint = joints[shape.joint];
        if (joint.size() < kSmallestShown) continue;
        if (!shape.faces.empty() && std::ranges::count(shape.faces, pose.face) == 0) continue;
        Outline outline = shape.limb ? limbOutline(*shape.limb, joint, joints[shape.limb->to]) : shape.outline;
        // A limb is built from joints that are already placed, so only the other outlines still
        // need their joint's transform.
        if (!shape.limb) std::ranges::transform(outline, outline.begin(), joint);
        placed.push_back({&shape, std::move(outline)});
    }
    // Stable, so shapes of the same layer keep the order of their rows.
    std::ranges::stable_sort(placed, {}, [](const PlacedShape& each) { return each.shape->layer; });
    return placed;
}

void paintGlow(const Brush& brush, const Outline& outline, const Tint& tint) {
    // The first point and the one half way round are taken as the ends of a diameter, which suits
    // an oval.
    const Vec centre = mix(outline.front(), outline[outline.size() / 2], 0.5);
    const double radius = (outline.front() - centre).length();
    brush.glow(centre, {radius, radius}, tint);
}

void paintEffects(const Brush& brush, const Sequence& sequence, int frame, const std::vector<Placement>& joints,
                  bool behind) {
    for (const EffectCue& cue : sequence.effects) {
        if (cue.behind != behind || frame < cue.first || frame > cue.last) continue;
        // Sampled in the middle of each frame, so that neither the first nor the last one is empty.
        const double progress = (frame - cue.first + 0.5) / (cue.last - cue.first + 1);
        // The joint moves only the starting point; travel and angle do not turn with it. A cue on
        // a joint needs a sequence with keys, as `joints` is empty otherwise.
        const Vec at = cue.joint == kNoJoint ? cue.at : joints[cue.joint](cue.at);
        brush.placed(at + cue.travel * progress, cue.angle, {1, 1}, [&] { cue.paint(brush, cue, progress); });
    }
}

}  // namespace

void paintFigure(const Brush& brush, const Figure& figure, const Pose& pose) {
    const std::vector<PlacedShape> placed = placeShapes(figure, pose);
    // All silhouettes come before any fill, so that this line shows around the figure as a whole
    // and not between its parts.
    for (const auto& [shape, outline] : placed)
        if (shape->finish == Finish::Solid) brush.stroke(outline, kInk, kSilhouetteWidth);

    const Outline* mask = nullptr;
    for (const PlacedShape& each : placed) {
        const Tint& tint = each.shape->tint;
        switch (each.shape->finish) {
            case Finish::Solid:
                brush.solid(each.outline, tint);
                mask = &each.outline;
                break;
            case Finish::Inside:
                // Inside shapes that come before the first solid one have no mask and are left
                // out.
                if (mask) brush.within(*mask, [&] { brush.fill(each.outline, tint); });
                break;
            case Finish::Flat: brush.fill(each.outline, tint); break;
            case Finish::Glow: paintGlow(brush, each.outline, tint); break;
        }
    }
}

void paintFrame(const Brush& brush, const Sequence& sequence, int frame) {
    const bool posed = !sequence.keys.empty();
    const Pose pose = posed ? poseAt(sequence, frame) : Pose{};
    const std::vector<Placement> joints = posed ? placeJoints(*sequence.figure, pose) : std::vector<Placement>{};
    paintEffects(brush, sequence, frame, joints, true);
    if (posed) paintFigure(brush, *sequence.figure, pose);
    paintEffects(brush, sequence, frame, joints, false);
}

}  // namespace sample::figures
