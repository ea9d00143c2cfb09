/*
 * Reads the command line into Options one argument at a time, then checks and completes the paths.
 * Whatever does not fit goes to refuse, which throws, so the caller never gets half-read options.
 * When an option is repeated, the last one counts.
 */
#include "desktop/Options.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace oblin::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestSide = 16384;

// Being noreturn lets userDataFolder end in a call to it without returning a path.
template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> format, Args&&... arguments) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(arguments)...));
}

// The whole text must be a number from 1 to 16384. "800px" fails because reading stops before the
// end, and an empty text because it has no digit.
bool readSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc{} && end == text.data() + text.size() && side > 0 && side <= kLargestSide;
}

// Splits at the first x: "1280x768" gives 1280 and 768, while "1280x768x2" leaves "768x2" as the
// height and is refused.
void readSize(std::string_view text, Options& options) {
    const auto x = text.find('x');
    if (x == text.npos || !readSide(text.substr(0, x), options.width) || !readSide(text.substr(x + 1), options.height))
        refuse("--size takes a size such as 1280x768, not \"{}\"", text);
}

// A variable that is set but empty counts as unset; otherwise the folder would be relative to the
// working folder.
fs::path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path{data} / "oblin";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path{home} / ".local/share/oblin";
    refuse("there is no home folder: name a folder with --storage");
}

void completePaths(Options& options) {
    if (!fs::is_directory(options.package / "assets"))
        refuse("there is no package in \"{}\": build one with ./play --build, or name one with --package",
               options.package.string());
    // Absolute paths keep their meaning if the working folder changes later.
    options.package = fs::absolute(options.package);
    // The home folder is looked up only when no storage was named, so --storage works without
    // HOME.
    options.storage = fs::absolute(options.storage.empty() ? userDataFolder() : options.storage);
    if (!options.caFile.empty() && !fs::is_regular_file(options.caFile))
        refuse("there is no certificate file \"{}\"", options.caFile.string());
}

}  // namespace

const std::string_view Options::kUsage = R"(Usage: oblin [OPTION]...

  --package DIR    the folder that holds assets/ (default: build/release/package)
  --storage DIR    stands for the phone's external storage (default: ~/.local/share/oblin)
  --account NAME   stands for the phone's identity (default: player)
  --ca-file FILE   the authorities to trust for updates, in place of the system's
  --size WxH       the window's size (default: 800x480)
  --fullscreen     fill the screen
  --help           show this text

The mouse is a finger. In a fight WASD or the arrows move, J attacks and 1 to 5 use the skills. Escape is the back key.
)";

Options Options::parse(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        // Moves i on to the value, and the loop's own step then passes it. The next argument is
        // taken as it stands, even if it looks like an option.
        const auto value = [&] {
            if (++i == arguments.size() || arguments[i].empty()) refuse("{} needs a value", name);
            return arguments[i];
        };
        // clang-format off
        if (name == "--package") options.package = value();
        else if (name == "--storage") options.storage = value();
        else if (name == "--account") options.account = value();
        else if (name == "--ca-file") options.caFile = value();
        else if (name == "--size") readSize(value(), options);
        else if (name == "--fullscreen") options.fullscreen = true;
        else if (name == "--help") options.help = true;
        else refuse("unknown option \"{}\": try --help", name);
        // clang-format on
    }
    // Help is shown even where there is no package or home folder.
    if (!options.help) completePaths(options);
    return options;
}

}  // namespace oblin::desktop
