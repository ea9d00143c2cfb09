// Another player's client for the tests in which players meet: the real game on an off-screen phone of its own, in
// a process of its own, against the test's sandbox. The test steers it a line at a time on its standard input; each
// line is answered with one that begins with "= ". Between lines the game goes on at its own pace.
//
//   oblin-peer --package DIR --ca-file FILE --account NAME --uid UID
#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "core/GlobalManager.h"
#include "core/notify/Observing.h"
#include "engine/scene/Stage.h"
#include "model/guild/Faction.h"
#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "net/NetworkManager.h"
#include "screens/battle/FightingUILayer.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "screens/city/MainGameUILayer.h"
#include "screens/common/Hints.h"
#include "screens/guildwar/FactionFightingPreparationFightUiLayer.h"
#include "screens/guildwar/FactionFightingUiLayer_MembersManager.h"
#include "screens/team/PVE_Touch_Image.h"
#include "support/CitySteps.h"
#include "support/FightBot.h"
#include "support/Game.h"
#include "support/TeamSteps.h"
#include "support/WarSteps.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/TimerWidget.h"
#include "world/battle/FightingGameLayer.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/guildwar/FactionFightingPreparationFightLayer.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;

class PeerClient : public GameClient {
public:
    PeerClient(const std::string& package, const std::string& caFile, const std::string& account) {
        host.options().package = package;
        host.options().caFile = caFile;
        host.options().account = account;
    }
};

std::string mates() {
    std::ostringstream out;
    for (const auto& mate : entities().getEntitysFromType<Player>(EntityType::TeamMate)) {
        out << mate->getID() << '@' << static_cast<int>(mate->x()) << ',' << static_cast<int>(mate->y()) << ' ';
    }
    return out.str();
}

std::string fightState() {
    const FightingGameLayer* battle = runningBattle();
    if (!battle) return "none";
    std::ostringstream out;
    out << "killed=" << battle->waves().killed() << " wave=" << battle->waves().currentWave()
        << " state=" << static_cast<int>(battle->waves().state()) << " onMap=" << entities().count(EntityType::Monster)
        << " outcome=" << static_cast<int>(battle->outcome()) << " fightId=" << CurPveInstInfo::getInstance()->fightId;
    return out.str();
}

// How a team-mate's figure shows here.
std::string mate(int id) {
    const Player* figure = entities().getEntityFromTypeAndID<Player>(EntityType::TeamMate, id);
    if (!figure) return "none";
    return figure->isVisible() ? "shown" : "hidden";
}

// Fights by touch until so many waves are over, or the seconds run out.
std::string clearWaves(PeerClient& client, int waves, double seconds) {
    FightBot bot(client);
    bot.stepFrame = [&client] { pacedStep(client); };
    const bool cleared =
        bot.playUntil([waves] { return runningBattle() && runningBattle()->waves().currentWave() >= waves; }, seconds);
    return cleared ? "cleared" : fightState();
}

bool tapButton(GameClient& client, int tag) {
    const auto* found = client.findTag<Button>(tag);
    if (!found) return false;
    client.tap(&found->item());
    return true;
}

// The life of each fighter of a duel, the hero's first: "300 120".
std::string lives() {
    std::ostringstream out;
    for (const int life : duelLives()) out << (out.tellp() > 0 ? " " : "") << life;
    return out.str();
}

// Fights the duel by touch until its award panel shows, or the seconds run out.
std::string fightDuel(PeerClient& client, double seconds) {
    FightBot bot(client);
    bot.stepFrame = [&client] { pacedStep(client); };
    const bool ended = bot.playUntil([&client] { return client.find<PVPAwardUILayer>() != nullptr; }, seconds);
    return ended ? "panel" : "none";
}

// Sends a transfer of the guild's lead that no screen would send, and gives the server's answer.
std::string forgeTransfer(PeerClient& client, int uid) {
    std::optional<int> result;
    Subscriptions answers;
    answers.observe(kFactionEvent, [&result](const NotifyData* data) {
        if (data && data->type<FactionEvent>() == FactionEvent::Transferred) result = *data->as<int>();
    });
    network().postFactionTransfer(uid);
    return client.await([&result] { return result.has_value(); }) ? std::to_string(*result) : "none";
}

// The red dot on a function's button, also while the menu that holds the button is folded away.
bool hasFunctionDot(int functionId) {
    const std::function<const engine::Node*(const engine::Node&)> button = [&](const engine::Node& node) {
        if (node.tag() == functionId && dynamic_cast<const Button*>(&node)) return &node;
        for (const auto& child : node.children()) {
            if (const engine::Node* found = button(*child)) return found;
        }
        return static_cast<const engine::Node*>(nullptr);
    };
    const engine::Node* scene = engine::Stage::instance().runningScene();
    const engine::Node* found = scene ? button(*scene) : nullptr;
    return found && hasHint(found, kDotHint);
}

// On the battlefield, to a place of the map ("walk X Y"), answered once he stands there, or to another's figure
// ("walkInto UID"), answered at once. A figure still on its way is walked into by whoever comes to where it passes:
// on a busy machine the walk takes many real seconds.
std::string walkOnField(PeerClient& client, const std::string& command, const std::string& rest) {
    auto* field = client.find<FactionFightingPreparationFightLayer>();
    if (!field) return "missing";
    std::istringstream words(rest);
    Vec2 place;
    if (command == "walk") {
        words >> place.x >> place.y;
    } else {
        int uid = 0;
        words >> uid;
        const Player* other = entities().getEntityFromTypeAndID<Player>(EntityType::OtherPlayer, uid);
        if (!other) return "missing";
        place = other->position();
    }
    client.tap(field->toWorld(place));
    if (command == "walk") {
        const bool stands = client.await([] {
            const Player* hero = entities().getMe();
            return hero && !hero->isDoing(EntityActionType::Walk);
        });
        if (!stands) return "walking";
    }
    return "ok";
}

// What `shown` tells; given the answer wanted, once it tells that.
std::string shownOnceItIs(PeerClient& client, const std::string& wanted, const std::function<std::string()>& shown) {
    if (!wanted.empty()) client.await([&] { return shown() == wanted; });
    return shown();
}

// One line in, one line out.
std::string answer(PeerClient& client, int uid, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    std::string rest;
    std::getline(words >> std::ws, rest);

    if (command == "city") {
        client.logIn(uid);
        client.enterCity();
        return client.isIn(SceneType::MainCity) ? "ok" : "failed";
    }
    if (command == "tap") {
        Vec2 point;
        std::istringstream(rest) >> point.x >> point.y;
        client.tap(point);
        return "ok";
    }
    if (command == "tapText") {
        if (!client.shows(rest)) return "missing";
        client.tapText(rest);
        return "ok";
    }
    if (command == "function") {
        tapFunction(client, std::stoi(rest));
        client.settle();
        return "ok";
    }
    if (command == "type") {
        client.type(rest);
        return "ok";
    }
    if (command == "drag") {
        Vec2 from;
        Vec2 to;
        std::istringstream(rest) >> from.x >> from.y >> to.x >> to.y;
        client.drag(from, to, 8);
        client.wait(0.6);
        return "ok";
    }
    if (command == "forgeTransfer") return forgeTransfer(client, std::stoi(rest));
    if (command == "tapButton") return tapButton(client, std::stoi(rest)) ? "ok" : "missing";
    if (command == "tapPicture") {
        if (!client.findPicture(rest)) return "missing";
        client.tapPicture(rest);
        return "ok";
    }
    if (command == "awaitPicture") {
        return client.await([&] { return client.findPicture(rest) != nullptr; }) ? "1" : "0";
    }
    if (command == "exit") {
        if (!tapButton(client, static_cast<int>(FightingUILayer::Tag::Exit))) return "missing";
        return tapButton(client, DialogWidget::kConfirmTag) ? "ok" : "no dialog";
    }
    if (command == "lobby") {
        auto* hud = client.find<MainGameUILayer>();
        return hud && hud->StartUP_PVEUi() ? "ok" : "failed";
    }
    if (command == "slot") {
        const auto* page = client.find<PVE_Touch_Image>();
        if (!page) return "missing";
        client.tap(lobbySlot(*page, std::stoi(rest)));
        return "ok";
    }
    // From a room's invite panel, the player of that name.
    if (command == "invite") {
        const engine::Node* name = client.findText(rest);
        if (!name || !name->parent()) return "missing";
        client.tap(inviteButtonOf(*name->parent()));
        return "ok";
    }
    if (command == "dot") return hasFunctionDot(std::stoi(rest)) ? "1" : "0";
    if (command == "awaitDot") {
        const int functionId = std::stoi(rest);
        return client.await([functionId] { return hasFunctionDot(functionId); }) ? "1" : "0";
    }
    if (command == "await") return client.awaitText(rest) ? "1" : "0";
    if (command == "shows") return client.shows(rest) ? "1" : "0";
    if (command == "scene")
        return client.isIn(SceneType::MultiPlayerInstance)   ? "fight"
               : client.isIn(SceneType::MainCity)            ? "city"
               : client.isIn(SceneType::OnlinePvpFight)      ? "arena"
               : client.isIn(SceneType::OnlinePvpLobby)      ? "duels"
               : client.isIn(SceneType::GuildWarPreparation) ? "battlefield"
               : client.isIn(SceneType::GuildWarFight)       ? "warduel"
               : client.isIn(SceneType::Login)               ? "login"
                                                             : "other";
    if (command == "awaitScene") {
        static const std::map<std::string, SceneType> kScenes{{"fight", SceneType::MultiPlayerInstance},
                                                              {"arena", SceneType::OnlinePvpFight},
                                                              {"battlefield", SceneType::GuildWarPreparation},
                                                              {"warduel", SceneType::GuildWarFight},
                                                              {"duels", SceneType::OnlinePvpLobby},
                                                              {"login", SceneType::Login}};
        const auto found = kScenes.find(rest);
        const SceneType type = found == kScenes.end() ? SceneType::MainCity : found->second;
        return client.awaitScene(type) ? "1" : "0";
    }
    if (command == "mates") return mates();
    // Whether the pet of the player of that uid walks in this one's city.
    if (command == "pet")
        return entities().getEntityFromTypeAndID<CWarPet>(EntityType::WarPet, -std::stoi(rest)) ? "1" : "0";
    if (command == "duels") return enterDuels(client) ? "ok" : "failed";
    // As the activity panel leads into the arena: the hero's fight values first, then the lobby.
    if (command == "arena") {
        network().postUpdateRoleFightInfo(2);
        scenes().showScene(SceneType::OfflineArenaLobby);
        if (!client.awaitScene(SceneType::OfflineArenaLobby)) return "failed";
        client.settle();
        return "ok";
    }
    if (command == "duel") return fightDuel(client, std::stod(rest.empty() ? "60" : rest));
    if (command == "lives") return lives();
    // The client stops stepping, as one whose game hangs.
    if (command == "stall") {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::stod(rest)));
        return "ok";
    }
    if (command == "mate") return mate(std::stoi(rest));
    if (command == "battlefield") {
        int area = 0;
        int side = 0;
        std::istringstream(rest) >> area >> side;
        return enterBattlefield(client, area, side) ? "ok" : "refused";
    }
    // The contest screen of an area: opened from the city through the lobby, its buttons by tag, the amount typed.
    if (command == "contest") return openContest(client, std::stoi(rest)) ? "ok" : "missing";
    if (command == "press") {
        return pressContest(client, static_cast<FactionFightingUiLayer_Contest::Tag>(std::stoi(rest))) ? "ok"
                                                                                                       : "missing";
    }
    if (command == "amount") return typeAmount(client, rest) ? "ok" : "missing";
    // The lives left on the battlefield's HUD, his own side's first: "9 8"; given such a line, once it shows.
    if (command == "warLives") {
        if (FacFigUpdateLifes wanted; std::istringstream(rest) >> wanted.ownLeft >> wanted.enemyLeft)
            awaitWarLives(client, wanted);
        const auto* hud = client.find<FactionFightingPreparationFightUiLayer>();
        if (!hud) return "none";
        return std::to_string(hud->shownLives().ownLeft) + " " + std::to_string(hud->shownLives().enemyLeft);
    }
    if (command == "figure") return describeFigure(std::stoi(rest));
    // "awaitFigure UID WORD": that figure, once its description holds the word ("red", "ghost", "busy", or "none").
    if (command == "awaitFigure") {
        int uid = 0;
        std::string word;
        std::istringstream(rest) >> uid >> word;
        client.await([&] { return describeFigure(uid).find(word) != std::string::npos; });
        return describeFigure(uid);
    }
    // The uid of the duel's opponent, "none" outside a duel.
    if (command == "opponent") {
        const auto enemies = entities().getEntitysFromType<Player>(EntityType::PvpEnemy);
        return enemies.empty() ? "none" : std::to_string(enemies.front()->getID());
    }
    // The rows of the battlefield's members manager; given a count, once so many show.
    if (command == "rows") {
        return shownOnceItIs(client, rest, [&client] {
            const auto* manager = client.find<FactionFightingUiLayer_MembersManager>();
            return manager ? std::to_string(manager->rowCount()) : "none";
        });
    }
    // The area of the contest screen on show, and whether its entry is under way: "9101 idle"; "none" without one.
    if (command == "contestState") {
        const auto* contest = client.find<FactionFightingUiLayer_Contest>();
        if (!contest) return "none";
        return std::to_string(contest->areaId()) + (contest->isEntering() ? " entering" : " idle");
    }
    // On the battlefield, his clock moved on to the fight's start as his entry told it, as the server's was.
    if (command == "clockToFight") {
        if (!client.isIn(SceneType::GuildWarPreparation)) return "away";
        clockToTheFight();
        return "ok";
    }
    // The player's map and the one he returns to: "100 9101".
    if (command == "map") return std::to_string(player().currentMapId) + " " + std::to_string(player().previousMapId);
    if (command == "walk" || command == "walkInto") return walkOnField(client, command, rest);
    // The fire walls' sprites; given a count, once it shows.
    if (command == "walls") {
        return shownOnceItIs(client, rest, [&client] {
            const auto* field = client.find<FactionFightingPreparationFightLayer>();
            return field ? std::to_string(field->wallSprites()) : "none";
        });
    }
    // Whether the end of the war counts down on the battlefield's HUD.
    if (command == "endclock") {
        return client.await([&client] {
            return client.findTag<TimerWidget>(FactionFightingPreparationFightUiLayer::Tag::EndClock) != nullptr;
        })
                   ? "1"
                   : "0";
    }
    if (command == "clear") return clearWaves(client, std::stoi(rest), 120);
    if (command == "hero") {
        const Player* hero = entities().getMe();
        if (!hero) return "none";
        return std::to_string(static_cast<int>(hero->x())) + "," + std::to_string(static_cast<int>(hero->y()));
    }
    if (command == "fight") return fightState();
    if (command == "win") {
        FightBot bot(client);
        bot.stepFrame = [&client] { pacedStep(client); };
        Subscriptions result;
        bool won = false;
        result.observe(kFightWon, [&won] { won = true; });
        return bot.playUntil([&won] { return won; }, std::stod(rest.empty() ? "120" : rest)) ? "won" : fightState();
    }
    if (command == "wait") {
        client.wait(std::stod(rest));
        return "ok";
    }
    if (command == "shot") {
        client.screenshot(rest);
        return "ok";
    }
    if (command == "texts") {
        std::string shown = client.shownTexts();
        std::ranges::replace(shown, '\n', '|');
        return shown;
    }
    return "unknown " + command;
}

// None while no whole line has come; "quit" once the test has gone.
std::optional<std::string> nextLine() {
    static std::string unread;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (unread.find('\n') == std::string::npos && poll(&input, 1, 0) > 0) {
        char bytes[4096];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) return "quit";
        unread.append(bytes, static_cast<std::size_t>(count));
    }
    const std::size_t end = unread.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = unread.substr(0, end);
    unread.erase(0, end + 1);
    return line;
}

}  // namespace
}  // namespace oblin::test

int main(int argc, char** argv) {
    using namespace oblin::test;
    std::map<std::string, std::string> options;
    for (int index = 1; index + 1 < argc; index += 2) options[argv[index]] = argv[index + 1];
    PeerClient client(options["--package"], options["--ca-file"], options["--account"]);
    const int uid = std::stoi(options["--uid"]);
    std::cout << "ready" << std::endl;
    for (;;) {
        const std::optional<std::string> line = nextLine();
        if (!line) {
            if (oblin::engine::Stage::instance().runningScene()) client.step();
            std::this_thread::sleep_for(8ms);
            continue;
        }
        if (*line == "quit") break;
        // Whatever a failing wait prints goes out before the answer's line, not into it.
        const std::string said = answer(client, uid, *line);
        std::cout << "= " << said << std::endl;
    }
    std::_Exit(0);
}
