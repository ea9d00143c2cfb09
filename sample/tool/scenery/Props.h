// The things that stand in a landscape. At scale 1 they suit figures about 110 high.
#pragma once

#include "scenery/Scene.h"

namespace sample::props {

/// The shade that a prop of this width casts on the ground.
void castShadow(Scene& scene, double width);
/// A mass of leaves.
void foliage(Scene& scene, Point centre, double radius, Color color);

void oak(Scene& scene);
void blossomTree(Scene& scene);
/// Its crown is out of sight.
void giantTree(Scene& scene);
/// Leaves that hang in from the top of the scene.
void bough(Scene& scene);
void pine(Scene& scene);
void snowyPine(Scene& scene);
void deadTree(Scene& scene);
void willow(Scene& scene);
void bush(Scene& scene);
void fern(Scene& scene);
void flowers(Scene& scene);
void reeds(Scene& scene);
void toadstools(Scene& scene);
void cactus(Scene& scene);

void boulder(Scene& scene);
void pebbles(Scene& scene);
void crag(Scene& scene);
void crystals(Scene& scene);
void puddle(Scene& scene);

void house(Scene& scene);
void tower(Scene& scene);
void castle(Scene& scene);
void windmill(Scene& scene);
void ship(Scene& scene);
void column(Scene& scene);
void arch(Scene& scene);
/// A piece of low wall, 120 wide.
void parapet(Scene& scene);
/// A bay of an arena's stands, 200 wide.
void stands(Scene& scene);

/// The Hearthstar, laid into the paving of a square.
void mosaic(Scene& scene);
void fence(Scene& scene);
void lamp(Scene& scene);
void brazier(Scene& scene);
void stall(Scene& scene);
void barrels(Scene& scene);
void gravestone(Scene& scene);
void pitProp(Scene& scene);

}  // namespace sample::props
