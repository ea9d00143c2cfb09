// Two players who meet: the game on one side, a bare client on the other, against one sandbox.
#include "Client.h"
#include "model/friends/Friends.h"
#include "screens/chat/ChatRoomUILayer.h"
#include "screens/friends/FriendsUILayer.h"
#include "screens/mail/EmailLaer.h"
#include "screens/mail/EmailLookLayer.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "ui/Layout.h"

namespace oblin::test {
namespace {

constexpr int kWhisper = 1405;
constexpr int kAddFriend = 1400;
constexpr int kFriendsFunction = 12;
constexpr int kMailFunction = 115;
constexpr int kMailbox = 2300;
constexpr int kNewMail = 2302;
constexpr std::string_view kChatButton = "10901003";

class TwoPlayers : public GameTest {
protected:
    TwoPlayers() {
        game.startInCity([](sandbox::Hero& hero) {
            hero.level = 12;
            hero.functions.insert(kFriendsFunction);
        });
        bea.emplace(game.sandbox.ports().game);
        bea->enterCity(beaUid, "b1");
    }

    // Bea's client asks the room's search, and whispers, as a player would.
    void whisperToHer(std::string_view words) {
        game.tap(game.findPicture(kChatButton));
        game.tapPicture("9805025");
        game.tap(game.findPicture("10901005"));
        game.type(words);
        game.tapPicture("9805031");
        game.tap(game.findPicture("10901006"));
        game.type("Bea");
        game.tapPicture(kOkCaption);
        game.settle();
        game.tapPicture("9805031");
        game.settle();
    }

    const int beaUid = game.sandbox->createHero("b1", "Bea");
    std::optional<Client> bea;
};

TEST_F(TwoPlayers, AWhisperReachesTheOtherAndHisAnswerShowsWithTheMark) {
    whisperToHer("meet at the well");
    const auto room = game.find<ChatRoomUILayer>();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->partnerName(), "Bea");
    EXPECT_TRUE(game.shows("You to Bea (whisper): meet at the well"));
    // Her client hears it; the search before it carried no words.
    bea->ask(100);  // what was pushed to her before comes with it
    const std::vector<Json> heard = bea->pushes(kWhisper);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["MSG"], "meet at the well");
    EXPECT_EQ(heard[0]["NAME"], Game::kHeroName);

    EXPECT_EQ(bea->ask(kWhisper, {{"UID", -1}, {"NAME", Game::kHeroName}, {"MSG", "on my way <3"}})["RES"], 0);
    EXPECT_TRUE(game.awaitText("Bea (whispers): on my way <3"));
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
    EXPECT_TRUE(Friends::getInstance()->friends.at(beaUid).online);

    bea->ask(100);
    const std::vector<Json> told = bea->pushes(kAddFriend);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["TYPE"], 2);
    EXPECT_EQ(told[0]["NAME"], Game::kHeroName);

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
    game.sandbox->alterHero(Game::kHeroName, [](sandbox::Hero& hero) { hero.functions.insert(kMailFunction); });
    tapFunction(game, kMailFunction);
    game.settle();
    auto* box = game.find<EmailLaer>();
    ASSERT_TRUE(box);
    game.tapPicture("9805330");
    game.wait(0.6);
    auto* window = game.find<EmailLookLayer>();
    ASSERT_TRUE(window);
    game.tap(window->toWorld({230, 382}));
    game.type("Bea");
    game.tap(window->toWorld({230, 343}));
    game.type("Tea at five?");
    game.tapPicture("9805031");
    game.settle();

    bea->ask(100);
    const std::vector<Json> told = bea->pushes(kNewMail);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]["SHINE"], 1);
    const Json inbox = bea->ask(kMailbox)["RL"];
    ASSERT_FALSE(inbox.empty());
    EXPECT_EQ(inbox.back()["TI"], "Tea at five?");
    EXPECT_EQ(inbox.back()["SN"], Game::kHeroName);
    EXPECT_EQ(bea->ask(kNewMail)["SHINE"], 1);
}

}  // namespace
}  // namespace oblin::test
