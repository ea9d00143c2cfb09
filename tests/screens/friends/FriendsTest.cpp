/*
 * Checks the order of the friends list, then the screens around it: adding by name, the menu on a
 * row, whispering and the recommendations. The fixture puts a hero with three friends, one of them
 * offline, into the city and opens the list. The tests then act through taps and typed text, and
 * compare the list's order with the friends that the sandbox keeps for the hero. The list goes
 * away while the chat room or the recommendations are open, so it is looked up anew each time
 * through list().
 */
#include "model/friends/FriendRules.h"
#include "screens/chat/ChatRoomUILayer.h"
#include "screens/friends/FriendInfoCell.h"
#include "screens/friends/FriendMenu.h"
#include "screens/friends/FriendsRecommendUILayer.h"
#include "screens/friends/FriendsUILayer.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin::test {
namespace {

constexpr int kFriendsFunction = 12;
constexpr int kMarigold = 901;
constexpr int kTamlin = 903;
constexpr int kVesper = 904;
// Markup, format directives and a tab inside a player's name. The screens must show these
// characters as they are and not act on them.
constexpr const char* kSleepy = "<b>%s%n</b>\tSleepy Samwise Wainwright";

TEST(FriendOrder, OnlineFriendsComeFirstNewestUidFirstThenTheOthers) {
    const auto friendsOf = [](std::initializer_list<std::pair<int, bool>> rows) {
        std::map<int, FriendInfo> map;
        for (const auto& [uid, online] : rows) map[uid] = {.uid = uid, .online = online};
        return map;
    };
    // The online ones run downwards by uid, 9 then 5, and the offline ones upwards, 3 then 7.
    EXPECT_EQ(friends::displayOrder(friendsOf({{5, true}, {7, false}, {9, true}, {3, false}})),
              (std::deque<int>{9, 5, 3, 7}));
    std::deque<int> order{9, 5, 3, 7};
    // An added friend goes to one end without a new sort: offline 1 lands behind 7 although it is
    // the smallest uid, and online 2 lands before 9. The order therefore differs from what
    // displayOrder would give for the same friends.
    friends::placeAdded(order, {.uid = 1, .online = false});
    EXPECT_EQ(order, (std::deque<int>{9, 5, 3, 7, 1}));
    friends::placeAdded(order, {.uid = 2, .online = true});
    EXPECT_EQ(order, (std::deque<int>{2, 9, 5, 3, 7, 1}));
    EXPECT_TRUE(friends::displayOrder({}).empty());
}

class FriendScreens : public GameTest {
protected:
    // The offline hero has to exist first, since its uid goes into the friends of the hero who
    // starts. The lambda takes a local copy because a member cannot be captured by value under its
    // own name. The tests check list() themselves, as a constructor cannot use a fatal assertion.
    FriendScreens() {
        // A name as long and as odd as a player may make it.
        offline_ = game.sandbox->createHero("a2", kSleepy);
        const int offline = offline_;
        game.startInCity([offline](sandbox::Hero& hero) {
            hero.level = 12;
            hero.functions.insert(kFriendsFunction);
            hero.friends = {kMarigold, kTamlin, offline};
        });
        tapFunction(game, kFriendsFunction);
        game.settle();
    }

    FriendsUILayer* list() { return game.find<FriendsUILayer>(); }
    // The row of that place in the list, in view.
    Vec2 rowAt(int index) { return list()->toWorld({27 + 222, 83 + 272 - 35 * (static_cast<float>(index) + 0.5f)}); }
    std::vector<int> shownOrder() { return {list()->order().begin(), list()->order().end()}; }

    int offline_ = 0;
};

TEST_F(FriendScreens, ListsOnlineFriendsFirstAndAddsByName) {
    ASSERT_TRUE(list());
    // Tamlin and Marigold are online, 903 before 901. The offline friend comes last whatever uid
    // the sandbox gave it.
    EXPECT_EQ(shownOrder(), (std::vector{kTamlin, kMarigold, offline_}));
    EXPECT_TRUE(game.shows("<b>%s%n</b>"));

    game.tapPicture("9801014");
    ASSERT_TRUE(list()->addDialog()->isVisible());
    // The name field stands inside the dialog, clear of its rim.
    const auto* field = game.find<com::tavelin::UiEditBox>();
    ASSERT_TRUE(field);
    // Both corners are turned into world coordinates, because the field and the dialog each
    // measure from their own origin and could not be compared directly.
    const Vec2 dialogLow = list()->addDialog()->toWorld({}),
               dialogHigh = list()->addDialog()->toWorld({FriendAddDlg::kSize.width, FriendAddDlg::kSize.height});
    const Vec2 fieldLow = field->toWorld({}), fieldHigh = field->toWorld({field->width(), field->height()});
    EXPECT_GT(fieldLow.x, dialogLow.x);
    EXPECT_LT(fieldHigh.x, dialogHigh.x);
    EXPECT_GT(fieldLow.y, dialogLow.y);
    EXPECT_LT(fieldHigh.y, dialogHigh.y);
    // The tap puts the cursor into the name field; without it the typed text would have nowhere to
    // go.
    game.tap(list()->addDialog()->toWorld({108, 115}));
    game.type("Nobody Here");
    game.screenshot("friends-add-typing");
    game.tapPicture("9801019");
    game.settle();
    // The wrong name is answered inside the dialog, which stays.
    EXPECT_TRUE(list()->addDialog()->isVisible());
    EXPECT_TRUE(game.shows(text("FRIEND_ERROR_ADD_1")));
    game.screenshot("friends-add-dialog");

    game.tap(list()->addDialog()->toWorld({108, 115}));
    game.type("Vesper");
    game.tapPicture("9801019");
    game.settle();
    EXPECT_FALSE(list()->addDialog()->isVisible());
    // An online friend is put at the front. Vesper's 904 is also the highest uid, so a fresh sort
    // would place her there as well.
    EXPECT_EQ(shownOrder().front(), kVesper);
    EXPECT_TRUE(game.sandbox->hero(Game::kHeroName).friends.contains(kVesper));
    game.wait(1.6);  // the tip
    game.screenshot("friends-list");
}

TEST_F(FriendScreens, TheMenuRemovesAFriendAndWhispersToAnother) {
    ASSERT_TRUE(list());
    // Row 2 is the offline friend, the last of the three.
    game.tap(rowAt(2));
    ASSERT_TRUE(game.find<FriendMenu>());
    // An offline friend cannot be whispered to.
    game.tapText(text("FRIEND_MENU_WORD_CHAT"));
    EXPECT_TRUE(game.find<FriendMenu>());
    game.screenshot("friends-menu");
    // The same menu is still open after the refused whisper, so no second tap on the row is
    // needed.
    game.tapText(text("FRIEND_MENU_WORD_DELETE"));
    game.settle();
    EXPECT_EQ(shownOrder(), (std::vector{kTamlin, kMarigold}));
    EXPECT_FALSE(game.sandbox->hero(Game::kHeroName).friends.contains(offline_));

    // With the offline friend gone, row 0 is still Tamlin, who is online and can be whispered to.
    game.tap(rowAt(0));
    game.tapText(text("FRIEND_MENU_WORD_CHAT"));
    game.settle();
    EXPECT_FALSE(list());
    auto* room = game.find<ChatRoomUILayer>();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->channel(), ChatMsg::ChatType::Private);
    EXPECT_EQ(room->partnerUid(), kTamlin);
}

TEST_F(FriendScreens, TheRecommendationsAddOneThenAllAndGiveTheListBack) {
    game.sandbox->createHero("a3", "%n龙龙龙龙龙龙龙龙龙龙<i>");
    ASSERT_TRUE(list());
    game.tapPicture("9801012");
    game.settle();
    ASSERT_TRUE(game.find<FriendsRecommendUILayer>());
    EXPECT_FALSE(list());
    const std::size_t offered = Friends::getInstance()->recommended.size();
    // Two at least, so that one can be added alone and something is left for the button that adds
    // the rest.
    ASSERT_GE(offered, 2u);
    EXPECT_FALSE(Friends::getInstance()->recommended.contains(kTamlin));
    game.screenshot("friends-recommendations");

    game.tapPicture("9801021");
    game.settle();
    EXPECT_EQ(Friends::getInstance()->recommended.size(), offered - 1);

    game.tapPicture("9801022");
    game.settle();
    EXPECT_FALSE(game.find<FriendsRecommendUILayer>());
    ASSERT_TRUE(list());
    // Three friends from the fixture, one added alone and offered - 1 added together make 3 +
    // offered. The client's list and the server's set must agree on it.
    EXPECT_EQ(list()->order().size(), 3 + offered);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).friends.size(), 3 + offered);
}

}  // namespace
}  // namespace oblin::test
