// Paints posed figures and whole frames of a sequence. The brush's origin is the ground point, with y upward.
#pragma once

#include "figures/Cast.h"

namespace sample::figures {

void paintFigure(const Brush& brush, const Figure& figure, const Pose& pose);

/// The sequence's figure, if it has one, between the effects behind it and those in front.
void paintFrame(const Brush& brush, const Sequence& sequence, int frame);

}  // namespace sample::figures
