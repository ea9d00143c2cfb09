// A widget that writes down the touches it gets, for the kit's tests.
#pragma once

#include "support/PackTest.h"
#include "ui/kit/UiObject.h"

namespace oblin::test {

// Fixture whose probes all write into one diary, so entries from several widgets stand in the
// order in which they happened.
class KitTest : public PackTest {
protected:
    struct Probe : kit::UiObject {
        Probe(std::string& diary, std::string called, Size extent) : heard(diary), name(std::move(called)) {
            setAnchor({0.5f, 0.5f});
            setSize(extent);
            setClaimTouch(true);
        }
        bool onTouchBegan(const engine::Touch&) override { return isClaimTouch(); }
        // Notes the tap before running whenTapped, so the entry stands ahead of anything the
        // callback writes or removes.
        void onTouchEnded(const engine::Touch&) override {
            heard += name + " tapped, ";
            if (whenTapped) whenTapped();
        }
        void onTouchCancelled(const engine::Touch&) override { heard += name + " cancelled, "; }

        std::string& heard;
        std::string name;
        std::function<void()> whenTapped;
    };

    engine::Ref<Probe> probe(std::string name, Size size = {200, 40}) {
        return engine::create<Probe>(diary_, std::move(name), size);
    }
    // Empties the diary as it reads it, so each check sees just what happened since the one
    // before.
    std::string heard() { return std::exchange(diary_, {}); }

    std::string diary_;
};

}  // namespace oblin::test
