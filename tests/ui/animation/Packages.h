// Small animation packages made on the spot, and a unit that notes its events.
#pragma once

#include <map>

#include "support/PackTest.h"
#include "ui/animation/FrameAnimationUnit.h"

namespace oblin::test {

class Listener : public FrameAnimationUnit {
public:
    void seqFrameCallbackFunc(int data) override {
        heard.push_back(data);
        if (onEvent) onEvent();
    }

    std::vector<int> heard;
    std::function<void()> onEvent;
};

class PackageTest : public PackTest {
protected:
    using Members = std::map<std::string, std::string>;

    // The frames "run_0.png" to "run_3.png", 10 points square and red, green, blue and white, with a description.
    Members membersWith(std::string_view description);
    std::string zipped(const Members& members);
    // Writes "toy.dt" and shows a unit of it; null when it does not load.
    Listener* loadToy(const Members& members);
    Listener* loadToy(std::string_view sequences) { return loadToy(membersWith(describe(sequences))); }

    static std::string describe(std::string_view sequences);
    // Four frames of 0.1 s.
    static std::string sequence(std::string_view name, int repeats, std::string_view parts = {}, int claimed = 99);
    static std::string part(int callbackId, int first = 0, int last = 0, std::string_view name = {});
    // Which of the four frames the unit shows.
    static int shownFrame(const FrameAnimationUnit& unit) { return static_cast<int>(unit.textureRect().x / 10); }
};

}  // namespace oblin::test
