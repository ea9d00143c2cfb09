// One picture of a manifest: its rows, and how they are painted.
#pragma once

#include "core/Canvas.h"
#include "core/Source.h"

namespace sample {

struct Picture {
    /// Each reads "name size style ..."; the first is the picture, the others are painted over it.
    std::vector<Row> layers;
    /// Its place in the range that its row names.
    int index = 0;
    int count = 1;

    const Row& row() const { return layers.front(); }
    const std::string& name() const { return row().word(0); }
    /// In pixels; a guess when the width follows from the words.
    int area() const;
    bool showsScenery() const;
    std::string key() const;
    Canvas paint() const;
};

/// The pictures of a row and its layers: one, or one for each value of the range in its name.
std::vector<Picture> expand(const std::vector<Row>& layers);

}  // namespace sample
