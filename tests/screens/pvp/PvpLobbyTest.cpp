// The duel lobby by touch against the sandbox: its figures, the purchase, the search and its end, the match with its
// count and its switch, and the way back to the city.
#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "model/pvp/OnlinePvp.h"
#include "sandbox/Json.h"
#include "screens/pvp/PVPUILayer.h"
#include "support/Game.h"
#include "ui/CWarningBoxUILayer.h"
#include "ui/Helper.h"
#include "ui/WaittingLayer.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/Pictures.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

using sandbox::Json;
using Tag = PVPUILayer::Tag;

// Request 6 asks for a change of map and names its target under `to`. Request 5002 carries the
// steps of a search under `T`: 0 begins one, 1 ends it, whether by the cancel button or by
// time-out.
constexpr int kSwitchMap = 6;
constexpr int kMatch = 5002;
// Half past noon of some day, when the arena is open.
constexpr std::int64_t kDuelHours = 20000LL * 86400 + 12 * 3600 + 1800;

// Puts a hero into the lobby and reads both ends of the line: the widgets on the screen and the
// requests that the sandbox has recorded. The requests pile up over a whole test, so `steps` and
// `switches` return everything since its start, not just what the last press caused.
class PvpLobby : public GameTest {
protected:
    // The clock is set before the hero enters, so that the lobby opens within the arena's hours.
    // `prepare` runs last on the hero and can override whatever was set up before it.
    void open(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.sandbox->setClock(kDuelHours);
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.functions.insert(301);
            if (prepare) prepare(hero);
        });
        scenes().showScene(SceneType::OnlinePvpLobby);
        ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby));
        game.settle();
        ASSERT_TRUE(lobby());
    }
    PVPUILayer* lobby() { return game.find<PVPUILayer>(); }
    Button* button(Tag tag) { return game.findTag<Button>(tag); }
    void press(Tag tag) {
        ASSERT_TRUE(button(tag)) << "button " << int(tag);
        game.tap(&button(tag)->item());
        game.settle();
    }
    // Those that have reached the sandbox once `count` have; 5002 is answered by no reply to wait for.
    std::vector<int> steps(std::size_t count = 0) {
        // With the default count of 0 this holds at once, so `steps()` reads what is there without
        // waiting. The count is only a lower bound: further requests are returned too, and so a
        // comparison also catches one sent too early. If too few come, the shorter list fails the
        // caller's comparison.
        game.await([&] { return game.sandbox->requests(kMatch).size() >= count; });
        std::vector<int> found;
        for (const auto& request : game.sandbox->requests(kMatch)) found.push_back(Json::parse(request.body).at("T"));
        return found;
    }
    std::vector<int> switches() {
        std::vector<int> found;
        for (const auto& request : game.sandbox->requests(kSwitchMap)) {
            // Changes to other maps use the same request, so only those into the arena are kept.
            if (const int to = Json::parse(request.body).at("to"); to == kArenaFightMapId) found.push_back(to);
        }
        return found;
    }
    // Push 5004 as the server sends it: the player and one opponent, with every key in its type.
    static Json fighter(int uid, const std::string& name, int occupation, int place) {
        Json entry{{"ID", uid}, {"NM", name}, {"POS", place}, {"OCCU", occupation},
                   {"LV", 7},   {"FP", 1234}, {"TT", 0},      {"SK", Json::array()}};
        for (const char* key : {"SEX", "MOR", "EXP", "FO", "ST", "MC", "NA", "SA", "MA", "ND", "SD", "MD"})
            entry[key] = 10;
        entry["LF"] = 300;
        // Written as 0.0 and not 0, so that these go out as fractional numbers, unlike the whole
        // ones above.
        for (const char* key : {"OB", "ANOB", "HIT", "DOD", "BS", "TOU", "PIE", "RESI", "AH", "DH"}) entry[key] = 0.0;
        return entry;
    }
    // Which class portrait stands in the opponent's place, by occupation; none when another picture does.
    int opponentFigure() {
        // A point inside the opponent's figure, in world coordinates; the hero's own portrait does
        // not cover it and so is not mistaken for the opponent's.
        constexpr Vec2 kOpponentPlace{671, 216};
        for (int occupation = 0; occupation < 3; ++occupation) {
            const std::string name =
                Helper::getPngPath("20000/lead_icon/", std::array{"901601", "901602", "901603"}[occupation]);
            const engine::FramePtr wanted = pictureFrame(name);
            const bool shown = game.findLast([&](engine::Node& node) {
                const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
                // Texture and rectangle must both agree, since pictures packed into one sheet
                // share the texture. `wanted` is tested first because a picture that is not found
                // leaves nothing to compare with.
                return wanted && sprite && sprite->texture() == wanted->texture &&
                       sprite->textureRect() == wanted->rect && node.worldBox().contains(kOpponentPlace);
            });
            if (shown) return occupation;
        }
        return -1;
    }
    // When it is heard, after the lobby has taken it.
    void pushMatch(int occupation = 2, const std::string& name = "Rival", bool heard = true) {
        // Emptied first, or the opponent of an earlier match would end the wait below before the
        // new push had arrived.
        Arena_OnlinePvpInfo::getInstance()->opponents.clear();
        // His real uid marks which of the two entries is the hero himself; the lobby keeps only
        // the other one as an opponent.
        const int me = game.sandbox->hero(Game::kHeroName).uid;
        game.sandbox->push(
            5004, Json{{"USRS", {fighter(me, Game::kHeroName, 0, 0), fighter(424242, name, occupation, 3)}}}.dump());
        if (heard) {
            EXPECT_TRUE(game.await([] { return !Arena_OnlinePvpInfo::getInstance()->opponents.empty(); }));
        }
        // This half second counts towards the times that the tests measure after a match: a
        // following wait of 1.05 s ends about 1.55 s after the push.
        game.wait(0.5);
    }
};

// The fights left are the five free ones plus those bought less those fought: 5 + 1000 - 2 = 1003.
// Each refusal then opens the lobby anew, because the answer to 5000 decides whether it may stay
// open.
TEST_F(PvpLobby, ShowsTheHerosRecordAndRefusalsCloseItAfterThreeSeconds) {
    open([](Sandbox::Hero& hero) {
        hero.name = "Bartholomew Wolfsbane";
        hero.duels.won = 1234;
        hero.honour = 5678;
        hero.duels.bought = 1000;
        hero.duels.fought = 2;
    });
    EXPECT_EQ(lobby()->rules().state(), oblin::PvpLobby::State::Idle);
    for (const std::string_view shown : {"1234", "5678", "1003", "Bartholomew Wolfsbane"})
        EXPECT_TRUE(game.shows(shown)) << shown;
    game.screenshot("pvp-lobby");

    // Refusals by their codes, and an answer that never comes.
    struct Refusal {
        std::string answer;
        std::string_view key;
        // Seconds until the message is due; 0 for an answer that comes at once.
        double patience = 0;
    };
    const Refusal refusals[] = {{R"({"RES":1})", "PVP_TIP_START_NEED_TO_WAIT"},
                                {R"({"RES":2})", "PVP_TIP_START_FAIL"},
                                {R"({"RES":3})", "PVP_TIP_INVALID"},
                                {R"({"RES":7})", "REQUEST_DOWN"},
                                {"", "TIP_ERROR_SERVER_TIMEOUT", 10}};
    for (const auto& [answer, key, patience] : refusals) {
        SCOPED_TRACE(key);
        // Laid ready before the scene is shown, since the lobby asks 5000 as it opens.
        game.sandbox->answerNext(5000, answer);
        game.holdsClock = patience == 0;
        scenes().showScene(SceneType::OnlinePvpLobby);
        ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby));
        game.settle();
        if (patience > 0) {
            EXPECT_TRUE(game.find<WaittingLayer>()) << "it waits for the answer";
            // The two waits close in on the limit of 10 s: at 9.95 s there is no message yet, at
            // 10.05 s it stands.
            game.wait(patience - 0.05);
            EXPECT_FALSE(game.shows(text(key)));
            game.wait(0.1);
        }
        EXPECT_TRUE(game.shows(text(key)));
        EXPECT_FALSE(button(Tag::Start)->isEnable());
        if (key == "PVP_TIP_START_NEED_TO_WAIT") game.screenshot("pvp-lobby-refused");
        // At 2.9 s the lobby must still be there, and only then may the city follow; a lobby that
        // closed at once would fail here.
        game.wait(2.9);
        EXPECT_TRUE(game.isIn(SceneType::OnlinePvpLobby));
        EXPECT_TRUE(game.awaitScene(SceneType::MainCity));
        game.holdsClock = true;
    }
}

// Five fights fought use up the five free ones, so the lobby opens with none left, and Start must
// answer with the message and send no search.
TEST_F(PvpLobby, ThereAreNoFightsLeftUntilOneIsBought) {
    open([](Sandbox::Hero& hero) { hero.duels.fought = 5; });
    EXPECT_TRUE(game.shows(text("PVP_NO_FIGHT_COUNT")));
    // Gives the message from the opening time to go, so that the one found after the press belongs
    // to the press.
    game.wait(3);
    press(Tag::Start);
    EXPECT_TRUE(game.shows(text("PVP_NO_FIGHT_COUNT")));
    EXPECT_TRUE(steps().empty());

    press(Tag::Buy);
    auto* box = game.find<CWarningBoxUILayer>();
    ASSERT_TRUE(box) << "the first purchase asks";
    EXPECT_TRUE(game.shows("10 yuanbao"));
    game.screenshot("pvp-lobby-buy");
    // The tick must come before the confirmation, which closes the box; it is what lets the second
    // purchase below go through without a question.
    game.tap(&game.findTag<Button>(CWarningBoxUILayer::Tag::TickBox)->item());
    game.tap(&game.findTag<Button>(CWarningBoxUILayer::Tag::Ok)->item());
    game.settle();
    EXPECT_TRUE(game.shows(text("PVP_TIP_BUY_SUCCES")));
    EXPECT_EQ(lobby()->rules().fightsLeft(), 1);
    // The first fight costs the 10 yuanbao named in the box, which leaves 190 of 200.
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, 190);

    press(Tag::Buy);
    EXPECT_FALSE(game.find<CWarningBoxUILayer>()) << "ticked away, the next one is bought at once";
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).duels.bought, 2);
    // Five free and two bought, less five fought, leave 2.
    EXPECT_EQ(lobby()->rules().fightsLeft(), 2);
    press(Tag::Start);
    EXPECT_EQ(steps(1), std::vector{0});
}

// Two kinds of refusal: with five already bought the lobby itself declines and sends no 5001,
// while below the limit the request goes out and the code in the answer picks the message.
TEST_F(PvpLobby, PurchasesAreRefusedWithTheirReasons) {
    open([](Sandbox::Hero& hero) { hero.duels.bought = 5; });
    press(Tag::Buy);
    EXPECT_TRUE(game.shows(text("MAX_COUNT"))) << "past the last price nothing is asked";
    EXPECT_TRUE(game.sandbox->requests(5001).empty());

    // This changes the hero in the sandbox only; the lobby has to be opened again to learn of it.
    game.sandbox->alterHero(Game::kHeroName, [](Sandbox::Hero& hero) { hero.duels.bought = 0; });
    scenes().showScene(SceneType::OnlinePvpLobby);
    ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby));
    game.settle();
    // Without this the first press would open the question instead of sending the request, and the
    // prepared answer would stay unused.
    CWarningInfo::getInstance()->silence(PVPUILayer::kTag, 0);
    const std::pair<int, std::string_view> refusals[] = {
        {1, "XIANZHI_NOT_ENOUGH_YB"}, {2, "MAX_COUNT"}, {9, "FACTION_ERROR_MGR_APPLICANT"}};
    for (const auto& [code, key] : refusals) {
        SCOPED_TRACE(code);
        // Doubled braces stand for single ones in the format, so code 1 gives {"RES":1}.
        game.sandbox->answerNext(5001, fmt::format(R"({{"RES":{}}})", code));
        press(Tag::Buy);
        EXPECT_TRUE(game.shows(text(key)));
        EXPECT_EQ(lobby()->rules().fightsLeft(), 5);
        game.wait(3);
    }
}

// Times the search by its label and its requests. The waits run slightly past a whole second so
// that the tick has surely happened when the label is read: 120 after 1.05 s, then 115 five
// seconds later.
TEST_F(PvpLobby, TheSearchCountsDownAndIsCancelledOrRunsOut) {
    open();
    press(Tag::Start);
    EXPECT_EQ(steps(1), std::vector{0});
    EXPECT_TRUE(button(Tag::Cancel)) << "the start button cancels";
    EXPECT_FALSE(button(Tag::Buy)->isEnable());
    EXPECT_FALSE(button(Tag::Return)->isEnable());
    game.wait(1.05);
    EXPECT_TRUE(game.shows(PVPUILayer::computeTimeBySecs(120)));
    game.wait(5);
    EXPECT_TRUE(game.shows(PVPUILayer::computeTimeBySecs(115)));
    game.screenshot("pvp-lobby-matching");

    press(Tag::Cancel);
    EXPECT_EQ(steps(2), (std::vector{0, 1}));
    EXPECT_TRUE(button(Tag::Start));
    EXPECT_TRUE(button(Tag::Buy)->isEnable());

    press(Tag::Start);
    game.wait(1.05);
    EXPECT_TRUE(game.shows(PVPUILayer::computeTimeBySecs(119))) << "the next search starts a second short";
    // Together with the 1.05 s above this makes 119.05 s, just before the end, and the third step
    // is still the last. One second more passes 120 s, and the lobby sends the ending step by
    // itself, with no press.
    game.wait(118);
    EXPECT_EQ(steps(3).size(), 3u);
    game.wait(1);
    EXPECT_TRUE(game.shows(text("PVP_MATCH_FAIL")));
    EXPECT_EQ(steps(4), (std::vector{0, 1, 0, 1}));
    EXPECT_TRUE(button(Tag::Return)->isEnable());

    press(Tag::Start);
    game.wait(119.5);
    EXPECT_EQ(steps(5).size(), 5u) << "after a time-out, too, the search lasts 120 s";
    game.wait(1);
    EXPECT_EQ(steps(6).size(), 6u);
}

// Follows one match from push to refusal. About 1.55 s after the push the label reads 3, at 2.55 s
// no switch has been asked for, and at 3.55 s exactly one has.
TEST_F(PvpLobby, AMatchCountsThreeAndAsksForTheArenaOnceAndARefusalMakesItIdleAgain) {
    open();
    press(Tag::Start);
    game.wait(2);
    pushMatch(2, "A Very Long Rival Name Indeed");
    EXPECT_EQ(lobby()->rules().state(), oblin::PvpLobby::State::Matched);
    // The opponent's fight power, from `FP` in the push; the hero has no such figure set here.
    EXPECT_TRUE(game.shows("1234"));
    EXPECT_FALSE(button(Tag::Start)->isEnable());
    EXPECT_FALSE(button(Tag::Return)->isEnable());
    game.wait(1.05);
    EXPECT_TRUE(game.shows("3"));
    game.screenshot("pvp-lobby-matched");
    game.wait(1);
    EXPECT_TRUE(switches().empty());
    game.wait(1);
    game.settle();
    // The sandbox, which never matched him, keeps him in the city.
    EXPECT_EQ(switches(), std::vector{10003});
    EXPECT_TRUE(game.shows(text("BACK_CITY_SWITCH_CJ_FAIL")));
    EXPECT_EQ(lobby()->rules().state(), oblin::PvpLobby::State::Idle);
    EXPECT_TRUE(button(Tag::Start)->isEnable());
    EXPECT_TRUE(button(Tag::Return)->isEnable());
    EXPECT_TRUE(game.shows("???"));
    game.wait(5);
    // Longer than a whole count, so a count that went on after the refusal would show up as a
    // second switch.
    EXPECT_EQ(switches().size(), 1u);
    EXPECT_EQ(steps(1), std::vector{0}) << "the search stopped with the match";
}

TEST_F(PvpLobby, AnOpponentOfAClassWithoutAPortraitLeavesTheSilhouetteAndTheMatchRunsOn) {
    open();
    struct Case {
        int occupation;
        bool portrait;  // his own, or the silhouette that stood when the match came
    };
    // Portraits exist for occupations 0 to 2: 1 lies within them, 7 above and -1 below, so both
    // ends of the range are tried.
    for (const Case c : {Case{1, true}, Case{7, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.occupation);
        // Earlier rounds have left their switches in the record, so only the growth by one is
        // checked.
        const std::size_t asked = switches().size();
        press(Tag::Start);
        game.wait(0.4);
        pushMatch(c.occupation, "Stranger");
        const int standing = opponentFigure();
        ASSERT_NE(standing, -1) << "a class portrait stands in his place";
        if (c.portrait) {
            EXPECT_EQ(standing, c.occupation);
        }
        EXPECT_TRUE(game.shows("Stranger"));
        EXPECT_TRUE(game.shows("1234"));
        game.wait(1.05);
        // By now the count has gone from 3 to 2, so the figure compared next has lived through a
        // tick, which is when a silhouette could have changed.
        EXPECT_EQ(lobby()->rules().preFightCount(), 2);
        EXPECT_EQ(opponentFigure(), standing) << "the silhouettes stop cycling with the match";
        game.wait(2);
        game.settle();
        EXPECT_EQ(switches().size(), asked + 1) << "the count ends in one switch all the same";
        // The sandbox, which never matched him, refuses it and the lobby is idle again for the next case.
        EXPECT_TRUE(game.await([&] { return lobby()->rules().state() == oblin::PvpLobby::State::Idle; }));
        game.wait(3);
    }
}

// The push is sent with `heard` false because no lobby is there to take it, and waiting for an
// opponent would fail. The list was emptied just before, so finding it empty shows that nobody
// listened.
TEST_F(PvpLobby, ReturningLeavesThePushesBehindAndANewLobbyHearsThemAgain) {
    open();
    press(Tag::Return);
    ASSERT_TRUE(game.awaitScene(SceneType::MainCity));
    pushMatch(2, "Rival", false);
    EXPECT_TRUE(Arena_OnlinePvpInfo::getInstance()->opponents.empty());

    scenes().showScene(SceneType::OnlinePvpLobby);
    ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpLobby));
    game.settle();
    pushMatch();
    // The push names two fighters; the hero's own entry is left out, so one remains.
    EXPECT_EQ(Arena_OnlinePvpInfo::getInstance()->opponents.size(), 1u);
}

// The server takes a player whose line is lost out of the queue and out of his match, and so the lobby stops seeking
// or counting: under the question it is idle, and its buttons only log in again.
class PvpLobbyLineLost : public PvpLobby, public testing::WithParamInterface<bool> {};

// Runs once while seeking and once while matched. Either way the lobby must fall back to idle,
// with no cancel button, no running time and the unknown opponent's marks again.
TEST_P(PvpLobbyLineLost, EndsTheSearchOrTheMatchAndOffersANewLogin) {
    const bool matched = GetParam();
    open();
    press(Tag::Start);
    // Waits until the search has reached the sandbox, so that the line is cut during a search and
    // not before it.
    ASSERT_EQ(steps(1), std::vector{0});
    if (matched) pushMatch();
    game.holdsClock = false;
    game.sandbox->cutConnections();
    ASSERT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
    game.holdsClock = true;
    if (!matched) game.screenshot("pvp-lobby-line-lost");
    EXPECT_FALSE(button(Tag::Cancel));
    EXPECT_FALSE(game.shows(oblin::PVPUILayer::computeTimeBySecs(119)));
    EXPECT_TRUE(game.shows("???"));
    // Outlasts the count of three, so in the matched run a count still going would have left the
    // idle state.
    game.wait(5);
    EXPECT_EQ(lobby()->rules().state(), oblin::PvpLobby::State::Idle) << "nothing counts on into a switch";
    press(Tag::Start);
    EXPECT_TRUE(game.isIn(SceneType::OnlinePvpLobby));
    EXPECT_EQ(lobby()->rules().state(), oblin::PvpLobby::State::Idle) << "a new login is asked for instead";

    game.tapPicture(kCancelCaption);
    ASSERT_TRUE(game.awaitScene(SceneType::Login));
    game.awaitServerList();
}

// The parameter names the two runs: false becomes Seeking, true becomes Matched.
INSTANTIATE_TEST_SUITE_P(, PvpLobbyLineLost, testing::Bool(),
                         [](const auto& matched) { return matched.param ? "Matched" : "Seeking"; });

}  // namespace
}  // namespace oblin::test
