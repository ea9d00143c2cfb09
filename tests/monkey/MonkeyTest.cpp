// Seeded chaos over the login, the city, the battle, the tower, the arena, the duel lobby with a partner, the guild war
// with a partner to duel on its battlefield, and the screens of the social life, the hero, the events and the day's
// errands: taps anywhere and on whatever is shown, drags, long presses, typing, the back key, trips to the background,
// cut connections and servers that go down for a while, until so many frames have passed. A run fails when the game
// crashes, leaks, logs a fault, gets stuck on a screen that nothing leaves, or goes round among a few screens that no
// tap leads out of; a run that is sent to a list of screens fails too when it has not reached and left each of them,
// the duel's run when it has not reached and left a duel's award panel, and every run when it never reached the
// scenes and screens it was sent to. Its last lines name the scene types and
// the registered screens that it reached and missed. Its first line names the seed that replays it:
//
//     OBLIN_MONKEY_SEED=7 OBLIN_MONKEY_FRAMES=100000 build/sanitize/tests/monkey_tests --gtest_filter=*City*
//
// tests/monkey/run spreads a long run over many seeds and processes, and sums up what they reached.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <typeinfo>

#include <fmt/ranges.h>

#include "Reach.h"
#include "app/Entries.h"
#include "core/notify/NotificationCenterEx.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "model/city/HudTopics.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "sandbox/features/Bag.h"
#include "sandbox/features/GuildWar.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "screens/battle/result/InstAwardEndLayer.h"
#include "screens/chat/ChatCenter.h"
#include "screens/city/FunctionRow.h"
#include "screens/city/HudTag.h"
#include "screens/city/MainGameUILayer.h"
#include "screens/common/Screens.h"
#include "screens/contacts/ContactPlayerWidget.h"
#include "screens/guildwar/FactionFightingUiLayer_Contest.h"
#include "screens/guildwar/FactionFightingUiLayer_MembersManager.h"
#include "screens/hero/PlayerAttributeUILayer.h"
#include "screens/pvp/PVPUILayer.h"
#include "screens/ranking/RankListBoxWidget.h"
#include "screens/ranking/RankingListUILayer.h"
#include "screens/tower/CClimbingTowerUILayer.h"
#include "support/CitySteps.h"
#include "support/FightBot.h"
#include "support/Peer.h"
#include "support/TeamSteps.h"
#include "ui/BaseGameUILayer.h"
#include "ui/WaittingLayer.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/DialogWidget.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/guildwar/FactionFightingPreparationFightLayer.h"

namespace oblin::test {
namespace {

using engine::Node;

enum class Place { Login, City, Battle, Tower, Arena, Social, Duel, Hero, Events, Errands, War, Team };

constexpr int kDefaultFrames = 3000;
constexpr int kDefaultSeed = 1;
// Nothing on screen has changed for so long, though the monkey kept touching: six minutes, longer than any fight.
constexpr int kStuckFrames = 6 * 60 * 60;
// The battle's monkey is led back into a fight once he has been out of one for so long.
constexpr int kFramesOutOfTheFight = 30 * 60;
// What a tap leads to has begun after so long: three seconds, which a view takes to slide in.
constexpr int kFramesToReact = 180;
// Longer than the spinner that awaits an answer stays up.
constexpr int kLongestWait = 12 * 60;
// Going round in a loop: for two minutes he has stood on no more than a few screens.
constexpr int kLoopFrames = 2 * 60 * 60;
constexpr std::size_t kScreensOfALoop = 4;
// Enough to try every small thing of each screen of a loop, and of a city with a panel or two: a search ends sooner
// once every screen met has had all its things tried.
constexpr int kTapsToFindAWayOut = 400;
// How long the servers stay down when he takes them down for a short while. A long outage lasts until he has been
// looked at for a loop.
constexpr int kShortestOutage = 2 * 60;
constexpr int kLongestOutage = 30 * 60;
// One in so many results of a fight sees the servers go down for long: a line lost over a lost fight, with no server
// to log in to again.
constexpr int kCutOverAResult = 2;
constexpr Vec2 kEnterInstance{624, 52};
// The level at which the tower opens.
constexpr int kTowerLevel = 28;
constexpr int kTriesForTheTower = 10;
// How often the duel's partner is looked at and steered, and how long he fights before he gives up.
constexpr int kFramesBetweenLooksAtThePartner = 60;
constexpr auto kPartnersPace = std::chrono::milliseconds(20);
// The guild war's area, where the war run fights, and two who stand for the sides in its records but never come.
constexpr int kWarArea = 9101;
constexpr int kStandIns[] = {990001, 990002};
// Longer than a ghost of a lost duel lasts, on the servers' clock.
constexpr auto kGhostTime = std::chrono::seconds(21);
// Longer than any duel's time limit.
constexpr auto kLongerThanADuel = std::chrono::minutes(10);
// How many seconds he walks towards his partner on the battlefield, sent on each second.
constexpr int kStepsToThePartner = 8;
constexpr int kPartnersFightSeconds = 8;
// How long he plays on each screen that he is sent to before some tap must lead out of it.
constexpr int kFramesOnAVisit = 20 * 60;
// However long the run, he has given up on the screens not yet visited by then.
constexpr int kLastFrameOfTheVisits = 3 * 60 * 60 * 60;
// What the hero of the visits has: every function that has a screen, an instance cleared that he can sweep, a sword
// and rocks in the bag, and pets.
constexpr int kFirstInstance = 101;
constexpr int kSword = 1100011;
constexpr int kVisitorsLevel = 30;
constexpr int kVisitorsFunctions[] = {1,   4,   6,   12,  17,  20,  36,  42,  43,  44,  106,
                                      109, 110, 112, 113, 115, 119, 301, 304, 306, 310, 312};

void prepareForTheVisits(Sandbox::Hero& hero) {
    static constexpr int kCopperToken = 1000021;
    static constexpr int kIronOre = 1000003;
    hero.level = kVisitorsLevel;
    hero.functions.insert(std::begin(kVisitorsFunctions), std::end(kVisitorsFunctions));
    hero.stars[kFirstInstance] = 3;
    hero.stamina = 1000;
    hero.pets = {{.uid = 1, .id = 5000001}, {.uid = 2, .id = 5000003}};
    hero.petUids = 2;
    for (const auto& [goods, count] : {std::pair{kCopperToken, 5}, {kIronOre, 6}, {kSword, 1}})
        sandbox::putIntoBag(hero, goods, count);
}

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::string nameOf(Place place) {
    constexpr const char* kNames[] = {"Login", "City", "Battle", "Tower",   "Arena", "Social",
                                      "Duel",  "Hero", "Events", "Errands", "War",   "Team"};
    return kNames[static_cast<int>(place)];
}

class Monkey : public GameTest, public testing::WithParamInterface<Place> {
protected:
    Monkey() : seed_(fromEnvironment("OBLIN_MONKEY_SEED", kDefaultSeed)), random_(seed_) {
        fmt::print(stderr, "monkey: seed {} in the {}; replay with OBLIN_MONKEY_SEED={}\n", seed_, nameOf(GetParam()),
                   seed_);
    }

    void goTo(Place place) {
        switch (place) {
            case Place::Login: return game.startAtServerList();
            case Place::City: return enterCityAsGuildLeader();
            case Place::Battle: game.startInCity([](Sandbox::Hero& hero) { hero.stamina = 1000; }); return enterFight();
            case Place::Tower:
                game.startInCity([](Sandbox::Hero& hero) { hero.level = kTowerLevel; });
                visits_ = visits().size();
                return;
            case Place::Arena: game.startInCity([](Sandbox::Hero& hero) { hero.level = 12; }); return enterArena();
            case Place::Social:
                game.startInCity([](Sandbox::Hero& hero) {
                    hero.level = 12;
                    hero.friends = {901, 903};
                });
                joinTheGuildWar();
                visits_ = visits().size();
                return;
            case Place::Team:
                // A second player in a process of her own, who opens a room and invites him whenever he is sent to
                // her team.
                partner_ = std::make_unique<Peer>(game, "Bea", 0, [](Sandbox::Hero& hero) { hero.level = 12; });
                game.startInCity([](Sandbox::Hero& hero) { hero.level = 12; });
                EXPECT_TRUE(partner_->enterCity());
                visits_ = visits().size();
                return;
            case Place::Hero:
            case Place::Events:
            case Place::Errands:
                game.startInCity(prepareForTheVisits);
                visits_ = visits().size();
                return;
            case Place::Duel:
                // A second player in a process of his own, who queues whenever the monkey does.
                partner_ = std::make_unique<Peer>(game, "Bea", 0, [](Sandbox::Hero& hero) { hero.level = 12; });
                enterCityAsGuildLeader();
                heroUid_ = game.sandbox->hero(Game::kHeroName).uid;
                EXPECT_TRUE(partner_->enterCity());
                EXPECT_EQ(partner_->ask("duels"), "ok");
                return;
            case Place::War:
                // The first area's war is in its fight, and his partner, in a process of his own, stands on the
                // other side's half to be walked into.
                partner_ = std::make_unique<Peer>(game, "Bea", 0, [](Sandbox::Hero& hero) { hero.level = 12; });
                game.startInCity([](Sandbox::Hero& hero) { hero.level = 12; });
                EXPECT_TRUE(partner_->enterCity());
                joinTheGuildWar();
                EXPECT_EQ(partner_->ask(partnersEntry()), "ok");
                visits_ = visits().size();
                return;
        }
    }

    // The screens that the social monkey is sent to, one after the other, each as a player gets there. He plays on
    // each until he has left it, or until some tap must lead out of it.
    struct Visit {
        std::string name;
        std::function<void()> open;
        std::function<bool()> shows;
        bool ownScene = false;  ///< It replaces the city rather than standing on it.
        // The registered screen or the scene type that it is, which the run must reach; none for a part of one.
        std::optional<Sight> target;
        bool fromTheField = false;           ///< It is opened on the battlefield, and left back there or in the city.
        bool endsOnTheServersClock = false;  ///< No tap leads out before the servers' time limit.
    };
    template <class Screen>
    std::function<bool()> shown() {
        return [this] { return game.find<Screen>() != nullptr; };
    }
    std::function<bool()> shown(const Sight& sight) {
        return [this, sight] {
            Reach now;
            now.look(game);
            return now.has(sight);
        };
    }
    // A registered screen over the city, and the way into it.
    Visit to(const ScreenSlot& slot, std::function<void()> open) {
        const Sight sight = Sight::of(slot.name);
        return {std::string(slot.name), std::move(open), shown(sight), false, sight};
    }
    Visit to(const ScreenSlot& slot, const std::function<void(MainGameUILayer&)>& opener) {
        return to(slot, [=, this] { onHud(opener); });
    }
    void tapTag(engine::Tag tag) {
        if (const Button* button = game.findTag<Button>(tag)) tap(button->item().worldBox().center());
    }
    // Each opener finds the HUD anew, since the time that a tap takes may have seen the city built again.
    void onHud(const std::function<void(MainGameUILayer&)>& opener) {
        if (MainGameUILayer* hud = game.find<MainGameUILayer>()) opener(*hud);
    }
    void tapPicture(std::string_view name) {
        if (const Node* found = game.findPicture(name)) tap(found->worldBox().center());
    }
    // The scenes that each run is sent to, and the screens of its visits. The fights that lie a tap further on, and the
    // city after them, are counted in the sum of a long run.
    std::vector<Sight> goals() {
        static const std::map<Place, std::vector<SceneType>> kScenes{
            {Place::Login, {SceneType::Login}},
            {Place::City, {SceneType::MainCity}},
            {Place::Battle, {SceneType::InstanceFight}},
            {Place::Tower, {SceneType::ClimbingTower}},
            {Place::Arena, {SceneType::OfflineArenaLobby}},
            {Place::Duel, {SceneType::OnlinePvpLobby}},
        };
        std::vector<Sight> goals;
        if (const auto scenesOfThePlace = kScenes.find(GetParam()); scenesOfThePlace != kScenes.end()) {
            for (const SceneType type : scenesOfThePlace->second) goals.push_back(Sight::of(type));
        }
        for (const Visit& visit : visits()) {
            if (visit.target) goals.push_back(*visit.target);
        }
        return goals;
    }

    // First the screen that leads there.
    void within(const std::function<void(MainGameUILayer&)>& opener) {
        onHud(opener);
        pass(kFramesToReact);
    }
    std::vector<Visit> visits() {
        switch (GetParam()) {
            case Place::Social: return socialVisits();
            case Place::Hero: return heroVisits();
            case Place::Events: return eventVisits();
            case Place::Errands: return errandVisits();
            case Place::War: return warVisits();
            case Place::Team: return teamVisits();
            case Place::Tower: return towerVisits();
            default: return {};
        }
    }
    std::vector<Visit> socialVisits() {
        const auto mail = [](MainGameUILayer& hud) { hud.openEMail(); };
        const auto friends = [](MainGameUILayer& hud) { hud.showFriendsSys(); };
        const auto rankings = [](MainGameUILayer& hud) { hud.openRankingList(); };
        std::vector<Visit> visits{
            to(screen::kChatRoom,
               [this] {
                   if (ChatCenter* hub = game.find<ChatCenter>()) hub->showChatRoom(true);
               }),
            to(screen::kMail, mail),
            to(screen::kMailWindow,
               [=, this] {
                   within(mail);
                   tapPicture("9805330");  // write
               }),
            to(screen::kFriends, friends),
            to(screen::kFriendRecommendations,
               [=, this] {
                   within(friends);
                   tapPicture("9801012");  // find friends
               }),
            to(screen::kRankings, rankings),
            {"contact menu",
             [=, this] {
                 within(rankings);
                 const RankingListUILayer* shownList = game.find<RankingListUILayer>();
                 if (const Node* row = shownList ? shownList->list()->getItemObjectAtIndex(0) : nullptr)
                     tap(row->worldBox().center());
             },
             shown<ContactPlayerWidget>()},
        };
        const std::vector<Visit> war = guildWarVisits();
        visits.insert(visits.end(), war.begin(), war.end());
        // As Pippa's talk does.
        visits.push_back(to(screen::kMerchant, [](MainGameUILayer& hud) { hud.openBusinessUI(TradeKind::Goods); }));
        return visits;
    }

    // The war's screens, as the activity panel's guild war leads there. The first card is the area where the hero's
    // guild gathers.
    std::vector<Visit> guildWarVisits() {
        const auto warMap = [](MainGameUILayer& hud) { hud.openFactionBattleMap(); };
        return {
            to(screen::kGuildWarMap, warMap),
            {"guild-war contest",
             [=, this] {
                 within(warMap);
                 tap({115, 240});
             },
             shown<FactionFightingUiLayer_Contest>()},
            {"guild-war battlefield", [this] { goOntoTheField(); }, shown(Sight::of(SceneType::GuildWarPreparation)),
             true, Sight::of(SceneType::GuildWarPreparation)},
        };
    }
    // The war run goes on from the battlefield to the members manager, and to a duel with his partner.
    std::vector<Visit> warVisits() {
        std::vector<Visit> visits = guildWarVisits();
        visits.push_back({"guild-war members manager", [this] { onTheField([this] { tapPicture("9805447"); }); },
                          shown<FactionFightingUiLayer_MembersManager>(), true, std::nullopt, true});
        visits.push_back({"guild-war duel", [this] { onTheField([this] { walkIntoThePartner(); }); },
                          shown(Sight::of(SceneType::GuildWarFight)), true, Sight::of(SceneType::GuildWarFight), true,
                          true});
        return visits;
    }
    void goOntoTheField() {
        joinTheGuildWar();
        within([](MainGameUILayer& hud) { hud.openFactionBattleMap(); });
        tap({115, 240});
        pass(kFramesToReact);
        tapPicture("9805222");  // enter
    }
    // From the city he goes onto the battlefield first.
    void onTheField(const std::function<void()>& action) {
        if (game.isIn(SceneType::MainCity)) return goOntoTheField();
        action();
    }
    // Until the two meet, or so many seconds have gone by; each second he is sent on to where the partner stands.
    void walkIntoThePartner() {
        for (int tries = 0; tries < kStepsToThePartner && game.isIn(SceneType::GuildWarPreparation); ++tries) {
            const auto* field = game.find<FactionFightingPreparationFightLayer>();
            const Player* partner = entities().getEntityFromTypeAndID<Player>(EntityType::OtherPlayer, partner_->uid());
            if (!field || !partner) return;
            tap(field->toWorld(partner->position()));
            pass(60);
        }
    }

    // Each screen of the hero by its button on the HUD, or by the screen that leads there.
    std::vector<Visit> heroVisits() {
        const auto attributes = [](MainGameUILayer& hud) { hud.openPlayerAttUILayer(); };
        return {
            to(screen::kBag, [](MainGameUILayer& hud) { hud.openPlayBagUI(BagArgs::kItems); }),
            to(screen::kAttributes, attributes),
            to(screen::kAttributeDetail,
               [=, this] {
                   within(attributes);
                   tapTag(PlayerAttributeUILayer::Tag::Details);
               }),
            to(screen::kSkills, [](MainGameUILayer& hud) { hud.openSkillUILayer(); }),
            to(screen::kReinforce, [](MainGameUILayer& hud) { hud.openReinforceUI(); }),
            to(screen::kRockFillIn, [](MainGameUILayer& hud) { hud.openRockFillInUILayer(); }),
            to(screen::kRockMerge, [](MainGameUILayer& hud) { hud.openRockMergeUILayer(); }),
            to(screen::kGemDraw, [](MainGameUILayer&) { openScreen(screen::kGemDraw); }),
            to(screen::kSpiritSlots, [](MainGameUILayer& hud) { hud.openSpiritLoader(); }),
            to(screen::kSpiritHouse, [](MainGameUILayer& hud) { hud.openSpiritHouse(); }),
            to(screen::kWarPets, [](MainGameUILayer& hud) { hud.openWarPetUILayer(); }),
            to(screen::kTitles, [](MainGameUILayer& hud) { hud.openTitleUI(); }),
            to(screen::kReputation, [](MainGameUILayer& hud) { hud.openXianZhi(); }),
        };
    }

    // The day's events and awards, by the HUD's buttons and the activity panel's shortcuts.
    std::vector<Visit> eventVisits() {
        const auto button = [this](HudTag tag) { return [this, tag] { tapTag(tag); }; };
        return {
            to(screen::kActivities, [](MainGameUILayer& hud) { hud.openActivity(); }),
            to(screen::kSchedule, [this] { tapTag(HudTag::FightPower); }),
            to(screen::kAwardCentre, [](MainGameUILayer& hud) { hud.openDailyAward(); }),
            to(screen::kClickStone, [](MainGameUILayer&) { openScreen(screen::kClickStone); }),
            to(screen::kGoldRune, [](MainGameUILayer& hud) { hud.openGoldRune(); }),
            to(screen::kVipViewer, button(HudTag::Vip)),
            to(screen::kFirstRecharge, button(HudTag::FirstRecharge)),
            to(screen::kNewServerEvents, button(HudTag::NewServer)),
            to(screen::kBenefits, button(HudTag::Benefits)),
            to(screen::kFunds, button(HudTag::Funds)),
            // As the online-time award's button does, which shows only while an award waits.
            to(screen::kOnlineAwardPopUp, [](MainGameUILayer& hud) { hud.openOnLineAwardUILayer(); }),
        };
    }

    // The tasks and the instances, the system's screens, the team lobby and the pop-ups of good news.
    std::vector<Visit> errandVisits() {
        const auto taskList = [](MainGameUILayer& hud) { hud.openTaskList(); };
        const auto instances = [](MainGameUILayer& hud) { hud.openMissionUI(false); };
        const auto systemMenu = [](MainGameUILayer& hud) { hud.openSystemSetting(); };
        const auto teamLobby = [](MainGameUILayer& hud) { hud.StartUP_PVEUi(); };
        return {
            to(screen::kTaskList, taskList),
            to(screen::kDailyTasks,
               [=, this] {
                   within(taskList);
                   tapPicture("98010071");  // the daily tab
               }),
            to(screen::kNpcTalk, [](MainGameUILayer& hud) { hud.openNPCTalkLayer(); }),
            to(screen::kInstanceSelection, instances),
            to(screen::kSweep,
               [=, this] {
                   within(instances);
                   openScreen(screen::kSweep, {.instanceId = kFirstInstance, .taskId = -1});
               }),
            to(screen::kWorldMap, [](MainGameUILayer& hud) { hud.openWorldMap(); }),
            to(screen::kCampChoice, [](MainGameUILayer&) { openScreen(screen::kCampChoice); }),
            to(screen::kSystemMenu, systemMenu),
            to(screen::kSettings,
               [=, this] {
                   within(systemMenu);
                   tapPicture("13401029");
               }),
            to(screen::kSystemNotice,
               [=, this] {
                   within(systemMenu);
                   tapPicture("13401030");
               }),
            to(screen::kTeamLobby, teamLobby),
            to(screen::kTeamRoom,
               [=, this] {
                   within(teamLobby);
                   tapPicture("9805228");  // make a team
                   pass(kFramesToReact);
                   tapPicture("9805235");  // create a room
               }),
            to(screen::kFunctionPopUp,
               [](MainGameUILayer& hud) { hud.openFuncOpenUILayer({.functionId = func::kMail}); }),
            to(screen::kGoodsPopUp, [](MainGameUILayer& hud) { hud.openShowEquipmentUILayer(kSword, 0); }),
            to(screen::kGetStrongerPopUp, [](MainGameUILayer& hud) { hud.openMoreStrongUILayer(); }),
            {"town demon", [this] { onHud([](MainGameUILayer& hud) { hud.openTownDemonUI(); }); },
             shown(Sight::of(SceneType::TownDemon)), true, Sight::of(SceneType::TownDemon)},
        };
    }

    // The tower, which he must find his way out of to the city, and then its ranking. Both stand on the tower's own
    // scene, and count as left once he is back in the city.
    std::vector<Visit> towerVisits() {
        const auto inTheTower = [this] {
            return game.isIn(SceneType::ClimbingTower) || game.isIn(SceneType::ClimbingTowerFight);
        };
        return {
            {"tower", [this] { enterTower(); }, inTheTower, true, Sight::of(SceneType::ClimbingTower)},
            {std::string(screen::kTowerRanking.name),
             [this] {
                 enterTower();
                 // Against servers that take their real time, the tower's screen may stand a while later.
                 for (int tries = 0; tries < kTriesForTheTower && !game.find<CClimbingTowerUILayer>(); ++tries)
                     pass(kFramesToReact);
                 tapTag(CClimbingTowerUILayer::Tag::Ranking);
             },
             inTheTower, true, Sight::of(screen::kTowerRanking.name)},
        };
    }

    // His partner's invitation, and her room's fight, which she starts once he has come in.
    std::vector<Visit> teamVisits() {
        const auto invited = [this] {
            partnerInvites();
            pass(kFramesToReact);
            tapPicture(team::kInvitation);
        };
        return {
            to(screen::kTeamInvitation, invited),
            {"team fight",
             [=, this] {
                 invited();
                 pass(kFramesToReact);
                 tapPicture("9805216");  // enter
                 pass(kFramesToReact);
                 partner_->tapPicture("9901001");  // the invite panel's close button
                 partner_->tapPicture("9805222");  // start
             },
             shown(Sight::of(SceneType::MultiPlayerInstance)), true, Sight::of(SceneType::MultiPlayerInstance)},
        };
    }
    // From her room of the pits, which she opens first when she stands in none.
    void partnerInvites() {
        constexpr std::string_view kInvite = "9805218";
        if (!partner_->tapPicture(kInvite)) {
            partner_->enterCity();
            partner_->ask("lobby");
            partner_->ask("slot 0");
            partner_->tapPicture("9805228");  // make a team
            partner_->tapPicture("9805235");  // create a room
            partner_->ask("wait 1.1");
            partner_->tapPicture(kInvite);
        }
        // He may have made a new role at the login.
        const CRoleInfo* hero = player().mainHero();
        if (hero && partner_->awaitText(hero->name)) partner_->ask("invite " + hero->name);
    }

    // The first war area gathers its two guilds now, whenever it is called: the guild of the hero who plays (whom a
    // new login may have made), or else Dawnwatch with him as a plain member, and another. The war run's is in its
    // fight, with his partner on the other side and a stand-in of each side whose lives keep the war from ending; the
    // lives that duels took are given back, and the ghosts of lost duels have had their time.
    void joinTheGuildWar() {
        const int uid = player().uid;
        if (uid == 0) return;  // nobody has logged in since the servers came back
        const bool fights = GetParam() == Place::War;
        if (fights) game.sandbox->advanceClock(kGhostTime);
        game.sandbox->setWarPhase(kWarArea, fights ? sandbox::kWarFight : sandbox::kWarBetting);
        const int partner = partner_ ? partner_->uid() : 0;
        game.sandbox->alterGuilds([uid, partner, fights](sandbox::GuildBook& book) {
            sandbox::Guild* own = book.guildOf(uid);
            if (!own) {
                own = book.named("Dawnwatch");
                own->members.push_back({.uid = uid, .level = 12});
            }
            sandbox::Guild* other = book.named(own->name == "Dawnwatch" ? "Iron Vanguard" : "Dawnwatch");
            if (partner && !book.guildOf(partner))
                other->members.push_back({.uid = partner, .name = "Bea", .level = 12});
            sandbox::WarArea& war = book.wars[kWarArea];
            war.bids.clear();
            for (const sandbox::Guild* side : {own, other}) {
                war.bids.push_back({.guild = side->id, .name = side->name, .amount = 500, .at = 1});
            }
            war.sides = {own->id, other->id};
            war.winner = 0;
            if (!fights) return;
            for (sandbox::WarFighter& fighter : war.fighters) fighter.lives = sandbox::kWarLives;
            for (const int side : {1, 2}) {
                const int standIn = kStandIns[side - 1];
                if (!war.fighter(standIn))
                    war.fighters.push_back({.uid = standIn, .guild = war.sides[side - 1], .side = side});
            }
        });
    }
    std::string partnersEntry() const { return fmt::format("battlefield {} 2", kWarArea); }

    // The guild's screens are reached from the menu, and its manager's from the rank of leader. At level 12 the day's
    // pastimes are open too.
    void enterCityAsGuildLeader() {
        static constexpr int kGuildFunction = 17;
        static constexpr int kAttributesFunction = 43;
        static constexpr int kRenownFunction = 113;
        static constexpr int kSpiritsFunction = 20;
        static constexpr int kPetsFunction = 119;
        static constexpr int kForgeFunction = 4;
        static constexpr int kRocksFunction = 36;
        static constexpr int kGemDrawFunction = 306;
        static constexpr int kDuelFunction = 301;
        static constexpr int kCopperToken = 1000021;
        static constexpr int kIronOre = 1000003;
        static constexpr int kWolfFang = 1000002;
        // Some seeds begin in the duel lobby, at half past noon when duels are fought.
        const bool inDuelLobby = seed_ % 6 == 5 || GetParam() == Place::Duel;
        if (inDuelLobby) game.sandbox->setClock(Game::kStartMilliseconds / 1000 + 1800);
        game.startInCity([](Sandbox::Hero& hero) {
            hero.functions.insert({kGuildFunction, kDuelFunction});
            hero.functions.insert({kAttributesFunction, kRenownFunction, kSpiritsFunction, kPetsFunction});
            hero.pets = {{.uid = 1, .id = 5000001}, {.uid = 2, .id = 5000003}};
            hero.petUids = 2;
            // The forge, the rock panels and the gem draw, with something to spend in each.
            hero.functions.insert({kForgeFunction, kRocksFunction, kGemDrawFunction});
            for (const auto& [goods, count] : {std::pair{kCopperToken, 5}, {kIronOre, 6}, {kWolfFang, 4}})
                sandbox::putIntoBag(hero, goods, count);
            hero.level = 12;
        });
        const int uid = game.sandbox->hero(Game::kHeroName).uid;
        game.sandbox->alterGuilds([uid](sandbox::GuildBook& book) {
            sandbox::Guild& guild = *book.named("Far Meadow");
            for (sandbox::GuildMember& member : guild.members) member.rank = sandbox::kMember;
            guild.members.push_back({.uid = uid, .name = Game::kHeroName, .rank = sandbox::kLeader});
        });
        if (inDuelLobby) {
            EXPECT_TRUE(enterDuels(game));
            return;
        }
        // Every other seed begins in the team lobby instead, whose way in lies below the fold of the activity panel's
        // list; every fourth goes on into a room of its own, a tap from the invite panel.
        if (seed_ % 2 == 0) {
            game.find<MainGameUILayer>()->StartUP_PVEUi();
            game.settle();
            if (seed_ % 4 != 0) return;
            makeRoom(game);
            return;
        }
        openScreen(screen::kGuild);
    }

    void run(int frames) {
        SCOPED_TRACE(fmt::format("seed {}", seed_));
        goTo(GetParam());
        // Every third seed plays against servers that take their real time, so that requests can time out.
        game.holdsClock = seed_ % 3 != 0;
        std::string seen = signature();
        int unchangedSince = 0;
        const auto noteChanges = [&] {
            if (const std::string now = signature(); now != seen) {
                seen = now;
                screens_.insert(now);
                unchangedSince = frames_;
            }
        };
        int outOfTheFightSince = 0;
        while ((frames_ < frames || longOutage_ || visitsDue() || duelDue()) && !testing::Test::HasFatalFailure()) {
            act();
            // The player chose to leave, as the back key lets him.
            if (game.hasEnded()) break;
            noteChanges();
            lastStood_[stand()] = frames_;
            // The team's partner is steered only by the visits.
            if (partner_ && GetParam() != Place::Team) {
                steerThePartner();
                // Matching and the duel take real time, which the monkey's frames do not while he is queued or
                // fights: there he plays at the partner's pace.
                if (queued() || game.isIn(SceneType::OnlinePvpFight) || game.isIn(SceneType::GuildWarFight) ||
                    (game.isIn(SceneType::OnlinePvpLobby) && game.shows(partner_->name())))
                    std::this_thread::sleep_for(kPartnersPace);
            }
            followTheDuel();
            reach_.look(game);
            if (visits_ > 0 && !followTheVisits()) break;
            if (const std::string_view round = goesRound(); !round.empty()) {
                reportDeadEnd(seen, round);
                break;
            }
            // Long unchanged, it is a dead end unless some tap proves otherwise. A visit may have opened a screen
            // just now.
            noteChanges();
            if (frames_ - unchangedSince > kStuckFrames) {
                if (!canLeave()) {
                    reportDeadEnd(seen, fmt::format("nothing has changed for {} frames, and no tap leads anywhere",
                                                    kStuckFrames));
                    break;
                }
                seen = signature();
                unchangedSince = frames_;
            }
            // Only where a player could reach the gate: in the city, with no dialog or spinner over it.
            if (GetParam() == Place::Tower && !visitsDue() && game.isIn(SceneType::MainCity) &&
                !game.find<DialogWidget>() && !game.find<WaittingLayer>()) {
                if (frames_ - outOfTheFightSince > kFramesOutOfTheFight) enterTower();
            } else if ((GetParam() == Place::Battle || GetParam() == Place::Arena || GetParam() == Place::Duel) &&
                       !runningBattle() && game.isIn(SceneType::MainCity) && !game.find<DialogWidget>() &&
                       !game.find<WaittingLayer>()) {
                if (frames_ - outOfTheFightSince > kFramesOutOfTheFight) {
                    if (GetParam() == Place::Arena)
                        enterArena();
                    else if (GetParam() == Place::Duel)
                        enterDuelLobby();
                    else
                        enterFight();
                }
            } else if (GetParam() == Place::Duel && game.sandbox.isRunning() && game.isIn(SceneType::Login) &&
                       !game.find<WaittingLayer>()) {
                // The server list is a long way round to the duels for the monkey: a player logs in from there.
                if (frames_ - outOfTheFightSince > kFramesOutOfTheFight) logInAgain();
            } else {
                outOfTheFightSince = frames_;
            }
        }
        bringServersBack();
        for (const std::string& line : reach_.report()) fmt::print(stderr, "monkey: {}\n", line);
        EXPECT_EQ(fmt::format("{}", fmt::join(Reach::unknownScreens(), ", ")), "")
            << "the monkey cannot tell these screens";
        // Where the player chose to leave the game, what he had not reached yet is owed by no screen.
        const bool stayed = !game.hasEnded();
        for (const Sight& goal : goals())
            EXPECT_TRUE(reach_.has(goal) || !stayed) << "he was sent to the " << goal.name;
        if (GetParam() == Place::Duel) {
            fmt::print(stderr, "monkey: the duel's award panel was shown {} times and left {} times\n", duelPanels_,
                       duelPanelsLeft_);
            if (strayed_) {
                fmt::print(stderr, "monkey: he made another hero, who has no duels\n");
            } else {
                EXPECT_GT(duelPanelsLeft_, 0)
                    << "he never reached and left a duel's award panel, and stands on " << signature();
            }
        }
        if (visits_ > 0) {
            fmt::print(stderr, "monkey: reached and left {}\n", fmt::join(left_, ", "));
            EXPECT_TRUE(left_.size() == visits_ || !stayed) << "he never reached and left the " << nextVisitName()
                                                            << ", and stands on " << signature() << "\nwhich shows:\n"
                                                            << game.shownTexts();
        }
        if (!game.hasEnded() && !testing::Test::HasFailure() && !canLeave())
            reportDeadEnd(signature(), "no tap on anything shown leads anywhere");
        fmt::print(stderr, "monkey: seed {}: {} frames, {} different screens, {} fights, {} results{}\n", seed_,
                   frames_, screens_.size(), fights_, results_, game.hasEnded() ? ", and then the player left" : "");
    }

private:
    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random_); }
    Vec2 anywhere() {
        return {static_cast<float>(below(static_cast<int>(Phone::kScreen.width))),
                static_cast<float>(below(static_cast<int>(Phone::kScreen.height)))};
    }
    void pass(int frames) {
        game.step(frames);
        frames_ += frames;
        if (!game.sandbox.isRunning() && !longOutage_ && frames_ >= serversBackAt_) bringServersBack();
        // What is drawn is looked at now and then, so that drawing has its share of the chaos.
        if (frames > 0 && below(4) == 0) engine::Stage::instance().draw();
    }

    // As the gate does: the instance list opens, and Enter takes the one marked. A refusal leaves him in the city.
    void enterFight() {
        post(kSkipToInstanceSelection);
        pass(kFramesToReact);
        tap(kEnterInstance);
        pass(kFramesToReact);
        ++fights_;
    }

    // As the activities' Enter does; the tower's screen leads on into its climbs and back to the city.
    void enterTower() {
        scenes().showScene(SceneType::ClimbingTower);
        pass(kFramesToReact);
    }

    void logInAgain() {
        if (tracing_) fmt::print(stderr, "monkey: frame {}: he logs in again\n", frames_);
        const bool heldClock = std::exchange(game.holdsClock, true);
        game.logIn(heroUid_);
        game.enterCity();
        game.holdsClock = heldClock;
        pass(kFramesToReact);
    }
    static bool playsHisOwnHero() {
        const CRoleInfo* hero = player().mainHero();
        return hero && hero->name == Game::kHeroName;
    }
    bool queued() const {
        return game.isIn(SceneType::OnlinePvpLobby) && game.findTag<Button>(PVPUILayer::Tag::Cancel) != nullptr;
    }

    // As the activity panel does.
    void enterDuelLobby() {
        scenes().showScene(SceneType::OnlinePvpLobby);
        pass(kFramesToReact);
    }

    // As the activity panel does: the hero's fight values, then the lobby, where the heads of the rivals wait.
    void enterArena() {
        network().postUpdateRoleFightInfo(2);
        scenes().showScene(SceneType::OfflineArenaLobby);
        pass(kFramesToReact);
        ++fights_;
    }

    void act() {
        if (GetParam() == Place::Battle) cutOverAResult();
        enum Action { TapAnywhere, TapSomething, Drag, Hold, Type, Erase, Back, Away, Cut, Rest };
        // In tenths. The battle's and the duel's monkeys cut the line less, or they would spend their time finding
        // their way back in.
        static const std::discrete_distribution<int> kWeights{350, 300, 80, 40, 40, 30, 40, 20, 10, 90};
        static const std::discrete_distribution<int> kBattleWeights{350, 300, 80, 40, 40, 30, 40, 20, 2, 90};
        const int action = std::discrete_distribution<int>(
            GetParam() == Place::Battle || GetParam() == Place::Duel ? kBattleWeights : kWeights)(random_);
        if (tracing_) fmt::print(stderr, "monkey: frame {}: action {}\n", frames_, action);
        switch (action) {
            case TapAnywhere: tap(anywhere()); break;
            case TapSomething: tap(something()); break;
            case Drag: drag(); break;
            case Hold:
                game.press(anywhere());
                pass(below(90));
                game.release(anywhere());
                frames_ += 2;
                break;
            case Type: game.type(words()), ++frames_; break;
            case Erase: game.backspace(1 + below(8)), ++frames_; break;
            case Back: oblin_back_key(); break;
            case Away: goAway(); break;
            case Cut: cutTheLine(); break;
            case Rest: pass(1 + below(120)); break;
        }
        pass(below(10));
    }

    bool visitsDue() const { return visit_ < visits_ && frames_ < kLastFrameOfTheVisits; }
    // A hero that he made by chance at the role screen has no duels, and the duel is no longer due.
    bool duelDue() const {
        return GetParam() == Place::Duel && duelPanelsLeft_ == 0 && !strayed_ && frames_ < kLastFrameOfTheVisits;
    }
    // A panel is left once it has gone and the fight with it.
    void followTheDuel() {
        if (game.isIn(SceneType::MainCity) && !playsHisOwnHero()) strayed_ = true;
        const bool shown = game.find<PVPAwardUILayer>() != nullptr;
        if (shown && !duelPanelShown_) {
            ++duelPanels_;
            if (tracing_) fmt::print(stderr, "monkey: frame {}: the duel's award panel\n", frames_);
        }
        if (duelPanelShown_ && !shown && !game.isIn(SceneType::OnlinePvpFight)) {
            ++duelPanelsLeft_;
            if (tracing_) fmt::print(stderr, "monkey: frame {}: out of the duel\n", frames_);
        }
        duelPanelShown_ = shown || (duelPanelShown_ && game.isIn(SceneType::OnlinePvpFight));
    }
    // Where a player could open another screen: the city, with no panel, dialog or spinner over it.
    bool atTheGate() const {
        return game.sandbox.isRunning() && game.isIn(SceneType::MainCity) && !game.find<BaseGameUILayer>() &&
               !game.find<DialogWidget>() && !game.find<WaittingLayer>();
    }
    std::string nextVisitName() { return visit_ < visits_ ? visits().at(visit_).name : ""; }
    // Where the visits from the battlefield begin: the field, with nothing over it.
    bool onTheClearField() const {
        return game.sandbox.isRunning() && game.isIn(SceneType::GuildWarPreparation) &&
               scenes().pendingType() == SceneType::NoSwitch && !game.find<BaseGameUILayer>() &&
               !game.find<DialogWidget>() && !game.find<WaittingLayer>();
    }
    // False at a dead end.
    bool followTheVisits() {
        if (!visitsDue()) return true;
        const Visit visit = visits().at(visit_);
        const bool inCity = game.isIn(SceneType::MainCity);
        // Where he comes back to once he has left it.
        const bool atHome = inCity || (visit.fromTheField && game.isIn(SceneType::GuildWarPreparation));
        const bool shows = (inCity || visit.ownScene) && visit.shows();
        // A screen of the city is left for home; a scene of its own may lead on into others, such as a fight,
        // before he comes back.
        if (!atHome && !shows && !visit.ownScene) visitReached_ = false;
        if (visitReached_ && !shows && atHome) {
            left_.emplace_back(visit.name);
            ++visit_;
            visitReached_ = false;
            openedAt_ = -kFramesOnAVisit;
            return true;
        }
        visitReached_ = visitReached_ || shows;
        if (shows && frames_ - openedAt_ > kFramesOnAVisit) {
            // He has had his time there; now some tap must lead out of it, with the servers up. A duel that neither
            // fighter wins ends at its time limit, which the servers' clock, standing still, would never reach.
            bringServersBack();
            if (visit.endsOnTheServersClock) game.sandbox->advanceClock(kLongerThanADuel);
            if (findsWayOut([&] { return !visit.shows(); })) return true;
            reportDeadEnd(signature(), fmt::format("no tap leads out of the {}", visit.name));
            return false;
        }
        if (visitReached_ || frames_ - openedAt_ <= kFramesToReact) return true;
        if (frames_ - openedAt_ > kFramesOnAVisit && inCity && game.find<BaseGameUILayer>()) {
            // A panel that he opened himself stands in the way: a tap must close it, and then he goes on at once,
            // before a townsperson he walked to can talk again.
            bringServersBack();
            if (!findsWayOut([this] { return !game.find<BaseGameUILayer>(); })) {
                reportDeadEnd(signature(), "no tap closes the panels over the city");
                return false;
            }
        }
        if (atTheGate() || (visit.fromTheField && onTheClearField())) {
            if (GetParam() != Place::Social && GetParam() != Place::War && !hasWhatTheVisitsNeed()) return true;
            if (tracing_) fmt::print(stderr, "monkey: frame {}: to the {}\n", frames_, visit.name);
            openedAt_ = frames_;
            visit.open();
        }
        return true;
    }

    // A new role that he made at the login is given what the visits need while his line is cut, so that he has it
    // all at once when he logs in again, rather than each function as news.
    bool hasWhatTheVisitsNeed() {
        const CRoleInfo* hero = player().mainHero();
        if (!hero || hero->level >= kVisitorsLevel) return true;
        // Once more when the new login has not brought it yet, as when the line was cut again on the way.
        const auto readied = readied_.find(hero->name);
        if (readied != readied_.end() && frames_ - readied->second < kLoopFrames) return false;
        readied_[hero->name] = frames_;
        if (tracing_) fmt::print(stderr, "monkey: frame {}: {} is made ready for the visits\n", frames_, hero->name);
        game.sandbox->cutConnections();
        game.sandbox->alterHero(hero->name, prepareForTheVisits);
        return false;
    }

    // Either the connections end and the servers still answer a new one, or the servers go down for a while.
    void cutTheLine() {
        if (!game.sandbox.isRunning()) return;
        if (below(2) == 0) return game.sandbox->cutConnections();
        if (below(4) == 0) return takeServersDownForLong();
        game.sandbox.stop();
        serversBackAt_ = frames_ + kShortestOutage + below(kLongestOutage - kShortestOutage);
    }
    void cutOverAResult() {
        InstAwardEndLayer* result = game.find<InstAwardEndLayer>();
        if (!result || result == lastResult_.get()) return;
        lastResult_ = result;
        ++results_;
        if (game.sandbox.isRunning() && below(kCutOverAResult) == 0) takeServersDownForLong();
    }
    // Between two looks the partner plays on his own: he queues in the lobby, fights a duel he is matched into for a
    // while, gives up unless its award panel has come, closes the panel, and finds his way back to the lobby after a
    // lost line.
    void steerThePartner() {
        if (frames_ - partnerLookedAt_ < kFramesBetweenLooksAtThePartner || !game.sandbox.isRunning()) return;
        partnerLookedAt_ = frames_;
        if (partnerFights_) {
            const std::string ended = partner_->answer(0s);
            if (ended.empty()) return;
            partnerFights_ = false;
            // One who gives up is taken back to the lobby.
            if (ended == "panel")
                partner_->closeAwardPanel();
            else
                partner_->ask("exit");
            if (tracing_) fmt::print(stderr, "monkey: frame {}: the partner's duel ends: {}\n", frames_, ended);
            return;
        }
        // A lost line, or any other question, he answers yes.
        if (partner_->tapPicture(kOkCaption)) return;
        const std::string scene = partner_->ask("scene");
        if (GetParam() == Place::War) return steerThePartnerInTheWar(scene);
        if (tracing_)
            fmt::print(stderr, "monkey: frame {}: the partner is in the {}, the monkey {}\n", frames_, scene,
                       queued() ? "queued" : stand());
        if (scene == "arena") {
            partner_->send(fmt::format("duel {}", kPartnersFightSeconds));
            partnerFights_ = true;
        } else if (scene == "duels") {
            // He waits in the queue, so that the monkey is matched as soon as he queues, and once matched he goes
            // on into the arena.
            if (partner_->shows(Game::kHeroName)) {
                partner_->ask("awaitScene arena");
                return;
            }
            const bool queues = partner_->tapButton(static_cast<int>(PVPUILayer::Tag::Start));
            if (tracing_ && queues) fmt::print(stderr, "monkey: frame {}: the partner queues\n", frames_);
            partner_->ask("wait 0.2");
        } else if (scene == "city") {
            partner_->ask("duels");
        } else {
            partner_->ask("city");
        }
    }
    // In the war he stands on his side's half until the monkey walks into him, and fights the duel; from anywhere
    // else he goes back onto the battlefield.
    void steerThePartnerInTheWar(const std::string& scene) {
        if (tracing_) fmt::print(stderr, "monkey: frame {}: the partner is in the {}\n", frames_, scene);
        if (scene == "warduel") {
            partner_->send("duel 60");
            partnerFights_ = true;
        } else if (scene == "city") {
            joinTheGuildWar();
            partner_->ask(partnersEntry());
        } else if (scene != "battlefield") {
            partner_->ask("city");
        }
    }
    void takeServersDownForLong() {
        if (tracing_)
            fmt::print(stderr, "monkey: frame {}: the servers go down until he is looked at for a loop\n", frames_);
        game.sandbox.stop();
        longOutage_ = true;
        loopCheckedAt_ = frames_;
    }
    void bringServersBack() {
        longOutage_ = false;
        if (!game.sandbox.isRunning()) game.sandbox.start();
    }

    void tap(Vec2 point) {
        game.press(point);
        game.release(point);
        frames_ += 2;
    }

    // The middles of the small things shown: buttons, icons, lines of text; only those of `within`, when given.
    std::vector<Vec2> smallThings(const Node* within = nullptr) const {
        const auto inside = [within](const Node* node) {
            for (; node && node != within; node = node->parent()) {
            }
            return node == within;
        };
        std::vector<Vec2> places;
        for (const Node* node : game.shownNodes()) {
            const Rect box = node->worldBox();
            if (within && !inside(node)) continue;
            if (box.width > 0 && box.width < 300 && box.height > 0 && box.height < 200) places.push_back(box.center());
        }
        return places;
    }
    Vec2 something() {
        const std::vector<Vec2> places = smallThings();
        return places.empty() ? anywhere() : places[static_cast<std::size_t>(below(static_cast<int>(places.size())))];
    }

    void drag() {
        const Vec2 from = anywhere();
        const Vec2 to = anywhere();
        const int steps = 1 + below(20);
        game.press(from);
        for (int i = 1; i <= steps; ++i) game.move(from + (to - from) * (static_cast<float>(i) / steps));
        game.release(to);
        frames_ += steps + 2;
    }

    std::string words() {
        static const std::vector<std::string> kPieces{"a", "Z",  "7", " ",  "é",  "名字", "🙂",  "%s", "{}",
                                                      "'", "\"", ";", "\n", "\t", "\x7f", "<b>", "\\", "_"};
        std::string text;
        for (int count = below(below(4) == 0 ? 60 : 8); count >= 0; --count) text += kPieces[below(kPieces.size())];
        return text;
    }

    // Some seconds in the background, which pass without frames.
    void goAway() {
        oblin_background();
        for (int seconds = below(30); seconds > 0; --seconds) oblin_frame(1, 800, 480);
        oblin_foreground();
    }

    // The scene and the screens shown: what a touch that leads somewhere changes.
    std::string signature(bool withSpinner = true) const {
        std::string names = fmt::format("{}", static_cast<int>(scenes().pendingType()));
        if (engine::Scene* running = engine::Stage::instance().runningScene()) names += typeid(*running).name();
        for (Node* node : game.shownNodes()) {
            if (!withSpinner && dynamic_cast<WaittingLayer*>(node)) continue;
            if (dynamic_cast<engine::Layer*>(node)) names += fmt::format(" {}", typeid(*node).name());
        }
        return names;
    }
    // Where he stands, whether or not an answer is awaited.
    std::string stand() const { return signature(false); }

    // Why he is going round, or nothing.
    std::string_view goesRound() {
        if (frames_ - loopCheckedAt_ < kLoopFrames) return {};
        loopCheckedAt_ = frames_;
        if (longOutage_) {
            const bool held = !waitsAtTheLogin() && !findsWayOut([] { return false; });
            bringServersBack();
            return held ? "the servers have been down for two minutes, and no tap leads to the login" : "";
        }
        std::set<std::string> lately;
        for (const auto& [stand, seen] : lastStood_) {
            if (frames_ - seen <= kLoopFrames) lately.insert(stand);
        }
        if (lately.size() > kScreensOfALoop || findsWayOut([&] { return !lately.contains(stand()); })) return {};
        return "for two minutes no tap has led anywhere but back to the same few screens";
    }
    // While the servers are down, the login is where a player can wait for them, and the way out of anything else.
    bool waitsAtTheLogin() const { return !game.sandbox.isRunning() && game.isIn(SceneType::Login); }

    // Wherever the monkey has got to, a tap on one of the things shown, or on a point of a coarse grid, must lead
    // elsewhere.
    bool canLeave() {
        const std::string here = stand();
        return findsWayOut([&] { return stand() != here; });
    }

    // Whether taps lead out, to the login or to the end of the game. On each screen met, the taps go on where they
    // last stopped there, so that a loop through several screens has all their things tried.
    bool findsWayOut(const std::function<bool()>& isOut) {
        // Where servers take their real time, a verdict waits for their answers, or game time would outrun them.
        const bool heldClock = std::exchange(game.holdsClock, true);
        const bool found = triesWayOut(isOut);
        game.holdsClock = heldClock;
        return found;
    }
    bool triesWayOut(const std::function<bool()>& isOut) {
        // Each place is tapped twice over, since one tap may only choose what another confirms.
        static constexpr std::size_t kRounds = 2;
        pass(kLongestWait);
        struct Taps {
            std::size_t next = 0;
            std::size_t places = 0;
        };
        std::map<std::string, Taps> tried;
        for (int taps = 0; taps < kTapsToFindAWayOut; ++taps) {
            const std::string here = stand();
            if (game.hasEnded() || waitsAtTheLogin() || isOut()) return true;
            const std::vector<Vec2> places = tapPlaces();
            Taps& screen = tried[here];
            screen.places = places.size();
            if (std::ranges::all_of(tried,
                                    [](const auto& met) { return met.second.next >= kRounds * met.second.places; }))
                return false;
            // Every other round goes backwards, so that what one tap chooses, a tap before it then confirms.
            const std::size_t round = screen.next / places.size();
            const std::size_t at = screen.next++ % places.size();
            tap(places[round % 2 == 0 ? at : places.size() - 1 - at]);
            pass(kFramesToReact);
        }
        return game.hasEnded() || waitsAtTheLogin() || isOut();
    }
    std::vector<Vec2> tapPlaces() const {
        // The things of the dialog in front come first, then those of the panel in front, and then all again: a player
        // answers a question before he looks for the panel's way out, and that before he touches what lies beneath
        // it, which may open a panel over it.
        std::vector<Vec2> places;
        if (const DialogWidget* question = game.find<DialogWidget>()) places = smallThings(question);
        if (const BaseGameUILayer* front = game.find<BaseGameUILayer>())
            std::ranges::copy(smallThings(front), std::back_inserter(places));
        std::ranges::copy(smallThings(), std::back_inserter(places));
        for (float x = 80; x < Phone::kScreen.width; x += 160) {
            for (float y = 60; y < Phone::kScreen.height; y += 120) places.push_back({x, y});
        }
        return places;
    }

    void reportDeadEnd(const std::string& screens, std::string_view why) {
        game.screenshot(fmt::format("monkey-stuck-{}-{}", nameOf(GetParam()), seed_));
        ADD_FAILURE() << "after frame " << frames_ << " " << why << "; the screens: " << screens << "\non screen:\n"
                      << game.shownTexts();
    }

    const int seed_;
    std::mt19937 random_;
    int frames_ = 0;
    int fights_ = 0;
    // OBLIN_MONKEY_TRACE=1 prints every action.
    const bool tracing_ = fromEnvironment("OBLIN_MONKEY_TRACE", 0) != 0;
    std::set<std::string> screens_;
    // By where he stood, the last frame he stood there.
    std::map<std::string, int> lastStood_;
    Reach reach_;
    int loopCheckedAt_ = 0;
    int serversBackAt_ = 0;
    bool longOutage_ = false;
    engine::Weak<InstAwardEndLayer> lastResult_;
    int results_ = 0;
    std::unique_ptr<Peer> partner_;
    int partnerLookedAt_ = 0;
    bool partnerFights_ = false;
    bool duelPanelShown_ = false;
    int heroUid_ = 0;
    bool strayed_ = false;
    int duelPanels_ = 0;
    int duelPanelsLeft_ = 0;
    // The social screens: the one he is sent to, since when, whether it has shown, and those he reached and left.
    std::size_t visits_ = 0;
    std::size_t visit_ = 0;
    int openedAt_ = -kFramesOnAVisit;
    bool visitReached_ = false;
    std::vector<std::string> left_;
    // The roles given what the visits need, and when.
    std::map<std::string, int> readied_;  ///< By name, the frame when.
};

INSTANTIATE_TEST_SUITE_P(, Monkey,
                         testing::Values(Place::Login, Place::City, Place::Battle, Place::Tower, Place::Arena,
                                         Place::Social, Place::Duel, Place::Hero, Place::Events, Place::Errands,
                                         Place::War, Place::Team),
                         [](const auto& place) { return nameOf(place.param); });

TEST_P(Monkey, TouchesEverything) {
    run(fromEnvironment("OBLIN_MONKEY_FRAMES", kDefaultFrames));
}

}  // namespace
}  // namespace oblin::test
