/*
 * Connects the fuzzer's two entry points to a target's `setUp` and `run`. Start-up comes once: it
 * silences the log, makes a scratch folder, points the game's storage and writable folder at it,
 * and only then calls `setUp`. After that each input goes straight to `run`. A failed `expect`
 * aborts the process, which the fuzzer reports as a crash.
 */
#include "fuzz/Harness.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/File.h"
#include "base/Log.h"
#include "core/GlobalManager.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "support/engine/OffscreenWindow.h"
#include "support/net/Pack.h"

namespace oblin::fuzz {

std::vector<std::string_view> parts(std::string_view input, std::size_t most) {
    std::vector<std::string_view> cut;
    while (cut.size() + 1 < most) {
        // Without a further NUL `end` is npos, so the rest becomes this part and the input turns
        // empty. With `most` 3, a lone `a` gives `a` and two empty parts.
        const std::size_t end = input.find('\0');
        cut.push_back(input.substr(0, end));
        input = end == input.npos ? std::string_view{} : input.substr(end + 1);
    }
    cut.push_back(input);
    return cut;
}

void expect(bool holds, std::string_view what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

const std::string& scratchFolder() {
    static const std::string folder = [] {
        // Files are written for every input, and in memory that costs little.
        const std::filesystem::path memory = "/dev/shm";
        const auto parent = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        std::string made = (parent / "oblin-fuzz-XXXXXX").string();
        expect(mkdtemp(made.data()) != nullptr, "no scratch folder can be made");
        // `atexit` takes a plain function, which cannot capture, so the path goes into a static.
        // It is constructed before the handler is registered and so is destroyed only after the
        // handler has run.
        static const std::string removed = made;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removed, ignored);
        });
        return made + "/";
    }();
    return folder;
}

std::string scratchFile(std::string_view name, std::string_view bytes) {
    const std::string path = scratchFolder() + std::string(name);
    expect(replaceFile(path, bytes), "a scratch file cannot be written");
    return path;
}

void usePack() {
    test::usePackData();
}

void useWindow() {
    test::openOffscreenWindow();
    engine::Stage::instance().replaceScene(engine::create<engine::Scene>());
    endFrame();
}

void endFrame() {
    engine::Stage::instance().step(0);
}

}  // namespace oblin::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace oblin;
    setLogSink([](LogLevel, std::string_view) {});
    const std::string& folder = fuzz::scratchFolder();
    globals().storageRoot = folder.substr(0, folder.size() - 1);
    engine::files().setWritableFolder(folder);
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // `run` gets a view of the fuzzer's own bytes, so nothing may hold on to it after the return.
    oblin::fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
}
