// The broad passes of a landscape: sky, distance, ground and air.
#pragma once

#include "scenery/Scene.h"

namespace sample {

void sky(Scene& scene);
/// The sun or the moon, at shares of the sky's width and height.
void sun(Scene& scene, Point where, double radius);
void stars(Scene& scene);
void clouds(Scene& scene, Color color);

enum class Summit { Bare, Snowy, Burning };
/// `height` is a share of the sky's.
void mountains(Scene& scene, double height, double haze, Summit summit = Summit::Bare);
void hills(Scene& scene, double y, double sway, Color color, double haze);
/// Fills the land between the horizon and the verge.
void slope(Scene& scene, Color color);
void water(Scene& scene, Color color);
void lava(Scene& scene);
/// Hanging rock along the top.
void caveRoof(Scene& scene, double depth, double haze);

void turf(Scene& scene);
/// A trodden way along the ground.
void trail(Scene& scene);
void grass(Scene& scene, const Box& area, double density = 1);

struct Paving {
    /// A stone at the front.
    Point size;
    /// How far corners stray, as a share of the size.
    double wear = 0.06;
    /// The share of the stones that are left.
    double cover = 1;
};
void pave(Scene& scene, Color color, const Paving& paving);
/// Glowing cracks in the ground.
void fissures(Scene& scene);

void mist(Scene& scene, double y, double strength);
void sunbeams(Scene& scene, double strength);
void motes(Scene& scene, Color color, double spacing);
/// Pools of light and shade on the ground, and darkness along its edges.
void dapple(Scene& scene, double gloom);

}  // namespace sample
