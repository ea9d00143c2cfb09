/*
 * Starts the client against the test's sandbox, logs in, and lets tests wait for what they expect.
 * Waiting has two layers: stepFrame holds each frame back while requests are open, as long as
 * holdsClock is set, and settle or await run frames on top of that until the client is quiet or a
 * condition holds. Taps settle by themselves, so the next line of a test sees their result. Real
 * time serves only as a limit, after which a failure is recorded.
 */
#include "support/Game.h"

#include <thread>

#include "app/Entries.h"
#include "app/GameApp.h"
#include "app/scenes/LoginScene.h"
#include "engine/io/Http.h"
#include "engine/scene/Stage.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "net/socket/SocketClient.h"
#include "screens/login/ServiceSelectUILayer.h"
#include "screens/startup/StartupLayer.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;
using engine::Stage;
using RealTime = std::chrono::steady_clock;

// Only a failing test waits this long; a machine busy with a whole suite's start may keep a loading scene from its
// frames for many seconds. Below the 30 s that a test gives a peer's answer, so that the peer answers first.
constexpr auto kPatience = 25s;
constexpr auto kPollInterval = 300us;
constexpr int kMostFramesToSettle = 600;
constexpr int kFirstGuide = 1;

tvel::SocketClient& socket() {
    return *tvel::SocketClient::getInstance();
}

}  // namespace

Game::Game() {
    host.options().package = sandbox.packageFolder();
    host.options().caFile = sandbox.caFile();
    // The sandbox's clock takes seconds, the constant is in milliseconds.
    sandbox->setClock(kStartMilliseconds / 1000);
}

// The client goes before its servers do, or it would report them lost.
GameClient::~GameClient() {
    leaveScenes();
    engine::http().cancelAll();
    tvel::SocketClient::destroyInstance();
}

void GameClient::start(Size screen) {
    oblin_start(static_cast<int>(screen.width), static_cast<int>(screen.height));
    step();
}

void GameClient::startAtServerList() {
    start();
    // No need to wait for real time to pass before the splash has gone.
    while (find<StartupLayer>()) step(10);
    awaitScene(SceneType::Login);
    awaitServerList();
}

void GameClient::awaitServerList() {
    // The screen is looked up anew on each try, since it may not exist yet when the wait begins.
    await([this] {
        const auto* screen = find<ServiceSelectUILayer>();
        return screen && screen->hasList();
    });
}

void Game::startLoggedIn(const std::function<void(Sandbox::Hero&)>& prepare, int occupation) {
    const int uid = sandbox->createHero(account(), kHeroName, occupation);
    // The hero is altered before the login, so the client's first look at him already shows the
    // changes.
    if (prepare) sandbox->alterHero(kHeroName, prepare);
    logIn(uid);
}

void GameClient::logIn(int uid) {
    GameApp::instance().configure(kScreen);
    resources().initIniFile();
    // An empty scene takes the place of the login screens, so that frames can run while the
    // requests below are answered.
    Stage::instance().replaceScene(engine::create<SceneEx>());
    network().postLoginProtocol();
    settle();
    network().postGetRoleInfoProtocol();
    settle();
    // The role has to be set before the user info is asked for, and each settle lets one answer
    // arrive before the next request builds on it.
    network().setRoleId(uid);
    network().postGetUInfoProtocol();
    settle();
    // As the city's HUD does: the server pushes nothing until it has been asked for the functions.
    network().postPushUInfoChange();
    network().postGetFunctionListProtocol();
    network().postLineInfoProtocol();
    settle();
    ASSERT_TRUE(player().mainHero()) << "the login failed";
}

void Game::startInCity(const std::function<void(Sandbox::Hero&)>& prepare, int occupation) {
    // The defaults come first, so a test's own prepare can still override the level or the guides.
    const auto pastTheOpening = [&](Sandbox::Hero& hero) {
        hero.level = 2;
        hero.guides.insert(kFirstGuide);
        if (prepare) prepare(hero);
    };
    startLoggedIn(pastTheOpening, occupation);
    enterCity();
}

void GameClient::enterCity() {
    network().postSwitchCJProtocol();
    scenes().showScene(SceneType::MainCity);
    awaitScene(SceneType::MainCity);
}

void GameClient::tap(Vec2 point) {
    Driver::tap(point);
    settle();
}

void GameClient::tap(const engine::Node* node) {
    Driver::tap(node);
    settle();
}

void GameClient::tapText(std::string_view words) {
    Driver::tapText(words);
    settle();
}

// With holdsClock off, open requests are not waited for, only responses that have already arrived
// are worked off. The frame limit keeps a client that never falls quiet from hanging the test.
void GameClient::settle() {
    const auto busy = [this] {
        return (holdsClock && (socket().requestInFlight() || engine::http().busy())) || socket().hasResponses();
    };
    for (int left = kMostFramesToSettle; left > 0 && busy(); --left) step();
}

bool GameClient::await(const std::function<bool()>& condition, Where where) {
    // The condition is tested before the first frame, so one that already holds costs no game
    // time.
    for (const auto deadline = RealTime::now() + kPatience; !condition(); step()) {
        if (RealTime::now() > deadline || hasEnded()) {
            // Reported at the caller's line, with the texts on screen to show where the game got
            // stuck.
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << (hasEnded() ? "the game has ended" : "waited in vain; on screen:\n" + shownTexts());
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

bool GameClient::awaitText(std::string_view words, Where where) {
    SCOPED_TRACE(words);
    return await([&] { return shows(words); }, where);
}

bool GameClient::awaitScene(SceneType type, Where where) {
    // The scene must be running and no further switch pending, or a test could act on a scene
    // about to be replaced.
    const bool arrived = await([&] { return isIn(type) && scenes().pendingType() == SceneType::NoSwitch; }, where);
    settle();
    return arrived;
}

bool GameClient::isIn(SceneType type) const {
    engine::Scene* running = Stage::instance().runningScene();
    // The login scene is known by its type, the others by being the very scene that the director
    // holds for the type.
    return running && (type == SceneType::Login ? dynamic_cast<LoginScene*>(running) : scenes().scene(type)) == running;
}

bool GameClient::hasEnded() const {
    return Stage::instance().hasEnded();
}

void GameClient::stepFrame() {
    // Waits before the frame, so that game time stands still while the servers work and the
    // answers are there when it runs.
    if (holdsClock) waitForServers();
    Driver::stepFrame();
}

void GameClient::waitForServers() {
    const auto deadline = RealTime::now() + kPatience;
    while (engine::http().isWaiting() && RealTime::now() < deadline) std::this_thread::sleep_for(kPollInterval);
    // HTTP is checked again, because its loop may have ended at the deadline or a request may have
    // begun during the socket's wait.
    if (socket().waitUntilIdle(kPatience) && !engine::http().isWaiting()) return;
    ADD_FAILURE() << "a request got no answer; if that is what the test is after, switch holdsClock off";
    // One failure is enough: otherwise every later frame would wait out its patience again.
    holdsClock = false;
}

}  // namespace oblin::test
