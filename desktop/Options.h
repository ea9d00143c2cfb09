// The desktop host's command line.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace oblin::desktop {

struct Options {
    static const std::string_view kUsage;

    // The arguments after the program's name. Throws std::runtime_error with one line on what is wrong.
    static Options parse(std::span<const std::string_view> arguments);

    std::filesystem::path package = "build/release/package";
    std::filesystem::path storage{};
    std::filesystem::path caFile{};
    std::string account = "player";
    int width = 800;
    int height = 480;
    bool fullscreen = false;
    bool help = false;
};

}  // namespace oblin::desktop
