// Closed polygons: every shape of a figure or an effect is one, so that one routine can shade and ink them all.
#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

namespace sample::figures {

/// A point or a direction; y grows upward.
struct Vec {
    double x = 0;
    double y = 0;

    friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
    friend Vec operator*(Vec a, Vec b) { return {a.x * b.x, a.y * b.y}; }

    double length() const { return std::hypot(x, y); }
    Vec unit() const { return length() > 0 ? *this * (1 / length()) : Vec{1, 0}; }
    Vec normal() const { return {-y, x}; }
};

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The unit vector `degrees` counter-clockwise from "forward".
inline Vec heading(double degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

inline Vec turned(Vec point, double degrees) {
    const Vec axis = heading(degrees);
    return axis * point.x + axis.normal() * point.y;
}

inline Vec mix(Vec from, Vec to, double share) {
    return from + (to - from) * share;
}

using Outline = std::vector<Vec>;

/// A point that a curve passes through, smoothly unless it is a corner.
struct Knot {
    Vec at;
    bool corner = false;
};

Outline oval(Vec centre, Vec radii, double degrees = 0);
Outline roundedBox(Vec centre, Vec size, double radius);
Outline star(Vec centre, int points, double outer, double inner, double degrees = 0);
Outline closedCurve(std::span<const Knot> knots);
std::vector<Vec> openCurve(std::span<const Knot> knots);

/// A band with round ends along `spine`; `width` is asked for shares of the way from 0 to 1.
Outline band(std::span<const Vec> spine, const std::function<double(double)>& width);

}  // namespace sample::figures
