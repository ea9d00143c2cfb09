#include <fmt/format.h>

#include "core/notify/Observing.h"
#include "model/player/CPersonalInfo.h"
#include "screens/chat/ChatCenter.h"
#include "screens/chat/ChatPushes.h"
#include "screens/chat/ChatWidgetLayer.h"
#include "screens/common/Screens.h"
#include "support/Game.h"
#include "ui/SceneEx.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;
using enum ChatMsg::ChatType;

constexpr int kChat = kChatCommand;
constexpr int kWhisper = 1405;
constexpr Vec2 kMenuButton{756, 40};
constexpr Vec2 kStripOpen{59, 16};
constexpr std::string_view kFullChatButton = "10901003";
constexpr std::string_view kCompactChatButton = "11001010";
constexpr std::string_view kStripPicture = "11001011";
constexpr int kBrann = 77;

// Climbs from the node to the root, so a node counts as within itself. A null node gives false,
// and so does a null ancestor, because the loop ends before the two could compare equal.
bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// Stands in for the chat room, and remembers what the hub asked of it. It leaves the buttons beneath uncovered.
struct Room : engine::Node, ChatRoomScreen {
    bool init(ChatCenter* hub) {
        setSize({300, 200});
        setChatCenter(hub);
        return true;
    }
    void addNewMsg(const ChatMsg& message) override { heard.push_back(message.text); }
    void addMsgs(const std::deque<ChatMsg>& history) override { filledWith = history.size(); }
    void setPrivateChat(int uid, const std::string& name) override { partner = {uid, name}; }
    void switchMsgView(ChatMsg::ChatType shown) override { channel = shown; }

    std::vector<std::string> heard;
    // Empty until addMsgs() is called, which tells a room that was never filled from one filled
    // with no lines.
    std::optional<std::size_t> filledWith;
    // Stays empty unless a partner was named, which a test for an invalid uid relies on.
    std::optional<std::pair<int, std::string>> partner;
    ChatMsg::ChatType channel = None;
};

class Chat : public GameTest {
protected:
    Chat() { game.startInCity(); }

    ChatCenter* hub() { return findScreen<ChatCenter>(screen::kChatHub); }
    ChatWidgetLayer* strip() { return findScreen<ChatWidgetLayer>(screen::kChatStrip); }
    Room* room() { return game.find<Room>(); }
    // Must run before the tap or event that opens the room, since the factory registered here is
    // what makes the screen.
    void useStandInRoom() {
        registerScreen(screen::kChatRoom, [](const ChatViewArgs& args) {
            return engine::create<Room>(dynamic_cast<ChatCenter*>(args.hub));
        });
    }

    // The words on the strip, or nothing.
    std::string stripLine() {
        // Takes the last node with text beneath the strip, so words elsewhere on the screen cannot
        // be mistaken for a chat line. The text is copied into a string and does not depend on the
        // node afterwards.
        const engine::Node* line =
            game.findLast([&](engine::Node& node) { return !node.shownText().empty() && isWithin(&node, strip()); });
        return line ? std::string(line->shownText()) : "";
    }
    bool stripShowsChannel(std::string_view picture) {
        const engine::Node* label = game.findPicture(picture);
        // The same picture outside the strip does not count.
        return label && isWithin(label, strip());
    }

    void push(int command, const std::string& json) { pushChat(game, command, json); }
    void say(int uid, std::string_view name, int channel, std::string_view words) {
        sayOnChannel(game, uid, name, channel, words);
    }
};

TEST_F(Chat, TheStripShowsTheNewestLineOfAnotherPlayer) {
    ASSERT_TRUE(hub() && strip());
    EXPECT_EQ(stripLine(), "");

    say(kBrann, "Brann", 0, "Anyone for the Ogre Den?");
    EXPECT_EQ(stripLine(), "Brann: Anyone for the Ogre Den?");
    EXPECT_TRUE(stripShowsChannel("9805034"));

    say(kBrann, "Brann", 1, "Guild meeting at the fountain");
    EXPECT_EQ(stripLine(), "Brann: Guild meeting at the fountain");
    // The channel's picture is replaced, not added to: the one for channel 0 has to be gone.
    EXPECT_TRUE(stripShowsChannel("9805036") && !stripShowsChannel("9805034"));

    // The player's own line comes back from the server, and the strip leaves it out.
    say(player().uid, Game::kHeroName, 0, "Me too");
    EXPECT_EQ(stripLine(), "Brann: Guild meeting at the fountain");

    // A whisper comes with a command of its own and carries no channel number; the strip puts the
    // pack's word for it between name and colon.
    push(kWhisper, R"({"UID":78,"NAME":"Pippa","MSG":"Psst, over here"})");
    EXPECT_EQ(stripLine(), "Pippa" + text("CHATROOM_WORD_TALKTOYOU") + ": Psst, over here");
    EXPECT_TRUE(stripShowsChannel("9805037"));
    game.screenshot("chat-strip");

    // A channel without a name shows nothing at all.
    say(kBrann, "Brann", 2, "?");
    // The unknown channel clears the strip instead of leaving Pippa's whisper on it.
    EXPECT_EQ(stripLine(), "");
    EXPECT_FALSE(stripShowsChannel("9805037"));
}

TEST_F(Chat, AWalkerSaysSomethingNowAndThen) {
    game.sandbox->advanceClock(31s);
    ASSERT_TRUE(game.await([&] { return !stripLine().empty(); }));
    EXPECT_NE(stripLine().find(": "), std::string::npos);
    // Has to stop the test here, because back() on an empty container is undefined.
    ASSERT_FALSE(SceneEx::g_arrChatMsgs.empty());
    EXPECT_NE(SceneEx::g_arrChatMsgs.back().sender.uid, player().uid);
}

TEST_F(Chat, TheStripFoldsAwayWhileTheMenuIsOpen) {
    game.tap(kMenuButton);
    game.wait(1);
    game.screenshot("chat-folded");
    // The strip slides 390 to the left, from x 59 to -331, and keeps its y of 16.
    EXPECT_EQ(strip()->position(), kStripOpen - Vec2(390, 0));
    EXPECT_FLOAT_EQ(strip()->scaleX(), 0.1f);
    EXPECT_FALSE(game.findPicture(kFullChatButton));
    EXPECT_TRUE(game.findPicture(kCompactChatButton));

    game.tap(kMenuButton);
    game.wait(1);
    EXPECT_EQ(strip()->position(), kStripOpen);
    EXPECT_FLOAT_EQ(strip()->scaleX(), 1);
    EXPECT_TRUE(game.findPicture(kFullChatButton));
    EXPECT_FALSE(game.findPicture(kCompactChatButton));

    // Moves that start before the last has ended do not add up.
    for (int twice = 0; twice < 2; ++twice) {
        strip()->ruckUp();
        game.step(5);
        strip()->openOut();
        game.step(5);
    }
    game.wait(1);
    EXPECT_EQ(strip()->position(), kStripOpen);
    EXPECT_FLOAT_EQ(strip()->scaleX(), 1);
}

TEST_F(Chat, EitherButtonTogglesTheRoomWhichOpensOnTheHistory) {
    useStandInRoom();
    say(kBrann, "Brann", 0, "one");
    say(kBrann, "Brann", 0, "two");

    game.tapPicture(kFullChatButton);
    ASSERT_TRUE(room());
    // The two lines said before the room existed arrive together through addMsgs().
    EXPECT_EQ(room()->filledWith, 2u);
    EXPECT_EQ(room()->channel, General);
    say(kBrann, "Brann", 0, "three");
    // A line said while the room is open comes singly through addNewMsg(), and the two older ones
    // are not repeated that way.
    EXPECT_EQ(room()->heard, std::vector<std::string>{"three"});

    game.tapPicture(kFullChatButton);
    EXPECT_FALSE(room());

    // With the menu open, the compact button does the same.
    game.tap(kMenuButton);
    game.wait(1);
    game.tapPicture(kCompactChatButton);
    ASSERT_TRUE(room());
    // This is a new room, filled with three lines, so the hub kept "three" in its history as well
    // as passing it on.
    EXPECT_EQ(room()->filledWith, 3u);
    game.tapPicture(kCompactChatButton);
    EXPECT_FALSE(room());
}

TEST_F(Chat, TheStripAndOtherScreensOpenTheRoomOnTheirChannel) {
    useStandInRoom();
    game.tapPicture(kStripPicture);
    ASSERT_TRUE(room());
    EXPECT_EQ(room()->channel, General);
    game.tapPicture(kStripPicture);
    EXPECT_TRUE(room());  // the strip only opens

    const ChatTypeChange whisper{Private, kBrann, "Brann"};
    // Posted while the room is still open, so the event has to switch that room to the whisper and
    // name its partner.
    post(kChatEvent, NotifyData{ChatEvent::OpenRoom, whisper});
    EXPECT_EQ(room()->channel, Private);
    EXPECT_EQ(room()->partner, std::pair(kBrann, std::string("Brann")));

    // Removes the room so that the next event has to open a new one, whose partner starts out
    // empty.
    room()->removeFromParent();
    const ChatTypeChange nobody{Private, ChatPerson::INVALID_UID, ""};
    post(kChatEvent, NotifyData{ChatEvent::OpenRoom, nobody});
    ASSERT_TRUE(room());
    EXPECT_EQ(room()->channel, Private);
    // An invalid uid still chooses the private channel, but setPrivateChat() is not called.
    EXPECT_FALSE(room()->partner);
}

TEST_F(Chat, TheHubKeepsItsLimitAndSendsEachChannelItsOwnWay) {
    for (int line = 1; line <= 21; ++line)
        hub()->notifyChatMsgHandlers({General, fmt::format("line {}", line), {}, {kBrann, "Brann"}});
    ASSERT_EQ(hub()->history().size(), 20u);
    EXPECT_EQ(hub()->history().front().text, "line 2");
    hub()->setMaxMsgNum(5);
    EXPECT_EQ(hub()->history().front().text, "line 17");

    const std::size_t kept = SceneEx::g_arrChatMsgs.size();
    hub()->sendMsg({Private, "psst", {kBrann, "Brann"}, {player().uid, Game::kHeroName}});
    game.settle();
    // The list may already hold lines, and a full one does not grow: from 3 it goes to 4, from 20
    // it stays at 20.
    ASSERT_EQ(SceneEx::g_arrChatMsgs.size(), std::min<std::size_t>(kept + 1, 20));
    EXPECT_TRUE(SceneEx::g_arrChatMsgs.back().sender.isMe);
    ASSERT_EQ(game.sandbox->requests(kWhisper).size(), 1u);
    // The receiver is sent by uid alone; the name goes out blank although the message carries
    // "Brann".
    EXPECT_EQ(game.sandbox->requests(kWhisper)[0].body, R"({"UID":77,"NAME":"","MSG":"psst"})");

    hub()->sendMsg({General, "hello all", {}, {player().uid, Game::kHeroName}});
    // Nothing answers it, so only the server can tell when it has arrived.
    game.await([&] { return !game.sandbox->requests(kChat).empty(); });
    ASSERT_EQ(game.sandbox->requests(kChat).size(), 1u);
    // A message without a receiver goes out with RUID -1.
    EXPECT_EQ(game.sandbox->requests(kChat)[0].body, R"({"ChatType":0,"RUID":-1,"MsgContent":"hello all"})");
    // The hub adds the player's line to its history on sending, without waiting for the server.
    EXPECT_EQ(hub()->history().back().text, "hello all");
}

}  // namespace
}  // namespace oblin::test
