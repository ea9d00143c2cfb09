// The program `oblin`: the game in a desktop window.
#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>
#include <vector>

#include "desktop/DesktopHost.h"
#include "desktop/Window.h"

namespace {

// The software GL driver frees and allocates large blocks in every frame. Unless the heap keeps them, most of the
// frame goes into page faults.
void keepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_TOP_PAD, 64 * kMegabyte);
}

}  // namespace

int main(int count, char** arguments) try {
    using namespace oblin::desktop;

    const auto options = Options::parse(std::vector<std::string_view>(arguments + 1, arguments + count));
    if (options.help) {
        fmt::print("{}", Options::kUsage);
        return EXIT_SUCCESS;
    }
    keepFreedMemory();
    Window window{options};
    const DesktopHost host{options};
    window.play();
    return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
    fmt::print(stderr, "oblin: {}\n", error.what());
    return EXIT_FAILURE;
}
