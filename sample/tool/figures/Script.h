// The rows of the ".fig" sources with their macros expanded, and the values that such rows hold.
#pragma once

#include "figures/Cast.h"

namespace sample::figures {

/// The rows between "define NAME" and "end" replace each "use NAME a b", in any file; "$1" and "$2" become a and b.
std::vector<Row> readScript(const std::vector<fs::path>& files);

/// "x,y", or one number for both.
Vec toVec(const std::string& text, const Row& row);
Vec vecOption(const Row& row, const std::string& key, Vec fallback = {});
int intOption(const Row& row, const std::string& key, int fallback = 0);

/// One of the figure's colours or "rrggbb[aa]"; each trailing "+" lightens it and each "-" darkens it.
Tint toTint(std::string text, const Figure* figure, const Row& row);
int toJoint(const std::string& name, const Figure& figure, const Row& row);

/// Changes `pose` by the row from word `first` on: a pose's name, "joint=angle", "joint@x,y", "joint*scale", "face=".
void readPose(const Row& row, std::size_t first, const Figure& figure, Pose& pose);

/// What `name` stands for in a table of (name, value) pairs.
template <typename Table>
auto lookUp(const Table& table, const std::string& name, const Row& row) {
    for (const auto& [key, value] : table)
        if (key == name) return value;
    row.fail("\"" + name + "\" means nothing here");
}

}  // namespace sample::figures
