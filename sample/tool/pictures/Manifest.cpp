/*
 * Reads each "pictures.txt" and hands the pack jobs that paint its pictures. The constructor of
 * Manifest does all the reading: it groups a row with the "+" rows below it, expands ranges, and
 * sends each picture to a named sheet, the open automatic sheet or a loose file. Painting happens
 * later, when a job's function runs. Those functions hold copies of their pictures, because the
 * Manifest is gone by then. Names are registered with the pack while the rows are read.
 */
#include "pictures/Manifest.h"

#include "core/Sheet.h"
#include "pictures/Brush.h"
#include "pictures/Picture.h"

#include <fmt/format.h>
#include <glib.h>

namespace sample {
namespace {

/// A catalogue picture above this many pixels gets a file of its own, so that it is loaded only while it is shown.
constexpr int kLargestOnSheet = 100'000;
/// An automatic sheet is closed at this many pixels, which fit 1024 x 1024.
constexpr int kSheetArea = 700'000;

/// The picture once for each character of its words.
std::vector<Canvas> paintCharacters(Picture picture) {
    picture.count = static_cast<int>(characters(picture.row().text()).size());
    // Callers take the first cell without a check, so an empty list must not get past here.
    if (picture.count == 0) picture.row().fail("the row names no characters");
    std::vector<Canvas> cells;
    for (picture.index = 0; picture.index < picture.count; ++picture.index) cells.push_back(picture.paint());
    return cells;
}

// Sets the cells side by side. They share one row and therefore one size: ten cells 24 wide make a
// strip of 240, with cell 3 at x = 72.
Canvas paintStrip(const Picture& picture) {
    const std::vector<Canvas> cells = paintCharacters(picture);
    const Box cell = cells.front().box();
    Canvas strip(static_cast<int>(cell.w) * static_cast<int>(cells.size()), cells.front().height());
    for (std::size_t i = 0; i < cells.size(); ++i) strip.draw(cells[i], {cell.w * static_cast<double>(i), 0});
    return strip;
}

// Only the first character's code goes into the list, so the order of the cells is all that tells
// the others apart. The division is exact, as the strip is a whole number of cells wide.
Files makeCharacterMap(const Picture& picture, const fs::path& path) {
    const Canvas strip = paintStrip(picture);
    const std::vector<std::string> letters = characters(picture.row().text());
    const std::string list = fmt::format(
        "<plist version=\"1.0\"><dict>\n<key>textureFilename</key><string>{}</string>\n"
        "<key>itemWidth</key><integer>{}</integer>\n<key>itemHeight</key><integer>{}</integer>\n"
        "<key>firstChar</key><integer>{}</integer>\n</dict></plist>\n",
        path.filename().string(), strip.width() / std::ssize(letters), strip.height(),
        g_utf8_get_char(letters.front().c_str()));
    return {{path.string(), strip.png()}, {fs::path(path).replace_extension(".plist").string(), list}};
}

Files makeFont(const Picture& picture) {
    const std::vector<std::string> letters = characters(picture.row().text());
    Sheet sheet(picture.row().where);
    // The cells need no names: places are matched to letters by index, which relies on pack
    // returning them in the order in which they were added.
    for (Canvas& cell : paintCharacters(picture)) sheet.add("", std::move(cell));
    const auto [texture, places] = sheet.pack();
    const fs::path page = fs::path(picture.name()).replace_extension(".png");
    // Size, line height and base are all the height of the first cell, and each character advances
    // by its full cell width. Any space between letters must therefore be part of the cell.
    std::string font = fmt::format(
        "info face=\"Oblin\" size={0} bold=1 italic=0 unicode=1 padding=0,0,0,0 spacing=0,0\n"
        "common lineHeight={0} base={0} scaleW={1} scaleH={2} pages=1 packed=0\n"
        "page id=0 file=\"{3}\"\nchars count={4}\n",
        places.front().h, texture.width(), texture.height(), page.filename().string(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        font +=
            fmt::format("char id={0} x={1} y={2} width={3} height={4} xoffset=0 yoffset=0 xadvance={3} page=0 chnl=0\n",
                        g_utf8_get_char(letters[i].c_str()), places[i].x, places[i].y, places[i].w, places[i].h);
    }
    return {{picture.name(), font}, {page.string(), texture.png()}};
}

// Runs inside the job. The kind of file decides first, so a ".fnt" is made into a font even if the
// row has the "strip" flag.
Files makeLoose(const Picture& picture, const std::string& path) {
    if (path.ends_with(".fnt")) return makeFont(picture);
    if (picture.row().flag("strip")) return makeCharacterMap(picture, path);
    const Canvas canvas = picture.paint();
    if (path.ends_with(".png")) return {{path, canvas.png()}};
    // JPEG has no transparency, so the picture is laid on a dark ground first.
    Canvas opaque(canvas.width(), canvas.height());
    opaque.rect(canvas.box()).fill(palette::kDark).draw(canvas);
    return {{path, opaque.jpeg(92)}};
}

class Manifest {
public:
    Manifest(Pack& pack, const fs::path& file) : pack_(pack) {
        // The path becomes a flat name: "shop/daily/pictures.txt" under the sources gives
        // "20000/shop-daily-pictures", to which each automatic sheet adds its number.
        std::string feature = file.lexically_relative(pack.sources()).replace_extension().string();
        std::ranges::replace(feature, '/', '-');
        automaticStem_ = "20000/" + feature;

        const std::vector<Row> rows = readRows(file);
        for (auto row = rows.begin(); row != rows.end();) {
            // The rows from this one up to the next that does not start with "+" form one picture
            // with its layers.
            const auto next = std::find_if(row + 1, rows.end(), [](const Row& later) { return later.word(0) != "+"; });
            if (row->word(0).starts_with('@'))
                direct(*row);
            else
                for (const Picture& picture : expand({row, next})) place(picture);
            row = next;
        }
        // The last automatic sheet is still open here. Named sheets wait until the whole file is
        // read, as "@sheet" may return to an earlier name.
        closeAutomaticSheet();
        for (const auto& [stem, pictures] : named_) addSheet(stem, pictures);
    }

private:
    void direct(const Row& row) {
        if (row.word(0) != "@sheet" && row.word(0) != "@auto") row.fail("expected @sheet or @auto");
        sheet_ = row.word(0) == "@sheet" ? row.word(1) : "";
    }

    // The order of the tests matters: names with an extension leave first, then names with a
    // folder are refused, and only then does size count. In automatic mode 400 x 300 = 120,000
    // pixels gets its own file, while 300 x 300 goes on a sheet. A named sheet takes any size.
    void place(const Picture& picture) {
        const fs::path path = picture.name();
        if (path == "+") picture.row().fail("there is no picture above this layer");
        if (path.has_extension()) return addLoose(picture, path, picture.row().flag("listed"));
        if (path.has_parent_path()) picture.row().fail("a file's name ends in .png, .jpg or .fnt");
        if (sheet_.empty() && picture.area() > kLargestOnSheet) {
            return addLoose(picture, "20000/large/" + picture.name() + ".png", true);
        }
        // Comes after the loose cases, since addLoose registers its listed names itself.
        pack_.definePicture(picture.name(), picture.row().where);
        if (!sheet_.empty()) return named_[sheet_].push_back(picture);
        // Closes before adding, so a sheet stays within the limit: with 650,000 pixels taken, a
        // picture of 60,000 starts the next one.
        if (automaticArea_ + picture.area() > kSheetArea) closeAutomaticSheet();
        automaticArea_ += picture.area();
        automatic_.push_back(picture);
    }

    void addLoose(const Picture& picture, const fs::path& path, bool listed) {
        if (path.extension() != ".png" && path.extension() != ".jpg" && path.extension() != ".fnt") {
            picture.row().fail("a file's name ends in .png, .jpg or .fnt");
        }
        if (listed) {
            // The catalogue name is the bare stem, without folder or extension.
            pack_.definePicture(path.stem(), picture.row().where);
            pack_.listFile(path.stem(), path);
        }
        addJob(path, {picture}, [picture, path] { return makeLoose(picture, path); });
    }

    // Does nothing to the numbering when no picture is waiting, so calling it again makes no empty
    // sheet. The list and its area are reset together.
    void closeAutomaticSheet() {
        if (!automatic_.empty()) addSheet(fmt::format("{}-{}", automaticStem_, ++automaticSheets_), automatic_);
        automatic_.clear();
        automaticArea_ = 0;
    }

    // Needs at least one picture, because the first one's row stands for the whole sheet in
    // messages. The function's copy of the list matters: the caller clears the automatic one right
    // afterwards.
    void addSheet(const std::string& stem, const std::vector<Picture>& pictures) {
        pack_.listSheet(stem + ".plist");
        addJob(stem, pictures, [stem, pictures] {
            Sheet sheet(pictures.front().row().where);
            for (const Picture& picture : pictures) sheet.add(picture.name(), picture.paint());
            return sheet.files(stem);
        });
    }

    void addJob(const std::string& path, const std::vector<Picture>& pictures, std::function<Files()> make) {
        Job job{pictures.front().row().where, {"pictures"}, path, std::move(make)};
        // The key joins those of all pictures in order, so adding, removing or moving a picture
        // changes it.
        for (const Picture& picture : pictures) job.key += picture.key();
        if (std::ranges::any_of(pictures, &Picture::showsScenery)) job.code.emplace_back("scenery");
        pack_.add(std::move(job));
    }

    Pack& pack_;
    /// The sheet named last; empty while sheets are automatic.
    std::string sheet_;
    std::map<std::string, std::vector<Picture>> named_;
    std::string automaticStem_;
    std::vector<Picture> automatic_;
    // The summed area of the waiting pictures; for captions without a width it contains a guess.
    int automaticArea_ = 0;
    int automaticSheets_ = 0;
};

}  // namespace

void addPictures(Pack& pack) {
    for (const fs::path& file : pack.find("pictures.txt")) Manifest(pack, file);
}

}  // namespace sample
