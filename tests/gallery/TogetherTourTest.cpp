// The team keep, which takes a second player: the real client in a process of its own, who joins the room that the
// touring hero made from the activity panel, and fights the pits beside him.
#include "core/notify/Observing.h"
#include "gallery/Tour.h"
#include "model/battle/BattleTopics.h"
#include "screens/team/PVE_Touch_Image.h"
#include "support/FightBot.h"
#include "support/PlayersTest.h"
#include "support/TeamSteps.h"

namespace oblin::test {
namespace {

constexpr int kLongestFight = 300;

class TogetherTour : public PlayersTest<Tour> {};

TEST_F(TogetherTour, ASecondPlayerJoinsTheRoomOfThePitsAndTheTeamWinsItsFight) {
    part_ = "together";
    Peer bea(game, "Bea");
    enterCityReadyForAll();
    enterCity({&bea});
    visit({scene(
        "team-keep",
        [&] {
            chooseActivity(kTeamPlace);
            game.tapPicture(kEnterActivity);
            game.tap(lobbySlot(*game.find<PVE_Touch_Image>(), 0));
            makeRoom(game);
            ASSERT_TRUE(joinRoom(bea));
            ASSERT_TRUE(game.awaitText("2/4")) << "Bea joined";
            shoot("team-room-of-two");
            game.tapPicture(team::kStartFight);
        },
        SceneType::MultiPlayerInstance,
        [&] {
            bool won = false;
            Subscriptions result;
            result.observe(kFightWon, [&won] { won = true; });
            // Her own client comes into the fight in its own time; told to fight before, she finds none.
            ASSERT_TRUE(bea.awaitScene("fight"));
            bea.send("win 300");
            FightBot bot(game);
            int frames = 0;
            bot.stepFrame = [&] {
                pacedStep(game);
                if (++frames == 150) shoot("team-keep-fight");
            };
            EXPECT_TRUE(bot.playUntil([&] { return won; }, kLongestFight));
            EXPECT_EQ(bea.answer(180s), "won");
            game.wait(8);
            shoot("team-keep-result");
            leaveResultScreen(game);
        })});
}

}  // namespace
}  // namespace oblin::test
