// Packs pictures into one texture and describes them in a property list.
#pragma once

#include "core/Canvas.h"
#include "core/Pack.h"

namespace sample {

class Sheet {
public:
    /// With `trim`, clear margins take no room; the list still gives each frame's whole size.
    explicit Sheet(Where where, bool trim = false) : where_(std::move(where)), trim_(trim) {}

    /// The frame's key in the list is `name` + ".png".
    void add(std::string name, Canvas picture);
    /// Adds what is visible on `stage` as a frame whose whole size is `whole`, which the picture may overflow.
    void addCutOut(std::string name, const Canvas& stage, const Box& whole);

    struct Packed {
        Canvas texture;
        /// Where each picture lies, in the order they were added.
        std::vector<Box> places;
    };
    /// Fails when the pictures do not fit the largest texture that every phone takes.
    Packed pack() const;
    /// The property list, which names the texture `stem` + ".png".
    std::string list(const Packed& packed, const std::string& stem) const;

    /// The files `stem` + ".plist" and `stem` + ".png", in this order.
    Files files(const std::string& stem) const;

private:
    struct Frame {
        std::string name;
        Canvas picture;
        Box whole;
        Box kept;
    };

    Where where_;
    bool trim_;
    std::vector<Frame> frames_;
};

}  // namespace sample
