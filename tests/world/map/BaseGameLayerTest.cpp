/*
 * Drives a BaseGameLayer on the stage of a logged-in game and checks what comes out of it: map
 * geometry, entities, tips, requests reaching the sandbox and the scene that follows. Every test
 * starts from Level map 101, then calls the layer directly or posts the notices and answers it
 * listens for. Effects that need time are checked only after a step, wait, settle or await.
 */
#include "world/map/BaseGameLayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "engine/scene/Stage.h"
#include "model/city/CityTopics.h"
#include "model/friends/Friends.h"
#include "model/login/LoginTopics.h"
#include "model/player/PlayerTopics.h"
#include "net/NetworkManager.h"
#include "support/Game.h"
#include "ui/SceneEx.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

// A request number for sandbox->requests, not an interval.
constexpr int kHeartbeat = 10000;
constexpr int kRoleList = 12;

class GameLayer : public GameTest {
protected:
    void SetUp() override {
        game.startLoggedIn();
        layer = game.show(engine::create<BaseGameLayer>());
        layer->createMap(MapType::Level, 101);
    }

    // A plain pointer that keeps nothing alive, so a test that needs the old layer after it leaves
    // the stage holds an engine::Ref as well.
    BaseGameLayer* layer = nullptr;
};

TEST_F(GameLayer, AMapIsAsWideAsItsPicturesAndEmptyWithoutARow) {
    EXPECT_EQ(layer->band(), Rect(0, 0, 1800, 225));
    // Type None changes nothing: the band of map 101 stays.
    layer->createMap(MapType::None, 100);
    EXPECT_EQ(layer->band(), Rect(0, 0, 1800, 225));
    layer->createMap(MapType::City, 100);
    EXPECT_EQ(layer->band(), Rect(0, 0, 1600, 230));
    // Still one child after several calls, because a new map takes the place of the old one
    // instead of piling up on it.
    EXPECT_EQ(layer->children().size(), 1u);
    layer->createInstanceMap(MapType::Level, 103, 1);
    EXPECT_EQ(layer->layout().map, Size(1800, 480));
    // With no row for this map there are no pictures to add up, so the band is 0 wide but keeps
    // its height of 225.
    layer->createInstanceMap(MapType::Level, 103, 2);
    EXPECT_EQ(layer->band(), Rect(0, 0, 0, 225));
}

TEST_F(GameLayer, TheSkyScrollsSlowerThanTheGroundAndNotAtAllOnAMapOfOneScreen) {
    const auto sky = [this] { return layer->midLayer()->parent()->children().front()->worldBox(); };
    layer->scrollMapPosition({1800, 200});
    game.look();
    // At the far end of the 1800 wide map the ground has moved by 1000, yet the sky's right edge
    // only just meets that of the 800 wide window.
    EXPECT_NEAR(sky().right(), 800, 0.01);
    EXPECT_EQ(sky().y, 285);

    // The row has to change before createMap reads it; with this single picture the map fills one
    // screen and has nothing to scroll.
    db().execute("UPDATE tbl_city SET MID_RES='{town_1.png}' WHERE ID=100");
    layer->createMap(MapType::City, 100);
    layer->scrollMapPosition({700, 200});
    game.look();
    EXPECT_EQ(sky().origin(), Vec2(0, 285));
}

TEST_F(GameLayer, TheHeroStaysInTheBandAndWhoStandsLowerIsInFront) {
    Player* hero = layer->createHero({-1, 226});
    Player* mate = layer->createPlayer(7, PlayerEntityType::Mage, EntityType::TeamMate, {100, 40}, false);
    game.step();
    // The edges belong to the band: (-1, 226) is pulled to (0, 225) rather than refused.
    EXPECT_EQ(hero->position(), Vec2(0, 225));
    EXPECT_GT(mate->z(), hero->z());
    EXPECT_FALSE(mate->isDead());

    EXPECT_FALSE(layer->createPlayer(-1, PlayerEntityType::Mage, EntityType::OtherPlayer, {}, false));
    EXPECT_FALSE(layer->createPlayer(8, PlayerEntityType{3}, EntityType::OtherPlayer, {}, false));
    EXPECT_FALSE(layer->createPlayer(8, PlayerEntityType::Mage, EntityType::Monster, {}, false));
}

TEST_F(GameLayer, APetCarriesItsOwnersNameAsPlainText) {
    // Used as a format string, this name would be expanded or crash; it has to reach the label
    // unchanged.
    ASSERT_TRUE(layer->createWarPet(-7, 5000001, "%n%s", PlayerEntityType::Mage, {300, 100}));
    EXPECT_TRUE(game.shows(text("WAR_PET_BRACKET", "Ember Whelp", "%n%s")));
    EXPECT_FALSE(layer->createWarPet(-8, 0, "Ada", PlayerEntityType::Mage, {}));
    EXPECT_FALSE(layer->createWarPet(-8, 42, "Ada", PlayerEntityType::Mage, {}));
}

TEST_F(GameLayer, ShakesAndZoomsEndWhereTheyBegan) {
    layer->scrollMapPosition({1000, 0});
    layer->shakeScreen();
    game.step(4);
    EXPECT_LT(layer->midLayer()->y(), -10);

    layer->scaleMap(2, 0.1f, 1.5f);
    // This zoom begins while the first is still running and replaces it, so the scale ends at 1.1
    // and not 1.5.
    layer->scaleMap(-1, 0.1f, 1.1f);
    game.wait(0.5);
    EXPECT_EQ(layer->midLayer()->position(), Vec2());
    EXPECT_FLOAT_EQ(layer->scaleX(), 1.1f);
    EXPECT_NEAR(layer->x(), -600 - 184, 0.01);

    layer->scaleMap(1, 0.1f, 1);
    game.wait(0.5);
    EXPECT_FLOAT_EQ(layer->scaleX(), 1);
    EXPECT_NEAR(layer->x(), -600, 0.01);
}

TEST_F(GameLayer, TheHeartbeatGoesEveryThreeMinutesEvenWithoutTheFrameStep) {
    // Without the frame update, the beat has to come from a timer of its own.
    layer->unscheduleUpdate();
    game.wait(179.9);
    EXPECT_TRUE(game.sandbox->requests(kHeartbeat).empty());
    // 179.9 + 180.2 = 360.1 seconds, just past the second beat at 360, hence two requests.
    game.wait(180.2);
    game.await([this] { return game.sandbox->requests(kHeartbeat).size() == 2; });
}

TEST_F(GameLayer, NewsFromTheServerIsShownOrHandedOn) {
    // The silent case goes first, since a tip already on screen would hide a failure here.
    post(kGameNotice, NotifyData{GameNotice::BagFull, 0});
    EXPECT_FALSE(game.shows(text("BAG_TIP_ISFULL")));
    post(kGameNotice, NotifyData{GameNotice::BagFull, 1});
    EXPECT_TRUE(game.shows(text("BAG_TIP_ISFULL")));
    post(kGameNotice, NotifyData{GameNotice::FriendAdded, Friend_Add{.info = {.name = "Ada"}}});
    EXPECT_TRUE(game.shows("\"Ada\" " + text("FRIEND_ADD_BYOTHER")));
    post(kGameNotice, NotifyData{GameNotice::FriendRequested, Friend_RecommendAdd{.name = "Bram"}});
    EXPECT_TRUE(game.shows("\"Bram\" " + text("FRIEND_ADD_BYOTHER_RECOMMEND")));

    // The list is a singleton, so entries from earlier code would spoil the comparison. A repeated
    // guide is dropped and the order of arrival kept: 4, 2, 4 becomes 4, 2.
    CNewGuideIDList::getInstance()->pendingIds.clear();
    for (const int guide : {4, 2, 4}) post(kGuideStepPushed, NotifyData{guide});
    EXPECT_EQ(CNewGuideIDList::getInstance()->pendingIds, (std::vector{4, 2}));

    // Declared before hud, so it outlives the subscription whose callback writes to it.
    std::optional<PlayerChange> relayed;
    Subscriptions hud;
    hud.observe(kPlayerChangeRelayed, [&](const PlayerChange* change) { relayed = *change; });
    game.sandbox->alterHero(Game::kHeroName, [](auto& hero) { hero.level = 5; });
    game.await([&] { return relayed == PlayerChange::Level; });
}

TEST_F(GameLayer, ANewLoginLeadsToTheServerListOnceAndTheOldLayerIgnoresTheNext) {
    const engine::Ref<BaseGameLayer> cached = layer;
    layer->createHero({100, 100});
    layer->logInAgain();
    game.awaitScene(SceneType::Login);
    EXPECT_FALSE(entities().getMe());

    // Counted before the post: if the old layer, kept alive by cached, answered as well, the
    // number would rise by two.
    const std::size_t asked = game.sandbox->requests(kRoleList).size();
    post(kLoginAnswered, NetworkState{0});
    game.settle();
    EXPECT_LE(game.sandbox->requests(kRoleList).size(), asked + 1) << "only the server list may answer";
}

// The tip of a refusal is for the server list, where the player can choose again.
TEST_F(GameLayer, ARefusedOrFailedNewLoginLeadsToTheServerListAtOnce) {
    post(kLoginAnswered, NetworkState{4});
    game.step();
    EXPECT_TRUE(game.isIn(SceneType::Login));
    EXPECT_TRUE(game.shows(text("TIP_VERSION_TOO_OLD")));

    // Leaves the login scene first, so that the second half proves a fresh switch.
    engine::Stage::instance().replaceScene(engine::create<SceneEx>());
    game.step();
    game.show(engine::create<BaseGameLayer>());
    post(kConnectionFailed, tvel::TvelResponse{});
    game.step();
    EXPECT_TRUE(game.isIn(SceneType::Login));
    EXPECT_TRUE(game.shows(text("TIP_ERROR_CONNECTION")));
}

TEST_F(GameLayer, OffTheStageItAnswersNoLogin) {
    const engine::Ref<BaseGameLayer> kept = layer;
    layer->removeFromParent();
    post(kLoginAnswered, NetworkState{4});
    // Both answers could move a layer on the stage to another scene; settle gives a wrong reaction
    // time to show.
    post(kRoleOperationAnswered, NetworkState{0});
    game.settle();
    EXPECT_FALSE(game.shows(text("TIP_VERSION_TOO_OLD")));
    EXPECT_EQ(scenes().pendingType(), SceneType::NoSwitch) << "it would throw the player back to the server list";
}

}  // namespace
}  // namespace oblin::test
