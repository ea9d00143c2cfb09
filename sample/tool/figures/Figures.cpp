/*
 * Names and paints the reels of the cast. addFigures claims names at once and leaves the painting
 * to a job; both take frame names from frameName, so they agree. Sheets and packages are painted
 * on a single stage that the next frame wipes, so a frame has to be cut out before the next is
 * painted. drawFigureSheets paints the same way but lays the frames out for viewing.
 */
#include "figures/Figures.h"

#include <fmt/format.h>

#include "figures/Archive.h"
#include "figures/FigurePainter.h"
#include "figures/Portrait.h"

namespace sample {
namespace figures {
namespace {

/// Every frame is painted on a stage of this size, with the ground point at `kGround`, and then cut out.
constexpr int kStageWidth = 800;
constexpr int kStageHeight = 590;
constexpr Point kGround{320, 440};

void paintOnStage(const Canvas& stage, const Sequence& sequence, int frame) {
    std::ranges::fill(stage.pixels(), 0);
    // The line above writes the pixels directly, and cairo needs this call before it draws on the
    // surface again.
    cairo_surface_mark_dirty(stage.surface());
    const Brush brush(stage.cr());
    // The -1 turns the figures' upward y into the stage's downward y. With the ground at 320,440
    // there is room for 440 pixels above it and 150 below.
    brush.placed({kGround.x, kGround.y}, 0, {1, -1}, [&] { paintFrame(brush, sequence, frame); });
}

std::string frameName(const Reel& reel, const Sequence& sequence, int frame) {
    return fmt::format("{}_{}", frameStem(reel, sequence), sequence.firstNumber + frame);
}

Files renderReel(const Reel& reel) {
    if (reel.kind == Reel::Kind::Picture) return {{reel.path + ".png", paintPortrait(reel).png()}};
    const Canvas stage(kStageWidth, kStageHeight);
    Sheet sheet(reel.where);
    for (const Sequence& sequence : reel.sequences) {
        // `sequence.origin` is measured from the lower left of the box, the stage from its upper
        // left. A 200 by 300 box with origin 80,40 starts at 240,180 and ends 40 below the ground.
        const Box claimed{kGround.x - sequence.origin.x, kGround.y + sequence.origin.y - sequence.box.y, sequence.box.x,
                          sequence.box.y};
        for (int frame = 0; frame < sequence.frames; ++frame) {
            paintOnStage(stage, sequence, frame);
            sheet.addCutOut(frameName(reel, sequence, frame), stage, claimed);
        }
    }
    return reel.kind == Reel::Kind::Package ? Files{makeArchive(reel, sheet)} : sheet.files(reel.path);
}

void claimNames(Pack& pack, const Reel& reel) {
    if (reel.kind != Reel::Kind::Picture) {
        for (const Sequence& sequence : reel.sequences)
            for (int frame = 0; frame < sequence.frames; ++frame)
                pack.definePicture(frameName(reel, sequence, frame), reel.where);
        if (reel.listed) pack.listSheet(reel.path + ".plist");
    } else if (reel.listed) {
        const std::string name = fs::path(reel.path).filename();
        pack.definePicture(name, reel.where);
        pack.listFile(name, reel.path + ".png");
    }
}

/// The frames in reading order on a grass green, each sequence from a new line, with their ground points level.
Canvas contactSheet(const Reel& reel) {
    constexpr int kWidth = 1600;
    constexpr int kTallest = 4000;
    const Canvas stage(kStageWidth, kStageHeight);
    Canvas sheet(kWidth, kTallest);
    sheet.rect(sheet.box()).fill(rgb(0x6f8f5a));
    double top = 4;
    for (const Sequence& sequence : reel.sequences) {
        std::vector<std::pair<Canvas, Box>> frames;
        // Starting from the ground keeps it within the line's height even when every frame hangs
        // above it.
        double highest = kGround.y;
        double lowest = kGround.y;
        for (int frame = 0; frame < sequence.frames; ++frame) {
            paintOnStage(stage, sequence, frame);
            const Box ink = stage.inkBox();
            if (ink.w == 0) continue;
            frames.emplace_back(stage.crop(ink), ink);
            highest = std::min(highest, ink.y);
            lowest = std::max(lowest, ink.bottom());
        }
        double left = 4;
        for (const auto& [picture, ink] : frames) {
            if (left + ink.w > kWidth) {
                left = 4;
                top += lowest - highest;
            }
            // All lines of a sequence share `highest`: if that is 300, a frame whose ink starts at
            // 320 sits 20 lower, which levels the ground points.
            sheet.draw(picture, {left, top + ink.y - highest});
            left += ink.w + 8;
        }
        top += lowest - highest + 6;
    }
    return sheet.crop({0, 0, kWidth, std::min<double>(top, kTallest)});
}

}  // namespace
}  // namespace figures

void addFigures(Pack& pack) {
    const auto cast = std::make_shared<const figures::Cast>(figures::readCast(pack.find(".fig")));
    for (const figures::Reel& reel : cast->reels) {
        figures::claimNames(pack, reel);
        // The job keeps a share of the cast, so `reel`, a reference into it, stays valid after
        // this function has returned.
        pack.add({reel.where, {"figures"}, reel.key, [cast, &reel] { return figures::renderReel(reel); }});
    }
}

void drawFigureSheets(const Pack& pack, const fs::path& folder) {
    const figures::Cast cast = figures::readCast(pack.find(".fig"));
    inParallel(cast.reels.size(), [&](std::size_t i) {
        const fs::path path = cast.reels[i].path;
        if (cast.reels[i].kind != figures::Reel::Kind::Package) return;
        writeFile(folder / fmt::format("figures-{}.png", path.filename().string()),
                  figures::contactSheet(cast.reels[i]).png());
    });
}

}  // namespace sample
