// What the ".fig" sources describe: jointed figures, and the reels of key-framed sequences in which they appear.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Source.h"
#include "figures/Brush.h"

namespace sample::figures {

inline constexpr int kNoJoint = -1;

struct Joint {
    std::string name;
    int parent = kNoJoint;
    Vec offset;
    double size = 1;
    int layer = 0;
    int steadyTo = kNoJoint;  ///< Its angle is measured against this joint instead of its parent.
    double sway = 0;          ///< Degrees by which it waves on its own, once per sequence.
    double drag = 0;          ///< How far it trails behind its parent's movement.
};

enum class Finish {
    Solid,   ///< Shaded, inked and part of the silhouette.
    Flat,    ///< Plain colour.
    Inside,  ///< Plain colour, masked by the last solid shape.
    Glow,
};

/// An arm, a leg or a string: it joins two joints and bends when they are closer than its length.
struct Limb {
    int to = kNoJoint;
    double length = 0;
    Vec widths;
    double bend = 1;
};

struct Shape {
    int joint = 0;
    int layer = 0;
    std::vector<std::string> faces;  ///< The expressions it belongs to; none means all.
    Outline outline;
    std::optional<Limb> limb;
    Tint tint;
    Finish finish = Finish::Solid;
};

struct JointPose {
    double angle = 0;
    Vec shift;
    Vec scale{1, 1};
};

struct Pose {
    std::vector<JointPose> joints;
    std::string face = "calm";
};

struct Figure {
    std::string key;  ///< Its rows, for the cache.
    double height = 100;
    double scale = 1;
    Vec headCentre;  ///< Relative to the joint "head".
    double headRadius = 36;
    std::vector<Joint> joints;  ///< Parents come before their children.
    std::vector<Shape> shapes;
    std::map<std::string, Tint> colours;
    std::map<std::string, Pose> poses;

    /// `kNoJoint` when there is none of that name.
    int findJoint(std::string_view name) const;
    Pose restingPose() const { return {std::vector<JointPose>(joints.size())}; }
};

enum class Ease { Smooth, Linear, In, Out };

struct Key {
    int frame = 0;
    Pose pose;
    Ease ease = Ease::Smooth;  ///< Of the way towards this key.
};

struct EffectCue;
using EffectPainter = void (*)(const Brush&, const EffectCue&, double progress);

/// One procedural effect, shown from frame `first` to frame `last`.
struct EffectCue {
    EffectPainter paint = nullptr;
    int first = 0;
    int last = 0;
    int joint = kNoJoint;
    bool behind = false;
    bool steady = false;  ///< It neither grows nor fades, so that it can loop.
    Vec at;
    Vec travel;
    Vec size{40, 40};
    Vec arc{0, 360};
    double angle = 0;
    double width = 10;
    int count = 8;
    int seed = 0;
    Tint tint;
    std::string text;
    const Figure* prop = nullptr;
};

/// Fires just before its frame is shown. The fields are the attributes of a package's "SubSequence".
struct FrameEvent {
    int frame = 0;
    int callbackId = 0;
    int effect = 0;
    Vec areaOrigin;
    Vec areaSize;
    std::string name;
    double time = 0;
    Vec from;
    Vec to;
    bool shake = false;
};

struct Sequence {
    std::string name;
    const Figure* figure = nullptr;
    int frames = 1;
    double delay = 0.05;
    bool loops = false;
    int passes = 0;  ///< How often a skill plays it.
    bool movable = false;
    int firstNumber = 0;
    Vec box;     ///< The size that its frames claim to have; what they show may overflow it.
    Vec origin;  ///< Where the ground point lies in that box, from its lower left corner.
    std::vector<Key> keys;
    std::vector<EffectCue> effects;
    std::vector<FrameEvent> events;
};

/// How a single picture shows its figure.
struct Framing {
    double zoom = 1;
    bool onHead = false;  ///< The anchor marks the centre of the head instead of the ground point.
    std::optional<Tint> medallion;
};

/// The sequences that share an atlas, a ".dt" package or a sprite sheet, or the one frame of a picture.
struct Reel {
    enum class Kind { Package, Sheet, Picture };

    std::string path;  ///< Without extension.
    Vec anchor;
    Kind kind = Kind::Package;
    Framing framing;
    bool listed = false;  ///< The picture catalogue knows the picture, or the sheet's frames.
    Where where;
    std::string key;  ///< Its rows and those of its figures, for the cache.
    std::vector<Sequence> sequences;
};

struct Cast {
    std::map<std::string, Figure, std::less<>> figures;
    std::vector<Reel> reels;
};

Cast readCast(const std::vector<fs::path>& files);

}  // namespace sample::figures
