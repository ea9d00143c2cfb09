/*
 * Steps through scene switches frame by frame and checks when the old scene goes, when the new one
 * comes and where a failed switch ends. The fixture's builders write "+city" when the city is
 * built and "-city" when it is disposed of, and the same for the fight, all into one string, so a
 * test can read the order of events from it. showScene merely asks for a switch; frames have to be
 * stepped until pendingType is back at NoSwitch.
 */
#include "app/scenes/LoadingScene.h"
#include "app/scenes/LoginScene.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Stage.h"
#include "model/player/CPersonalInfo.h"
#include "support/PackTest.h"

namespace oblin::test {
namespace {

using engine::create;
using engine::Node;
using engine::Scene;

// The city and the fight are stand-ins that write down when they come and go.
class SceneSwitch : public PackTest {
protected:
    SceneSwitch() {
        standIn(SceneType::MainCity, "city");
        standIn(SceneType::InstanceFight, "fight");
    }

    void standIn(SceneType type, std::string name) {
        // The builder and the disposal hook each hold a share of the string, so a scene that goes
        // after the fixture still has something to write to.
        scenes().table.game[type] = [events = events, name] {
            *events += "+" + name;
            const auto scene = create<Scene>();
            scene->addChild(create<Node>(), kHudTag, kHudTag);
            scene->whenDisposed([events, name] { *events += "-" + name; });
            return scene;
        };
    }
    // Gives the number of frames that the loading took.
    int finishLoading() {
        int frames = 0;
        // The limit of 1000 makes a switch that never ends fail its test instead of hanging it.
        for (; scenes().pendingType() != SceneType::NoSwitch && frames < 1000; ++frames) game.step();
        // This last frame is not in the count that is returned.
        game.step();
        return frames;
    }
    int switchTo(SceneType type) {
        scenes().showScene(type);
        return finishLoading();
    }
    static Scene* running() { return engine::Stage::instance().runningScene(); }

    std::shared_ptr<std::string> events = std::make_shared<std::string>();
};

TEST_F(SceneSwitch, TheOldSceneLivesThroughTheLoadingAndGoesBeforeTheNewOneIsBuilt) {
    EXPECT_EQ(switchTo(SceneType::MainCity), 101);
    EXPECT_EQ(running(), scenes().getMainGameScene());

    scenes().showScene(SceneType::MainCity);
    game.step(50);
    EXPECT_EQ(*events, "+city");
    // The old city has left the stage, but the log has no "-city" yet: it is still alive, and
    // getMainGameScene still finds it.
    EXPECT_FALSE(scenes().getMainGameScene()->isOnStage());
    EXPECT_EQ(finishLoading(), 50);
    EXPECT_EQ(*events, "+city-city+city");
}

TEST_F(SceneSwitch, ASecondRequestIsIgnoredAndAnotherTargetTakesOverTheCount) {
    scenes().showScene(SceneType::MainCity);
    game.step(40);
    // A weak reference does not keep the loading scene alive, so the test can see later that it
    // was replaced.
    const engine::Weak<Scene> first = running();
    scenes().showScene(SceneType::MainCity);
    game.step();
    // The same object is still running, so the repeated request did not start a new loading scene.
    EXPECT_EQ(running(), first.get());

    // 40 + 1 + 60 frames make 101, as many as one switch takes in the test above. The new target
    // goes on from the old count instead of starting at zero.
    EXPECT_EQ(switchTo(SceneType::InstanceFight), 60);
    EXPECT_FALSE(first);
    EXPECT_EQ(*events, "+fight");
}

TEST_F(SceneSwitch, ShowingTheLoginSceneCallsOffTheSwitchButNotTheNextOne) {
    scenes().showScene(SceneType::MainCity);
    game.step(5);
    scenes().showLoginScene(LoginLayer::None);
    // 200 frames are well beyond the 101 of a whole switch, so a city that was still pending would
    // have been built by now.
    game.step(200);
    EXPECT_TRUE(game.find<LoginScene>());
    EXPECT_EQ(*events, "");

    switchTo(SceneType::MainCity);
    EXPECT_EQ(*events, "+city");
}

TEST_F(SceneSwitch, ASceneThatCannotBeBuiltEndsAtTheLoginScene) {
    int logins = 0;
    // The count goes up when the login scene is asked for its server list, so the 3 below stands
    // for one such request from each failed target.
    scenes().table.switchLoginLayer = [&](Scene&, LoginLayer layer) { logins += layer == LoginLayer::ServerList; };
    // This builder exists but gives no scene, unlike the empty builders of the next test.
    scenes().table.game[SceneType::TownDemon] = [] { return nullptr; };
    for (const SceneType type : {SceneType::Login, SceneType::TownDemon, SceneType::None}) {
        switchTo(type);
        EXPECT_TRUE(game.find<LoginScene>());
    }
    EXPECT_EQ(logins, 3);
}

TEST_F(SceneSwitch, AShortcutToASceneWithoutABuilderStaysInTheCity) {
    switchTo(SceneType::MainCity);
    for (const SceneType type : {SceneType::TownDemon, SceneType::OnlinePvpLobby}) {
        // With an empty builder the shortcut refuses before a switch begins: it returns false,
        // nothing is pending and the city keeps running.
        scenes().table.game[type] = nullptr;
        EXPECT_FALSE(scenes().showBuiltScene(type));
        game.step(200);
        EXPECT_EQ(running(), scenes().getMainGameScene());
        EXPECT_EQ(scenes().pendingType(), SceneType::NoSwitch);
    }
    EXPECT_TRUE(scenes().showBuiltScene(SceneType::InstanceFight));
    finishLoading();
    EXPECT_EQ(*events, "+city-city+fight");
}

TEST_F(SceneSwitch, ClosingDialogsGoesByTagAndNeverBuildsACity) {
    // There is no city yet, and closing its dialogs must not create one.
    globals().closeAllSys();
    EXPECT_EQ(*events, "");

    switchTo(SceneType::MainCity);
    Node& hud = *globals().getMainGameUILayer();
    for (const int tag : {147, 148, 151, 152, 153, 154, 160, 189, 190}) hud.addChild(create<Node>(), 0, tag);
    for (const int tag : {112, 113, 126, 127}) running()->addChild(create<Node>(), 0, tag);
    const auto tagsOf = [](const Node& node) {
        std::vector<int> tags;
        for (const auto& child : node.children()) tags.push_back(child->tag());
        return tags;
    };

    globals().closeAllSystemExcept(std::array{160});
    // 154 and 189 are gone, while 160 stays because it was excepted.
    EXPECT_EQ(tagsOf(hud), (std::vector{147, 148, 151, 152, 153, 160, 190}));
    globals().closeLeftWingDlg();
    globals().closeAllSys();
    // The two calls together remove 148, 151 and 160, which no exception protects this time.
    EXPECT_EQ(tagsOf(hud), (std::vector{147, 152, 153, 190}));
    globals().closeAllTips();
    // Tips hang on the scene itself and not on the HUD; 113 and 126 are gone from it.
    EXPECT_EQ(tagsOf(*running()), (std::vector{kHudTag, 112, 127}));

    switchTo(SceneType::InstanceFight);
    // The fight has a child with the HUD's tag as well, so the tag alone does not make it the
    // city's layer.
    EXPECT_FALSE(globals().getMainGameUILayer());
}

TEST_F(SceneSwitch, TheLoadingSceneShowsATipPreloadsTheMapAndStopsAtAHundred) {
    // With a single tip left, the text on the screen can be foretold whichever way a tip is
    // picked.
    db().execute("DELETE FROM tbl_loading WHERE ID > 1");
    // The first picture does not exist, which shows that a missing one does not keep the next from
    // being loaded.
    db().execute("UPDATE tbl_city SET MID_RES = '{absent.png,near.png}' WHERE ID = 100");
    game.writeStorage("40000/near.png", "");
    engine::Image{4, 4, kWhite}.savePng(game.storagePath("40000/near.png"));
    player().currentMapId = 100;

    scenes().showScene(SceneType::MainCity);
    game.step(60);
    game.screenshot("loading");
    EXPECT_TRUE(game.shows(text("LOADING_SHOW_TIP_FIRST") + db().first("SELECT * FROM tbl_loading").getText("DESC")));
    // After 60 frames the figure is 61. The 41 frames below would bring it to 102, but it stops at
    // 100.
    EXPECT_TRUE(game.shows("61%"));
    EXPECT_TRUE(engine::textures().find("40000/near.png"));
    EXPECT_FALSE(engine::textures().find("100/900109.jpg"));
    game.step(41);
    EXPECT_TRUE(game.shows("100%")) << game.shownTexts();
}

TEST_F(SceneSwitch, WithoutTipsOnlyTheirHeadingShows) {
    db().execute("DELETE FROM tbl_loading");
    scenes().showScene(SceneType::MainCity);
    game.step();
    const std::string& heading = text("LOADING_SHOW_TIP_FIRST");
    ASSERT_TRUE(game.shows(heading));
    // Heading and tip share one text, so without a row it has to be the heading and nothing more.
    EXPECT_EQ(game.findText(heading)->shownText(), heading);
}

}  // namespace
}  // namespace oblin::test
