/*
 * Brings the game up, runs it frame by frame and carries it through background and foreground.
 * start() calls configure(), which prepares display, folders, network, audio, resources and wiring
 * in that order, and then puts up the first scene. After that frame() moves the stage on and draws
 * it. Stage, files and resources are shared singletons; the application itself keeps just the
 * audio engine and the last known state of the keyboard.
 */
#include "app/GameApp.h"

#include "app/Wiring.h"
#include "base/File.h"
#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "core/Stop.h"
#include "core/update/PatchArchive.h"
#include "engine/audio/Audio.h"
#include "engine/draw/TextureCache.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/scene/Stage.h"
#include "host/Host.h"
#include "screens/battle/FightingUILayer.h"
#include "screens/startup/StartupLayer.h"
#include "screens/startup/UpdateResLayer.h"

namespace oblin {
namespace {

using engine::Stage;

void setUpDisplay(Size frameSize) {
    Stage::instance().setDesignSize(GameApp::kDesignSize);
    Stage::instance().setFrameSize(frameSize);
    // A phone with so small a screen has little memory too.
    const bool small = frameSize.width <= GameApp::kDesignSize.width && frameSize.height <= GameApp::kDesignSize.height;
    // Both sides must fit within 800 by 480: a 480 by 320 screen gets 16-bit textures, an 854 by
    // 480 one does not. A resizable window is left out, since its size says nothing about the
    // machine's memory.
    if (small && !Host::current().hasResizableWindow())
        engine::textures().setDefaultFormat(engine::TextureFormat::Rgba4444);
}

void setUpFolders(Host& host) {
    engine::files().setPackage(host.packageFolder());
    engine::files().setWritableFolder(host.privateFolder());

    // A reference to the global, so the folder name appended below is part of the path that the
    // rest of the game reads. With no storage it stays empty and no search path is set here.
    std::string& root = globals().storageRoot;
    root = getCurSDCardPath_JNI();
    if (root.empty()) return;
    root.append("/").append(kResourceFolderName);
    // Open to all like every folder of the resources; a desktop's storage may have to be made as well.
    if (!createOpenDirectory(root)) makeFolders(root);
    engine::files().setSearchPaths({root});
}

// What follows the splash in the first scene.
void showFirstScreen(engine::Node& scene) {
    scene.addChild(engine::create<UpdateResLayer>());
}

}  // namespace

GameApp& GameApp::instance() {
    static GameApp app;
    return app;
}

// Asking for the audio engine here makes it outlive the application.
GameApp::GameApp() : audio_{engine::audio()} {}

GameApp::~GameApp() {
    audio_.end();
}

bool GameApp::start(Size frameSize) {
    configure(frameSize);

    const auto scene = engine::create<engine::Scene>();
    Stage::instance().replaceScene(scene);
    // The splash is handed showFirstScreen to call later; without a splash the same function runs
    // at once, so both ways lead to the same screen.
    if (resources().getIsNeedStartupPage() != 0)
        scene->addChild(engine::create<StartupLayer>(showFirstScreen));
    else
        showFirstScreen(*scene);
    return true;
}

void GameApp::configure(Size frameSize) {
    Host& host = Host::current();
    setUpDisplay(frameSize);
    setUpFolders(host);
    engine::http().setCertificateAuthorityFile(host.certificateAuthorityFile());
    audio_.start();

    resources().initAppVersionFile();
    resources().initServerInfo();
    resources().initChineseFile();
    wireUp();

    if (!host.hasExternalStorage()) stopWithMessage(text("JAVA_CANT_FIND_SDCARD"), text("JAVA_CANT_FIND_SDCARD_TITLE"));
}

bool GameApp::frame(double seconds, Size frameSize) {
    Stage& stage = Stage::instance();
    // Set anew on each frame, so a resized window counts before the steps are taken and the
    // picture is drawn.
    stage.setFrameSize(frameSize);
    stage.advance(seconds);
    if (!stage.isPaused()) stage.draw();

    const bool typing = engine::TextInput::isActive();
    // The exchange stores the new state and gives back the old, so the host hears of changes only:
    // false to true shows the keyboard once, and further frames with true stay silent.
    if (std::exchange(keyboardShown_, typing) != typing) Host::current().showKeyboard(typing);
    return !stage.hasEnded();
}

void GameApp::enterBackground() {
    engine::TouchDispatcher::instance().cancelAll();
    Stage::instance().pause();
    audio_.pauseMusic();
}

void GameApp::enterForeground() {
    Stage::instance().resume();
    audio_.resumeMusic();
}

// False too when no scene runs, or when the child under the HUD's tag is missing.
bool GameApp::fightControlsShown() const {
    const engine::Scene* running = engine::Stage::instance().runningScene();
    const auto* hud = running ? running->childByTag<FightingUILayer>(kHudTag) : nullptr;
    return hud && hud->controlsShown();
}

}  // namespace oblin
