#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "model/city/CPlayersInfo.h"
#include "model/city/CityTopics.h"
#include "model/city/HudTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/settings/systemSettingInfo.h"
#include "model/tasks/CTaskInfos.h"
#include "screens/common/Screens.h"
#include "screens/story/CDramaManager.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "ui/BaseGameUILayer.h"
#include "world/city/CWarPetChatController.h"
#include "world/city/MainGameLayer.h"
#include "world/city/Townspeople.h"
#include "world/entity/CTargetPoint.h"
#include "world/entity/CTeleport.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityManager.h"
#include "world/entity/NPC.h"
#include "world/entity/Player.h"
#include "world/entity/feedback/PlayerNameInfoWidget.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;
using Hero = Sandbox::Hero;
using Mark = NPC::TaskMark;

constexpr int kElder = 1001;
constexpr int kCaptain = 1004;
constexpr int kWarden = 2001;
constexpr int kMarigold = 901;
constexpr int kWhelp = 5000001;
// The gate's own position, by which it is also looked up among the teleports.
constexpr Vec2 kRedGate{120, 100};

class City : public GameTest {
protected:
    static Player& hero() { return *entities().getMe(); }
    // Null when nobody with that id is in the city, so a test can check a departure with it.
    static Player* other(int uid) { return entities().getEntityFromTypeAndID<Player>(EntityType::OtherPlayer, uid); }
    // A pet is filed under its owner's id with the sign turned: the pet of 901 is found as -901.
    static CWarPet* petOf(int uid) { return entities().getEntityFromTypeAndID<CWarPet>(EntityType::WarPet, -uid); }
    static Mark markOf(int npcId) { return Townspeople::find(npcId)->getTaskMark(); }

    // Holds only while a city is on the stage, since the result of the search is dereferenced at
    // once.
    MainGameLayer& map() { return *game.find<MainGameLayer>(); }
    // The place is given on the map and turned into a screen point with the camera as it stands
    // now, so the same place may be tapped at different points after a walk.
    void tapGround(Vec2 place) { game.tap(map().toWorld(place)); }
    void arrive() {
        // Returns at once if the hero is not walking, so the walk must have begun before this is
        // called.
        ASSERT_TRUE(game.waitUntil([] { return !hero().isDoing(EntityActionType::Walk); }, 15));
    }
    void walk(Vec2 place) {
        tapGround(place);
        arrive();
    }

    void chooseStep(int taskId, TaskKind step) {
        // The notification carries only the kind of step; the task it is meant for is read from
        // the player, so it has to be chosen first.
        player().selectedTaskId = taskId;
        post(kTaskStepWanted, step);
        game.settle();
    }

    // Sends one message about another player and returns only when the client has announced a
    // change, so that the caller may look at the street directly. The call must therefore be one
    // that leads to an announcement, as even a repeated arrival does.
    void pushPresence(int type, int uid, int pet, Vec2 at = {500, 60}) {
        const int before = changes_;
        // The subscription of an earlier call is dropped first; otherwise each call would add one
        // more observer and a single change would be counted several times.
        watching_.stop(kPlayersChanged);
        watching_.observe(kPlayersChanged, [this] { ++changes_; });
        game.sandbox->push(8, fmt::format(R"({{"type":{},"userinfo":{{"id":{},"na":"Wren","occu":1,"lv":3,)"
                                          R"("x":{},"y":{},"pet":{}}}}})",
                                          type, uid, at.x, at.y, pet));
        game.await([&] { return changes_ > before; });
    }

private:
    Subscriptions watching_;
    int changes_ = 0;
};

TEST_F(City, TheHeroWalksToATouchWithHisPetAndTheCameraFollows) {
    game.startInCity([](Hero& h) { h.pet = kWhelp; });
    game.wait(1);
    game.screenshot("city-arrival");

    tapGround({720, 120});
    EXPECT_TRUE(game.find<CTargetPoint>());
    game.wait(0.5);
    game.screenshot("city-walking");
    arrive();
    EXPECT_EQ(hero().position(), Vec2(720, 120));
    // The middle of a screen 800 wide: the camera keeps the hero there as long as the map reaches
    // far enough to both sides.
    EXPECT_EQ(map().toWorld(hero().position()).x, 400);
    game.await([&] { return game.sandbox->hero(Game::kHeroName).x == 720; });
    game.wait(2);
    // The pet stops 100 behind him as seen from the way he walked: 720 - 100 going right, and 450
    // + 100 after the walk back to the left.
    EXPECT_EQ(entities().getWarPet()->position(), Vec2(620, 120));

    walk({450, 330});
    // The height is cut from 330 to 230, while x stays as touched.
    EXPECT_EQ(hero().position(), Vec2(450, 230)) << "a touch in the sky leads to the street's edge";
    game.wait(2);
    EXPECT_EQ(entities().getWarPet()->position(), Vec2(550, 230));
    EXPECT_TRUE(entities().getWarPet()->isFlipped());

    post(kTownPetChosen, 0);
    EXPECT_FALSE(entities().getWarPet());
    EXPECT_EQ(player().warPet, 0);
}

// However many stand in front of him, the hero's own name is drawn over theirs, and the townspeople's names too.
TEST_F(City, NamesStayReadableInACrowd) {
    game.startInCity([](Hero& h) { h.x = 900; });
    game.wait(1);
    // Counts the pixels in the hero's name plate that have the yellow of his name. Image rows run
    // from the top and the world's y from the bottom, hence height - 1 - y.
    const auto myInk = [&] {
        const Rect plate = hero().getNameInfo()->children().front()->worldBox();
        const engine::Image screen = game.look();
        int count = 0;
        for (int y = static_cast<int>(plate.y); y < static_cast<int>(plate.top()); ++y) {
            for (int x = static_cast<int>(plate.x); x < static_cast<int>(plate.right()); ++x) {
                const Color ink = screen.at(x, screen.height - 1 - y);
                count += ink.r > 230 && ink.g > 180 && ink.g < 230 && ink.b < 90;
            }
        }
        return count;
    };
    const int alone = myInk();
    // Makes sure the colour test finds the name at all; with 0 before and after, the comparison
    // further down would pass without showing anything.
    ASSERT_GT(alone, 20);

    enum { kArrives = 0 };
    for (int uid = 71; uid <= 73; ++uid) {
        // Spreads the three around the hero, each a little lower and so nearer to the viewer: 71
        // stands at +20, -4, 72 at 0, -8 and 73 at -20, -12 from him.
        pushPresence(kArrives, uid, kWhelp,
                     hero().position() - Vec2{static_cast<float>(uid - 72) * 20, 4.f * (uid - 70)});
    }
    game.wait(1);
    EXPECT_GT(other(73)->z(), hero().z()) << "they stand in front of him";
    // The very same count as when he was alone: a single covered pixel of his name would fail
    // this.
    EXPECT_EQ(myInk(), alone);
    game.screenshot("city-crowd");
}

// Standing at a townsperson, the hero's name is where it always is, and the townsperson's rises clear of it.
TEST_F(City, AtATownspersonBothNamesCanBeRead) {
    game.startInCity();
    const NPC& elder = *Townspeople::find(kElder);
    // Two below the townsperson, so the hero is drawn in front and their names would fall on the
    // same spot. Arriving also opens the talk, which has to be closed before the screen is read.
    walk(elder.position() - Vec2{0, 2});
    closeScreen(screen::kNpcTalk);
    // Strollers and pets are hidden, since white in their names or bubbles would be counted as the
    // townsperson's.
    for (Player* stroller : entities().getEntitysFromType<Player>(EntityType::OtherPlayer)) {
        stroller->setPlayerDisappear(true);
    }
    for (CWarPet* pet : entities().getEntitysFromType<CWarPet>(EntityType::WarPet)) pet->setWarPetDisappear(true);
    game.wait(1);

    const Rect mine = hero().getNameInfo()->children().front()->worldBox();
    const Rect his = elder.headWords().front().node->worldBox();
    // The plates must truly overlap, or the checks below would have nothing to show.
    ASSERT_GT(mine.intersection(his).height, 5) << "the two names stand on one another";
    // His name's white, wherever it rises to, over his columns and above them.
    const auto whiteAbove = [&](float bottom) {
        const engine::Image screen = game.look();
        int count = 0;
        for (int y = static_cast<int>(bottom); y < static_cast<int>(his.top() + 2 * his.height); ++y) {
            for (int x = static_cast<int>(his.x); x < static_cast<int>(his.right()); ++x) {
                const Color ink = screen.at(x, screen.height - 1 - y);
                count += ink.r > 235 && ink.g > 235 && ink.b > 235;
            }
        }
        return count;
    };
    EXPECT_GT(whiteAbove(mine.top()), 60) << "his name lies above the hero's";
    // The first count starts lower, at the bottom of his own plate, and the second at the top of
    // the hero's. If they are equal, no white lies in the strip between.
    EXPECT_EQ(whiteAbove(his.y), whiteAbove(mine.top())) << "nothing of his name is left under the hero's";
    game.screenshot("city-at-a-townsperson");
}

TEST_F(City, OtherPlayersStrollComeAndGo) {
    game.startInCity([](Hero& h) { h.x = 900; });
    const Vec2 home = other(kMarigold)->position();
    // Strolls depend on the sandbox's clock, which is moved on here so that somebody sets out
    // without a real wait.
    game.sandbox->advanceClock(10s);
    game.await([&] { return other(kMarigold)->position() != home; });
    game.wait(4);
    // away(100) is the offset to the side he has turned his back on, so the pet must be found
    // there once both have come to rest.
    EXPECT_EQ(petOf(kMarigold)->position(), other(kMarigold)->position() + other(kMarigold)->away(100));
    game.wait(5.5);
    game.screenshot("city-square");

    enum { kArrives, kLeaves, kChangesPet };
    const std::size_t nodes = map().children().size();
    pushPresence(kArrives, 77, kWhelp);
    pushPresence(kArrives, 77, kWhelp);
    // Two nodes for two messages: the player and his pet. A second pair would show that the
    // repeated arrival had been added again.
    EXPECT_EQ(map().children().size(), nodes + 2) << "announced twice, he is here once";
    pushPresence(kChangesPet, 77, 0);
    EXPECT_FALSE(petOf(77));
    pushPresence(kLeaves, 77, 0);
    EXPECT_EQ(map().children().size(), nodes);

    // The setting is changed while others are already there. It hides those who arrive from now
    // on, who still exist as entities, and leaves Marigold visible.
    systemSettingInfo::getInstance()->hidesOthers = true;
    pushPresence(kArrives, 78, kWhelp);
    EXPECT_FALSE(other(78)->isVisible() || petOf(78)->isVisible());
    EXPECT_TRUE(other(kMarigold)->isVisible());
}

TEST_F(City, AStreetInMotionOpensNoFileAndCompilesNoSql) {
    game.startInCity([](Hero& h) { h.x = 900; });
    // Others stroll and their pets talk while the hero walks up and down the street.
    const auto aWhileInTown = [&] {
        game.sandbox->advanceClock(10s);
        walk({300, 100});
        walk({900, 150});
        game.wait(7);
    };
    // The first round may load what strollers, pets and bubbles need. Only the second, identical
    // round is measured.
    aWhileInTown();
    const std::size_t opened = engine::files().openedCount();
    const std::size_t compiled = db().compiledCount();
    aWhileInTown();
    EXPECT_EQ(engine::files().openedCount(), opened);
    EXPECT_EQ(db().compiledCount(), compiled);
}

TEST_F(City, PetsTalkTheMoreOftenTheMoreThereAre) {
    // Number of pets and the silence after which the first talk is due. The pairs stand on both
    // sides of each step: 1 and 2 wait 6 seconds, 3 and 6 wait 3, 7 and more wait 2.1. For 6 pets,
    // 2.85 is too soon and 3 is enough.
    const std::pair<int, float> firstTalk[] = {{1, 6}, {2, 6}, {3, 3}, {6, 3}, {7, 2.1f}, {50, 2.1f}};
    for (const auto& [pets, seconds] : firstTalk) {
        SCOPED_TRACE(pets);
        EXPECT_FALSE(CWarPetChatController::isTimeToChat(pets, seconds - 0.15f));
        EXPECT_TRUE(CWarPetChatController::isTimeToChat(pets, seconds));
        EXPECT_TRUE(CWarPetChatController::isTimeToChat(pets, 100)) << "a long silence must end too";
    }
    // Without pets nobody talks, however long the silence.
    EXPECT_FALSE(CWarPetChatController::isTimeToChat(0, 100));

    game.startInCity();
    const auto somebodyTalks = [&] {
        // Which of the five lines is spoken is left open; any one of them on the screen will do.
        return std::ranges::any_of(std::array{1, 2, 3, 4, 5},
                                   [&](int line) { return game.shows(text(fmt::format("WAR_PET_TALK_{}", line))); });
    };
    game.wait(8.5);
    EXPECT_FALSE(somebodyTalks());
    EXPECT_TRUE(game.waitUntil(somebodyTalks, 1));
}

TEST_F(City, ABubbleAtTheEdgeOfTheScreenStaysOnItAndUnderAPanel) {
    game.startInCity();
    CWarPet& pet = *petOf(kMarigold);
    const std::pair<float, std::string> edges[] = {{790, "Right!"}, {10, "Left!"}, {400, "Middle!"}};
    for (const auto& [x, words] : edges) {
        // The pet's position is relative to its parent, so the wanted screen point is converted
        // first. This puts it near the right edge, near the left edge and in the middle, whatever
        // the camera shows.
        pet.setPosition(pet.parent()->toLocal({x, 150}));
        pet.setWarPetChat(words, true);
        game.step();
        // The text's parent is the bubble around it, and it is the whole bubble that must stay
        // between 0 and 800.
        const Rect bubble = game.findText(words)->parent()->worldBox();
        EXPECT_GE(bubble.x, 0) << words;
        EXPECT_LE(bubble.right(), 800) << words;
        EXPECT_LT(std::abs(bubble.center().x - x), bubble.width) << "beside its pet";
    }
    pet.setPosition(pet.parent()->toLocal({740, 200}));
    pet.setWarPetChat("Are we there yet?", true);
    openScreen(screen::kNpcTalk);
    game.step(2);
    game.screenshot("city-talk-and-bubble");
    closeScreen(screen::kNpcTalk);

    pet.setPosition(pet.parent()->toLocal({520, 220}));
    pet.setWarPetChat("Are we there yet?", true);
    // Queues a pop-up directly in the client's list, and the wait below lets the city open it by
    // itself.
    CPopWinList::getInstance()->openedFunctions = {{PopupKind::Function, 44}};
    ASSERT_TRUE(game.waitUntil([] { return findScreen(screen::kAnyPopUp) != nullptr; }));
    game.wait(1);
    game.screenshot("city-pop-up-and-bubble");
}

TEST_F(City, WalkingUpToATownspersonOpensTheTalkAboutHisMostPressingTask) {
    game.startInCity();
    auto& tasks = *CTaskInfos::getInstance();
    // The finished task is put straight into the client's list, so nothing has announced it yet.
    // The two notifications that follow make the townspeople sort their tasks anew and redraw
    // their marks.
    tasks.tasks(TaskStatus::Completed)[10003] = CTaskInfo::load(10003);
    post(kNpcTasksOutdated);
    post(kTasksChanged);
    EXPECT_EQ(markOf(kElder), Mark::Finished);

    std::vector<int> talks;
    Subscriptions watching;
    // Records the payload of every request to open a talk, so the test sees both that one was
    // opened and about which kind of task.
    watching.observe(kCityHudEvent, [&](const NotifyData* event) {
        if (event->is(CityHudEvent::OpenNpcTalk)) talks.push_back(*event->as<int>());
    });
    // Sets out for the elder and is sent elsewhere after 0.3 seconds. The talk belongs to
    // arriving, so a walk broken off must leave the list empty.
    tapGround({600, 220});
    game.wait(0.3);
    walk({500, 100});
    EXPECT_TRUE(talks.empty()) << "he was called away";

    walk({600, 220});
    // The elder also has 10001 to offer, but the finished 10003 comes first.
    EXPECT_EQ(talks, std::vector{static_cast<int>(TaskKind::HandIn)});
    EXPECT_EQ(player().selectedTaskId, 10003);
    EXPECT_EQ(player().currentNpc.offeredTasks, std::vector{10001});
}

TEST_F(City, ATaskIsAcceptedFinishedAndHandedIn) {
    game.startInCity([](Hero& h) { h.tasks[10001].status = sandbox::TaskStatus::HandedIn; });
    EXPECT_EQ(markOf(kElder), Mark::CanAccept);

    // Refuses only the next request, so the same step succeeds when it is repeated below.
    game.sandbox->answerNext(101, R"({"res":1})");
    chooseStep(10002, TaskKind::Offered);
    EXPECT_TRUE(game.shows(text("TASKUI_TASK_FAIL")));
    game.wait(2);

    chooseStep(10002, TaskKind::Offered);
    // An accepted task marks both the one who gave it and the one who will take it back.
    EXPECT_EQ(markOf(kElder), Mark::Accepted);
    EXPECT_EQ(markOf(kCaptain), Mark::Accepted);
    game.wait(0.5);
    game.screenshot("city-task-accepted");

    // The push names nothing but the task, so the server's own record has to say that it is done
    // before the message goes out.
    game.sandbox->alterHero(Game::kHeroName, [](Hero& h) { h.tasks[10002] = {sandbox::TaskStatus::Done, 1}; });
    game.sandbox->push(102, R"({"id":10002})");
    game.await([] { return markOf(kCaptain) == Mark::Finished; });
    EXPECT_EQ(markOf(kElder), Mark::None);

    const int coin = player().coin;
    chooseStep(10002, TaskKind::HandIn);
    EXPECT_EQ(player().coin, coin + 400);
    EXPECT_TRUE(game.waitUntil([&] { return game.shows("400"); }, 2));
    EXPECT_TRUE(Townspeople::find(kCaptain)->getNPCStruct().tasksToHandIn.empty());
    // He may well have another mark by now, for a task that follows; only the finished one must be
    // gone.
    EXPECT_NE(markOf(kCaptain), Mark::Finished);
}

TEST_F(City, EachGateOpensItsScreenAndPopUpsWaitUntilThatIsClosed) {
    game.startInCity();
    // Empty until the screen is asked for, which tells a screen that was never opened from one
    // opened without the shortcut.
    std::optional<bool> byShortcut;
    registerScreen(screen::kInstanceSelection, [&](const InstanceSelectionArgs& args) {
        byShortcut = args.byTaskShortcut;
        return engine::create<BaseGameUILayer>();
    });
    int worldMaps = 0;
    // Counts the request and gives back an empty node, so no panel lies over the street and the
    // hero can walk on.
    registerScreen(screen::kWorldMap, [&] {
        ++worldMaps;
        return engine::Ref<engine::Node>();
    });

    walk(kRedGate + Vec2{0, 10});
    EXPECT_EQ(worldMaps, 1);
    // The place where he stood at the gate is remembered, not the gate's own position.
    EXPECT_EQ(player().mapPosition, kRedGate + Vec2(0, 10));

    // The notification does not say which instance is meant, so it has to be set before the post.
    player().currentInstanceId = 101;
    post(kWalkToInstanceWanted);
    game.wait(5);
    game.screenshot("city-on-the-way");
    arrive();
    EXPECT_EQ(byShortcut, true);

    // The gift is queued while the instance selection is open. A second passes without a pop-up,
    // and only closing the screen lets it appear.
    CPopWinList::getInstance()->giftBags = {{1000001, 0}};
    game.wait(1);
    EXPECT_FALSE(findScreen(screen::kAnyPopUp));
    closeScreen(screen::kInstanceSelection);
    game.step(2);
    EXPECT_TRUE(findScreen(screen::kAnyPopUp));
}

TEST_F(City, AGateIsEnteredWhereverItIsTouchedAndWhoStandsInItIsInFront) {
    game.startInCity();
    int worldMaps = 0;
    registerScreen(screen::kWorldMap, [&] {
        ++worldMaps;
        return engine::Ref<engine::Node>();
    });
    const auto gates = entities().getEntitysFromType<CTeleport>(EntityType::Teleport);
    // The gates are searched by position, so the one at the red gate is found in whatever order
    // they are held.
    const auto red = std::ranges::find(gates, kRedGate, [](const auto& gate) { return gate->position(); });
    ASSERT_NE(red, gates.end());
    const CTeleport* gate = red->get();
    // A point 60 above the ring that still belongs to the gate's touch area, as the next check
    // makes sure; without that the walk would test only the street.
    const Vec2 aboveTheRing{kRedGate.x + 20, gate->getCollideRect().top() + 60};
    ASSERT_TRUE(gate->getTouchRect().contains(aboveTheRing));

    walk(aboveTheRing);
    EXPECT_EQ(worldMaps, 1);
    // The touch lay outside the ring, so he is led to the gate's own position instead of the
    // touched one.
    EXPECT_EQ(hero().position(), kRedGate);
    EXPECT_GT(hero().z(), gate->z());
    game.screenshot("city-in-the-gate");

    walk(kRedGate + Vec2{0, 20});
    EXPECT_EQ(worldMaps, 2) << "anywhere on the ring";
    // Although he stands 20 farther up than the gate's position, he is drawn in front, because he
    // is still within its ring. Ten above the ring the order turns round.
    EXPECT_GT(hero().z(), gate->z());
    walk({kRedGate.x + 150, gate->getCollideRect().top() + 10});
    EXPECT_LT(hero().z(), gate->z()) << "farther up the street than its ring";
}

TEST_F(City, APanelThatOpensHaltsTheHeroAndKeepsTouchesFromTheStreet) {
    game.startInCity();
    post(kWalkToNpcWanted, NotifyData{kWarden});
    game.wait(0.5);
    // The warden lives in city 200, and the client's map id already names it while the hero is
    // only on his way to the gate.
    EXPECT_EQ(player().currentMapId, 200);

    game.show(engine::create<BaseGameUILayer>());
    const Vec2 halted = hero().position();
    game.tap({500, 100});
    game.wait(3);
    EXPECT_EQ(hero().position(), halted);
    // Halting also takes back the journey. If 200 stayed here, the client would believe itself in
    // a city it never reached.
    EXPECT_EQ(player().currentMapId, 100);
    // The server keeps whole numbers, so the place where he halted is cut to an int before the two
    // are compared.
    game.await([&] { return game.sandbox->hero(Game::kHeroName).x == static_cast<int>(halted.x); });
}

TEST_F(City, TheShortcutLeadsThroughTheGateToSomebodyInAnotherCity) {
    game.startInCity([](Hero& h) {
        h.level = 9;
        // With nine tasks handed in and the tenth done, the shortcut has one errand left: to hand
        // in 10010 to the warden in the other city.
        for (int task = 10001; task < 10010; ++task) h.tasks[task].status = sandbox::TaskStatus::HandedIn;
        h.tasks[10010].status = sandbox::TaskStatus::Done;
    });
    // The first switch of city is refused. He must stay in 100 and be able to walk again, which
    // the tap that follows shows.
    game.sandbox->answerNext(6, R"({"res":1})");
    post(kTaskShortcutWanted);
    game.awaitText(text("TOWN_DEMON_SWITCH_CJ_FAIL"));
    EXPECT_EQ(player().currentMapId, 100);
    walk({300, 100});
    EXPECT_EQ(hero().position(), Vec2(300, 100)) << "a refusal leaves him free to go";

    constexpr int kNobody = 424242;
    int worldMaps = 0;
    Subscriptions hud;
    hud.observe(kWorldMapWanted, [&] { ++worldMaps; });
    // The refused switch has already left a request of this kind, so the wait below looks for one
    // more than there are now.
    const std::size_t asked = game.sandbox->requests(6).size();
    post(kWalkToNpcWanted, NotifyData{kNobody});
    arrive();
    EXPECT_EQ(hero().position(), kRedGate);
    game.await([&] { return game.sandbox->requests(6).size() > asked; });
    game.settle();
    EXPECT_EQ(player().currentMapId, 100) << "the city of a stranger stays unknown";
    EXPECT_EQ(scenes().pendingType(), SceneType::NoSwitch);
    // Walking to the red gate on an errand must not open the world map as walking there by touch
    // does.
    EXPECT_EQ(worldMaps, 0);

    // The refusal was used up by the first attempt, so this time the switch goes through, and the
    // walk to the warden continues in the new city.
    post(kTaskShortcutWanted);
    game.await([] { return Townspeople::find(kWarden) != nullptr; });
    game.await([] { return hero().x() > 450; });
    game.screenshot("city-harbour");
    arrive();
    EXPECT_EQ(hero().position(), Townspeople::find(kWarden)->position());
    EXPECT_EQ(player().selectedTaskId, 10010);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).city, 200);
}

TEST_F(City, ACityThatHasLeftTheStageAnswersNothing) {
    game.startInCity();
    engine::Stage::instance().replaceScene(engine::create<engine::Scene>());
    // One frame lets the change of scene take place, and the city is gone before anything is
    // posted.
    game.step();
    // Set up so that a city still listening would give itself away, by preparing a scene change
    // for the first notification or sending a task request for the second.
    player().currentMapId = 200;
    post(kMapSwitchAnswered, NetworkState{0});
    post(kTaskStepWanted, TaskKind::Offered);
    game.settle();
    EXPECT_EQ(scenes().pendingType(), SceneType::NoSwitch);
    EXPECT_TRUE(game.sandbox->requests(101).empty());
}

TEST_F(City, ANewHeroReadsTheOpeningStoryBeforeTheHudShows) {
    game.startInCity([](Hero& h) { h.level = 1; }, 2);
    ASSERT_TRUE(game.find<CDramaManager>());
    // The HUD exists already but is hidden until the story has been read.
    EXPECT_FALSE(globals().getMainGameUILayer()->isVisible());
    game.wait(1.5);
    game.screenshot("city-opening");

    const Vec2 start = hero().position();
    readStory(game);
    EXPECT_TRUE(globals().getMainGameUILayer()->isVisible());
    // Turning the pages takes many taps, and none of them may reach the street and make him walk.
    EXPECT_EQ(hero().position(), start) << "the story keeps the taps";

    // Back from his first fight, still at his first level, he is not told it again.
    game.enterCity();
    // He is still at level 1, so the level alone cannot be what decides whether the story is told.
    EXPECT_FALSE(game.find<CDramaManager>());
    EXPECT_TRUE(globals().getMainGameUILayer()->isVisible());
}

}  // namespace
}  // namespace oblin::test
