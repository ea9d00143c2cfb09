#include "scenery/Scenery.h"

#include "pictures/Lettering.h"
#include "scenery/Themes.h"
#include "scenery/WorldMap.h"

namespace sample {
namespace {

/// How a scene is laid over a picture.
struct View {
    double horizon;
    double verge;
    /// The heights of the scene that the picture shows.
    double top = 0;
    double bottom = kSceneHeight;
    bool distance = true;
    bool stage = true;
};

// On a map figures walk up to 230 above the lower edge, and the far strip hangs from 285 above it.
constexpr View kFarStrip{.horizon = 184, .verge = 234, .top = -5, .bottom = 195, .stage = false};
constexpr View kMidStrip{.horizon = 184, .verge = 234, .distance = false};
constexpr View kVista{.horizon = 280, .verge = 366};
constexpr View kThumbnail{.horizon = 184, .verge = 234, .top = 10, .bottom = 320};

const Theme& themeOf(const Brush& brush) {
    std::vector<std::string> names;
    for (const Theme& theme : themes()) names.push_back(theme.name);
    return themes()[brush.choice("theme", names)];
}

/// Paints one of `pieces` pictures that make the scene when they lie side by side.
void paint(const Brush& brush, const View& view, int piece = 0, int pieces = 1) {
    const Theme& theme = themeOf(brush);
    const double scale = brush.box().h / (view.bottom - view.top);
    const double width = brush.box().w / scale;
    Scene scene{brush.canvas, theme.colors, brush.random(), width * pieces, view.horizon, view.verge};
    brush.canvas.scoped([&] {
        cairo_scale(brush.canvas.cr(), scale, scale);
        cairo_translate(brush.canvas.cr(), -width * piece, -view.top);
        if (view.distance) theme.distance(scene);
        if (view.stage) theme.stage(scene);
    });
}

void landscape(const Brush& brush) {
    enum class Layer { Both, Far, Mid };
    const auto layer = static_cast<Layer>(brush.choice("layer", {"both", "far", "mid"}));
    if (layer == Layer::Mid) return paint(brush, kMidStrip, brush.index, brush.count);
    paint(brush, layer == Layer::Far ? kFarStrip : kVista);
}

void card(const Brush& brush) {
    Canvas& canvas = brush.canvas;
    const Box box = brush.box();
    const Box face = box.inset(2.5);
    canvas.scoped([&] {
        canvas.roundRect(face, 7).clip();
        paint(brush, kThumbnail);
    });
    innerShadow(canvas.roundRect(face, 7), 8, kBlack.alpha(0.5));
    if (!brush.row.text().empty())
        canvas.fill(Paint::vertical(box, {{0.55, kBlack.alpha(0)}, {1, kBlack.alpha(0.75)}}));
    rim(canvas, box, 2.5, brush.color(brush.lit() ? palette::kCream : palette::kGold));
    drawEmoji(brush, canvas, Box::around(box.at(0.5, 0.46), box.least() * 0.55, box.least() * 0.55));
    letter(canvas, brush.row.text(), {5, box.h * 0.7 - 3, box.w - 10, box.h * 0.3},
           Lettering{.largest = 22}.adjusted(brush));
}

}  // namespace

Styles sceneryStyles() {
    return {{"scene", landscape}, {"card", card}, {"worldmap", worldMap}};
}

}  // namespace sample
