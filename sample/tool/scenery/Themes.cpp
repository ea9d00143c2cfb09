// Each place is a palette and two recipes, painted from the back to the front.
#include "scenery/Themes.h"

#include "scenery/Land.h"
#include "scenery/Props.h"

namespace sample {
namespace {

using namespace props;

// Reaches from 2 above the verge to 24 below it, across the seam between the ground and what
// stands behind. With the verge at 234 it covers 232 to 258.
Box backEdge(const Scene& scene) {
    return {0, scene.verge - 2, scene.width, 26};
}

// Covers 454 to 490. The last 10 lie below the scene's edge at 480, so things standing there are
// cut off by the picture.
Box frontEdge(const Scene& scene) {
    return {0, kSceneHeight - 26, scene.width, 36};
}

// The trees come after the hills and stand 24 lower than the height given to those. They must stay
// close to the horizon, because the far strip of a map ends 11 below it and paints no stage over
// them. Disorder 0.7 varies the steps from 5.1 to 28.9, which breaks up the row.
void woodedHills(Scene& s, Prop tree) {
    hills(s, s.horizon - 26, 12, s.colors.leaf, 0.62);
    lineUp(s, {tree}, {.y = s.horizon - 2, .spacing = 17, .scale = 0.2, .haze = 0.52, .disorder = 0.7});
}

// Paints the whole ground, so whatever should be hidden behind its back edge has to be painted
// before this call, and whatever stands on it after. The pebbles keep to the middle half of the
// depth: with the verge at 234 that is 295.5 to 418.5. The dappling comes last and so falls on
// trail, pebbles and grass alike.
void grassyTrail(Scene& s, double gloom) {
    turf(s);
    trail(s);
    strew(s, pebbles, s.ground().inset(0, s.ground().h * 0.25), 45);
    grass(s, backEdge(s));
    grass(s, frontEdge(s), 1.3);
    dapple(s, gloom);
}

// The counterpart of grassyTrail for places without a path, with the same rule about what comes
// before and after it. The slabs lie on the turf and the pebbles on both. A scene 1280 wide gets
// 46 pebbles, since 1280 / 28 is 45.7.
void bareGround(Scene& s, double slabs, double gloom) {
    turf(s);
    pave(s, s.colors.soil, {.size = {120, 46}, .wear = 0.2, .cover = slabs});
    strew(s, pebbles, s.ground(), 28);
    dapple(s, gloom);
}

// The scale follows the depth of the ground, so the mosaic fits each view: 246 / 240 = 1.025 with
// the verge at 234, but 114 / 240 = 0.475 with the verge at 366.
void square(Scene& s) {
    place(s, mosaic, s.ground().at(0.5, 0.5), s.ground().h / 240);
}

void valley(Scene& s) {
    sky(s);
    sun(s, {0.2, 0.12}, 15);
    clouds(s, kWhite);
    mountains(s, 0.8, 0.25, Summit::Snowy);
    woodedHills(s, pine);
}

// Unlike in valley, the sun is painted after the clouds and so stands in front of them. The
// mountains follow it and can hide its lower part, and the second range lies before the first.
void sunrise(Scene& s) {
    sky(s);
    stars(s);
    clouds(s, s.colors.light.mix(rgb(0xffb0a0), 0.5));
    sun(s, {0.2, 0.56}, 24);
    mountains(s, 0.62, 0.3, Summit::Snowy);
    mountains(s, 0.3, 0.1);
}

// The sun serves as the moon here. It is given no colour, so the look has to come from the palette
// of the theme.
void moonlight(Scene& s) {
    sky(s);
    stars(s);
    clouds(s, s.colors.haze);
    sun(s, {0.36, 0.28}, 22);
    mountains(s, 0.6, 0.2);
    woodedHills(s, pine);
}

// Three values change together to make depth: the farther trees are smaller, closer set and hazier
// (0.4, 55, 0.85) than the nearer ones (0.58, 120, 0.66). The pale row has to come first, or it
// would lie over the darker one.
void deepWood(Scene& s) {
    sky(s);
    lineUp(s, {giantTree}, {.y = s.horizon, .spacing = 55, .scale = 0.4, .haze = 0.85, .disorder = 0.6});
    lineUp(s, {giantTree}, {.y = s.horizon + 6, .spacing = 120, .scale = 0.58, .haze = 0.66, .disorder = 0.5});
    lineUp(s, {bough}, {.y = 14, .spacing = 70, .scale = 0.9, .haze = 0.55});
    lineUp(s, {bush}, {.y = s.horizon + 4, .spacing = 55, .scale = 1, .haze = 0.58});
}

void cavern(Scene& s) {
    sky(s);
    // The scale follows the height of the horizon, so the crags fill the same share of a taller
    // view: 184 / 190 = 0.97 in the strips of a map, 280 / 190 = 1.47 in a vista.
    lineUp(s, {crag}, {.y = s.horizon + 6, .spacing = 75, .scale = s.horizon / 190, .haze = 0.8, .disorder = 0.7});
    caveRoof(s, s.horizon * 0.7, 0.55);
    lineUp(s, {crag, crystals, crag}, {.y = s.horizon + 4, .spacing = 85, .scale = 0.55, .haze = 0.5, .disorder = 0.6});
}

// Depth works as in deepWood: from the first row to the second, haze falls from 0.78 to 0.58 while
// scale grows from 0.42 to 0.62.
void marsh(Scene& s) {
    sky(s);
    sun(s, {0.3, 0.3}, 19);
    lineUp(s, {willow, deadTree}, {.y = s.horizon - 8, .spacing = 55, .scale = 0.42, .haze = 0.78, .disorder = 0.6});
    lineUp(s, {deadTree, willow}, {.y = s.horizon, .spacing = 130, .scale = 0.62, .haze = 0.58, .disorder = 0.5});
}

void fireMountains(Scene& s) {
    sky(s);
    clouds(s, rgb(0x8a4038));
    mountains(s, 0.85, 0.05, Summit::Burning);
    lineUp(s, {crag}, {.y = s.horizon + 6, .spacing = 70, .scale = 0.35, .haze = 0.4, .disorder = 0.8});
}

void dunes(Scene& s) {
    sky(s);
    sun(s, {0.25, 0.25}, 22);
    mountains(s, 0.55, 0.35);
    // The hills take the turf colour, which is sand in the desert palette, where woodedHills uses
    // the leaf colour.
    hills(s, s.horizon - 24, 14, s.colors.turf, 0.45);
}

void lakeside(Scene& s) {
    water(s, rgb(0x5070b0));
    glow(s.canvas, Box::around({s.width * 0.2, s.horizon + 20}, 200, 130), s.colors.light.alpha(0.8));
    // One veil for the whole island group, so that castle, boulders and ship fade together and the
    // water already painted keeps its colour.
    s.veiled(s.colors.haze.alpha(0.16), [&] {
        // The cap matters in wide scenes: at a width of 800 the isle stands at 640, but from 950
        // on it stays at 760, within the first stretch of a long map.
        const Point isle{std::min(s.width * 0.8, 760.0), s.horizon + 22};
        glow(s.canvas, Box::around(isle + Point{0, 22}, 420, 70), s.colors.shadow.alpha(0.7));
        // Eight boulders, from -130 to 129. They are painted before the castle although their feet
        // are lower, so the castle covers them where they meet.
        for (double x = -130; x <= 130; x += 37) place(s, boulder, isle + Point{x, 12}, 0.7);
        place(s, castle, isle - Point{0, 8}, 0.76);
        place(s, ship, {s.width * 0.3, s.horizon + 34}, 0.3);
    });
    grassyTrail(s, 0.55);
    lineUp(s, {bush, reeds, boulder, bush, fence}, {.y = s.verge + 4, .spacing = 90, .scale = 0.8, .disorder = 0.5});
    // Starts at a fixed 30, so even a narrow scene has a tree at its left side; the next one
    // follows only at 1110.
    for (double x = 30; x < s.width; x += 1080) place(s, blossomTree, {x, s.verge + 14}, 1.4);
    strew(s, flowers, frontEdge(s), 45);
    motes(s, s.colors.light, 40);
}

void meadow(Scene& s) {
    slope(s, s.colors.turf);
    // A prop named more than once comes up more often. Of these seven, four are oaks and one is
    // the windmill, which therefore returns about every 7 * 135 = 945.
    lineUp(s, {oak, oak, windmill, pine, oak, pine, oak},
           {.y = s.horizon + 18, .spacing = 135, .scale = 0.46, .haze = 0.25, .disorder = 0.5});
    grassyTrail(s, 0.3);
    // Tall props stand on the verge itself and the low ones 5 in front of it, painted later, so
    // bushes and fences overlap the trunks.
    lineUp(s, {oak, oak, blossomTree}, {.y = s.verge, .spacing = 390, .scale = 1.05});
    lineUp(s, {fence, bush, boulder, bush, fence, bush},
           {.y = s.verge + 5, .spacing = 120, .scale = 0.9, .disorder = 0.4});
    strew(s, flowers, backEdge(s).moved(0, 10), 40, 1.2);
    strew(s, flowers, frontEdge(s), 50);
}

void town(Scene& s) {
    slope(s, s.colors.turf);
    lineUp(s, {house, oak, house, pine}, {.y = s.verge - 24, .spacing = 95, .scale = 0.48, .haze = 0.35});
    // The ground comes after the far houses, so it can cover their feet, and before the near ones,
    // which stand on it. The dappling below also precedes the near houses and therefore leaves
    // their walls alone.
    turf(s);
    pave(s, s.colors.stone, {.size = {54, 27}, .wear = 0.08});
    square(s);
    grass(s, {0, s.verge, s.width, 8}, 2);
    dapple(s, 0.35);
    lineUp(s, {blossomTree, oak}, {.y = s.verge - 6, .spacing = 520, .scale = 0.9, .haze = 0.06});
    // Disorder has to be 0 here, because the loop below counts on the exact places. The houses
    // stand at 0.35 * 268 = 93.8, then 361.8 and so on, and the gaps at 228, 496 and on lie midway
    // between them.
    lineUp(s, {house, house, tower, house}, {.y = s.verge, .spacing = 268, .scale = 1.02, .disorder = 0});
    // Between the houses, clear of their doors.
    int gap = 0;
    for (double x = 228; x < s.width; x += 268) {
        // The first gap and each third one after it hold a stall with barrels to its right; the
        // others hold a bush with a lamp to its left.
        const bool market = gap++ % 3 == 0;
        place(s, market ? stall : bush, {x, s.verge + 8}, 0.9);
        place(s, market ? barrels : lamp, {x + (market ? 62 : -36), s.verge + 10}, market ? 0.7 : 1);
    }
    // A foreground row whose feet lie below the picture. Disorder moves them by at most 8.4 from
    // 498, so they never rise to the edge at 480 and only the upper parts show.
    lineUp(s, {bush}, {.y = kSceneHeight + 18, .spacing = 150, .scale = 1.2, .disorder = 0.7});
}

void harbour(Scene& s) {
    water(s, rgb(0x2c88b0));
    lineUp(s, {ship}, {.y = s.horizon - 2, .spacing = 330, .scale = 0.26, .haze = 0.4, .disorder = 0.5});
    // Painted before the paving, so the quay can cover the lower part of the hull. The step of 800
    // must match the loop below: the ship at 440 then shows between the lamps at 330 and 560,
    // clear of the houses.
    for (double x = 440; x < s.width; x += 800) place(s, ship, {x, s.verge - 30}, 0.92);
    pave(s, s.colors.stone, {.size = {96, 38}, .wear = 0.035});
    square(s);
    dapple(s, 0.42);
    lineUp(s, {parapet}, {.y = s.verge + 1, .spacing = 120, .disorder = 0});
    // One stretch of the quay, repeated every 800. The bound goes 100 past the width because the
    // building at x - 60 can still reach into the picture from beyond its right edge.
    for (double x = 60; x < s.width + 100; x += 800) {
        place(s, house, {x + 110, s.verge + 2}, 0.92);
        // True only on the first turn, so the harbour begins with a house and has a tower at the
        // start of each later stretch.
        place(s, x < 800 ? house : tower, {x - 60, s.verge + 4}, 1.02);
        place(s, barrels, {x + 215, s.verge + 10}, 0.9);
        place(s, stall, {x + 570, s.verge + 10}, 0.9);
        for (const double along : {270.0, 500.0}) place(s, lamp, {x + along, s.verge + 10});
    }
}

void forest(Scene& s) {
    slope(s, s.tone(s.colors.turf, -0.2));
    lineUp(s, {giantTree, bush, bush}, {.y = s.verge - 20, .spacing = 85, .scale = 0.8, .haze = 0.3, .disorder = 0.5});
    grassyTrail(s, 0.6);
    lineUp(s, {giantTree}, {.y = s.verge + 2, .spacing = 330, .scale = 1.2});
    // Hung from the top edge after the trunks, so the leaves cover the upper ends of the trees.
    lineUp(s, {bough}, {.y = 0, .spacing = 85, .scale = 1.1});
    lineUp(s, {fern, bush, toadstools, fern, boulder, bush},
           {.y = s.verge + 8, .spacing = 80, .scale = 0.9, .disorder = 0.5});
    lineUp(s, {fern}, {.y = kSceneHeight + 14, .spacing = 130, .scale = 1.3, .disorder = 0.7});
    // Light and motes come after the last row, so they also lie over the ferns in the foreground.
    sunbeams(s, 0.34);
    motes(s, s.colors.light, 30);
}

void cave(Scene& s) {
    slope(s, s.colors.turf);
    lineUp(s, {crag, boulder}, {.y = s.verge - 20, .spacing = 110, .scale = 0.8, .haze = 0.25, .disorder = 0.6});
    bareGround(s, 0.45, 0.75);
    // Kept 40 away from both edges of the ground. The wide spacing leaves few: a scene 1280 wide
    // has 1280 / 450 = 2.8, hence three puddles.
    strew(s, puddle, s.ground().inset(0, 40), 450);
    lineUp(s, {crag, pitProp, crag}, {.y = s.verge + 2, .spacing = 250, .scale = 1.15});
    lineUp(s, {crystals, boulder, toadstools, boulder},
           {.y = s.verge + 9, .spacing = 115, .scale = 0.95, .disorder = 0.5});
    // The roof follows the tall props, so their tops vanish behind it; the boulders in the
    // foreground come later still.
    caveRoof(s, 80, 0);
    lineUp(s, {boulder, crystals, boulder}, {.y = kSceneHeight + 18, .spacing = 190, .scale = 0.9, .disorder = 0.7});
    motes(s, s.colors.magic, 40);
}

void ruins(Scene& s) {
    slope(s, s.colors.turf);
    lineUp(s, {column, pine, arch, deadTree, column},
           {.y = s.verge - 24, .spacing = 115, .scale = 0.5, .haze = 0.4, .disorder = 0.4});
    turf(s);
    // Grass over the whole ground goes under the paving. The slabs cover only a part of it, so the
    // grass shows between them, and a second strip then grows over their front edge.
    grass(s, s.ground(), 0.15);
    pave(s, s.colors.stone, {.size = {105, 44}, .wear = 0.06, .cover = 0.68});
    grass(s, frontEdge(s), 0.6);
    dapple(s, 0.6);
    lineUp(s, {column, arch, column, column}, {.y = s.verge + 2, .spacing = 205, .scale = 1.05, .disorder = 0.15});
    lineUp(s, {bush, brazier, boulder, gravestone}, {.y = s.verge + 9, .spacing = 125, .scale = 0.9, .disorder = 0.4});
    motes(s, s.colors.magic, 60);
}

void snowfield(Scene& s) {
    slope(s, s.colors.turf);
    lineUp(s, {snowyPine}, {.y = s.verge - 22, .spacing = 70, .scale = 0.5, .haze = 0.35, .disorder = 0.7});
    // The snow palette has a nearly white turf, so the ordinary recipe for bare ground gives snow
    // here.
    bareGround(s, 0.3, 0.25);
    lineUp(s, {snowyPine, boulder, snowyPine, crystals}, {.y = s.verge + 4, .spacing = 130, .disorder = 0.5});
    motes(s, kWhite, 6);
}

void volcano(Scene& s) {
    lava(s);
    lineUp(s, {boulder, crag, boulder},
           {.y = s.verge - 26, .spacing = 140, .scale = 0.5, .haze = 0.2, .disorder = 0.7});
    bareGround(s, 0.6, 0.7);
    // Must follow bareGround, which would paint over the cracks, and precede the rocks, which
    // stand on top of them.
    fissures(s);
    lineUp(s, {crag, boulder, deadTree, boulder}, {.y = s.verge + 4, .spacing = 145, .disorder = 0.5});
    lineUp(s, {boulder}, {.y = kSceneHeight + 20, .spacing = 210, .disorder = 0.7});
    motes(s, s.colors.magic, 16);
}

void desert(Scene& s) {
    slope(s, s.colors.turf);
    lineUp(s, {crag, cactus, column}, {.y = s.verge - 24, .spacing = 190, .scale = 0.5, .haze = 0.3, .disorder = 0.6});
    bareGround(s, 0.35, 0.25);
    lineUp(s, {cactus, boulder, crag, cactus, deadTree}, {.y = s.verge + 4, .spacing = 170, .disorder = 0.5});
}

void swamp(Scene& s) {
    water(s, rgb(0x2c5c58));
    lineUp(s, {reeds, deadTree, reeds},
           {.y = s.verge - 26, .spacing = 90, .scale = 0.6, .haze = 0.35, .disorder = 0.6});
    // This mist veils only the water and the far row, since the ground and near rows are still to
    // come. The one near the end lies over those as well and is much weaker, 0.16 against 0.4.
    mist(s, s.horizon, 0.4);
    grassyTrail(s, 0.7);
    strew(s, puddle, s.ground().inset(0, 60), 260);
    lineUp(s, {willow, deadTree}, {.y = s.verge + 2, .spacing = 270, .scale = 1.15});
    lineUp(s, {reeds, toadstools, reeds, gravestone, fern}, {.y = s.verge + 9, .spacing = 85, .disorder = 0.5});
    lineUp(s, {reeds}, {.y = kSceneHeight + 16, .spacing = 120, .disorder = 0.8});
    mist(s, s.verge + 14, 0.16);
    motes(s, rgb(0xd0ff70), 30);
}

void nightRoad(Scene& s) {
    slope(s, s.colors.turf);
    lineUp(s, {pine}, {.y = s.verge - 22, .spacing = 75, .scale = 0.5, .haze = 0.3, .disorder = 0.7});
    grassyTrail(s, 0.7);
    // Six props taken in turn at steps of about 125 bring a lamp roughly every 750.
    lineUp(s, {pine, lamp, fence, oak, toadstools, bush}, {.y = s.verge + 4, .spacing = 125, .disorder = 0.4});
    motes(s, s.colors.light, 30);
}

void arena(Scene& s) {
    bareGround(s, 0.4, 0.4);
    square(s);
    lineUp(s, {stands}, {.y = s.verge, .spacing = 200, .disorder = 0});
    // The stands are set without disorder at 70, 270, 470 and so on, so each brazier at 170, 370
    // and on stands midway between two of them.
    for (double x = 170; x < s.width; x += 200) place(s, brazier, {x, s.verge + 8});
}

/// Sky, haze, light, shadow, leaf, turf, soil, stone and magic.
template <typename... Hex>
constexpr Palette paletteOf(Hex... hex) {
    // Only the order ties a number to its colour, and it must match the members of Palette; two
    // swapped values still compile.
    return {rgb(static_cast<unsigned>(hex))...};
}

}  // namespace

// Built on the first call and kept until the program ends, so scenes may hold references to the
// palettes. The map of the world takes its colours from the first entry, so another theme put
// before the meadow would recolour it.
const std::vector<Theme>& themes() {
    // clang-format off
    static const std::vector<Theme> kThemes{
        {"meadow",  paletteOf(0x3c8ce0, 0xcce8f0, 0xfff4b0, 0x1c3048, 0x4a9c38, 0x74b040, 0xd0a868, 0x9c9c98, 0x70e0ff), valley, meadow},
        {"dawn",    paletteOf(0x34408c, 0xfcb488, 0xffe0a0, 0x281c48, 0x488040, 0x5c8c3c, 0xb88860, 0xc0a8a0, 0xffd870), sunrise, lakeside},
        {"town",    paletteOf(0x4890dc, 0xdcecec, 0xfff0b8, 0x302840, 0x4c9c38, 0x70a840, 0xc49460, 0xb8a890, 0xffd870), valley, town},
        {"harbour", paletteOf(0x4864b0, 0xffd0a0, 0xffe4a8, 0x2c2444, 0x508848, 0x709848, 0xb08c68, 0xa89c94, 0xffd870), sunrise, harbour},
        {"forest",  paletteOf(0x58a888, 0xa8dca0, 0xfcf8a0, 0x0c2428, 0x348440, 0x4c8c38, 0x9c7c4c, 0x788878, 0xf86848), deepWood, forest},
        {"cave",    paletteOf(0x141430, 0x34608c, 0x98d0f0, 0x0c0a20, 0x306860, 0x484868, 0x5c5878, 0x605c84, 0x48d8f8), cavern, cave},
        {"ruins",   paletteOf(0x302c68, 0xd890a0, 0xffd4a8, 0x201838, 0x447850, 0x547448, 0x8c7c70, 0x9890a0, 0x78e0f8), moonlight, ruins},
        {"snow",    paletteOf(0x5c90d0, 0xdce8f8, 0xfffcf0, 0x385088, 0x2c6c68, 0xdce8f8, 0xb8d0ec, 0x8494b0, 0x80e0ff), valley, snowfield},
        {"volcano", paletteOf(0x28101c, 0xc04c28, 0xffa860, 0x1c0810, 0x584830, 0x503434, 0x60443c, 0x5c4448, 0xff7418), fireMountains, volcano},
        {"desert",  paletteOf(0x4c98d8, 0xfce4b8, 0xfff4c8, 0x603440, 0x5c9850, 0xe0b46c, 0xd0a064, 0xc08058, 0x70e0ff), dunes, desert},
        {"swamp",   paletteOf(0x1c3844, 0x74a088, 0xd8f0b0, 0x0c1820, 0x447048, 0x486840, 0x6c6448, 0x748078, 0xb870f0), marsh, swamp},
        {"night",   paletteOf(0x0c1238, 0x40589c, 0xc8dcff, 0x080c24, 0x28585c, 0x305858, 0x646480, 0x606c90, 0x68e0ff), moonlight, nightRoad},
        {"arena",   paletteOf(0x4080d0, 0xf8e0c0, 0xfff0c0, 0x3c2430, 0x588840, 0xd0a868, 0xc49c68, 0xc0a480, 0xffb040), valley, arena}};
    // clang-format on
    return kThemes;
}

}  // namespace sample
