/*
 * Builds up one figure from its script rows, one row at a time. read picks a method by the row's
 * first word, and that method changes the figure or adds a shape to it. Rows depend on earlier
 * ones: joints must exist before they are named elsewhere, and an "on" row sets the joint, layer
 * and faces for the shapes that follow.
 */
#include "figures/FigureReader.h"

#include "figures/Script.h"

namespace sample::figures {
namespace {

/// Marks the word as understood and gives it.
const std::string& take(const Row& row, std::size_t index) {
    row.flag(row.word(index));
    return row.word(index);
}

Vec vecAt(const Row& row, std::size_t index) {
    return toVec(take(row, index), row);
}

/// The points from word `first` on; one that ends in "!" is a corner.
std::vector<Knot> knotsFrom(const Row& row, std::size_t first) {
    std::vector<Knot> knots;
    const bool sharp = row.flag("sharp");
    // Stops at the first word without a comma, so that words such as "flat" may follow the points.
    for (std::size_t i = first; i < row.words.size() && row.words[i].find(',') != std::string::npos; ++i) {
        const std::string& word = take(row, i);
        // "12,40!" gives a corner at 12,40. Without "!", find returns npos and substr keeps the
        // whole word.
        knots.push_back({toVec(word.substr(0, word.find('!')), row), sharp || word.ends_with('!')});
    }
    if (knots.size() < 2) row.fail("a curve needs at least two points");
    return knots;
}

}  // namespace

void FigureReader::read(const Row& row) {
    static constexpr std::pair<std::string_view, void (FigureReader::*)(const Row&)> kRows[] = {
        {"figure", &FigureReader::readMeasures}, {"colour", &FigureReader::readColour},
        {"joint", &FigureReader::readJoint},     {"on", &FigureReader::readOn},
        {"pose", &FigureReader::readNamedPose},  {"oval", &FigureReader::readOval},
        {"box", &FigureReader::readBox},         {"star", &FigureReader::readStar},
        {"shape", &FigureReader::readShape},     {"line", &FigureReader::readLine},
        {"rod", &FigureReader::readLine},        {"limb", &FigureReader::readLimb},
    };
    (this->*lookUp(kRows, row.word(0), row))(row);
    // Words 0 and 1 are read without being marked, so the check is given 2; later words are marked
    // through take or flag.
    row.checkAllUsed(2);
    figure_.key += row.key();
}

void FigureReader::readMeasures(const Row& row) {
    figure_.height = row.number("height", figure_.height);
    figure_.scale = row.number("scale", 1);
    figure_.headCentre = vecOption(row, "head", {2, 27});
    figure_.headRadius = row.number("radius", figure_.headRadius);
}

// A colour given again replaces the earlier one, but shapes already read keep their tint, since
// add stores the tint and not its name.
void FigureReader::readColour(const Row& row) {
    for (const auto& [name, value] : row.options) figure_.colours[name] = toTint(row.option(name), &figure_, row);
}

/// Naming a joint again changes it, which gives a shared skeleton other proportions.
void FigureReader::readJoint(const Row& row) {
    // The parent is set only when a joint is first named, and it must already exist. As new joints
    // go to the end, parents stay ahead of their children.
    if (figure_.findJoint(row.word(1)) == kNoJoint) {
        const int parent = row.has("in") ? toJoint(row.option("in"), figure_, row) : kNoJoint;
        figure_.joints.push_back({.name = row.word(1), .parent = parent});
    }
    Joint& joint = figure_.joints[figure_.findJoint(row.word(1))];
    // The present values serve as defaults, so a repeated joint changes only in what the row
    // names.
    joint.offset = vecOption(row, "at", joint.offset);
    joint.size = row.number("size", joint.size);
    joint.layer = intOption(row, "z", joint.layer);
    joint.sway = row.number("sway", joint.sway);
    joint.drag = row.number("drag", joint.drag);
    if (row.has("steady")) joint.steadyTo = toJoint(row.option("steady"), figure_, row);
}

void FigureReader::readOn(const Row& row) {
    blank_.joint = toJoint(row.word(1), figure_, row);
    // Without "z" the joint's layer at this moment is used; a later change to the joint does not
    // reach these shapes.
    blank_.layer = intOption(row, "z", figure_.joints[blank_.joint].layer);
    blank_.faces = row.has("when") ? split(row.option("when"), ',') : std::vector<std::string>{};
}

void FigureReader::readNamedPose(const Row& row) {
    // Joints that the row leaves out stay at rest. The pose has one entry for each joint read so
    // far.
    Pose pose = figure_.restingPose();
    readPose(row, 2, figure_, pose);
    figure_.poses[row.word(1)] = std::move(pose);
}

void FigureReader::readOval(const Row& row) {
    add(row, oval(vecAt(row, 2), vecAt(row, 3), row.number("turn", 0)));
}

void FigureReader::readBox(const Row& row) {
    add(row, roundedBox(vecAt(row, 2), vecAt(row, 3), row.number("round", 1)));
}

void FigureReader::readStar(const Row& row) {
    const Vec radii = vecAt(row, 3);
    add(row, star(vecAt(row, 2), intOption(row, "points", 5), radii.x, radii.y, row.number("turn", 0)));
}

void FigureReader::readShape(const Row& row) {
    add(row, closedCurve(knotsFrom(row, 2)));
}

void FigureReader::readLine(const Row& row) {
    const Vec widths = vecAt(row, 2);
    add(row, band(openCurve(knotsFrom(row, 3)), [widths](double t) { return std::lerp(widths.x, widths.y, t); }),
        row.word(0) == "rod" ? Finish::Solid : Finish::Flat);
}

void FigureReader::readLimb(const Row& row) {
    // The outline stays empty because the painter builds it anew for each pose from the two
    // joints.
    add(row, {}).limb = {toJoint(row.option("to"), figure_, row), row.number("length", 0), vecAt(row, 2),
                         row.number("bend", 1)};
}

Shape& FigureReader::add(const Row& row, Outline outline, Finish usual) {
    static constexpr std::pair<const char*, Finish> kFinishes[] = {
        {"flat", Finish::Flat}, {"inside", Finish::Inside}, {"glow", Finish::Glow}};
    // A shape refers to its joint by index, which would point at nothing in a figure without
    // joints.
    if (figure_.joints.empty()) row.fail("a shape needs a joint to lie on");
    Shape& shape = figure_.shapes.emplace_back(blank_);
    shape.outline = std::move(outline);
    shape.tint = toTint(row.word(1), &figure_, row);
    shape.finish = usual;
    // A finish named in the row overrides the usual one. If there are several, the last in the
    // table wins, so "flat inside" gives Inside.
    for (const auto& [word, finish] : kFinishes)
        if (row.flag(word)) shape.finish = finish;
    return shape;
}

}  // namespace sample::figures
