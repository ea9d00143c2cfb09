// What other players type, on every screen that shows it: planted on the server, it comes through the real dispatcher,
// and each screen shows it as typed, on one line where a row is one line, and within its own box or column.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/SceneManager.h"
#include "engine/scene/Stage.h"
#include "net/NetworkManager.h"
#include "sandbox/features/GuildWar.h"
#include "screens/arena/ArenaOfflineLayer.h"
#include "screens/chat/ChatRoomUILayer.h"
#include "screens/common/Screens.h"
#include "screens/friends/FriendsUILayer.h"
#include "screens/guild/FactionMainUILayer.h"
#include "screens/guild/FactionSys.h"
#include "screens/guildwar/FactionChoseUiLayer.h"
#include "screens/mail/EmailLaer.h"
#include "screens/mail/EmailLookLayer.h"
#include "screens/mail/MailRow.h"
#include "screens/pvp/PVPUILayer.h"
#include "screens/ranking/RankingListUILayer.h"
#include "screens/tower/CClimbingTowerUILayer.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "support/WarSteps.h"
#include "ui/widgets/Button.h"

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
// Half past noon of some day, when the duel arena is open.
constexpr std::int64_t kDuelHours = 20000LL * 86400 + 12 * 3600 + 1800;
// Below the arena's twelve stored rivals, so that the five above him are his rivals.
constexpr int kArenaNewcomer = 13;
constexpr std::string_view kChatButton = "10901003";
constexpr std::string_view kReadMail = "9805332";
constexpr std::string_view kLevelList = "9805298";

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
         const int me = game.sandbox->hero(Game::kHeroName).uid;
         const std::int64_t now = game.sandbox->now();
         game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
             sandbox::Guild& bidder = otherGuild(book, me);
             bidder.name = text.typed;
             book.wars[kValleyArea].bids = {{bidder.id, bidder.name, 900, now}};
         });
         openContest(game, kValleyArea);
     }},
    {"guild war lobby", goesToWar,
     [](Game& game, const Hostile& text) {
         const int me = game.sandbox->hero(Game::kHeroName).uid;
         game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
             sandbox::Guild& holder = otherGuild(book, me);
             holder.name = text.typed;
             book.wars[kLakeArea].id = kLakeArea;
             book.wars[kLakeArea].holder = holder.id;
             book.wars[kLakeArea].holderName = holder.name;
         });
         reopen<FactionChoseUiLayer>(game, [] { openScreen(screen::kGuildWarMap); });
     }},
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
        const engine::Node* shown = game.findText(screen.wraps && !text.boxed.empty() ? text.boxed : text.shown);
        ASSERT_TRUE(shown) << game.shownTexts();
        EXPECT_EQ(std::string(shown->shownText()).find_first_of(screen.wraps ? "\t\x7F" : "\n\t\x7F"),
                  std::string::npos);
        expectWithinItsPlace(*shown);
        if (text.cut && screen.wraps) {
            const auto* box = dynamic_cast<const engine::Label*>(shown);
            EXPECT_TRUE(box && box->block().lineCount > 1) << "not wrapped";
        } else if (text.cut) {
            EXPECT_EQ(shown->shownText().find(text.typed), std::string_view::npos) << "not cut";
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
