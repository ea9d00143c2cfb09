// What other players type, on every screen that shows it: planted on the server, it comes through the real dispatcher,
// and each screen shows it as typed, on one line where a row is one line, and within its own box or column.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "engine/scene/Stage.h"
#include "model/player/CPersonalInfo.h"
#include "model/pvp/OnlinePvp.h"
#include "model/team/CurPveInstInfo.h"
#include "net/NetworkManager.h"
#include "sandbox/features/GuildWar.h"
#include "screens/arena/ArenaOfflineLayer.h"
#include "screens/chat/ChatRoomUILayer.h"
#include "screens/city/HudTag.h"
#include "screens/common/Screens.h"
#include "screens/contacts/ContactPlayerWidget.h"
#include "screens/friends/FriendsRecommendUILayer.h"
#include "screens/friends/FriendsUILayer.h"
#include "screens/guild/FactionDonateUILayer.h"
#include "screens/guild/FactionListUILayer.h"
#include "screens/guild/FactionMainUILayer.h"
#include "screens/guild/FactionManagerApplicantPage.h"
#include "screens/guild/FactionSys.h"
#include "screens/guild/GuildGame.h"
#include "screens/guildwar/FactionChoseUiLayer.h"
#include "screens/guildwar/FactionFightingUiLayer_MembersManager.h"
#include "screens/mail/EmailLaer.h"
#include "screens/mail/EmailLookLayer.h"
#include "screens/mail/MailRow.h"
#include "screens/pvp/PVPUILayer.h"
#include "screens/ranking/RankingListUILayer.h"
#include "screens/team/BeInviteIntoPVEwidget.h"
#include "screens/team/OnlineFriendsWidget.h"
#include "screens/team/PVE_MakeTeam_UILayer.h"
#include "screens/team/PVE_Right_Widget.h"
#include "screens/team/PVE_Touch_Image.h"
#include "screens/tower/CClimbingTowerUILayer.h"
#include "screens/towndemon/CTownDemonUILayer.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "support/TeamSteps.h"
#include "support/WarSteps.h"
#include "ui/widgets/Button.h"
#include "world/entity/feedback/PlayerNameInfoWidget.h"

namespace oblin::test {
namespace {

constexpr int kChat = 501;
constexpr int kWorldChannel = 1;
constexpr int kFriendsFunction = 12;
constexpr int kGuildFunction = 17;
constexpr int kMailFunction = 115;
constexpr int kRankingsFunction = 112;
constexpr int kWarFunction = 308;
constexpr int kValleyArea = 9101;
constexpr int kLakeArea = 9103;
constexpr int kPvpFunction = 301;
constexpr int kPvpMatch = 5004;
constexpr int kPlayerNews = 8;
constexpr int kTeamRooms = 2203;
constexpr int kTeamMembers = 2204;
constexpr int kTeamInvitation = 2207;
constexpr int kOnlineFriends = 1408;
constexpr int kWarMembers = 3206;
constexpr int kCreateRoom = 100;
constexpr int kInvitePlayers = 102;
constexpr int kChooseInstance = 101;
// Of the valley's war: the hero's side 1 and its other fighter, and fighters of both sides who come onto the field.
constexpr int kOwnSide = 1;
constexpr int kFirstOnField = 991;
constexpr int kFightersOnField = 6;
// Half past noon of some day, when the duel arena is open.
constexpr std::int64_t kDuelHours = 20000LL * 86400 + 12 * 3600 + 1800;
// Below the arena's twelve stored rivals, so that the five above him are his rivals.
constexpr int kArenaNewcomer = 13;
constexpr std::string_view kChatButton = "10901003";
constexpr std::string_view kReadMail = "9805332";
constexpr std::string_view kLevelList = "9805298";
constexpr std::string_view kRecommendButton = "9801012";
constexpr std::string_view kOtherGuildsButton = "9805203";
constexpr std::string_view kDonationsButton = "9805200";
constexpr std::string_view kManageButton = "9805201";
constexpr std::string_view kWarMembersButton = "9805447";

struct Hostile {
    std::string_view kind;
    std::string typed;
    // What a one-line place shows of it; for an overlong text, how it begins.
    std::string shown;
    // What a box of several lines shows of it, where that differs.
    std::string boxed;
    bool cut = false;
    bool invalidUtf8 = false;
};

// Each begins with a mark of its own, "Zq" and its row, so that its label is found among the others.
std::vector<Hostile> hostileTexts() {
    std::string overlong;
    for (int i = 0; i < 40; ++i) overlong += "W\xE9\xBE\x8D";
    return {
        {"markup", "Zq0<b>[i]x", "Zq0<b>[i]x", {}},
        {"format directives", "Zq1%n%%", "Zq1%n%%", {}},
        {"control characters", "Zq2 a\nb\tc\x7F", "Zq2 a b c ", "Zq2 a\nb c "},
        {"overlong", "Zq3" + overlong, "Zq3W\xE9\xBE\x8DW", "Zq3" + overlong, true},
        {"invalid UTF-8", "Zq4 \xFF\xC3(", "Zq4 \xFF\xC3(", {}, false, true},
    };
}

struct Screen {
    std::string_view name;
    // The hero's own state before he enters the city.
    std::function<void(Sandbox::Hero&)> prepare;
    // Puts the text on the server and opens the screen anew as a player would, since a strip shows only its last
    // line and a card its one holder.
    std::function<void(Game&, const Hostile&)> show;
    // Pushed as JSON, or kept with a hero as JSON, which cannot hold invalid UTF-8.
    bool validOnly = false;
    // A box of several lines: line breaks stay, and an overlong text wraps inside it instead of being cut.
    bool wraps = false;
};

// Opens the screen anew, so that it asks for what the server now holds.
template <class Layer>
void reopen(Game& game, const std::function<void()>& open) {
    if (auto* shown = game.find<Layer>()) shown->removeFromParent();
    game.settle();
    open();
    game.settle();
}

// Made anew for each text, so that each stands in a list of its own.
int otherPlayerNamed(Game& game, const Hostile& text) {
    static int made = 0;
    return game.sandbox->createHero(fmt::format("hostile{}", ++made), text.typed);
}

void mailFrom(Game& game, const Hostile& text) {
    game.sandbox->alterHero(Game::kHeroName, [&](Sandbox::Hero& hero) {
        hero.inbox = {{.id = 1, .correspondent = text.typed, .time = 0, .title = text.typed, .body = text.typed}};
    });
}

void openGuild(Game& game, const std::function<void(sandbox::Guild&)>& change) {
    const int me = game.sandbox->hero(Game::kHeroName).uid;
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
        sandbox::Guild& guild = *book.named("Harbour Lights");
        if (!guild.member(me)) {
            guild.members.push_back({.uid = me, .name = Game::kHeroName, .level = 10, .rank = 6, .lastSeen = 0});
        }
        change(guild);
    });
    reopen<FactionSys>(game, [] { openScreen(screen::kGuild); });
}

void joinsAGuild(Sandbox::Hero& hero) {
    hero.camp = 1;
    hero.functions.insert(kGuildFunction);
}

void goesToWar(Sandbox::Hero& hero) {
    joinsAGuild(hero);
    hero.level = 12;
    hero.functions.insert(kWarFunction);
}

// The first guild that the hero is not of.
sandbox::Guild& otherGuild(sandbox::GuildBook& book, int me) {
    for (auto& [id, guild] : book.guilds) {
        if (!guild.member(me)) return guild;
    }
    throw std::logic_error("no other guild");
}

// Another guild than the hero's, changed on the server.
void alterOtherGuild(Game& game, const std::function<void(sandbox::GuildBook&, sandbox::Guild&)>& change) {
    const int me = game.sandbox->hero(Game::kHeroName).uid;
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) { change(book, otherGuild(book, me)); });
}

template <class Scene>
void enterScene(Game& game, SceneType type) {
    scenes().showScene(type);
    ASSERT_TRUE(game.awaitScene(type));
    game.settle();
    ASSERT_TRUE(game.find<Scene>());
}

void press(Game& game, int tag) {
    auto* button = game.findTag<Button>(tag);
    ASSERT_TRUE(button) << "button " << tag;
    game.tap(&button->item());
}

// What must hold of the text's place: it ends inside its own box where it has one, or else inside the nearest holder
// that has a size, the row or column it stands in.
void expectWithinItsPlace(const engine::Node& shown) {
    for (const engine::Node* above = shown.parent(); above; above = above->parent()) {
        // A plate over a figure stands in the world, where no row holds it; a wider one would hide the crowd.
        if (dynamic_cast<const PlayerNameInfoWidget*>(above)) {
            EXPECT_LE(shown.worldBox().width, Phone::kScreen.width / 2) << "a plate wider than half the screen";
            return;
        }
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&shown); label && label->box().size.width > 0) {
        EXPECT_LE(label->block().size.width, label->box().size.width + 0.5f) << "out of its box";
        return;
    }
    const engine::Node* holder = shown.parent();
    while (holder && holder->width() <= 0) holder = holder->parent();
    if (!holder) return;
    const float left = shown.toWorld({0, 0}).x;
    const float right = shown.toWorld({shown.width(), 0}).x;
    EXPECT_GE(left, holder->toWorld({0, 0}).x - 1) << "out of its place on the left";
    EXPECT_LE(right, holder->toWorld({holder->width(), 0}).x + 1) << "out of its place on the right";
}

// No other words of its row or panel stand over it.
void expectClearOfItsNeighbours(const engine::Node& shown) {
    if (!shown.parent()) return;
    const Rect box = shown.worldBox();
    for (const engine::Ref<engine::Node>& other : shown.parent()->children()) {
        if (other.get() == &shown || !other->isVisible() || other->shownText().empty()) continue;
        const Rect overlap = box.intersection(other->worldBox());
        const float lower = std::min(box.height, other->worldBox().height);
        EXPECT_FALSE(overlap.width > 1 && overlap.height > lower / 3) << "over \"" << other->shownText() << "\"";
    }
}

// Every place on screen that shows the words: a text may stand in a list and on a figure at once.
std::vector<const engine::Node*> placesShowing(const Game& game, std::string_view words) {
    std::vector<const engine::Node*> places;
    game.findLast([&](engine::Node& node) {
        if (node.shownText().find(words) != std::string_view::npos) places.push_back(&node);
        return false;
    });
    return places;
}

void chatFrom(Game& game, const Hostile& text) {
    const nlohmann::json message = {{"ChatType", kWorldChannel},
                                    {"SPlayer", {{"UID", 900}, {"NAME", text.typed}, {"SEX", 1}}},
                                    {"MsgContent", text.typed}};
    game.sandbox->push(kChat, message.dump());
    game.awaitText(text.shown);
}

// An entry of the duel's match as the server sends it, every key in its type.
nlohmann::json duelist(int uid, const std::string& name, int place) {
    nlohmann::json entry{{"ID", uid}, {"NM", name}, {"POS", place}, {"OCCU", 0},
                         {"LV", 7},   {"FP", 1234}, {"TT", 0},      {"SK", nlohmann::json::array()}};
    for (const char* key : {"SEX", "MOR", "EXP", "FO", "ST", "MC", "NA", "SA", "MA", "ND", "SD", "MD"}) entry[key] = 10;
    entry["LF"] = 300;
    for (const char* key : {"OB", "ANOB", "HIT", "DOD", "BS", "TOU", "PIE", "RESI", "AH", "DH"}) entry[key] = 0.0;
    return entry;
}

// A new number for each text, so that each has a row, a figure or a room of its own.
int nextId() {
    static int made = 0;
    return 70000 + ++made;
}

// Where another player stands or whom he invites, as the server tells of him.
void pushAnother(Game& game, int command, const nlohmann::json& news, const Hostile& text) {
    game.sandbox->push(command, news.dump());
    game.awaitText(text.shown);
}

// The lobby of the first team instance, and from it the room screen, where the hero opens a room of his own.
void openTeamRoom(Game& game, bool hosting) {
    if (!game.find<PVE_MakeTeam_UILayer>()) {
        openScreen(screen::kTeamLobby);
        CurPveInstInfo::getInstance()->lobbyOpen = true;
        game.settle();
        game.tap(lobbySlot(*game.find<PVE_Touch_Image>(), 0));
        press(game, kChooseInstance);
        ASSERT_TRUE(game.find<PVE_MakeTeam_UILayer>());
    }
    if (hosting && game.find<PVE_MakeTeam_UILayer>()->right().state() == PVE_Right_Widget::State::Create) {
        press(game, kCreateRoom);
        game.wait(1.1);
    }
}

// One other in the room at a time, as four are all it holds.
void joinsTheRoom(Game& game, const Hostile& text) {
    static int last = 0;
    if (last) game.sandbox->push(kTeamMembers, nlohmann::json{{"O", 1}, {"ID", last}}.dump());
    last = nextId();
    pushAnother(game, kTeamMembers,
                {{"O", 0},
                 {"ID", last},
                 {"J", 1},
                 {"L", 3},
                 {"NAME", text.typed},
                 {"F", 99},
                 {"T", 0},
                 {"SK", nlohmann::json::array()}},
                text);
}

void invitesToTheRoom(Game& game, const Hostile& text) {
    if (auto* shown = game.find<OnlineFriendsWidget>()) shown->removeFromParent();
    game.settle();
    game.sandbox->answerNext(
        kOnlineFriends,
        nlohmann::json{{"RES", 0}, {"FL", {{{"UID", nextId()}, {"N", text.typed}, {"L", 3}, {"FV", 120}}}}}.dump());
    press(game, kInvitePlayers);
    game.awaitText(text.shown);
}

// Another player of the city, as the server announces him.
nlohmann::json arrival(int uid, const Hostile& text, Vec2 at) {
    return {{"type", 0},
            {"userinfo",
             {{"id", uid},
              {"na", text.typed},
              {"occu", 1},
              {"lv", 9},
              {"vip", 0},
              {"t", 0},
              {"x", static_cast<int>(at.x)},
              {"y", static_cast<int>(at.y)},
              {"sta", 0}}}};
}

// Onto the valley's battlefield on side 1, where fighters of both sides are entered.
void onTheBattlefield(Game& game) {
    if (game.isIn(SceneType::GuildWarPreparation)) return;
    const int me = game.sandbox->hero(Game::kHeroName).uid;
    game.sandbox->setWarPhase(kValleyArea, sandbox::kWarPreparation);
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
        faceInWar(book, kValleyArea, "Dawnwatch", "Iron Vanguard",
                  {{kFirstOnField, 1},
                   {kFirstOnField + 1, 2},
                   {kFirstOnField + 2, 1},
                   {kFirstOnField + 3, 2},
                   {kFirstOnField + 4, 1},
                   {kFirstOnField + 5, 2}});
        book.named("Dawnwatch")->members.push_back({.uid = me, .name = Game::kHeroName, .level = 12});
    });
    ASSERT_TRUE(enterBattlefield(game, kValleyArea, kOwnSide));
}

// Each text on a fighter of the other side than the last, both sides' names coloured as theirs.
void comesOntoTheField(Game& game, const Hostile& text) {
    static int arrived = 0;
    onTheBattlefield(game);
    const int uid = kFirstOnField + arrived++ % kFightersOnField;
    pushAnother(game, kPlayerNews, arrival(uid, text, {900.f + 40 * (arrived % 4), 60}), text);
}

// The war's members manager, which the server answers with a list of one.
void listsTheWarMembers(Game& game, const Hostile& text) {
    onTheBattlefield(game);
    if (game.find<FactionFightingUiLayer_MembersManager>()) game.tapPicture(kCloseButton.normal);
    game.settle();
    const nlohmann::json member{{"ID", nextId()}, {"NAME", text.typed}, {"L", 12}, {"OS", 1}, {"OCC", 6}};
    game.sandbox->answerNext(kWarMembers, nlohmann::json{{"RES", 0}, {"ML", {member}}, {"TS", 3}, {"CS", 1}}.dump());
    game.tapPicture(kWarMembersButton);
    game.awaitText(text.shown);
}

// Into a duel's arena as the lobby's switch leads there, against one who bears the text as his name.
void duelsAgainst(Game& game, const Hostile& text, SceneType arena) {
    Arena_OnlinePvpInfo& store = *Arena_OnlinePvpInfo::getInstance();
    store.opponents.clear();
    store.ownStartPosition = 0;
    OtherPlayerInitInfo fighter;
    fighter.entity = player().getDynamicEntityInfo();
    fighter.entity.roleId = nextId();
    fighter.entity.name = text.typed;
    fighter.startPosition = 3;
    store.opponents.push_back(fighter);
    if (!game.isIn(arena)) player().previousMapId = player().currentMapId;
    player().currentMapId = kArenaFightMapId;
    scenes().showScene(arena);
    ASSERT_TRUE(game.awaitScene(arena));
    game.settle();
    game.awaitText(text.shown);
}

// Into the hero's guild as a plain member, through its main screen to a button of its pager.
void openGuildPage(Game& game, const std::function<void(sandbox::Guild&)>& change, std::string_view button) {
    if (auto* shown = game.find<FactionSys>()) shown->removeFromParent();
    openGuild(game, change);
    tapOnGuildPage(game, 1, button);
}

const Screen kScreens[] = {
    {"chat strip", {}, [](Game& game, const Hostile& text) { chatFrom(game, text); }, true},
    {"chat room",
     {},
     [](Game& game, const Hostile& text) {
         if (!game.find<ChatRoomUILayer>()) game.tapPicture(kChatButton);
         chatFrom(game, text);
     },
     true},
    {"mail box", [](Sandbox::Hero& hero) { hero.functions.insert(kMailFunction); },
     [](Game& game, const Hostile& text) {
         mailFrom(game, text);
         reopen<EmailLaer>(game, [&] { tapFunction(game, kMailFunction); });
     },
     true},
    {"mail body", [](Sandbox::Hero& hero) { hero.functions.insert(kMailFunction); },
     [](Game& game, const Hostile& text) {
         mailFrom(game, text);
         if (auto* window = game.find<EmailLookLayer>()) window->removeFromParent();
         reopen<EmailLaer>(game, [&] { tapFunction(game, kMailFunction); });
         game.tap(game.find<EmailLaer>()->rows().front());
         game.tapPicture(kReadMail);
         game.wait(0.6);
         game.settle();
         EXPECT_TRUE(game.find<EmailLookLayer>());
     },
     true, true},
    {"friends", [](Sandbox::Hero& hero) { hero.functions.insert(kFriendsFunction); },
     [](Game& game, const Hostile& text) {
         const int uid = otherPlayerNamed(game, text);
         game.sandbox->alterHero(Game::kHeroName, [&](Sandbox::Hero& hero) { hero.friends = {uid}; });
         reopen<FriendsUILayer>(game, [&] { tapFunction(game, kFriendsFunction); });
     },
     true},
    {"guild members", joinsAGuild,
     [](Game& game, const Hostile& text) {
         openGuild(game, [&](sandbox::Guild& guild) { guild.members.front().name = text.typed; });
     }},
    {"guild notice", joinsAGuild,
     [](Game& game, const Hostile& text) {
         openGuild(game, [&](sandbox::Guild& guild) { guild.notice = text.typed; });
     },
     false, true},
    {"rankings", [](Sandbox::Hero& hero) { hero.functions.insert(kRankingsFunction); },
     [](Game& game, const Hostile& text) {
         otherPlayerNamed(game, text);
         // At the top of the level list.
         game.sandbox->alterHero(text.typed, [](Sandbox::Hero& hero) { hero.level = 99; });
         reopen<RankingListUILayer>(game, [&] {
             tapFunction(game, kRankingsFunction);
             game.tapPicture(kLevelList);
         });
     },
     true},
    {"arena rivals", [](Sandbox::Hero& hero) { hero.arena.rank = kArenaNewcomer; },
     [](Game& game, const Hostile& text) {
         otherPlayerNamed(game, text);
         game.sandbox->alterHero(text.typed, [](Sandbox::Hero& hero) { hero.arena.rank = kArenaNewcomer - 1; });
         network().postUpdateRoleFightInfo(2);
         enterScene<ArenaOfflineLayer>(game, SceneType::OfflineArenaLobby);
     },
     true},
    {"arena battle log", [](Sandbox::Hero& hero) { hero.arena.rank = kArenaNewcomer; },
     [](Game& game, const Hostile& text) {
         // He was challenged by the one who bears the text and lost, newest at the top of the log.
         const int rival = otherPlayerNamed(game, text);
         const std::int64_t now = game.sandbox->now();
         game.sandbox->alterHero(Game::kHeroName, [&](Sandbox::Hero& hero) {
             hero.arena.log.insert(hero.arena.log.begin(), {.id = nextId(),
                                                            .at = now,
                                                            .challenged = true,
                                                            .rival = rival,
                                                            .rivalName = text.typed,
                                                            .rank = kArenaNewcomer + 1});
         });
         network().postUpdateRoleFightInfo(2);
         enterScene<ArenaOfflineLayer>(game, SceneType::OfflineArenaLobby);
     },
     true},
    {"tower ranking",
     {},
     [](Game& game, const Hostile& text) {
         otherPlayerNamed(game, text);
         game.sandbox->alterHero(text.typed,
                                 [](Sandbox::Hero& hero) { hero.tower = {.bestScore = 9999, .bestLevel = 12}; });
         enterScene<CClimbingTowerUILayer>(game, SceneType::ClimbingTower);
         press(game, static_cast<int>(CClimbingTowerUILayer::Tag::Ranking));
     },
     true},
    {"duel opponent", [](Sandbox::Hero& hero) { hero.functions.insert(kPvpFunction); },
     [](Game& game, const Hostile& text) {
         game.sandbox->setClock(kDuelHours);
         enterScene<PVPUILayer>(game, SceneType::OnlinePvpLobby);
         press(game, static_cast<int>(PVPUILayer::Tag::Start));
         const int me = game.sandbox->hero(Game::kHeroName).uid;
         game.sandbox->push(
             kPvpMatch,
             nlohmann::json{{"USRS", {duelist(me, Game::kHeroName, 0), duelist(900, text.typed, 3)}}}.dump());
         game.awaitText(text.shown);
     },
     true},
    {"guild war contest", goesToWar,
     [](Game& game, const Hostile& text) {
         game.sandbox->setWarPhase(kValleyArea, sandbox::kWarBidding);
         const std::int64_t now = game.sandbox->now();
         alterOtherGuild(game, [&](sandbox::GuildBook& book, sandbox::Guild& bidder) {
             bidder.name = text.typed;
             book.wars[kValleyArea].bids = {{bidder.id, bidder.name, 900, now}};
         });
         openContest(game, kValleyArea);
     }},
    {"guild war lobby", goesToWar,
     [](Game& game, const Hostile& text) {
         alterOtherGuild(game, [&](sandbox::GuildBook& book, sandbox::Guild& holder) {
             holder.name = text.typed;
             book.wars[kLakeArea].id = kLakeArea;
             book.wars[kLakeArea].holder = holder.id;
             book.wars[kLakeArea].holderName = holder.name;
         });
         reopen<FactionChoseUiLayer>(game, [] { openScreen(screen::kGuildWarMap); });
     }},
    {"guild list", joinsAGuild,
     [](Game& game, const Hostile& text) {
         alterOtherGuild(game, [&](sandbox::GuildBook&, sandbox::Guild& other) {
             other.name = text.typed;
             other.members.front().name = text.typed;
         });
         openGuildPage(
             game, [](sandbox::Guild&) {}, kOtherGuildsButton);
         EXPECT_TRUE(game.find<FactionListUILayer>());
     }},
    {"guild donations", joinsAGuild,
     [](Game& game, const Hostile& text) {
         const std::int64_t now = game.sandbox->now();
         openGuildPage(
             game,
             [&](sandbox::Guild& guild) {
                 guild.donations.push_back({.uid = nextId(), .name = text.typed, .contribution = 50, .at = now});
             },
             kDonationsButton);
         EXPECT_TRUE(game.find<FactionDonateUILayer>());
     }},
    {"guild applicants",
     [](Sandbox::Hero& hero) {
         joinsAGuild(hero);
         hero.level = 10;
     },
     [](Game& game, const Hostile& text) {
         const int me = game.sandbox->hero(Game::kHeroName).uid;
         openGuildPage(
             game,
             [&](sandbox::Guild& guild) {
                 for (sandbox::GuildMember& member : guild.members) {
                     member.rank = member.uid == me ? sandbox::kLeader : sandbox::kMember;
                 }
                 guild.applications = {{nextId(), text.typed, 18, 0}};
             },
             kManageButton);
         EXPECT_TRUE(game.find<FactionManagerApplicantPage>());
     }},
    {"friend recommendations", [](Sandbox::Hero& hero) { hero.functions.insert(kFriendsFunction); },
     [](Game& game, const Hostile& text) {
         // The earlier ones are his friends by now, so that the list of ten has room for the new one.
         static std::set<int> recommended;
         game.sandbox->alterHero(Game::kHeroName, [&](Sandbox::Hero& hero) { hero.friends = recommended; });
         recommended.insert(otherPlayerNamed(game, text));
         if (auto* shown = game.find<FriendsRecommendUILayer>()) shown->removeFromParent();
         reopen<FriendsUILayer>(game, [&] { tapFunction(game, kFriendsFunction); });
         game.tapPicture(kRecommendButton);
         game.awaitText(text.shown);
     },
     true},
    {"whisper partner",
     {},
     [](Game& game, const Hostile& text) {
         ContactPlayerWidget::onWhisper(nextId(), text.typed);
         game.settle();
         EXPECT_TRUE(game.find<ChatRoomUILayer>());
     }},
    {"team lobby",
     {},
     [](Game& game, const Hostile& text) {
         openTeamRoom(game, false);
         const int room = nextId();
         pushAnother(game, kTeamRooms,
                     {{"O", 0}, {"L", {{"ID", room}, {"RID", room}, {"NAME", text.typed}, {"LIMIT", 1}, {"NUM", 1}}}},
                     text);
     },
     true},
    {"team room",
     {},
     [](Game& game, const Hostile& text) {
         openTeamRoom(game, true);
         joinsTheRoom(game, text);
     },
     true},
    {"team invite list",
     {},
     [](Game& game, const Hostile& text) {
         openTeamRoom(game, true);
         invitesToTheRoom(game, text);
     },
     true},
    {"team invitation",
     {},
     [](Game& game, const Hostile& text) {
         if (auto* shown = game.find<BeInviteIntoPVEwidget>()) shown->removeFromParent();
         game.sandbox->push(kTeamInvitation,
                            nlohmann::json{{"ID", nextId()}, {"NAME", text.typed}, {"RID", 41}, {"IID", 12101}}.dump());
         ASSERT_TRUE(game.await([&] { return game.findTag<Button>(HudTag::Invitation) != nullptr; }));
         press(game, static_cast<int>(HudTag::Invitation));
         game.awaitText(text.shown);
     },
     true},
    {"city walkers",
     {},
     [](Game& game, const Hostile& text) {
         pushAnother(game, kPlayerNews, arrival(nextId(), text, {500, 60}), text);
     },
     true},
    {"battlefield figures", goesToWar, comesOntoTheField, true},
    {"war members manager", goesToWar, listsTheWarMembers, true},
    {"town demon champion",
     {},
     [](Game& game, const Hostile& text) {
         // Each faster than the last on every stage, so that each in turn holds the record the ladder opens on.
         static int bestSeconds = 100;
         otherPlayerNamed(game, text);
         game.sandbox->alterHero(text.typed, [](Sandbox::Hero& hero) {
             --bestSeconds;
             for (const sql::Row& stage : db().query("SELECT SID FROM tbl_town_demon_conf"))
                 hero.elite[stage.getInt(0)].bestSeconds = bestSeconds;
         });
         enterScene<CTownDemonUILayer>(game, SceneType::TownDemon);
     },
     true},
    {"duel fight", {}, [](Game& game, const Hostile& text) { duelsAgainst(game, text, SceneType::OnlinePvpFight); }},
    {"war duel", {}, [](Game& game, const Hostile& text) { duelsAgainst(game, text, SceneType::GuildWarFight); }},
};

class HostileText : public testing::TestWithParam<Screen> {
protected:
    Game game;
};

TEST_P(HostileText, ShowsAsTypedOnOneLineAndWithinItsPlace) {
    const Screen& screen = GetParam();
    game.startInCity([&](Sandbox::Hero& hero) {
        hero.level = 30;
        if (screen.prepare) screen.prepare(hero);
    });
    std::vector<Hostile> texts = hostileTexts();
    if (screen.validOnly) std::erase_if(texts, [](const Hostile& text) { return text.invalidUtf8; });
    for (const Hostile& text : texts) {
        SCOPED_TRACE(text.kind);
        screen.show(game, text);
        const std::vector<const engine::Node*> places =
            placesShowing(game, screen.wraps && !text.boxed.empty() ? text.boxed : text.shown);
        ASSERT_FALSE(places.empty()) << game.shownTexts();
        for (const engine::Node* shown : places) {
            SCOPED_TRACE(std::string(shown->shownText()));
            EXPECT_EQ(std::string(shown->shownText()).find_first_of(screen.wraps ? "\t\x7F" : "\n\t\x7F"),
                      std::string::npos);
            expectWithinItsPlace(*shown);
            expectClearOfItsNeighbours(*shown);
            if (text.cut && screen.wraps) {
                const auto* box = dynamic_cast<const engine::Label*>(shown);
                EXPECT_TRUE(box && box->block().lineCount > 1) << "not wrapped";
            } else if (text.cut) {
                EXPECT_EQ(shown->shownText().find(text.typed), std::string_view::npos) << "not cut";
            }
        }
    }
    std::string shot = fmt::format("hostile-{}", screen.name);
    std::replace(shot.begin(), shot.end(), ' ', '-');
    game.screenshot(shot);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, HostileText, testing::ValuesIn(kScreens), [](const auto& info) {
    std::string name(info.param.name);
    std::erase(name, ' ');
    return name;
});

}  // namespace
}  // namespace oblin::test
