/*
 * Turns script rows into a Cast of figures and reels. readCast goes over the rows twice: first it
 * feeds the figures to a FigureReader and sets the other rows aside, then a ReelReader for each
 * reel reads those. Rows act on what came before them: a key, effect or event belongs to the
 * latest sequence, and a sequence starts from what its reel's row set. A faulty row stops the
 * reading with its place.
 */
#include "figures/Cast.h"

#include <algorithm>

#include "figures/Effects.h"
#include "figures/FigureReader.h"
#include "figures/Script.h"

namespace sample::figures {
namespace {

/// The game tests hits against a box of this size that stands on the victim's ground point.
constexpr double kVictimSize = 80;
/// How far above or below the attacker's line a victim may stand, unless the event says otherwise.
constexpr double kUsualDepth = 55;
// This limits sequence and event names and counts bytes, so a letter outside ASCII takes more than
// one.
constexpr std::size_t kLongestName = 15;
// The error text in readSequence states this limit too and has to change with it.
constexpr int kMostFrames = 256;

// It has no word in kEvents, so a script gets it only through the flag "ends" of a sequence.
constexpr int kEndEvent = 1;
constexpr std::pair<std::string_view, int> kEvents[] = {
    {"hit", 2},   {"move", 3},    {"bind", 4},     {"show", 5},   {"hide", 6},  {"finisher", 20}, {"wave", 40},
    {"shot", 41}, {"summon", 42}, {"dismiss", 43}, {"sound", 50}, {"zoom", 60}, {"pace", 100},
};
/// What a hit does to its victim. On a move or a shot, any value but 0 means an even speed.
constexpr std::pair<std::string_view, int> kEventEffects[] = {{"none", 0},  {"back", 1}, {"fly", 2},
                                                              {"float", 3}, {"down", 4}, {"even", 1}};
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"smooth", Ease::Smooth}, {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}};

// opensReel uses this table as well, so a word added here also starts a new reel.
constexpr std::pair<std::string_view, Reel::Kind> kReelKinds[] = {
    {"package", Reel::Kind::Package}, {"sheet", Reel::Kind::Sheet}, {"picture", Reel::Kind::Picture}};

bool opensReel(const Row& row) {
    return std::ranges::any_of(kReelKinds, [&](const auto& kind) { return kind.first == row.word(0); });
}

/// Builds one reel from the row that opens it and those that follow.
class ReelReader {
public:
    ReelReader(const Cast& cast, Reel& reel) : cast_(cast), reel_(reel) {}

    void read(const Row& row) {
        const std::string& kind = row.word(0);
        if (opensReel(row))
            readReel(row);
        else if (kind == "sequence")
            readSequence(row);
        else if (reel_.sequences.empty())
            row.fail("a sequence must come first");
        else if (kind == "key")
            readKey(row, reel_.sequences.back());
        else if (kind == "fx")
            readEffect(row, reel_.sequences.back());
        else
            readEvents(row, reel_.sequences.back());
        // This comes after the row's own reader, which marks options and flags as used by asking
        // for them. An effect has a third fixed word, its span of frames, so its flags start one
        // later.
        row.checkAllUsed(kind == "fx" ? 3 : 2);
        // The rows enter the key in reading order, next to the keys of the figures they name.
        reel_.key += row.key();
    }

private:
    // The result points into the cast's figures, so these must outlive it. Adding the figure's key
    // to the reel's makes a change in the figure reach each reel that names it.
    const Figure* figureOption(const Row& row, const Figure* fallback) {
        if (!row.has("figure")) return fallback;
        const auto found = cast_.figures.find(row.option("figure"));
        if (found == cast_.figures.end()) row.fail("there is no figure \"" + row.option("figure") + "\"");
        reel_.key += found->second.key;
        return &found->second;
    }

    static int toFrame(const std::string& text, const Sequence& sequence, const Row& row) {
        const int frame = static_cast<int>(toNumber(text, row.where));
        // The number of frames itself is allowed, as the moment after the last frame: with 10
        // frames, 0 to 10 pass.
        if (frame < 0 || frame > sequence.frames) row.fail("the sequence has no frame " + text);
        return frame;
    }

    void readReel(const Row& row) {
        reel_.where = row.where;
        reel_.path = row.word(1);
        reel_.kind = lookUp(kReelKinds, row.word(0), row);
        reel_.listed = row.flag("listed");
        // The figure comes first because its height is the default height of the box.
        blank_.figure = figureOption(row, nullptr);
        blank_.box = vecOption(row, "box", {kVictimSize, blank_.figure ? blank_.figure->height : kVictimSize});
        // A box of 80 by 120 with the default anchor has its origin at 40, 0.
        blank_.origin = blank_.box * vecOption(row, "anchor", {0.5, 0});
        reel_.anchor = {blank_.origin.x / blank_.box.x, blank_.origin.y / blank_.box.y};
        if (reel_.kind == Reel::Kind::Picture) readFraming(row);
    }

    void readFraming(const Row& row) {
        if (!blank_.figure) row.fail("a picture needs a figure");
        Framing& framing = reel_.framing;
        framing.onHead = row.has("head");
        const double headRadius = blank_.figure->headRadius * blank_.figure->scale;
        // "head" asks for a head radius in the picture: a figure with radius 20 at scale 1.5 and
        // head=60 gets zoom 2. "zoom" is not asked for then, so a row with both fails in
        // checkAllUsed.
        framing.zoom = framing.onHead ? row.number("head", 0) / headRadius : row.number("zoom", 1);
        if (row.has("medallion")) framing.medallion = toTint(row.option("medallion"), blank_.figure, row);
        // A picture gets its single sequence here, so its keys and effects need no sequence row.
        reel_.sequences.push_back(blank_);
    }

    void readSequence(const Row& row) {
        Sequence& sequence = reel_.sequences.emplace_back(blank_);
        sequence.name = row.word(1);
        sequence.figure = figureOption(row, blank_.figure);
        sequence.frames = intOption(row, "frames", 1);
        sequence.delay = row.number("delay", sequence.delay);
        sequence.passes = intOption(row, "passes");
        // More than one pass implies looping, even without the flag.
        sequence.loops = row.flag("loops") || sequence.passes > 1;
        sequence.movable = row.flag("movable");
        sequence.firstNumber = intOption(row, "first");
        // A missile's node flies at the height of its hit area; its picture is measured from the ground all the same.
        if (row.flag("missile")) sequence.origin.y -= kVictimSize - kUsualDepth;
        // The end event stands one past the last frame, so the whole sequence is shown before it.
        // It needs the number of frames read above.
        if (row.flag("ends")) sequence.events.push_back({.frame = sequence.frames, .callbackId = kEndEvent});
        if (sequence.name.size() > kLongestName) row.fail("the name is too long");
        if (sequence.frames < 1 || sequence.frames > kMostFrames) row.fail("a sequence has 1 to 256 frames");
    }

    static void readKey(const Row& row, Sequence& sequence) {
        if (!sequence.figure) row.fail("the sequence has no figure to pose");
        // A pose continues from the key before, or from the resting pose for the first key, so a
        // row states only what changes.
        Key key{toFrame(row.word(1), sequence, row),
                sequence.keys.empty() ? sequence.figure->restingPose() : sequence.keys.back().pose,
                lookUp(kEases, row.option("ease", "smooth"), row)};
        // Two keys in the same frame fail as well.
        if (!sequence.keys.empty() && key.frame <= sequence.keys.back().frame) row.fail("keys go in frame order");
        readPose(row, 2, *sequence.figure, key.pose);
        sequence.keys.push_back(std::move(key));
    }

    void readEffect(const Row& row, Sequence& sequence) {
        EffectCue cue;
        cue.paint = findEffect(row.word(1));
        if (!cue.paint) row.fail("there is no effect \"" + row.word(1) + "\"");
        const std::vector<std::string> span = split(row.word(2), '-');
        const bool always = row.word(2) == "all";
        // "3-7" gives frames 3 and 7. A single "5" splits into one part, which is both front and
        // back. "all" is not a number, so it must not reach toFrame.
        cue.first = always ? 0 : toFrame(span.front(), sequence, row);
        cue.last = always ? sequence.frames - 1 : toFrame(span.back(), sequence, row);
        // readKey accepts no key without a figure, so a key here also proves that the figure
        // dereferenced in the next line exists.
        if (row.has("on") && sequence.keys.empty()) row.fail("an effect on a joint needs a key before it");
        if (row.has("on")) cue.joint = toJoint(row.option("on"), *sequence.figure, row);
        cue.behind = row.flag("behind");
        cue.steady = row.flag("steady");
        cue.at = vecOption(row, "at");
        cue.travel = vecOption(row, "travel");
        cue.size = vecOption(row, "size", cue.size);
        cue.arc = vecOption(row, "arc", cue.arc);
        cue.angle = row.number("turn", 0);
        cue.width = row.number("width", cue.width);
        cue.count = intOption(row, "count", cue.count);
        // The seed is the number of effects before this one, so equal rows in a sequence get
        // different seeds and each build gets the same ones. A row inserted earlier shifts the
        // seeds after it.
        cue.seed = static_cast<int>(sequence.effects.size());
        cue.tint = toTint(row.option("colour", "ffffff"), sequence.figure, row);
        cue.text = row.text();
        // Here "figure" names a prop to paint. The sequence's own figure is no fallback, so the
        // result may be null.
        cue.prop = figureOption(row, nullptr);
        if (!cue.prop && (row.word(1) == "prop" || row.word(1) == "rain")) row.fail("this effect needs a figure");
        sequence.effects.push_back(std::move(cue));
    }

    static void readEvents(const Row& row, Sequence& sequence) {
        FrameEvent event;
        event.callbackId = lookUp(kEvents, row.word(0), row);
        event.effect = lookUp(kEventEffects, row.option("effect", "none"), row);
        if (row.has("reach")) {
            const Vec reach = vecOption(row, "reach");
            const double depth = row.number("depth", kUsualDepth);
            // With depth 55 the area reaches from 25 to 55 in height. A victim's box, 80 high from
            // its ground point, overlaps that just when the point is less than 55 above or below
            // the attacker's line. A reach from -20 to 100 gives the area a width of 120.
            event.areaOrigin = {reach.x, kVictimSize - depth};
            event.areaSize = {reach.y - reach.x, 2 * depth - kVictimSize};
        }
        event.name = row.option("name");
        event.time = row.number("time", 0);
        // This height of 25 is also what a missile sequence takes off its origin.
        if (row.has("from")) event.from = {row.number("from", 0), kVictimSize - kUsualDepth};
        event.to = {row.number("by", 0), 0};
        // The game skips a move without any positive coordinate, and does not look at this one otherwise.
        if (event.to.x < 0) event.from.x = 1;
        event.shake = row.flag("shake");
        if (event.name.size() > kLongestName) row.fail("the name is too long");
        // A row may list several frames: "3,6,9" adds the same event three times.
        for (const std::string& frame : split(row.word(1), ',')) {
            event.frame = toFrame(frame, sequence, row);
            // Ahead of the end event even in the same frame, and otherwise in the order of the rows.
            const auto later = std::ranges::find_if(sequence.events, [&](const FrameEvent& other) {
                return other.frame > event.frame || other.callbackId == kEndEvent;
            });
            // With events at 3 and 8 and the end at 10, a new one at 8 goes behind the old one,
            // and a new one at 10 goes before the end. Writing the ranges between events relies on
            // this order.
            sequence.events.insert(later, event);
        }
    }

    const Cast& cast_;
    Reel& reel_;
    // What each sequence of the reel starts as: readReel sets the figure, box and origin, and
    // readSequence copies them.
    Sequence blank_;
};

}  // namespace

Cast readCast(const std::vector<fs::path>& files) {
    const std::vector<Row> rows = readScript(files);
    Cast cast;
    Names names;
    // Figures first, so that a reel may show a figure of any file.
    std::optional<FigureReader> figure;
    std::vector<const Row*> reelRows;
    for (const Row& row : rows) {
        if (row.word(0) == "figure") {
            // This comes before the lookup below, which would otherwise let a second figure of the
            // same name continue the first.
            names.define(row.word(1), row.where);
            figure.emplace(cast.figures[row.word(1)]);
        } else if (opensReel(row)) {
            // A figure's rows run up to the next row that opens a reel or a figure. A reel
            // therefore cannot go on after a figure placed in its middle.
            figure.reset();
        }
        if (figure)
            figure->read(row);
        else
            reelRows.push_back(&row);
    }
    std::optional<ReelReader> reel;
    for (const Row* row : reelRows) {
        // The old reader is replaced together with the reel it refers to, so it is never used
        // after the list of reels has grown.
        if (opensReel(*row)) reel.emplace(cast, cast.reels.emplace_back());
        // Only rows ahead of the first figure or reel get here, since those after a figure went to
        // its reader.
        if (!reel) row->fail("a figure, a package, a sheet or a picture must come first");
        reel->read(*row);
    }
    return cast;
}

}  // namespace sample::figures
