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

// The activity panel's places, by the pictures of their names, and its way in.
inline constexpr std::string_view kDuelPlace = "13204301";
inline constexpr std::string_view kTownDemonPlace = "13204302";
inline constexpr std::string_view kArenaPlace = "13204303";
inline constexpr std::string_view kClickStonePlace = "13204304";
inline constexpr std::string_view kTeamPlace = "13204305";
inline constexpr std::string_view kGemDrawPlace = "13204306";
inline constexpr std::string_view kGuildWarPlace = "13204308";
inline constexpr std::string_view kTowerPlace = "13204316";
inline constexpr std::string_view kEnterActivity = "9805274";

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

    // One of the activity panel's places, and its way in.
    Stop activity(std::string_view name, std::string_view place, std::function<bool()> shown);
    // Opens the panel and taps the place's tile, scrolled into view.
    void chooseActivity(std::string_view place);
    // That, and its way in.
    std::function<void()> byActivity(std::string_view place);
    // A scene of its own, left by its back button for the city.
    Stop scene(
        std::string_view name, std::function<void()> open, SceneType type, std::function<void()> act = [] {});

    // Far Meadow, the hero's guild, and Fox Tail have won the bidding for the valley, whose fight is being prepared.
    void prepareTheValleysWar();
    // From the city through the activity panel and the war's lobby onto the valley's contest screen.
    void openTheValleysContest();

    // Which part of the game the shots' names say.
    std::string_view part_ = "city";

private:
    int shots_ = 0;
};

}  // namespace oblin::test
