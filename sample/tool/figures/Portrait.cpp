/*
 * Paints the first frame of a reel's first sequence as one picture, either bare or on a medallion.
 * paintPortrait flips the canvas so that y grows upward from the lower edge, then shifts the
 * figure so that its focus lands on the sequence's origin. The medallion takes the painting as a
 * callback, because it must come after the backdrop and before the rim.
 */
#include "figures/Portrait.h"

#include "figures/FigurePainter.h"
#include "figures/Posing.h"

namespace sample::figures {
namespace {

constexpr Tint kGold{0.95, 0.75, 0.3};

/// The point of the figure that goes on the picture's anchor.
Vec focus(const Reel& reel) {
    const Sequence& sequence = reel.sequences.front();
    if (!reel.framing.onHead) return {};
    const Figure& figure = *sequence.figure;
    const int head = figure.findJoint("head");
    // poseAt reads the first key, so an empty key list has to be refused before the call.
    if (head == kNoJoint || sequence.keys.empty()) throw SourceError(reel.where, "there is no posed head to show");
    return placeJoints(figure, poseAt(sequence, 0))[head](figure.headCentre);
}

void paintOnMedallion(const Brush& brush, Vec box, const Tint& tint, const std::function<void()>& paint) {
    const Outline disc = oval(box * 0.5, box * 0.5 - Vec{3, 3});
    brush.fill(disc, tint.darker(0.55));
    brush.within(disc, [&] {
        brush.glow(box * 0.5, box * 0.75, tint.lighter(0.25));
        paint();
    });
    brush.stroke(disc, kInk, 5);
    brush.stroke(disc, kGold, 2.6);
}

}  // namespace

Canvas paintPortrait(const Reel& reel) {
    const Sequence& sequence = reel.sequences.front();
    const double zoom = reel.framing.zoom;
    Canvas canvas(static_cast<int>(sequence.box.x), static_cast<int>(sequence.box.y));
    const Brush brush(canvas.cr());
    const auto paint = [&] {
        // With focus 10,90, zoom 2 and origin 50,60 the figure's own origin goes to 30,-120, which
        // puts the focus at 50,60.
        brush.placed(sequence.origin - focus(reel) * zoom, 0, {zoom, zoom}, [&] { paintFrame(brush, sequence, 0); });
    };
    brush.placed({0, sequence.box.y}, 0, {1, -1}, [&] {
        if (reel.framing.medallion) return paintOnMedallion(brush, sequence.box, *reel.framing.medallion, paint);
        paint();
    });
    return canvas;
}

}  // namespace sample::figures
