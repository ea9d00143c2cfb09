// Builds one figure from the rows that follow its "figure" row.
#pragma once

#include "figures/Cast.h"

namespace sample::figures {

class FigureReader {
public:
    explicit FigureReader(Figure& figure) : figure_(figure) {}

    void read(const Row& row);

private:
    void readMeasures(const Row& row);
    void readColour(const Row& row);
    void readJoint(const Row& row);
    void readOn(const Row& row);
    void readNamedPose(const Row& row);
    void readOval(const Row& row);
    void readBox(const Row& row);
    void readStar(const Row& row);
    void readShape(const Row& row);
    void readLine(const Row& row);
    void readLimb(const Row& row);
    Shape& add(const Row& row, Outline outline, Finish usual = Finish::Solid);

    Figure& figure_;
    /// Joint, layer and expressions of the shapes to come.
    Shape blank_;
};

}  // namespace sample::figures
