// Every screen that a button of the city's HUD opens, one after the other, each shot at both sizes into the gallery.
#include "gallery/Tour.h"
#include "screens/bag/GemsTab.h"
#include "screens/city/FunctionRow.h"
#include "screens/city/HudTag.h"
#include "screens/common/CityHud.h"
#include "screens/common/Screens.h"
#include "screens/contacts/ContactPlayerWidget.h"
#include "screens/daily/DailyTasksPage.h"
#include "screens/mail/EmailLookLayer.h"
#include "screens/ranking/RankingListUILayer.h"
#include "screens/system/SystemUiLayer_setting.h"
#include "screens/team/PVE_MakeTeam_UILayer.h"
#include "support/CitySteps.h"
#include "support/TeamSteps.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

// Each stop of the tour pairs a name with an action that opens a screen and a check that the
// screen is showing. The helpers of the fixture build these stops, and the two tests enter the
// city and hand their lists to visit(). Nothing is tapped while a list is being built: the taps
// sit in lambdas that run later, so buttons are looked up in the scene of that moment. The first
// test covers screens one tap away from the city, the second those that need a route of several
// taps or another kind of button.
constexpr std::string_view kDetails = "9805063";
constexpr std::string_view kTitlesButton = "98010057";
constexpr std::string_view kDailyTab = "98010071";
constexpr std::string_view kFindFriends = "9801012";
constexpr std::string_view kWriteTab = "9805330";
constexpr std::string_view kSettingsEntry = "13401029";
constexpr std::string_view kNoticeEntry = "13401030";
constexpr std::string_view kHunt = "9805294";
constexpr std::string_view kGemsTab = "98010034";
constexpr std::string_view kChatButton = "10901003";
// A fixed point on the screen, unlike the constants above, which name pictures to be found and
// tapped.
constexpr Vec2 kMenuButton{756, 40};

class CityTour : public Tour {
protected:
    // A screen that its function's button opens.
    Stop byButton(
        std::string_view name, int function, const ScreenSlot& slot, std::function<void()> act = [] {}) {
        // The function number is captured by value because the lambda outlives this call, while
        // the slot is turned into a check at once.
        return {name, [this, function] { tapFunction(game, function); }, showsScreen(slot), std::move(act)};
    }
    // One that a button of the function's screen opens.
    Stop within(std::string_view name, int function, std::vector<std::string_view> buttons, const ScreenSlot& slot) {
        // Buttons are tapped in the order given, each on the screen that the tap before it left.
        // For "titles" that is the function's own button, then kDetails, then kTitlesButton.
        return {name,
                [this, function, buttons] {
                    // The list is copied into the lambda, but its views are not copies of the
                    // text, so the names passed in must last until the stop runs, as the constants
                    // above do.
                    tapFunction(game, function);
                    for (const std::string_view button : buttons) {
                        // The wait comes before every tap, the first included, since the
                        // function's screen has only just been asked for.
                        game.wait(0.5);
                        game.tapPicture(button);
                    }
                },
                showsScreen(slot)};
    }
    // One that a HUD's button of that tag opens.
    Stop byHudButton(std::string_view name, HudTag tag, const ScreenSlot& slot) {
        // The tag is searched for when the stop runs, so the button has to be in the scene by
        // then.
        return {name, [this, tag] { game.tap(&game.findTag<Button>(tag)->item()); }, showsScreen(slot)};
    }
    // Presses at once instead of returning a stop, so it belongs inside a stop's action, after
    // kGemsTab has been tapped.
    void pressGemsPanel(GemsTab::Tag panel) { game.tap(&game.findTag<Button>(panel)->item()); }
};

TEST_F(CityTour, EachButtonOfTheHudOpensItsScreenWhichItsCloseButtonLeaves) {
    // Set before the visit and different in each test, which keeps the two tours apart.
    part_ = "hud";
    enterCityReadyForAll();
    visit({
        byButton("bag", func::kBag, screen::kBag),
        byButton("attributes", func::kAttributes, screen::kAttributes),
        byButton("skills", func::kSkills, screen::kSkills),
        byButton("reinforce", func::kReinforce, screen::kReinforce),
        byButton("war-pets", func::kWarPets, screen::kWarPets),
        byButton("spirit-slots", func::kSpirits, screen::kSpiritSlots),
        byButton("reputation", func::kReputation, screen::kReputation),
        byButton("task-list", func::kTasks, screen::kTaskList),
        byButton("mail", func::kMail, screen::kMail),
        byButton("friends", func::kFriends, screen::kFriends),
        byButton("guild", func::kGuild, screen::kGuild),
        byButton("system-menu", func::kSystem, screen::kSystemMenu),
        byButton("award-centre", func::kAwards, screen::kAwardCentre),
        byButton("activities", func::kActivities, screen::kActivities),
        byButton("schedule", func::kSchedule, screen::kSchedule),
        byButton("rankings", func::kRankings, screen::kRankings),
        byButton("gold-runes", func::kGoldRune, screen::kGoldRune),
    });
}

TEST_F(CityTour, TheScreensWithinScreensOpenFromTheirButtons) {
    part_ = "within";
    enterCityReadyForAll();
    visit({
        within("attribute-detail", func::kAttributes, {kDetails}, screen::kAttributeDetail),
        within("titles", func::kAttributes, {kDetails, kTitlesButton}, screen::kTitles),
        {"daily-tasks",
         [this] {
             tapFunction(game, func::kTasks);
             game.tapPicture(kDailyTab);
         },
         shows<DailyTasksPage>()},
        within("friend-recommendations", func::kFriends, {kFindFriends}, screen::kFriendRecommendations),
        {"mail-write",
         [this] {
             tapFunction(game, func::kMail);
             game.tapPicture(kWriteTab);
         },
         shows<EmailLookLayer>()},
        // To a player of the rankings, from the menu of his row.
        {"contact-menu",
         [this] {
             tapFunction(game, func::kRankings);
             // Takes the first row, so the rankings must hold at least one player.
             game.tap(game.find<RankingListUILayer>()->list()->getItemObjectAtIndex(0));
         },
         shows<ContactPlayerWidget>()},
        {"mail-window",
         [this] {
             tapFunction(game, func::kRankings);
             game.tap(game.find<RankingListUILayer>()->list()->getItemObjectAtIndex(0));
             // The route of "contact-menu" goes one step further here, and the menu gets time to
             // appear before its entry is tapped.
             game.wait(0.5);
             // The entry is found by its words, taken from the text table by key, so a changed
             // wording needs no change here.
             game.tapText(text("FRIEND_MENU_WORD_SENDEMAIL"));
         },
         shows<EmailLookLayer>()},
        {"settings",
         [this] {
             tapFunction(game, func::kSystem);
             game.tapPicture(kSettingsEntry);
         },
         shows<SystemUiLayer_setting>()},
        {"system-notice",
         [this] {
             tapFunction(game, func::kSystem);
             game.tapPicture(kNoticeEntry);
         },
         showsScreen(screen::kSystemNotice), [] {}, [this] { game.tapPicture(kOkCaption); }},
        within("spirit-house", func::kSpirits, {kHunt}, screen::kSpiritHouse),
        {"rock-merge",
         [this] {
             tapFunction(game, func::kBag);
             game.tapPicture(kGemsTab);
             pressGemsPanel(GemsTab::Tag::Merge);
         },
         showsScreen(screen::kRockMerge)},
        {"rock-fill-in",
         [this] {
             tapFunction(game, func::kBag);
             game.tapPicture(kGemsTab);
             pressGemsPanel(GemsTab::Tag::FillIn);
         },
         showsScreen(screen::kRockFillIn)},
        activity("click-stone", kClickStonePlace, showsScreen(screen::kClickStone)),
        activity("gem-draw", kGemDrawPlace, showsScreen(screen::kGemDraw)),
        activity("team-lobby", kTeamPlace, showsScreen(screen::kTeamLobby)),
        {"team-room",
         [this] {
             // The steps of entering the activity are written out because the stop goes on to make
             // a room, which needs the lobby open first.
             chooseActivity(kTeamPlace);
             game.tapPicture(kEnterActivity);
             makeRoom(game);
         },
         shows<PVE_MakeTeam_UILayer>()},
        activity("guild-war-map", kGuildWarPlace, showsScreen(screen::kGuildWarMap)),
        byHudButton("vip-viewer", HudTag::Vip, screen::kVipViewer),
        byHudButton("first-recharge", HudTag::FirstRecharge, screen::kFirstRecharge),
        byHudButton("funds", HudTag::Funds, screen::kFunds),
        byHudButton("benefits", HudTag::Benefits, screen::kBenefits),
        byHudButton("new-server-events", HudTag::NewServer, screen::kNewServerEvents),
        byHudButton("vip-benefits", HudTag::VipBenefits, screen::kNewServerEvents),
        // The open menu folds the chat strip away.
        {"chat-room",
         [this] {
             // The state is asked first so that a closed menu gets no tap, and this must precede
             // the tap on kChatButton.
             if (cityHud()->isMenuOpen()) game.tap(kMenuButton);
             game.tapPicture(kChatButton);
         },
         showsScreen(screen::kChatRoom)},
    });
}

}  // namespace
}  // namespace oblin::test
