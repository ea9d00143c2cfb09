// The panel that ends a fight between players, by touch: what it shows in each mode and result, and how it closes.
#include <fmt/core.h>

#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "engine/scene/Stage.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "screens/battle/PVPAwardUILayer.h"
#include "support/Game.h"

namespace oblin::test {
namespace {

using Kind = ArenaHandleData::AwardKind;

// Hangs the panel straight onto the running scene without playing a fight, so each test chooses
// the result, award kind, awards and mode itself.
class PvpAward : public GameTest {
protected:
    void SetUp() override {
        game.startInCity();
        // This flag lives in a shared list, so it is cleared before each test; a lost fight shown
        // earlier could otherwise leave it set.
        CPopWinList::getInstance()->getStrongerPending = false;
        // The way back goes to the previous map, so it must name the city before a panel closes.
        player().previousMapId = player().currentMapId;
    }
    // Any result other than kWon gets the "LOSE" text, kUndecided included. The panel goes under
    // the HUD node, which the running scene must already have.
    PVPAwardUILayer* show(int result, Kind kind, GoodsCounts awards, int mode = PVPAwardUILayer::Arena) {
        ArenaHandleData record;
        record.result = result;
        record.awardKind = kind;
        record.awards = std::move(awards);
        record.text = text(result == ArenaHandleData::kWon ? "WIN" : "LOSE");
        auto* hud = engine::Stage::instance().runningScene()->childByTag<engine::Node>(kHudTag);
        return hud->addChild(PVPAwardUILayer::createUiByTag(record, mode), 1);
    }
    PVPAwardUILayer* panel() { return game.find<PVPAwardUILayer>(); }
    // Counts every map switch asked of the sandbox so far, so tests compare it with a count taken
    // just before the panel closes.
    std::size_t switches() { return game.sandbox->requests(6).size(); }
};

TEST_F(PvpAward, ShowsTheBannerTextAndAwardLinesOfItsResultAndMode) {
    struct Case {
        int result;
        Kind kind;
        GoodsCounts awards;
        int mode;
        std::string_view banner;
        std::vector<std::string> lines;  // what stands on the panel beside the banner's text
        bool hintsGettingStronger;
    };
    // Packs a word and its count into one string, split again at the first bar: 12 becomes the
    // word followed by "|+12".
    const auto line = [](std::string_view key, int count) { return text(key) + "|" + fmt::format("+{}", count); };
    // Award 4 feeds the SHENGWANG line, 1 TONGQIN and 9 RONGYV. An award missing from the record
    // still has its line, with "+0". The guild war case carries award 4 but expects no line at
    // all. An undecided fight shares the loser's banner, yet leaves the hint flag unset.
    const Case cases[] = {
        {ArenaHandleData::kWon,
         Kind::ReputationAndCoin,
         {{4, 12}, {1, 3000}},
         PVPAwardUILayer::Arena,
         "11501017",
         {line("SHENGWANG", 12), line("TONGQIN", 3000)},
         false},
        {ArenaHandleData::kLost,
         Kind::ReputationAndCoin,
         {{4, 2}},
         PVPAwardUILayer::Arena,
         "11501020",
         {line("SHENGWANG", 2), line("TONGQIN", 0)},
         true},
        {ArenaHandleData::kLost, Kind::Honour, {}, PVPAwardUILayer::Arena, "11501020", {line("RONGYV", 0)}, true},
        {ArenaHandleData::kUndecided,
         Kind::Honour,
         {{9, 7}},
         PVPAwardUILayer::Arena,
         "11501020",
         {line("RONGYV", 7)},
         false},
        {ArenaHandleData::kWon, Kind::ReputationAndCoin, {{4, 12}}, PVPAwardUILayer::GuildWar, "11501017", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("result {} mode {}", c.result, c.mode));
        // Cleared for each case, since the lost Honour case sets it and the undecided one after it
        // expects false.
        CPopWinList::getInstance()->getStrongerPending = false;
        PVPAwardUILayer* shown = show(c.result, c.kind, c.awards, c.mode);
        ASSERT_TRUE(shown);
        game.step();
        game.screenshot(fmt::format("pvp_award_result{}_kind{}_mode{}", c.result, static_cast<int>(c.kind), c.mode));
        EXPECT_TRUE(game.findPicture(c.banner));
        EXPECT_TRUE(game.shows(text(c.result == ArenaHandleData::kWon ? "WIN" : "LOSE")));
        for (const std::string& expected : c.lines) {
            const std::size_t bar = expected.find('|');
            engine::Node* word = game.findText(expected.substr(0, bar));
            engine::Node* count = game.findText(expected.substr(bar + 1));
            ASSERT_TRUE(word && count) << expected;
            EXPECT_LT(word->worldBox().right(), count->worldBox().x) << expected << ": the count stands over its word";
        }
        // Words the case does not list must be absent, so an Honour panel may not show the coin
        // line, and a guild war panel shows none of the three.
        for (std::string_view key : {"RONGYV", "SHENGWANG", "TONGQIN"}) {
            const bool listed =
                std::ranges::any_of(c.lines, [&](const std::string& l) { return l.starts_with(text(key)); });
            if (!listed) {
                EXPECT_FALSE(game.shows(text(key))) << key;
            }
        }
        EXPECT_EQ(CPopWinList::getInstance()->getStrongerPending, c.hintsGettingStronger);
        // The old panel has to go first, or the next case's searches could find its banner and
        // texts.
        shown->removeFromParent();
        game.step();
    }
}

TEST_F(PvpAward, TwoTouchesTwoSecondsApartLeadBackToThePreviousMap) {
    const int city = player().currentMapId;
    // Moves the player off the city, so that the return to it is a visible change.
    player().currentMapId = 10003;
    ASSERT_TRUE(show(ArenaHandleData::kWon, Kind::ReputationAndCoin, {{1, 10}}));
    const std::size_t before = switches();

    game.tap({400, 240});
    game.wait(1);
    game.tap({400, 240});  // still arming: taken, and nothing more
    game.wait(0.5);
    // 1.5 seconds after the first touch the panel is still unarmed; at 2.1 it is armed. The touch
    // at one second therefore did not restart the delay, or only 1.1 seconds would have counted.
    ASSERT_TRUE(panel());
    EXPECT_FALSE(panel()->isArmed());
    game.wait(0.6);
    EXPECT_TRUE(panel()->isArmed());
    game.tap({400, 240});
    game.settle();
    EXPECT_FALSE(panel());
    EXPECT_EQ(player().currentMapId, city);
    ASSERT_EQ(switches(), before + 1);
    EXPECT_EQ(game.sandbox->requests(6).back().body, fmt::format(R"({{"to":{}}})", city));
}

TEST_F(PvpAward, LeftAloneItClosesAfterTwentySeconds) {
    ASSERT_TRUE(show(ArenaHandleData::kLost, Kind::ReputationAndCoin, {}));
    const std::size_t before = switches();
    // Brackets the limit without a touch: still open at 19.5 seconds, gone by 20.5, with exactly
    // one switch sent.
    game.wait(19.5);
    EXPECT_TRUE(panel());
    EXPECT_EQ(switches(), before);
    game.wait(1);
    game.settle();
    EXPECT_FALSE(panel());
    EXPECT_EQ(switches(), before + 1);
}

TEST_F(PvpAward, AGuildWarPanelLeadsToThePreparationScene) {
    bool built = false;
    // Replaces the scene's factory with one that raises a flag and returns an empty scene, so
    // reaching it can be seen without building the real screen.
    scenes().table.game[SceneType::GuildWarPreparation] = [&] {
        built = true;
        return engine::create<engine::Scene>();
    };
    const std::size_t moves = game.sandbox->requests(9).size();
    ASSERT_TRUE(show(ArenaHandleData::kWon, Kind::Honour, {}, PVPAwardUILayer::GuildWar));
    game.tap({400, 240});
    // Just past the two seconds of arming, so the next touch closes the panel.
    game.wait(2.1);
    game.tap({400, 240});
    EXPECT_FALSE(panel());
    EXPECT_TRUE(game.await([&] { return built; }));
    // The request may come later than the scene, so it is awaited, and any growth over the earlier
    // count is enough.
    EXPECT_TRUE(game.await([&] { return game.sandbox->requests(9).size() > moves; }));
}

}  // namespace
}  // namespace oblin::test
