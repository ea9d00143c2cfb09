/*
 * Collects the pictures that the pack has built and lays them out on pages. drawContactSheets
 * groups the built paths by feature and handles the features in parallel, each with its own pages
 * and file names. exhibitsOf loads a feature's pictures and cuts textures into their frames;
 * drawFeature then fills rows from left to right and writes a page out when the next picture no
 * longer fits.
 */
#include "gallery/Gallery.h"

#include "core/Canvas.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

namespace sample {
namespace {

constexpr int kPageWidth = 1400;
constexpr int kPageHeight = 1200;
constexpr double kGap = 10;
constexpr double kLabelHeight = 24;
constexpr double kWidestShown = 680;

struct Exhibit {
    std::string name;
    Canvas picture;
};

void addFrames(const fs::path& plist, std::vector<Exhibit>& exhibits) {
    // Group 1 is the name and groups 2 to 5 are x, y, width and height. The key and its frame must
    // stand on one line: {{2,4},{30,40}} is cut at 2,4 with a size of 30 by 40.
    static const std::regex kFrame(R"(^<key>(.*)\.png</key>.*?\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\})");
    const Canvas texture = Canvas::load(fs::path(plist).replace_extension(".png"));
    for (const Line& line : readLines(plist)) {
        std::smatch match;
        if (!std::regex_search(line.text, match, kFrame)) continue;
        const auto number = [&](std::size_t index) { return std::stod(match[index]); };
        exhibits.push_back({match[1], texture.crop({number(2), number(3), number(4), number(5)})});
    }
}

std::vector<Exhibit> exhibitsOf(const Pack& pack, const std::vector<fs::path>& paths) {
    std::vector<Exhibit> exhibits;
    for (const fs::path& path : paths) {
        const fs::path file = pack.assets() / path;
        // A picture with a built plist of the same stem is a texture; its frames come in through
        // the plist, so it is not shown whole.
        const bool texture = pack.built().contains(fs::path(path).replace_extension(".plist"));
        if (path.extension() == ".plist")
            addFrames(file, exhibits);
        else if (!texture && (path.extension() == ".png" || path.extension() == ".jpg")) {
            exhibits.push_back({path.filename(), Canvas::load(file)});
        }
    }
    // Large pictures go last, so that they do not tear holes into the rows of small ones.
    std::ranges::stable_sort(exhibits, {}, [](const Exhibit& e) { return std::min(e.picture.height() / 100, 3); });
    return exhibits;
}

Canvas newPage() {
    Canvas page(kPageWidth, kPageHeight);
    page.rect(page.box()).fill(rgb(0x565c60));
    // The font belongs to this page's cairo context, so each new page has to set it again.
    cairo_select_font_face(page.cr(), "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(page.cr(), 10);
    return page;
}

void drawFeature(const std::vector<Exhibit>& exhibits, const fs::path& stem) {
    Canvas page = newPage();
    int pages = 0;
    Point pen{kGap, kGap};
    double bottom = 0;
    const auto finishPage = [&] {
        writeFile(fmt::format("{}-{}.png", stem.string(), ++pages), page.crop({0, 0, kPageWidth, bottom}).png());
        page = newPage();
        pen = {kGap, kGap};
        bottom = 0;
    };
    for (const auto& [name, picture] : exhibits) {
        // The longer side is held to 680 and nothing is enlarged: 1360 by 500 is shown at 0.5.
        const double scale = std::min(1.0, kWidestShown / std::max(picture.width(), picture.height()));
        const Point size = picture.box().at(scale, scale);
        // The label needs room too: a name of 20 letters takes 112 pixels, even under a narrower
        // picture.
        const double width = std::ceil(std::max({size.x, 5.6 * static_cast<double>(name.size()), 36.0}));
        if (pen.x + width > kPageWidth) pen = {kGap, bottom};
        // This test has to follow the row break, which moves `pen.y`. A new page always has room,
        // since the tallest picture needs 724 of its 1200 pixels.
        if (pen.y + size.y + kLabelHeight + kGap > kPageHeight) finishPage();
        page.drawInto(picture, {pen.x, pen.y, size.x, size.y});
        cairo_set_source_rgb(page.cr(), 0.9, 0.9, 0.9);
        cairo_show_text(page.start(pen + Point{0, size.y + 11}).cr(), name.c_str());
        cairo_show_text(page.start(pen + Point{0, size.y + 22}).cr(),
                        fmt::format("{}x{}", picture.width(), picture.height()).c_str());
        bottom = std::max(bottom, std::ceil(pen.y + size.y + kLabelHeight + kGap));
        pen.x += width + kGap;
    }
    // Writes the last page, which the loop leaves open; without exhibits there is no file.
    if (!exhibits.empty()) finishPage();
}

}  // namespace

void drawContactSheets(const Pack& pack, const fs::path& folder, const std::string& onlyFeature) {
    std::map<std::string, std::vector<fs::path>> paths;
    for (const auto& [path, where] : pack.built()) {
        // The first folder below the sources names the feature: "figures/a.fig" belongs to
        // "figures".
        const std::string feature = *where.file.lexically_relative(pack.sources()).begin();
        if (onlyFeature.empty() || feature == onlyFeature) paths[feature].emplace_back(path);
    }
    const std::vector<std::pair<std::string, std::vector<fs::path>>> features(paths.begin(), paths.end());
    inParallel(features.size(), [&](std::size_t i) {
        drawFeature(exhibitsOf(pack, features[i].second), folder / ("pack-" + features[i].first));
    });
}

}  // namespace sample
