/*
 * Draws procedural effects such as slashes, fire, smoke, shards and lettering, with one painter
 * for each name in the table that findEffect searches. A painter keeps nothing between calls: it
 * works the picture out anew from the cue and a progress t. What looks random comes from scatter,
 * which hashes the cue's seed with a particle and a trait number, so a particle is found again in
 * the next frame. Small curves over t shape growth and fading, and helpers such as energy, fire
 * and puffs build up the layers of paint.
 */
#include "figures/Effects.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>

#include "figures/FigurePainter.h"

namespace sample::figures {
namespace {

/// A fixed number from 0 to 1 for one trait of one particle, so that particles keep their course over the frames.
double scatter(const EffectCue& cue, int particle, int trait) {
    // The factors keep seed, particle and trait apart. Trait 0 gives course its direction, so
    // painters that use course take other traits for length and size, or these would vary together
    // with the direction.
    auto bits = static_cast<std::uint32_t>(cue.seed * 7919 + particle * 104729 + trait * 1299709 + 12345);
    for (int round = 0; round < 2; ++round) bits = (bits ^ (bits >> 15)) * 0x2c1b3c6dU;
    return (bits >> 8) / static_cast<double>(1 << 24);
}

double spread(const EffectCue& cue, int particle, int trait) {
    return scatter(cue, particle, trait) * 2 - 1;
}
// Wraps a running value into 0 to 1, so that a particle leaving at one end comes back at the
// other: 1.25 gives 0.25.
double fraction(double value) {
    return value - std::floor(value);
}
double swell(double t) {
    return std::sin(std::numbers::pi * std::clamp(t, 0.0, 1.0));
}
// Fast at first, then slowing: t = 0.5 already gives about 0.82. Above 1 the base is negative and
// the power 2.5 gives NaN, hence the clamp in shards on its tripled t.
double rush(double t) {
    return 1 - std::pow(1 - t, 2.5);
}
double linger(double t) {
    return std::min(1.0, 2.2 * (1 - t));
}

/// Quickly in, slowly out; always 1 for a steady cue.
double presence(const EffectCue& cue, double t) {
    return cue.steady ? 1 : std::min(linger(t), 0.35 + 4 * t);
}

/// The direction of a particle: evenly over the cue's arc, with some jitter.
Vec course(const EffectCue& cue, int particle) {
    // Each particle has its own slot of the arc, and the jitter only moves it within that slot.
    // With 8 particles over 0 to 360, particle 2 lies between 90 and 135 degrees.
    return heading(std::lerp(cue.arc.x, cue.arc.y, (particle + scatter(cue, particle, 0)) / cue.count));
}

/// Energy is three nested layers: the colour, a lighter one and a white core. `shape` gets each one's share.
void energy(const Brush& brush, const Tint& tint, const std::function<Outline(double)>& shape) {
    brush.fill(shape(1), tint.faded(0.85));
    brush.fill(shape(0.62), tint.lighter(0.55));
    brush.fill(shape(0.3), kWhite.faded(tint.alpha));
}

Outline needle(Vec from, Vec to, double width) {
    const Vec side = (to - from).unit().normal() * (width / 2);
    // The widest point lies 70% of the way, so the needle is long and thin towards `from` and
    // blunt at `to`. Swapping the two turns it round.
    const Vec belly = mix(from, to, 0.7);
    return {from, belly + side, to, belly - side};
}

void slash(const Brush& brush, const EffectCue& cue, double t) {
    constexpr int kSteps = 28;
    // The visible part of the arc runs from tail to head. It covers 0 to 0.75 at t = 0, reaches
    // the end at t = 0.25, and is then eaten up from behind until 0.8 to 1 is left.
    const double tail = cue.steady ? 0 : std::max(0.0, t - 0.2);
    const double head = cue.steady ? 1 : std::min(1.0, 0.75 + t);
    const double spin = cue.steady ? -360 * t * cue.count : 0;
    const double width = cue.width * (cue.steady ? 1 : 1.15 - t) / cue.size.x;
    energy(brush, cue.tint.faded(cue.steady ? 1 : linger(t)), [&](double share) {
        Outline edge(2 * (kSteps + 1));
        for (int i = 0; i <= kSteps; ++i) {
            const double along = static_cast<double>(i) / kSteps;
            const Vec rim = heading(spin + std::lerp(cue.arc.x, cue.arc.y, std::lerp(tail, head, along))) * cue.size;
            // The outer edge fills the list from the front and the inner edge from the back, so
            // the points run once round the blade. With 28 steps there are 58 points, and step 0
            // sets numbers 0 and 57.
            edge[i] = rim;
            edge[edge.size() - 1 - i] = rim * (1 - width * share * swell(along * along));
        }
        return edge;
    });
}

void burst(const Brush& brush, const EffectCue& cue, double t) {
    const double grown = 0.45 + 0.55 * rush(t);
    // The rays stay joined at the centre until t = 0.3, then open from the inside, up to 63% of
    // their length at t = 1.
    const double hollow = std::max(0.0, t - 0.3) * 0.9;
    for (int i = 0; i < cue.count; ++i) {
        const Vec ray = course(cue, i) * cue.size * (grown * (i % 2 == 0 ? 1 : 0.62));
        energy(brush, cue.tint, [&](double share) { return needle(ray, ray * hollow, cue.width * share * (1.2 - t)); });
    }
    if (t < 0.5) brush.glow({}, cue.size * (0.6 * grown), cue.tint.lighter(0.85));
}

void ring(const Brush& brush, const EffectCue& cue, double t) {
    const Vec radii = cue.size * (cue.steady ? 1 : 0.2 + 0.8 * rush(t));
    // The width becomes a share of the radius, because the hole is the rim scaled down. The cap of
    // 0.9 leaves a hole even when a young ring is smaller than its band.
    const double thickness = std::min(0.9, cue.width * (cue.steady ? 1 : 1.1 - t) / radii.x);
    const double opacity = cue.steady ? 1 : linger(t);
    brush.fillAround(oval({}, radii), oval({}, radii * (1 - thickness)), cue.tint.faded(0.75 * opacity));
    brush.fillAround(oval({}, radii), oval({}, radii * (1 - thickness * 0.4)), cue.tint.lighter(0.75).faded(opacity));
}

void glow(const Brush& brush, const EffectCue& cue, double t) {
    const Vec radii = cue.size * (cue.steady ? 0.9 + 0.1 * swell(t) : 0.4 + 0.6 * swell(t));
    brush.glow({}, radii, cue.tint.faded(0.8));
    brush.glow({}, radii * 0.45, cue.tint.lighter(0.85));
}

// `distance` scales how far out the sparks are, `strength` how long and thick they are. Out and
// thinning makes sparks; in and thickening makes gather.
void flyingSparks(const Brush& brush, const EffectCue& cue, double distance, double strength) {
    for (int i = 0; i < cue.count; ++i) {
        const Vec tip = course(cue, i) * cue.size * (distance * (0.55 + 0.45 * scatter(cue, i, 1)));
        const Vec trail = tip.unit() * (cue.width * 2.2 * strength);
        energy(brush, cue.tint,
               [&](double share) { return needle(tip - trail, tip, cue.width * 0.7 * share * strength); });
    }
}

void sparks(const Brush& brush, const EffectCue& cue, double t) {
    flyingSparks(brush, cue, rush(t), 1.1 - t);
}
void gather(const Brush& brush, const EffectCue& cue, double t) {
    flyingSparks(brush, cue, 1.1 - t, 0.4 + t * 0.6);
}

// `share` scales only the radii, so that blast can lay smaller copies over the same centres. A
// puff swells until t is about 0.38, then shrinks, and rises by up to one cue width.
std::vector<Outline> puffs(const EffectCue& cue, double t, double share) {
    std::vector<Outline> all;
    for (int i = 0; i < cue.count; ++i) {
        const Vec centre = course(cue, i) * cue.size * (rush(t) * (0.35 + 0.65 * scatter(cue, i, 1)));
        const double radius = cue.width * share * (0.6 + 0.5 * scatter(cue, i, 2)) * swell(0.2 + 0.78 * t);
        all.push_back(oval(centre + Vec{0, cue.width * t * t}, {radius, radius}));
    }
    return all;
}

void smoke(const Brush& brush, const EffectCue& cue, double t) {
    const std::vector<Outline> cloud = puffs(cue, t, 1);
    // The whole cloud is outlined before any of it is shaded, which leaves ink only around the
    // outside. In a single loop, outlines would cut across neighbouring puffs.
    for (const Outline& puff : cloud) brush.stroke(puff, cue.tint.darker(0.55), 2);
    for (const Outline& puff : cloud) brush.shade(puff, cue.tint);
}

/// Fire is layered from a dark rim to a pale heart; `paint` gets each layer's share of the size and its colour.
void fire(const Tint& tint, const std::function<void(double, const Tint&)>& paint) {
    const Tint hot = tint.red > tint.blue && tint.red > tint.green ? Tint{1, 0.85, 0.2} : tint.lighter(0.55);
    paint(1.1, tint.darker(0.3));
    paint(0.96, tint);
    paint(0.68, hot);
    paint(0.36, hot.lighter(0.8));
}

void blast(const Brush& brush, const EffectCue& cue, double t) {
    brush.glow({}, cue.size * 1.3, cue.tint.faded(0.7 * (1 - t)));
    fire(cue.tint, [&](double share, const Tint& tint) {
        // Only the two inner layers cool. The one of 0.68 shrinks from 0.85 at t = 0 to 0.17 at t
        // = 1, while the outer two keep their share, so the fireball darkens.
        const double cooled = share < 0.9 ? share * (1.25 - t) : share;
        for (const Outline& puff : puffs(cue, t, cooled)) brush.fill(puff, tint);
    });
}

/// Tongues stream from the origin along +x. `girth` gives their radius over the way.
void stream(const Brush& brush, const EffectCue& cue, double t, double (*girth)(double)) {
    constexpr int kTongues = 16;
    const double strength = presence(cue, t);
    // fire calls back once per layer, so the tongues of one layer are all painted before the next,
    // and no dark rim covers a neighbour's pale heart.
    fire(cue.tint, [&](double share, const Tint& tint) {
        for (int i = 0; i < kTongues; ++i) {
            // Evenly spaced tongues move count / 8 lengths over the run. With count 8, each
            // travels one whole length and returns to its own place, which lets a steady stream
            // loop.
            const double way = fraction(static_cast<double>(i) / kTongues + t * cue.count / 8);
            const double radius = cue.size.y * girth(way) * share * strength;
            const Vec centre{cue.size.x * way * strength * (0.7 + 0.3 * std::min(share, 1.0)),
                             spread(cue, i, 0) * cue.size.y * 0.55 * way};
            brush.fill(oval(centre, {radius * 1.2, radius}), tint);
        }
    });
}

void flame(const Brush& brush, const EffectCue& cue, double t) {
    brush.glow({}, Vec{cue.size.y, cue.size.y} * (2 * presence(cue, t)), cue.tint.faded(0.5));
    stream(brush, cue, t, [](double way) { return 1 - 0.92 * way; });
}

void breath(const Brush& brush, const EffectCue& cue, double t) {
    stream(brush, cue, t, [](double way) { return 0.2 + 0.8 * swell(way * way); });
}

void bolt(const Brush& brush, const EffectCue& cue, double t) {
    // The trait changes 16 times over the run. At each change the bolt jumps to a new zigzag, and
    // it keeps that path in between.
    const int flicker = static_cast<int>(t * 16) + 1;
    std::vector<Vec> spine{{}};
    for (int i = 1; i <= cue.count; ++i)
        spine.push_back({(i % 2 == 0 ? 1 : -1) * cue.size.x * scatter(cue, i, flicker), cue.size.y * i / cue.count});
    brush.glow({0, 10}, {cue.width * 4, cue.width * 3}, cue.tint.faded(linger(t)));
    energy(brush, cue.tint, [&](double share) {
        return band(spine, [&](double way) { return cue.width * share * (1.25 - t) * std::min(1.0, 4 * (1 - way)); });
    });
}

void pillar(const Brush& brush, const EffectCue& cue, double t) {
    const double half = cue.size.x * presence(cue, t);
    for (const double share : {1.0, 0.6, 0.28}) {
        const Knot foot[] = {{{-half * share, cue.size.y}, true},
                             {{-half * share, 0}, true},
                             {{0, -half * share * 0.3}},
                             {{half * share, 0}, true},
                             {{half * share, cue.size.y}, true}};
        brush.within(closedCurve(foot), [&] {
            brush.glow({}, {half * 3, cue.size.y}, cue.tint.lighter(1 - share).faded(0.7));
        });
    }
}

/// Shards break out of the ground along the cue's arc, leaning outward.
void shards(const Brush& brush, const EffectCue& cue, double t) {
    for (int i = 0; i < cue.count; ++i) {
        const Vec direction = course(cue, i);
        const double height =
            cue.size.y * (0.6 + 0.4 * scatter(cue, i, 1)) * std::min(linger(t) * 1.2, rush(std::min(1.0, t * 3)));
        const double half = cue.width * (0.4 + 0.2 * scatter(cue, i, 2)) * std::min(1.0, linger(t) + 0.4);
        // The ring of shards is flattened to 0.26 of its width to lie on the ground. The angle has
        // the opposite sign of x, so that both sides lean outward, by up to 24 degrees.
        brush.placed(direction * Vec{cue.size.x, cue.size.x * 0.26}, -direction.x * 24, {1, 1}, [&] {
            const Outline shard{{-half * 0.8, 0},     {-half, height * 0.5}, {0, height},
                                {half, height * 0.6}, {half * 0.8, 0},       {0, -4}};
            brush.solid(shard, cue.tint);
            brush.fill({{0, height - 2}, {half * 0.85, height * 0.6}, {half * 0.2, 0}}, cue.tint.lighter(0.5));
        });
    }
}

void rubble(const Brush& brush, const EffectCue& cue, double t) {
    for (int i = 0; i < cue.count; ++i) {
        const Vec at{cue.size.x * spread(cue, i, 0) * t,
                     cue.size.y * (0.4 + 0.6 * scatter(cue, i, 1)) * swell(t * 0.9)};
        const double radius = cue.width * (0.5 + 0.5 * scatter(cue, i, 2)) * std::min(1.0, linger(t) + 0.3);
        brush.solid(star(at, 3, radius, radius * 0.72, 400 * t * spread(cue, i, 3)), cue.tint);
    }
}

void streaks(const Brush& brush, const EffectCue& cue, double t) {
    for (int i = 0; i < cue.count; ++i) {
        // Each streak crosses twice in a run, towards -x, from a starting place of its own. swell
        // brings its width to 0 at both ends, which hides the jump back.
        const double way = fraction(scatter(cue, i, 0) + t * 2);
        const Vec head{-cue.size.x * way * 0.6, cue.size.y * ((i + 0.5) / cue.count * 2 - 1)};
        brush.fill(needle(head - Vec{cue.size.x * 0.5, 0}, head, cue.width * swell(way)),
                   cue.tint.faded(0.85 * presence(cue, t)));
    }
}

/// A magic circle, laid flat by the ratio of its radii. A steady one turns by one point, so that it loops.
void runes(const Brush& brush, const EffectCue& cue, double t) {
    const double strength = presence(cue, t);
    const double turn = 360.0 / cue.count * t;
    const double radius = cue.size.x * (0.6 + 0.4 * strength);
    const Tint line = cue.tint.lighter(0.45).faded(strength);
    brush.placed({}, 0, {1, cue.size.y / cue.size.x}, [&] {
        brush.fill(oval({}, {radius, radius}), cue.tint.faded(0.3 * strength));
        brush.stroke(oval({}, {radius, radius}), cue.tint.faded(strength), 7);
        brush.stroke(oval({}, {radius, radius}), line, 3);
        brush.stroke(oval({}, Vec{radius, radius} * 0.76), line, 2.5);
        brush.stroke(star({}, cue.count, radius * 0.76, radius * 0.42, turn), line, 2.5);
        // The marks lie half a star point apart and turn against the star. Over the run they move
        // on by two places, so their pattern repeats as well.
        for (int i = 0; i < cue.count * 2; ++i)
            brush.fill(star(heading(180.0 * i / cue.count - turn) * (radius * 0.88), 2, radius * 0.07, radius * 0.05),
                       line);
    });
}

void twinkle(const Brush& brush, Vec at, double radius, const Tint& tint) {
    brush.glow(at, Vec{radius, radius} * 1.2, tint.faded(0.7));
    brush.fill(star(at, 4, radius, radius * 0.28), tint.lighter(0.7));
}

void motes(const Brush& brush, const EffectCue& cue, double t) {
    for (int i = 0; i < cue.count; ++i) {
        // A steady cue lifts each mote by one whole height, back to where it started. The wrap is
        // hidden because the radius is 0 at both ends.
        const double way = fraction(static_cast<double>(i) / cue.count + t * (cue.steady ? 1 : 0.6));
        twinkle(brush, {cue.size.x * spread(cue, i, 0), cue.size.y * way}, cue.width * swell(way) * presence(cue, t),
                cue.tint);
    }
}

void orbit(const Brush& brush, const EffectCue& cue, double t) {
    // Over the run each light moves on to the next one's place, so the picture repeats. Echoes are
    // counted down so that the full light is painted last, over a tail that falls back by 7
    // degrees and shrinks by 22% per step.
    for (int i = 0; i < cue.count; ++i)
        for (int echo = 3; echo >= 0; --echo)
            twinkle(brush, heading(360 * (i + t) / cue.count - echo * 7) * cue.size, cue.width * (1 - echo * 0.22),
                    cue.tint);
}

void vortex(const Brush& brush, const EffectCue& cue, double t) {
    constexpr int kSteps = 16;
    const Vec radii = cue.size * (cue.steady ? 1 : rush(t));
    brush.glow({}, radii * 1.4, cue.tint);
    brush.fill(oval({}, radii), cue.tint.darker(0.55).faded(0.92));
    // In this scale 100 stands for the rim, so the arms can wind from 8 to 98 whatever the cue's
    // size, and flatten with the hole.
    brush.placed({}, 0, radii * 0.01, [&] {
        for (int arm = 0; arm < cue.count; ++arm) {
            std::vector<Vec> spine;
            for (int i = 0; i <= kSteps; ++i)
                spine.push_back(heading(360 * (arm + t) / cue.count - i * 13) * (8 + 90.0 * i / kSteps));
            brush.fill(band(spine, [](double way) { return 24 * swell(way); }), cue.tint);
            brush.fill(band(spine, [](double way) { return 9 * swell(way); }), cue.tint.lighter(0.65));
        }
    });
    brush.glow({}, radii * 0.5, kWhite);
    brush.stroke(oval({}, radii), cue.tint, 7);
    brush.stroke(oval({}, radii), cue.tint.lighter(0.8), 3);
}

// Needs `cue.prop` to be set. The progress is ignored: any movement comes from where the caller
// places the brush.
void prop(const Brush& brush, const EffectCue& cue, double) {
    paintFigure(brush, *cue.prop, cue.prop->restingPose());
}

/// Props fall steeply on a patch of ground, one after another.
void rain(const Brush& brush, const EffectCue& cue, double t) {
    constexpr double kSlope = -70;
    for (int i = 0; i < cue.count; ++i) {
        // Each prop has its own clock, which starts at 0.72 * i / count and runs for 0.28 of the
        // time. With count 8, prop 4 is shown from t = 0.36 to 0.64.
        const double age = (t - 0.72 * i / cue.count) / 0.28;
        if (age < 0 || age > 1) continue;
        const Vec target{cue.size.x * spread(cue, i, 0), 24 * spread(cue, i, 1)};
        // The fall takes the first 60% of the age. After that the height is 0, and the prop stays
        // stuck in the ground while the ring spreads.
        const double height = cue.size.y * std::max(0.0, 1 - age / 0.6);
        const Vec at = target - heading(kSlope) * (height + 20);
        if (height > 0)
            brush.fill(needle(at - heading(kSlope) * 90, at, 8), cue.tint.faded(0.7));
        else
            brush.placed(target, 0, {1, 1}, [&] { ring(brush, {.size = {26, 9}, .tint = cue.tint}, age * 0.8); });
        brush.placed(at, kSlope, {1, 1}, [&] { prop(brush, cue, t); });
    }
}

/// Outlined words, `width` high. They pop in, or bob when steady.
void words(const Brush& brush, const EffectCue& cue, double t) {
    // Full size comes at about t = 0.23, the overshoot peaks at 1.25 at t = 0.25, and the words
    // settle at 1 from t = 0.5 on.
    const double pop = cue.steady ? 1 : std::min(1.0, 0.3 + t * 3) + 0.25 * swell(t * 2);
    // The negative y scale sets the text upright, because the brush has y upward while Pango lays
    // out text downward.
    brush.placed({0, cue.steady ? 4 * swell(t) : 0}, 0, {pop, -pop}, [&] {
        cairo_t* cairo = brush.cairo();
        PangoLayout* layout = pango_cairo_create_layout(cairo);
        PangoFontDescription* font = pango_font_description_from_string("Liberation Sans Bold Italic");
        pango_font_description_set_absolute_size(font, cue.width * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_layout_set_text(layout, cue.text.c_str(), -1);
        int width = 0;
        int height = 0;
        pango_layout_get_pixel_size(layout, &width, &height);
        cairo_move_to(cairo, -width / 2.0, -height / 2.0);
        pango_cairo_layout_path(cairo, layout);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // cairo centres a stroke on its path, so the wide ink goes first and the narrower colour
        // over it. Preserving the path lets both strokes and the fill share it; the fill then
        // clears it.
        for (const auto& [tint, share] : {std::pair{kInk, 0.26}, {cue.tint.darker(0.3), 0.1}}) {
            cairo_set_source_rgb(cairo, tint.red, tint.green, tint.blue);
            cairo_set_line_width(cairo, cue.width * share);
            cairo_stroke_preserve(cairo);
        }
        const Tint face = cue.tint.lighter(0.4);
        cairo_set_source_rgb(cairo, face.red, face.green, face.blue);
        cairo_fill(cairo);
        pango_font_description_free(font);
        g_object_unref(layout);
    });
}

// A painter can be cued only when it has a row here. The search compares names one by one, so the
// rows need no order.
constexpr std::pair<std::string_view, EffectPainter> kEffects[] = {
    {"blast", blast},   {"bolt", bolt},   {"breath", breath}, {"burst", burst},   {"flame", flame},
    {"gather", gather}, {"glow", glow},   {"motes", motes},   {"orbit", orbit},   {"pillar", pillar},
    {"prop", prop},     {"rain", rain},   {"ring", ring},     {"rubble", rubble}, {"runes", runes},
    {"shards", shards}, {"slash", slash}, {"smoke", smoke},   {"sparks", sparks}, {"streaks", streaks},
    {"vortex", vortex}, {"words", words},
};

}  // namespace

EffectPainter findEffect(std::string_view name) {
    const auto* found = std::ranges::find(kEffects, name, &std::pair<std::string_view, EffectPainter>::first);
    return found == std::end(kEffects) ? nullptr : found->second;
}

}  // namespace sample::figures
