// The gallery's tour: a hero who has come far enough for every screen, and the steps that take him to each one by
// touch, show it, do its main thing and leave it as a player leaves it.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <vector>

#include "screens/common/ScreenTable.h"
#include "support/Game.h"

namespace oblin::test {

class Tour : public GameTest {
protected:
    // One stop: how he gets there from where the last one left him, how it shows that it is up, what he does there,
    // and how he leaves. Without `leave`, he taps the close and back buttons until none is left.
    struct Stop {
        std::string_view name;
        std::function<void()> open;
        std::function<bool()> shown;
        std::function<void()> act = [] {};
        std::function<void()> leave = {};
    };

    // Level 30, every function with a button open, coin, yuanbao and something in the bag for each panel, and the
    // leader of a guild.
    void enterCityReadyForAll(const std::function<void(Sandbox::Hero&)>& more = {});

    // Each stop from the city and back. The test stops at the first stop that will not open or close.
    void visit(const std::vector<Stop>& stops);
    // Both sizes, numbered in the order of the tour.
    void shoot(std::string_view name);

    // Until the screen's row is filled.
    std::function<bool()> showsScreen(const ScreenSlot& slot);
    template <class T>
    std::function<bool()> shows() {
        return [this] { return game.find<T>() != nullptr; };
    }
    void closeWithItsButton();

    // Which part of the game the shots' names say.
    std::string_view part_ = "city";

private:
    int shots_ = 0;
};

}  // namespace oblin::test
