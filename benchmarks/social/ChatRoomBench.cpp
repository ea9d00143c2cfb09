// The cost of a frame in the chat room while a new line arrives every few frames and every view is full.
#include <fmt/format.h>

#include "screens/chat/ChatRoomUILayer.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/game/TimedFrame.h"

namespace oblin::test {
namespace {

using Room = bench::WithoutRasteriser<GameTest>;
using enum ChatMsg::ChatType;

constexpr int kChat = 501;
constexpr int kFramesBetweenLines = 6;
constexpr int kWarmUpLines = 20;
constexpr int kMeasuredLines = 300;
// General is left out of the filling, yet the check below expects its view to be full as well: it
// has to fill from the other channels' lines.
constexpr ChatMsg::ChatType kChannels[] = {Guild, Camp, Private};

TEST_F(Room, EveryViewFullAndANewLineEverySixFrames) {
    game.startInCity([](Sandbox::Hero& hero) { hero.level = 30; });
    game.tapPicture("10901003");
    auto* room = game.find<ChatRoomUILayer>();
    ASSERT_TRUE(room);
    for (const ChatMsg::ChatType channel : kChannels) {
        // Filled right up to the limit, so that lines pushed later meet a full view and the row
        // count must stay where it is.
        for (std::size_t line = 0; line < ChatRoomUILayer::kRowLimit; ++line) {
            room->addNewMsg(
                {channel, fmt::format("an old line, number {}, of a long afternoon", line), {}, {77, "Brann"}});
        }
    }
    for (const ChatMsg::ChatType channel : {General, Guild, Camp, Private}) {
        ASSERT_EQ(room->view(channel)->rows().size(), ChatRoomUILayer::kRowLimit);
    }
    game.holdsClock = false;

    bench::Samples frames;
    // Starts at -20, so 20 lines warm up and 300 are measured, 1800 frames in all. The type
    // alternates between 0 for even lines and 3 for odd ones; this holds below zero too, where -19
    // % 2 is -1 and so not 0.
    for (int line = -kWarmUpLines; line < kMeasuredLines; ++line) {
        // The general view shows; the others take their lines all the same.
        game.sandbox->push(kChat, fmt::format(R"({{"ChatType":{},"SPlayer":{{"UID":78,"NAME":"Pippa","SEX":1}},)"
                                              R"("MsgContent":"line {} of the market gossip"}})",
                                              line % 2 == 0 ? 0 : 3, line));
        for (int frame = 0; frame < kFramesBetweenLines; ++frame) {
            const double cost = bench::timedFrame(game);
            // Warm-up frames are still stepped and drawn; only their cost is dropped.
            if (line >= 0) frames.add(cost);
        }
    }
    EXPECT_EQ(room->view(General)->rows().size(), ChatRoomUILayer::kRowLimit);
    // The lines that filled the views begin with "an old line", so a last row beginning with "line
    // " shows that the pushed ones did arrive.
    EXPECT_TRUE(room->view(General)->rows().back().text.starts_with("line "));
    bench::report("chat_room_p99_ms", frames.percentile(99), 2);
}

}  // namespace
}  // namespace oblin::test
