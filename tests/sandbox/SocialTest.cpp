// Two players who meet: the game on one side, another real game in a process of its own on the other, against one
// sandbox.
#include <sstream>

#include "model/friends/Friends.h"
#include "screens/chat/ChatRoomUILayer.h"
#include "screens/friends/FriendsUILayer.h"
#include "screens/mail/EmailLaer.h"
#include "screens/mail/EmailLookLayer.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "support/Peer.h"
#include "ui/Layout.h"

namespace oblin::test {
namespace {

constexpr int kFriendsFunction = 12;
constexpr int kMailFunction = 115;
constexpr int kRankingsFunction = 112;
constexpr std::string_view kChatButton = "10901003";
constexpr std::string_view kPrivateTab = "9805025";
constexpr std::string_view kInput = "10901005";
constexpr std::string_view kSearchInput = "10901006";
constexpr std::string_view kSend = "9805031";

void givePlayerFunctions(Sandbox::Hero& hero) {
    hero.level = 12;
    hero.functions.insert({kFriendsFunction, kMailFunction, kRankingsFunction});
}

class TwoPlayers : public GameTest {
protected:
    TwoPlayers()
        : bea(std::in_place, game, "Bea", 1, [](Sandbox::Hero& hero) {
              givePlayerFunctions(hero);
              hero.welcomed = true;  // no letters of the game's own, so that her dot waits for his
          }) {
        game.startInCity(givePlayerFunctions);
        EXPECT_TRUE(bea->enterCity());
    }

    // As a player does: the private channel, the line, and the partner named in the search dialog.
    void whisperToHer(std::string_view words) {
        game.tap(game.findPicture(kChatButton));
        game.tapPicture(kPrivateTab);
        game.tap(game.findPicture(kInput));
        game.type(words);
        game.tapPicture(kSend);
        game.tap(game.findPicture(kSearchInput));
        game.type("Bea");
        game.tapPicture(kOkCaption);
        game.settle();
        game.tapPicture(kSend);
        game.settle();
    }

    std::optional<Peer> bea;
};

// Two tabs of the rankings.
constexpr std::string_view kReputationTab = "9805302";
constexpr std::string_view kLevelTab = "9805298";
// Above every stand-in of the list.
constexpr int kHighReputation = 5000;

// What a client shows, a line between bars and without its indent: "|1|Tester|5000|".
std::string barred(const std::string& shown, char between) {
    std::string lines = "|";
    std::istringstream all(shown);
    for (std::string line; std::getline(all, line, between);) {
        const std::size_t start = line.find_first_not_of(' ');
        lines += (start == std::string::npos ? "" : line.substr(start)) + '|';
    }
    return lines;
}

// Whether a client's list has these two on its first two places, and his own place and value above it.
bool ranks(const std::string& lines, const std::string& first, const std::string& second, int ownPlace, int own) {
    const std::size_t list = lines.find("|1|" + first + '|');
    return list != std::string::npos && lines.find("|2|" + second + '|', list) != std::string::npos &&
           lines.find('|' + std::to_string(ownPlace) + '|' + std::to_string(own) + '|') < list;
}

TEST_F(TwoPlayers, AWhisperReachesTheOtherWithTheMarkAndHerAnswerComesBack) {
    whisperToHer("meet at the well");
    const auto room = game.find<ChatRoomUILayer>();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->partnerName(), "Bea");
    EXPECT_TRUE(game.shows("You to Bea (whisper): meet at the well"));
    EXPECT_TRUE(bea->awaitText(text("CHATROOM_WORD_TALKTOYOU") + ": meet at the well"));
    bea->screenshot("social-whisper-heard");

    // She answers through her own room, naming him in her search dialog.
    EXPECT_TRUE(bea->tapPicture(kChatButton));
    EXPECT_TRUE(bea->tapPicture(kPrivateTab));
    EXPECT_TRUE(bea->tapPicture(kInput));
    bea->ask("type on my way <3");
    EXPECT_TRUE(bea->tapPicture(kSend));
    EXPECT_TRUE(bea->tapPicture(kSearchInput));
    bea->ask("type " + std::string(Game::kHeroName));
    EXPECT_TRUE(bea->tapPicture(kOkCaption));
    EXPECT_TRUE(bea->tapPicture(kSend));
    EXPECT_TRUE(game.awaitText("Bea (whispers): on my way <3")) << game.shownTexts();
}

TEST_F(TwoPlayers, AFriendAddedIsToldAndShowsOfflineOnceShesGone) {
    tapFunction(game, kFriendsFunction);
    game.settle();
    auto* list = game.find<FriendsUILayer>();
    ASSERT_TRUE(list);
    game.tapPicture("9801014");
    game.tap(list->addDialog()->toWorld({108, 115}));
    game.type("Bea");
    game.tapPicture("9801019");
    game.settle();
    ASSERT_EQ(list->order().size(), 1u);
    EXPECT_TRUE(Friends::getInstance()->friends.at(bea->uid()).online);
    EXPECT_TRUE(bea->awaitText(std::string(Game::kHeroName) + " " + text("FRIEND_ERROR_ADD_0_PUSH")));

    const int beaUid = bea->uid();
    bea.reset();
    game.wait(0.5);
    game.tap(game.findPicture("9901001"));
    tapFunction(game, kFriendsFunction);
    game.settle();
    ASSERT_TRUE(game.find<FriendsUILayer>());
    EXPECT_FALSE(Friends::getInstance()->friends.at(beaUid).online);
    game.screenshot("friends-offline-after-leaving");
}

TEST_F(TwoPlayers, AMailLightsTheOthersDotAndWaitsInHerInbox) {
    EXPECT_EQ(bea->ask("dot " + std::to_string(kMailFunction)), "0");
    tapFunction(game, kMailFunction);
    game.settle();
    ASSERT_TRUE(game.find<EmailLaer>());
    game.tapPicture("9805330");
    game.wait(0.6);
    auto* window = game.find<EmailLookLayer>();
    ASSERT_TRUE(window);
    game.tap(window->toWorld({230, 382}));
    game.type("Bea");
    game.tap(window->toWorld({230, 343}));
    game.type("Tea at five?");
    game.tapPicture(kSend);
    game.settle();
    EXPECT_TRUE(game.shows(text("SEND_UP")));

    EXPECT_EQ(bea->ask("awaitDot " + std::to_string(kMailFunction)), "1");
    bea->ask("function " + std::to_string(kMailFunction));
    EXPECT_TRUE(bea->awaitText("Tea at five?"));
    EXPECT_TRUE(bea->shows(Game::kHeroName));
    bea->screenshot("social-mail-received");
}

// They talk on the world channel, each reading the other on the chat strip, and trade places on the reputation list
// when she earns more than he has: each client's rankings show the order that the server keeps.
TEST_F(TwoPlayers, TheyTalkOnTheWorldChannelAndTradePlacesOnTheReputationList) {
    game.tap(game.findPicture(kChatButton));
    game.tap(game.findPicture(kInput));
    game.type("who is up for the pits?");
    game.tapPicture(kSend);
    EXPECT_TRUE(bea->awaitText(std::string(Game::kHeroName) + ": who is up for the pits?"));
    game.tapPicture(kCloseButton.normal);
    EXPECT_TRUE(bea->tapPicture(kChatButton));
    EXPECT_TRUE(bea->tapPicture(kInput));
    bea->ask("type me, once I have my bow");
    EXPECT_TRUE(bea->tapPicture(kSend));
    EXPECT_TRUE(game.awaitText("Bea: me, once I have my bow"));
    EXPECT_TRUE(bea->tapPicture(kCloseButton.normal));

    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.reputation = kHighReputation; });
    game.sandbox->alterHero("Bea", [](Sandbox::Hero& hero) { hero.reputation = kHighReputation - 1; });
    const auto mine = [this] { return barred(game.shownTexts(), '\n'); };
    const auto hers = [this] { return barred(bea->ask("texts"), '|'); };
    tapFunction(game, kRankingsFunction);
    game.tapPicture(kReputationTab);
    bea->ask("function " + std::to_string(kRankingsFunction));
    EXPECT_TRUE(bea->tapPicture(kReputationTab));
    EXPECT_TRUE(ranks(mine(), Game::kHeroName, "Bea", 1, kHighReputation)) << mine();
    EXPECT_TRUE(ranks(hers(), Game::kHeroName, "Bea", 2, kHighReputation - 1)) << hers();

    game.sandbox->alterHero("Bea", [](Sandbox::Hero& hero) { hero.reputation = kHighReputation + 1; });
    for (const std::string_view tab : {kLevelTab, kReputationTab}) {
        game.tapPicture(tab);
        EXPECT_TRUE(bea->tapPicture(tab));
    }
    EXPECT_TRUE(ranks(mine(), "Bea", Game::kHeroName, 2, kHighReputation)) << mine();
    EXPECT_TRUE(ranks(hers(), "Bea", Game::kHeroName, 1, kHighReputation + 1)) << hers();
    game.screenshot("social-rankings-traded");
    bea->screenshot("social-rankings-traded-peer");
}

}  // namespace
}  // namespace oblin::test
