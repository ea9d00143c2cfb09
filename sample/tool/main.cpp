// oblin-pack: turns the sample sources into the resource pack.
#include "core/Pack.h"
#include "data/Data.h"
#include "figures/Figures.h"
#include "gallery/Gallery.h"
#include "pictures/Manifest.h"
#include "sounds/Sounds.h"

#include <fmt/format.h>

#include <cstdlib>

namespace sample {
namespace {

constexpr std::string_view kUsage =
    "usage: oblin-pack SOURCES PACKAGE CACHE [--gallery FOLDER]\n"
    "The environment variable OBLIN_PACK_CACHE overrides CACHE;\n"
    "OBLIN_FEATURE limits the gallery to one feature.\n";

void buildPack(Pack& pack) {
    addFigures(pack);
    addPictures(pack);
    addSounds(pack);
    addTexts(pack);
    addDatabase(pack);
    addServerFile(pack);
    pack.add({pack.sources()}, {"res.ini", pack.catalogue()});
    pack.build();
    // The application file is added only after the first build, so a second build has to take it
    // up.
    addApplicationFile(pack);
    pack.build();
    if (const std::size_t changed = pack.finish()) {
        fmt::print("sample pack: {} of {} files changed\n", changed, pack.built().size());
    }
}

int run(const std::vector<std::string>& arguments) {
    // The gallery needs exactly five arguments; "--gallery" without a folder makes four and ends
    // in the usage text and code 2.
    const bool gallery = arguments.size() == 5 && arguments[3] == "--gallery";
    if (arguments.size() != 3 && !gallery) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    const char* cache = std::getenv("OBLIN_PACK_CACHE");
    // An empty variable counts as unset, so the argument is used.
    Pack pack(arguments[0], arguments[1], cache && *cache ? cache : arguments[2]);
    buildPack(pack);
    const char* feature = std::getenv("OBLIN_FEATURE");
    // An unset variable is passed on as an empty text, which stands for all features.
    if (gallery) drawContactSheets(pack, arguments[4], feature ? feature : "");
    if (gallery && (!feature || std::string_view(feature) == "figures")) drawFigureSheets(pack, arguments[4]);
    return 0;
}

}  // namespace
}  // namespace sample

int main(int count, char** arguments) {
    try {
        // The program's own name is skipped, so SOURCES is argument 0.
        return sample::run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        // Whatever throws a std::exception during the run ends here with its message and exit code
        // 1.
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
