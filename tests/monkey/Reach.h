// What the monkey has reached: the scene types that have run and the screens of the screen table that he has seen,
// each told by what is on screen, however it was opened.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/SceneManager.h"

namespace oblin::test {

class GameClient;

// A scene type or a screen, by the name that a run's last lines give it.
struct Sight {
    static Sight of(SceneType type);
    static Sight of(std::string_view screen) { return {std::string(screen)}; }
    std::string name;
    auto operator<=>(const Sight&) const = default;
};

class Reach {
public:
    // The scene types that a switch can build: the login's, and those of the scene table.
    static std::vector<SceneType> sceneTypes();
    // The screens registered, which must each be told here by their classes.
    static std::vector<std::string_view> screens();
    // Registered screens whose class nothing here knows: he could reach them and never tell.
    static std::vector<std::string_view> unknownScreens();

    // Notes the scene and the screens shown now.
    void look(const GameClient& game);
    bool has(const Sight& sight) const { return seen_.contains(sight); }
    // "scenes reached: 0, 3", "scenes missed: ...", and the same of the screens, for tests/monkey/run to sum up.
    std::vector<std::string> report() const;

private:
    std::set<Sight> seen_;
};

}  // namespace oblin::test
