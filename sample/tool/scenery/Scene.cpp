/*
 * Paints the strokes that the parts of a landscape share and sets props into it. Random choices
 * draw on the scene's one sequence in call order, so an added draw changes what follows it. lineUp
 * and strew choose where props stand, and place runs each prop on a copy of the scene. That copy
 * has its own chance but still paints on the same canvas with the same palette, because the scene
 * holds both by reference.
 */
#include "scenery/Scene.h"

#include <cmath>

namespace sample {

Color Scene::tone(Color color, double light) const {
    if (light < 0) return color.mix(colors.shadow.alpha(color.a), std::min(-light, 1.0));
    // Brightening before mixing keeps lit colours from going chalky.
    const auto raised = [&](double channel) { return std::min(1.0, channel * (1 + 0.7 * light)); };
    // At light 0.5 a channel of 0.6 first rises to 0.6 * 1.35 = 0.81, and the mix then takes 0.25
    // as its share of the light.
    return Color{raised(color.r), raised(color.g), raised(color.b), color.a}.mix(colors.light.alpha(color.a),
                                                                                 0.5 * light);
}

Paint Scene::rounded(Color color, double left, double right) const {
    return Paint::linear(
        {left, 0}, {right, 0},
        {{0, color}, {0.2, tone(color, 0.35)}, {0.5, color}, {0.85, tone(color, -0.55)}, {1, tone(color, -0.4)}});
}

void Scene::solid(const Paint& paint) {
    canvas.stroke(colors.shadow.darker(0.3).alpha(0.75), 2).fill(paint);
}

void Scene::dab(Point from, Point to, double thickness, Color color) {
    const Point along = to - from;
    // The lower bound of 0.1 keeps a stroke that ends where it starts from dividing by zero.
    const Point across = Point{-along.y, along.x} * (thickness / std::max(std::hypot(along.x, along.y), 0.1));
    const Point middle = from + along * 0.45;
    canvas.start(from).curveTo(middle + across, to).curveTo(middle - across, from).fill(color);
}

std::vector<Point> Scene::jagged(Point from, Point to, double roughness, int depth) {
    if (depth == 0) return {from, to};
    const Point along = to - from;
    const Point middle = from + along * any(0.4, 0.6) + Point{-along.y, along.x} * any(-roughness, roughness);
    std::vector<Point> points = jagged(from, middle, roughness, depth - 1);
    const std::vector<Point> rest = jagged(middle, to, roughness, depth - 1);
    // The second half begins with the middle point that already ends the first, so it is skipped.
    // Depth 3 gives 9 points, with both ends exactly where they were asked for.
    points.insert(points.end(), rest.begin() + 1, rest.end());
    return points;
}

std::vector<Point> Scene::rolling(double y, double sway, double wavelength, double closeAt) {
    const double first = any(0, 9);
    const double second = any(0, 9);
    std::vector<Point> points;
    for (double x = -10; x < width + 20; x += 8) {
        const double turn = 2 * kPi * x / wavelength;
        points.push_back({x, y + sway * (0.65 * std::sin(turn + first) + 0.35 * std::sin(2.3 * turn + second))});
    }
    points.push_back({width + 20, closeAt});
    points.push_back({-10, closeAt});
    return points;
}

void place(Scene& scene, Prop prop, Point foot, double scale) {
    // Measured in the prop's own units: at scale 0.5 a prop is skipped once its foot lies more
    // than 130 outside the clip. A prop that reaches farther sideways would vanish while still
    // partly in view.
    constexpr double kWidestReach = 260;
    // A prop has its own chance, so that skipping one outside the picture changes no other.
    Scene own = scene;
    own.random = Random(static_cast<std::uint64_t>(scene.any(0, 1e15)));
    Point from;
    Point to;
    cairo_clip_extents(scene.canvas.cr(), &from.x, &from.y, &to.x, &to.y);
    if (foot.x + kWidestReach * scale < from.x || foot.x - kWidestReach * scale > to.x) return;
    scene.canvas.scoped([&] {
        cairo_translate(scene.canvas.cr(), foot.x, foot.y);
        cairo_scale(scene.canvas.cr(), scale, scale);
        prop(own);
    });
}

void lineUp(Scene& scene, const std::vector<Prop>& props, const Rank& rank) {
    // Disorder must stay below 1, or a step could stand still or go backwards. Size strays half as
    // far as spacing: 0.25 gives steps of 0.75 to 1.25 spacings, but scales of 0.875 to 1.125. The
    // list of props must not be empty, as turns are taken modulo its size.
    const auto stray = [&] { return 1 + scene.any(-rank.disorder, rank.disorder); };
    scene.veiled(scene.colors.haze.alpha(rank.haze), [&] {
        std::size_t next = 0;
        for (double x = rank.spacing * 0.35 * stray(); x < scene.width + rank.spacing / 2;
             x += rank.spacing * stray()) {
            const double y = rank.y + 10 * rank.scale * (stray() - 1);
            place(scene, props[next++ % props.size()], {x, y}, rank.scale * (1 + stray()) / 2);
        }
    });
}

void strew(Scene& scene, Prop prop, const Box& area, double spacing, double scale) {
    // Kept as a fraction so that i / count is a real share of the depth. It grows with i, so
    // nearer props are painted later and cover farther ones.
    const double count = area.w / spacing;
    for (int i = 0; i < count; ++i) {
        const Point foot = area.at(scene.any(0, 1), i / count);
        place(scene, prop, foot, scale * scene.nearness(foot.y) * scene.any(0.7, 1.2));
    }
}

}  // namespace sample
