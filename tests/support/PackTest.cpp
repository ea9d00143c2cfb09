/*
 * Configures the app and loads its ini file before asking for the scene.
 */
#include "support/PackTest.h"

#include "app/GameApp.h"

namespace oblin::test {

PackTest::PackTest() {
    GameApp::instance().configure(Phone::kScreen);
    resources().initIniFile();
    game.scene();
}

}  // namespace oblin::test
