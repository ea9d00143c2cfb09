// The whole game in a test: the real client on a phone of its own, beside the sandbox's servers.
//
//   TEST_F(Login, AServerThatIsDownIsRefused) {
//       game.startAtServerList();
//       game.tapText("Closed Valley");
//       game.tap({400, 32});
//       EXPECT_TRUE(game.shows(text("SERVICE_IS_DOWN")));
//   }
#pragma once

#include <gtest/gtest.h>

#include <source_location>

#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "support/Phone.h"
#include "support/Sandbox.h"

namespace oblin::test {

// The client alone, steered as a player would: what a test needs of it whether or not the servers are its own.
class GameClient : public Phone {
public:
    using Where = std::source_location;

    ~GameClient() override;

    // Game time stands still while a request awaits its answer. Switch it off to see a request time out.
    bool holdsClock = true;

    // The account that this phone logs in with.
    const std::string& account() { return host.options().account; }

    // ---- Starting.
    // As a host would; the first scene is up.
    void start(Size screen = kScreen);
    // On through the splash and the update check, until the servers are listed. LoginSteps.h goes on from there.
    void startAtServerList();
    // The short way: no start-up and no login screens. The hero of that uid is logged in, and the stage holds an
    // empty scene. Of the pushes, only that of the player's own data is registered.
    void logIn(int uid);
    // From there on into the city.
    void enterCity();

    // ---- Hands. These taps also settle().
    void tap(Vec2 point);
    void tap(const engine::Node* node);
    void tapText(std::string_view words);
    void tapPicture(std::string_view name) { tap(findPicture(name)); }

    // ---- Waiting.
    // Lets frames pass until every request has been answered and every answer handled.
    void settle();
    // For what takes real time: a push, a worker thread. Frames pass meanwhile; the test fails when it never comes.
    bool await(const std::function<bool()>& condition, Where where = Where::current());
    bool awaitText(std::string_view words, Where where = Where::current());
    template <class T>
    T* awaitNode(Where where = Where::current()) {
        await([this] { return find<T>() != nullptr; }, where);
        return find<T>();
    }
    // Until a switch has ended in a scene of that type, and settles there.
    bool awaitScene(SceneType type, Where where = Where::current());
    void awaitServerList();

    bool isIn(SceneType type) const;
    bool hasEnded() const;

protected:
    void stepFrame() override;

private:
    void waitForServers();
};

class Game : public GameClient {
public:
    static inline const std::string kHeroName = "Tester";

    // The servers listen, and the game has not started: this is the time to prepare storage, package and heroes.
    Game();

    Sandbox sandbox;

    // A new hero named kHeroName, changed on the server by `prepare`, is logged in as by logIn.
    void startLoggedIn(const std::function<void(Sandbox::Hero&)>& prepare = {}, int occupation = 0);
    // The same, and on into the city. The hero is of level 2 and has had his first guide, so nothing covers the HUD;
    // for the opening story and the guide, `prepare` sets his level to 1 and clears his guides.
    void startInCity(const std::function<void(Sandbox::Hero&)>& prepare = {}, int occupation = 0);
};

class GameTest : public testing::Test {
protected:
    Game game;
};

}  // namespace oblin::test
