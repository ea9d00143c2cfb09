#include <fmt/format.h>

#include "core/notify/Observing.h"
#include "model/player/CPersonalInfo.h"
#include "screens/chat/ChatPushes.h"
#include "screens/chat/ChatRoomUILayer.h"
#include "screens/common/Screens.h"
#include "screens/contacts/ContactPlayerWidget.h"
#include "support/Game.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin::test {
namespace {

using enum ChatMsg::ChatType;

constexpr int kChat = kChatCommand;
constexpr int kWhisper = 1405;
constexpr std::string_view kChatButton = "10901003";
constexpr int kBrann = 77;
// In panel coordinates: a short list keeps to the top.
constexpr Vec2 rowAt(int row) {
    return {310, 351 - 34.0f * static_cast<float>(row)};
}

class ChatRoom : public GameTest {
protected:
    ChatRoom() {
        game.startInCity([](sandbox::Hero& hero) { hero.level = 30; });
    }

    ChatRoomUILayer* room() { return game.find<ChatRoomUILayer>(); }
    ChatRoomUILayer* open() {
        game.tap(game.findPicture(kChatButton));
        return room();
    }
    Vec2 onRoom(Vec2 at) { return room()->toWorld(at); }

    void push(int command, const std::string& json) { pushChat(game, command, json); }
    void say(int uid, std::string_view name, int channel, std::string_view words) {
        sayOnChannel(game, uid, name, channel, words);
    }
    std::vector<std::string> lines(ChatMsg::ChatType channel) {
        std::vector<std::string> texts;
        for (const ChatMsg& message : room()->view(channel)->rows()) texts.push_back(message.text);
        return texts;
    }
    void typeInto(int tag, std::string_view words) {
        auto* box = dynamic_cast<com::tavelin::UiEditBox*>(room()->childByTag(tag));
        if (!box) box = game.findTag<com::tavelin::UiEditBox>(tag);
        game.tap(box);
        game.type(words);
    }
    void typeSearch(std::string_view words) {
        game.tap(game.findPicture("10901006"));
        game.type(words);
    }
    void tapTab(std::string_view picture) { game.tapPicture(picture); }
    // The strip on the HUD shows the newest line too.
    bool roomShows(std::string_view words) {
        return game.findLast([&](engine::Node& node) {
            if (node.shownText() != words) return false;
            for (const engine::Node* up = &node; up; up = up->parent()) {
                if (up == room()) return true;
            }
            return false;
        });
    }
};

TEST_F(ChatRoom, OpensOnTheHistoryAndKeepsEachChannelApart) {
    say(kBrann, "Brann", 0, "before the room");
    ASSERT_TRUE(open());
    EXPECT_EQ(lines(General), std::vector<std::string>{"before the room"});

    say(kBrann, "Brann", 3, "camp line");
    say(kBrann, "Brann", 1, "guild line");
    EXPECT_EQ(lines(Camp), std::vector<std::string>{"camp line"});
    EXPECT_EQ(lines(Guild), std::vector<std::string>{"guild line"});
    EXPECT_EQ(lines(General).size(), 3u);

    tapTab("9805021");
    EXPECT_EQ(room()->channel(), Camp);
    EXPECT_TRUE(roomShows("Brann: camp line"));
    EXPECT_FALSE(roomShows("Brann: guild line"));
    tapTab("9805023");
    EXPECT_EQ(room()->channel(), Guild);
    // The private tab opens no search dialog by itself.
    tapTab("9805025");
    EXPECT_EQ(room()->channel(), Private);
    EXPECT_FALSE(game.findPicture("10901007"));
    tapTab("9805019");
    EXPECT_EQ(room()->channel(), General);

    // Each view keeps its newest fifty.
    for (int line = 1; line <= 50; ++line) room()->addNewMsg({Camp, fmt::format("camp {}", line), {}, {kBrann, "B"}});
    EXPECT_EQ(lines(Camp).front(), "camp 1");
    EXPECT_EQ(lines(Camp).size(), 50u);
    EXPECT_EQ(lines(General).front(), "camp 1");
    game.screenshot("chat-room-general");
}

TEST_F(ChatRoom, ThePlayersOwnLineShowsOnceAndGoesOut) {
    ASSERT_TRUE(open());
    game.tapPicture("9805031");
    EXPECT_TRUE(game.shows(text("CHATROOM_ERROR_EMPTY")));
    EXPECT_TRUE(game.sandbox->requests(kChat).empty());

    game.tap(game.findPicture("10901005"));
    game.type("Hello city");
    game.tapPicture("9805031");
    game.await([&] { return !game.sandbox->requests(kChat).empty(); });
    game.wait(0.5);  // the echo
    EXPECT_EQ(lines(General), std::vector<std::string>{"Hello city"});
    EXPECT_TRUE(game.shows(Game::kHeroName + ": Hello city"));

    // A line is cut at a hundred display units, at a character boundary.
    std::string chinese;
    for (int i = 0; i < 60; ++i) chinese += "龙";
    game.type(chinese);
    game.tapPicture("9805031");
    game.await([&] { return game.sandbox->requests(kChat).size() == 2; });
    EXPECT_EQ(lines(General).back(), chinese.substr(0, 50 * 3));
}

TEST_F(ChatRoom, TheSearchNamesThePartnerAndOnlyItsOwnAnswerDoes) {
    ASSERT_TRUE(open());
    // Sending on the private channel with nobody named asks for a name.
    tapTab("9805025");
    game.tap(game.findPicture("10901005"));
    game.type("psst");
    game.tapPicture("9805031");
    ASSERT_TRUE(game.findPicture("10901007"));

    // An empty name, a name nobody has, then a walker.
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows(text("CHATROOM_WORD_ENTERNAME")));
    typeSearch("Nobody at all");
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.awaitText(text("CHATROOM_WORD_NO_PLAYER")));
    EXPECT_EQ(room()->partnerUid(), ChatPerson::INVALID_UID);
    game.backspace(20);
    game.type("Tamlin");
    game.screenshot("chat-room-search");
    game.tapPicture(kOkCaption);
    game.settle();
    EXPECT_EQ(room()->partnerUid(), 903);
    EXPECT_EQ(room()->partnerName(), "Tamlin");
    EXPECT_FALSE(game.findPicture("10901007"));
    EXPECT_TRUE(game.shows("Tamlin"));  // on the channel button

    // The whisper's answer leaves the partner alone. The words waited in the box.
    game.tapPicture("9805031");
    game.settle();
    EXPECT_TRUE(game.shows("You to Tamlin (whisper): psst"));
    EXPECT_EQ(room()->partnerName(), "Tamlin");
    const auto asked = game.sandbox->requests(kWhisper);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().body, R"({"UID":903,"NAME":"","MSG":"psst"})");

    // The channel menu's private choice with a partner opens no dialog.
    game.tapPicture(kChatButton);
    game.screenshot("chat-room-channel-menu");
    game.tap(room()->childByTag(8)->childByTag(9));
    EXPECT_EQ(room()->channel(), General);
}

TEST_F(ChatRoom, AnotherPlayersLineOffersToContactHim) {
    say(player().uid, Game::kHeroName, 0, "my own words");
    ASSERT_TRUE(open());
    game.tap(onRoom(rowAt(0)));
    EXPECT_FALSE(game.find<ContactPlayerWidget>());

    say(kBrann, "Brann", 0, "touch me");
    game.tap(onRoom(rowAt(1)));
    auto* menu = game.find<ContactPlayerWidget>();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->uid(), kBrann);
    game.screenshot("chat-room-contact-menu");
    // A touch beside the menu only closes it.
    game.tap(onRoom({40, 300}));
    EXPECT_FALSE(game.find<ContactPlayerWidget>());

    // Look: the player's sheet opens for him, and asks for him once.
    say(901, "Marigold", 0, "look at me");
    game.tap(onRoom(rowAt(2)));
    game.tapText(text("FRIEND_MENU_WORD_INFO"));
    game.settle();
    EXPECT_TRUE(findScreen(screen::kAttributes));
    EXPECT_EQ(game.sandbox->requests(15).size(), 1u);
    closeScreen(screen::kAttributes);

    // Whisper from the menu: the room takes the player as partner.
    game.tap(onRoom(rowAt(1)));
    game.tapText(text("FRIEND_MENU_WORD_CHAT"));
    EXPECT_FALSE(game.find<ContactPlayerWidget>());
    EXPECT_EQ(room()->channel(), Private);
    EXPECT_EQ(room()->partnerUid(), kBrann);
}

TEST_F(ChatRoom, OtherPlayersWordsShowAsTyped) {
    ASSERT_TRUE(open());
    struct Case {
        std::string typed;
        std::string shown;
    };
    const Case cases[] = {
        {"<b>bold</b> [color=red]", "Brann: <b>bold</b> [color=red]"},
        {"%s%n %d", "Brann: %s%n %d"},
        {"two\nlines\ttab", "Brann: two lines tab"},
    };
    for (const Case& row : cases) {
        room()->addNewMsg({General, row.typed, {}, {kBrann, "Brann"}});
        EXPECT_TRUE(game.shows(row.shown)) << row.typed << "\n" << game.shownTexts();
    }
    // Too long for the row: cut at its width.
    room()->addNewMsg({General, std::string(600, 'W'), {}, {kBrann, "Brann"}});
    const engine::Node* line = game.findText("Brann: WWW");
    ASSERT_TRUE(line);
    EXPECT_LE(line->width(), ChatMsgBlock::kSize.width);
    EXPECT_LT(line->shownText().size(), 600u);
    // A malformed byte neither crashes nor splits a character.
    room()->addNewMsg({General, "bad \xFF byte 龙", {}, {kBrann, "Brann"}});
    EXPECT_TRUE(game.shows("Brann: bad \xFF byte 龙"));
    // So is a name: on one line, as typed, and cut with the rest of its line.
    const std::string name = "<i>%s%n</i>\n" + std::string(40, 'W');
    room()->addNewMsg({General, "hello", {}, {kBrann, name}});
    room()->addNewMsg({Private, "psst", {player().uid, Game::kHeroName}, {kBrann, name}});
    const engine::Node* named = game.findText("<i>%s%n</i> WWW");
    ASSERT_TRUE(named);
    EXPECT_LE(named->width(), ChatMsgBlock::kSize.width);
    game.screenshot("chat-room-hostile");
    // As the partner, the name is shrunk and cut to the channel button.
    room()->switchMsgView(Private);
    room()->setPrivateChat(kBrann, name);
    const Rect button = game.findPicture(kChatButton)->worldBox();
    const engine::Node* title = room()->childByTag(4)->childByTag(1);  // the channel button's title
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->shownText().starts_with("<i>%s")) << title->shownText();
    EXPECT_GE(title->worldBox().x, button.x);
    EXPECT_LE(title->worldBox().x + title->worldBox().width, button.x + button.width);
    game.screenshot("chat-room-partner");
}

}  // namespace
}  // namespace oblin::test
