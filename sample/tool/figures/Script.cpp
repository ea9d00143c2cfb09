/*
 * Turns the sources into rows and the words of rows into values. readScript first sorts the lines
 * of all files into macros and the rest and expands the uses only afterwards, so a macro may be
 * used before its definition or from another file. The value functions take the row along so that
 * a bad word can be reported against it.
 */
#include "figures/Script.h"

#include <algorithm>
#include <charconv>

namespace sample::figures {
namespace {

constexpr int kDeepestUse = 8;

using Macros = std::map<std::string, std::vector<Line>>;

Line withArguments(Line line, const Row& use) {
    for (std::size_t at = 0; (at = line.text.find('$', at)) != std::string::npos;) {
        // Word 0 is "use" and word 1 the macro's name, so "$1" reads word 2.
        const std::string& argument = use.word(1 + static_cast<std::size_t>(line.text[at + 1] - '0'));
        line.text.replace(at, 2, argument);
        // Skipping the inserted text keeps a "$" inside an argument from being replaced in turn.
        at += argument.size();
    }
    return line;
}

void expand(const Line& line, const Macros& macros, int depth, std::vector<Row>& rows) {
    Row row(line);
    if (row.word(0) != "use") return rows.push_back(std::move(row));
    const auto macro = macros.find(row.word(1));
    if (macro == macros.end()) row.fail("\"" + row.word(1) + "\" is not defined");
    // Depth counts nested uses, not names: eight levels pass and a ninth fails, which also stops
    // macros that use each other.
    if (depth == kDeepestUse) row.fail("\"" + row.word(1) + "\" uses itself");
    for (const Line& inner : macro->second) expand(withArguments(inner, row), macros, depth + 1, rows);
}

Tint hexTint(const std::string& text, const Row& row) {
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, bits, 16).ptr != end || (text.size() != 6 && text.size() != 8))
        row.fail("\"" + text + "\" is not a colour");
    // Six digits get a full alpha: "336699" becomes 0x336699ff, which gives 0.2, 0.4, 0.6 and 1.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    const auto channel = [bits](int index) { return (bits >> (index * 8) & 0xff) / 255.0; };
    return {channel(3), channel(2), channel(1), channel(0)};
}

}  // namespace

int Figure::findJoint(std::string_view name) const {
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? kNoJoint : static_cast<int>(found - joints.begin());
}

std::vector<Row> readScript(const std::vector<fs::path>& files) {
    Names names;
    Macros macros;
    std::vector<Line> outside;
    for (const fs::path& file : files) {
        // Each file starts outside any macro, even if the one before lacks an "end".
        std::vector<Line>* into = &outside;
        for (const Line& line : readLines(file)) {
            if (line.text.starts_with("define ")) {
                const std::string name = Row(line).word(1);
                names.define(name, line.where);
                into = &macros[name];
            } else if (line.text == "end") {
                into = &outside;
            } else {
                into->push_back(line);
            }
        }
    }
    std::vector<Row> rows;
    for (const Line& line : outside) expand(line, macros, 0, rows);
    return rows;
}

Vec toVec(const std::string& text, const Row& row) {
    const std::vector<std::string> numbers = split(text, ',');
    if (numbers.size() > 2) row.fail("\"" + text + "\" is not a point");
    // A single number is both front and back, so "3" becomes 3,3.
    return {toNumber(numbers.front(), row.where), toNumber(numbers.back(), row.where)};
}

Vec vecOption(const Row& row, const std::string& key, Vec fallback) {
    return row.has(key) ? toVec(row.option(key), row) : fallback;
}

int intOption(const Row& row, const std::string& key, int fallback) {
    return static_cast<int>(row.number(key, fallback));
}

Tint toTint(std::string text, const Figure* figure, const Row& row) {
    // Marks are taken off from the end but applied from the left: "red+-" is lightened first and
    // then darkened.
    if (text.ends_with('+') || text.ends_with('-')) {
        const bool lighter = text.back() == '+';
        text.pop_back();
        const Tint tint = toTint(text, figure, row);
        return lighter ? tint.lighter(0.3) : tint.darker(0.24);
    }
    if (text == "ink") return kInk;
    // The figure's names go first, so a colour called "decade" is not read as hex digits.
    return figure && figure->colours.contains(text) ? figure->colours.at(text) : hexTint(text, row);
}

int toJoint(const std::string& name, const Figure& figure, const Row& row) {
    const int joint = figure.findJoint(name);
    if (joint == kNoJoint) row.fail("the figure has no joint \"" + name + "\"");
    return joint;
}

void readPose(const Row& row, std::size_t first, const Figure& figure, Pose& pose) {
    for (std::size_t i = first; i < row.words.size(); ++i) {
        const std::string& word = row.words[i];
        row.flag(word);
        const std::size_t sign = word.find_first_of("@*");
        if (sign == std::string::npos) {
            pose = lookUp(figure.poses, word, row);
            // The named pose has replaced all changes from earlier words. If it holds fewer joints
            // than the figure, the missing ones get defaults.
            pose.joints.resize(figure.joints.size());
        } else {
            JointPose& joint = pose.joints[toJoint(word.substr(0, sign), figure, row)];
            (word[sign] == '@' ? joint.shift : joint.scale) = toVec(word.substr(sign + 1), row);
        }
    }
    pose.face = row.option("face", pose.face);
    // Options are read after the words, so an angle wins over a named pose wherever it stands in
    // the row.
    for (const auto& [name, value] : row.options)
        if (name != "face" && name != "ease") pose.joints[toJoint(name, figure, row)].angle = row.number(name, 0);
}

}  // namespace sample::figures
