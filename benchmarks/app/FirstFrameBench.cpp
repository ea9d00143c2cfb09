// From the start of the process to its first frame on the screen: the desktop game under a virtual display, with its
// resources already copied into storage by an earlier start.
#include <gtest/gtest.h>

#include <thread>

#include "base/File.h"
#include "base/Text.h"
#include "support/Figures.h"
#include "support/Programs.h"

namespace oblin::test {
namespace {

using RealTime = std::chrono::steady_clock;

constexpr int kStarts = 7;
constexpr Vec2 kMiddle{400, 240};
constexpr auto kPatience = 30s;
constexpr std::string_view kCopiedNote = "<first-start>true</first-start>";

TEST(FirstFrame, FromProcessStartWithTheResourcesInPlace) {
    SandboxProgram sandbox;
    VirtualDisplay display;
    const TempFolder storage;
    const std::vector<std::string> arguments{"--package",    sandbox.package(), "--storage",
                                             storage.path(), "--ca-file",       sandbox.caFile()};
    const std::vector<std::string> environment{display.variable(), "SDL_AUDIODRIVER=dummy"};
    const auto screenIsBlack = [&] { return display.pixel(kMiddle) == Color{0, 0, 0, 255}; };
    {
        // The first start copies the package after its splash, and then notes in its private store that it has.
        Program first(programPath("oblin"), arguments, environment);
        const auto copied = [&] { return contains(readFile(storage / "UserDefault.xml").value_or(""), kCopiedNote); };
        for (const auto deadline = RealTime::now() + kPatience; !copied() && RealTime::now() < deadline;)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(copied()) << "the first start copied no resources";
        ASSERT_EQ(first.stop(), 0);
    }

    bench::Samples starts;
    for (int start = 0; start < kStarts; ++start) {
        ASSERT_TRUE(screenIsBlack()) << "the last window is still there";
        const auto began = RealTime::now();
        Program game(programPath("oblin"), arguments, environment);
        while (screenIsBlack() && RealTime::now() - began < kPatience) std::this_thread::sleep_for(1ms);
        starts.add(std::chrono::duration<double, std::milli>(RealTime::now() - began).count());
        ASSERT_FALSE(screenIsBlack()) << "no frame was shown";
        EXPECT_EQ(game.stop(), 0);
        for (int frames = 0; frames < 1000 && !screenIsBlack(); ++frames) std::this_thread::sleep_for(1ms);
    }
    bench::report("first_frame_ms", starts.median(), 500);
}

}  // namespace
}  // namespace oblin::test
